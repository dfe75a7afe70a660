import QtQuick
import QtQuick.Controls.Basic
import Korvane 1.0
import "../../gui"

// The establishment and fund detail screens, both sets: the actions, then the
// record's fields.
Item {
    id: ecran
    required property QtObject view
    property int colonnes: 1
    property bool avecType: true
    property url image: app.icon_contactsView_noire
    readonly property QtObject c: view ? view.data : null
    readonly property real largeurColonne: (width - 24 * app.dp - (colonnes - 1) * 24 * app.dp) / colonnes
    anchors.fill: parent

    MenuVues { id: menuVues }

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
                    source: ecran.image
                    width: 48 * app.dp; height: 48 * app.dp
                    sourceSize: Qt.size(width, height)
                }
                BoutonFiche {
                    id: btnAppelerPhone1
                    objectName: "btnAppelerPhone1"
                    text: "\u260E Appeler le téléphone 1"
                    onClicked: ecran.view.btnAppelerPhone1_click()
                }
                BoutonFiche {
                    id: btnAppelerPhone2
                    objectName: "btnAppelerPhone2"
                    text: "\u260E Appeler le téléphone 2"
                    onClicked: ecran.view.btnAppelerPhone2_click()
                }
                BoutonFiche {
                    id: btnEnvoyerEmail
                    objectName: "btnEnvoyerEmail"
                    text: "\u2709 Envoyer un e-mail"
                    onClicked: ecran.view.btnEnvoyerEmail_click()
                }
                BoutonFiche {
                    id: btnOuvrirSiteInternet
                    objectName: "btnOuvrirSiteInternet"
                    text: "Ouvrir le site web"
                    onClicked: ecran.view.btnOuvrirSiteInternet_click()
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
                LigneFiche { libelle: "Nom"; valeur: ecran.c ? ecran.c.nom : "" }
                LigneFiche { libelle: "Type"; visible: ecran.avecType && texte.length > 0; valeur: ecran.c && ecran.avecType ? ecran.c.nomTypeEtablissement : "" }
                LigneFiche { libelle: "Adresse"; valeur: ecran.c ? ecran.c.adresse : "" }
                LigneFiche { libelle: "Code postal"; valeur: ecran.c ? ecran.c.cp : "" }
                LigneFiche { libelle: "Ville"; valeur: ecran.c ? ecran.c.ville : "" }
                LigneFiche { libelle: "Région"; valeur: ecran.c ? ecran.c.region : "" }
                LigneFiche { libelle: "Téléphone 1"; valeur: ecran.c ? ecran.c.telephonePrincipal : "" }
                LigneFiche { libelle: "Téléphone 2"; valeur: ecran.c ? ecran.c.telephoneSecondaire : "" }
                LigneFiche { libelle: "Fax"; valeur: ecran.c ? ecran.c.fax : "" }
                LigneFiche { libelle: "E-mail"; valeur: ecran.c ? ecran.c.email : "" }
                LigneFiche { libelle: "Site web"; valeur: ecran.c ? ecran.c.siteInternet : "" }
                LigneFiche { libelle: "Évaluation personnelle"; valeur: ecran.c ? ecran.c.evaluationPerso : "" }
                LigneFiche { libelle: "Note"; valeur: ecran.c ? ecran.c.note : "" }
            }
        }
    }
}
