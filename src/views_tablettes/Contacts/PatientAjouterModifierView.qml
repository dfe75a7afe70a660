import QtQuick
import "../../views/Contacts"

// The patient editor (tablet): two columns.
FormulairePatient {
    colonnes: 2
}
