import QtQuick

// The patient list (phone).
EcranListeContacts {
    id: ecranListe
    objectName: "PatientsView"
    composantLigne: Qt.createComponent("irListPatients.qml", Component.PreferSynchronous, ecranListe)
    idListe: "listPatients"
    idAjouter: "btnAjouterPatient"
    texteAjouter: "+ Ajouter un patient"
    avecImport: true
    onAjouter: view.btnAjouterPatient_click()
    onImporter: view.onClickBtnCopierContactsDuRepertoire()
}
