import QtQuick
import "../views"

// The appointment list (tablet): the phone's rows, larger; the sort slider
// stays low enough for its data tip to show below the action bar.
EcranRendezVous {
    id: ecranListe
    composantLigne: Qt.createComponent("irListRendezVous.qml", Component.PreferSynchronous, ecranListe)
    hauteurRegroupement: 52
    espacementRegroupement: 8
    taillePoliceNavigateur: 18
    largeurAjout: 380
}
