import QtQuick
import QtQuick.Controls.Basic
import Korvane 1.0
import "../gui"

// The contacts hub, both sets: one button per kind of contact.
Item {
    id: racine
    objectName: "ContactsView"
    required property QtObject view
    // Width of the buttons' column, in units; 0: the whole width.
    property real largeurColonne: 0
    anchors.fill: parent
    MenuVues { id: menuVues }

    component BoutonListe: BoutonVue {
        width: colonne.width
        height: 64 * app.dp
        styleName: "boutonAction"
        font.pixelSize: 19 * app.dp
    }

    ScrollerMobile {
        id: scrollerPrincipal
        objectName: "scrollerPrincipal"
        anchors.fill: parent
        anchors.bottomMargin: racine.view ? racine.view.scrollerBottom : 0
        contentWidth: width
        contentHeight: colonne.height + 32 * app.dp
        clip: true

        Column {
            id: colonne
            y: 16 * app.dp
            width: racine.largeurColonne > 0 ? Math.min(racine.largeurColonne * app.dp, scrollerPrincipal.width - 32 * app.dp)
                                             : scrollerPrincipal.width - 32 * app.dp
            x: (scrollerPrincipal.width - width) / 2
            spacing: 16 * app.dp

            BoutonListe {
                id: btnPatients
                objectName: "btnPatients"
                text: "Patients"
                onClicked: racine.view.btnPatients_click()
            }
            BoutonListe {
                id: btnEtablissements
                objectName: "btnEtablissements"
                text: "Etablissements"
                onClicked: racine.view.btnEtablissements_click()
            }
            BoutonListe {
                id: btnCaisseAssMaladie
                objectName: "btnCaisseAssMaladie"
                text: "Caisses d'assurance maladie"
                onClicked: racine.view.btnCaisseAssMaladie_click()
            }
        }
    }
}
