import QtQuick
import "../../views/Contacts"

// One row of the tablet selection screen.
LigneContactDuRepertoire {
}
