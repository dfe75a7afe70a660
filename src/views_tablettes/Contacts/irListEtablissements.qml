import QtQuick
import "../../views/Contacts"

// One row of the establishment list (tablet).
LigneContact {
    objectName: "irListEtablissements"
    taillePolice: 20
}
