import QtQuick

// One row of the fund list (phone).
LigneContact {
    objectName: "irListCaissesAssMaladie"
    taillePolice: 18
}
