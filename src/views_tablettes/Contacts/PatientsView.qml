import QtQuick
import "../../views/Contacts"

// The patient list (tablet): narrower buttons.
EcranListeContacts {
    id: ecranListe
    objectName: "PatientsView"
    composantLigne: Qt.createComponent("irListPatients.qml", Component.PreferSynchronous, ecranListe)
    idListe: "listPatients"
    idAjouter: "btnAjouterPatient"
    texteAjouter: "+ Ajouter un patient"
    avecImport: true
    largeurBoutons: 420
    onAjouter: view.btnAjouterPatient_click()
    onImporter: view.onClickBtnCopierContactsDuRepertoire()
}
