import QtQuick

// The establishment list (phone).
EcranListeContacts {
    id: ecranListe
    objectName: "EtablissementsView"
    composantLigne: Qt.createComponent("irListEtablissements.qml", Component.PreferSynchronous, ecranListe)
    idListe: "listEtablissements"
    idAjouter: "btnAjouterEtablissement"
    texteAjouter: "+ Ajouter un établissement"
    onAjouter: view.btnAjouterEtablissement_click()
}
