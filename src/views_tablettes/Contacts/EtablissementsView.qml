import QtQuick
import "../../views/Contacts"

// The establishment list (tablet).
EcranListeContacts {
    id: ecranListe
    objectName: "EtablissementsView"
    composantLigne: Qt.createComponent("irListEtablissements.qml", Component.PreferSynchronous, ecranListe)
    idListe: "listEtablissements"
    idAjouter: "btnAjouterEtablissement"
    texteAjouter: "+ Ajouter un établissement"
    largeurBoutons: 420
    onAjouter: view.btnAjouterEtablissement_click()
}
