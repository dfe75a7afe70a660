import QtQuick
import QtQuick.Controls.Basic
import Korvane 1.0
import "../../gui"

// The patient detail screen, both sets: the actions, then the record's fields.
Item {
    id: ecran
    objectName: "PatientDetaillerView"
    required property QtObject view
    property int colonnes: 1
    readonly property real largeurColonne: (width - 24 * app.dp - (colonnes - 1) * 24 * app.dp) / colonnes
    readonly property QtObject p: view ? view.data : null
    anchors.fill: parent

    MenuVues { id: menuVues }

    function date(jour, mois, annee) {
        return jour ? jour + "/" + mois + "/" + annee : ""
    }

    ScrollerMobile {
        id: scrollerPrincipal
        objectName: "scrollerPrincipal"
        anchors.fill: parent
        anchors.bottomMargin: ecran.view ? ecran.view.scrollerBottom : 0
        contentWidth: width
        contentHeight: grille.height + 32 * app.dp
        clip: true

        Grid {
            id: grille
            x: 12 * app.dp; y: 12 * app.dp
            width: scrollerPrincipal.width - 24 * app.dp
            columns: ecran.colonnes
            columnSpacing: 24 * app.dp
            rowSpacing: 12 * app.dp
            

            Column {
                width: ecran.largeurColonne
                spacing: 8 * app.dp
                Image {
                    source: app.icon_contactsView_noire
                    width: 48 * app.dp; height: 48 * app.dp
                    sourceSize: Qt.size(width, height)
                }
                BoutonFiche {
                    id: btnAppelerPhone1
                    objectName: "btnAppelerPhone1"
                    text: "\u260E Appeler le domicile"
                    onClicked: ecran.view.btnAppelerPhone1_click()
                }
                BoutonFiche {
                    id: btnAppelerPhone2
                    objectName: "btnAppelerPhone2"
                    text: "\u260E Appeler le mobile"
                    onClicked: ecran.view.btnAppelerPhone2_click()
                }
                BoutonFiche {
                    id: btnEnvoyerEmail
                    objectName: "btnEnvoyerEmail"
                    text: "\u2709 Envoyer un e-mail"
                    onClicked: ecran.view.btnEnvoyerEmail_click()
                }
                BoutonFiche {
                    id: btnGeolocaliser
                    objectName: "btnGeolocaliser"
                    text: "Voir sur la carte"
                    onClicked: ecran.view.btnGeolocaliser_click()
                }
                BoutonFiche {
                    id: btnModifierContact
                    objectName: "btnModifierContact"
                    text: "\u270E Modifier"
                    onClicked: ecran.view.btnModifierContact_click()
                }
            }

            Column {
                width: ecran.largeurColonne
                spacing: 10 * app.dp
                LigneFiche { libelle: "Sexe"; valeur: ecran.p && ecran.p.loaded ? (ecran.p.sexe ? "Homme" : "Femme") : "" }
                LigneFiche { libelle: "Prénom"; valeur: ecran.p ? ecran.p.prenom : "" }
                LigneFiche { libelle: "Nom"; valeur: ecran.p ? ecran.p.nom : "" }
                LigneFiche {
                    libelle: "Date de naissance"
                    valeur: ecran.p ? ecran.date(ecran.p.dateNaissanceJour, ecran.p.dateNaissanceMois, ecran.p.dateNaissanceAnnee) : ""
                }
                LigneFiche { libelle: "Adresse"; valeur: ecran.p ? ecran.p.adresse : "" }
                LigneFiche { libelle: "Code postal"; valeur: ecran.p ? ecran.p.cp : "" }
                LigneFiche { libelle: "Ville"; valeur: ecran.p ? ecran.p.ville : "" }
                LigneFiche { libelle: "Région"; valeur: ecran.p ? ecran.p.region : "" }
                LigneFiche { libelle: "Téléphone domicile"; valeur: ecran.p ? ecran.p.telephoneFixe : "" }
                LigneFiche { libelle: "Téléphone mobile"; valeur: ecran.p ? ecran.p.telephoneMobile : "" }
                LigneFiche { libelle: "E-mail"; valeur: ecran.p ? ecran.p.email : "" }
                LigneFiche { libelle: "Symptômes"; valeur: ecran.p ? ecran.p.symptomes : "" }
                LigneFiche { libelle: "Antécédents"; valeur: ecran.p ? ecran.p.antecedents : "" }
                LigneFiche { libelle: "Hospitalisations antérieures"; valeur: ecran.p ? ecran.p.hospitalisations : "" }
                LigneFiche { libelle: "Traitement habituel"; valeur: ecran.p ? ecran.p.traitement : "" }
                LigneFiche { libelle: "Allergies"; valeur: ecran.p ? ecran.p.allergies : "" }
                LigneFiche { libelle: "Régime"; valeur: ecran.p ? ecran.p.regime : "" }
                LigneFiche { libelle: "Note"; valeur: ecran.p ? ecran.p.note : "" }
                LigneFiche {
                    libelle: "Première visite"
                    valeur: ecran.p ? ecran.date(ecran.p.date1ereVisiteJour, ecran.p.date1ereVisiteMois, ecran.p.date1ereVisiteAnnee) : ""
                }
            }
        }
    }
}
