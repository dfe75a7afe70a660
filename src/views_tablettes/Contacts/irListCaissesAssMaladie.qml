import QtQuick
import "../../views/Contacts"

// One row of the fund list (tablet).
LigneContact {
    objectName: "irListCaissesAssMaladie"
    taillePolice: 20
}
