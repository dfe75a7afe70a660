import QtQuick

// One row of the phone appointment list.
LigneRendezVous {
    taillePolice: 16
}
