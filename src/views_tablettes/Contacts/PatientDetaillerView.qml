import QtQuick
import "../../views/Contacts"

// The patient detail screen (tablet): actions and fields side by side.
FichePatient {
    colonnes: 2
}
