import QtQuick

// The appointment list (phone).
EcranRendezVous {
    id: ecranListe
    composantLigne: Qt.createComponent("irListRendezVous.qml", Component.PreferSynchronous, ecranListe)
}
