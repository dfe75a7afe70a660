import QtQuick

// One row of the establishment list (phone).
LigneContact {
    objectName: "irListEtablissements"
    taillePolice: 18
}
