import QtQuick

// The health-insurance fund list (phone).
EcranListeContacts {
    id: ecranListe
    objectName: "CaissesAssMaladieView"
    composantLigne: Qt.createComponent("irListCaissesAssMaladie.qml", Component.PreferSynchronous, ecranListe)
    idListe: "listCaisseAssMaladie"
    idAjouter: "btnAjouterCaisseAssMaladie"
    texteAjouter: "+ Ajouter une caisse"
    onAjouter: view.btnAjouterCaisseAssMaladie_click()
}
