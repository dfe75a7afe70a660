import QtQuick
import "../../views/Contacts"

// One row of the patient list (tablet).
LigneContact {
    objectName: "irListPatients"
    taillePolice: 20
}
