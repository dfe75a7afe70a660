import QtQuick

// One row of the patient list (phone).
LigneContact {
    objectName: "irListPatients"
    taillePolice: 18
}
