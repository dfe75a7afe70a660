import QtQuick
import "../../views/Contacts"

// The health-insurance fund list (tablet).
EcranListeContacts {
    id: ecranListe
    objectName: "CaissesAssMaladieView"
    composantLigne: Qt.createComponent("irListCaissesAssMaladie.qml", Component.PreferSynchronous, ecranListe)
    idListe: "listCaisseAssMaladie"
    idAjouter: "btnAjouterCaisseAssMaladie"
    texteAjouter: "+ Ajouter une caisse"
    onAjouter: view.btnAjouterCaisseAssMaladie_click()
}
