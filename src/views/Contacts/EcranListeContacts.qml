import QtQuick
import QtQuick.Controls.Basic
import Korvane 1.0
import "../../gui"

// Layout of a contact list, both sets and the three kinds: the rows and the
// add button (and, for patients, the copy from the address book).
Item {
    id: racine
    required property QtObject view
    required property Component composantLigne
    property string idListe: "listPatients"
    property string idAjouter: "btnAjouterPatient"
    property string texteAjouter: "+ Ajouter"
    property bool avecImport: false
    // Width of the buttons, in units; 0: the whole width.
    property real largeurBoutons: 0
    signal ajouter()
    signal importer()
    anchors.fill: parent
    MenuVues { id: menuVues }

    component BoutonBas: BoutonVue {
        height: 52 * app.dp
        width: racine.largeurBoutons > 0 ? Math.min(racine.largeurBoutons * app.dp, scrollerPrincipal.width - 16 * app.dp)
                                         : scrollerPrincipal.width - 16 * app.dp
        anchors.horizontalCenter: parent.horizontalCenter
        styleName: "boutonAction"
        font.pixelSize: 18 * app.dp
    }

    Item {
        id: scrollerPrincipal
        objectName: "scrollerPrincipal"
        anchors.fill: parent
        anchors.bottomMargin: racine.view ? racine.view.scrollerBottom : 0

        ListView {
            id: liste
            objectName: racine.idListe
            property QtObject ecran: racine.view
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: boutons.top
            anchors.bottomMargin: 6 * app.dp
            clip: true
            model: racine.view ? racine.view.lignes : null
            delegate: racine.composantLigne
            ScrollerMobileCorrection {
                flickable: liste
                overhsootEnabled: false
            }
        }

        Column {
            id: boutons
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 8 * app.dp
            spacing: 8 * app.dp

            BoutonBas {
                id: btnAjouterContactDuRepertoire
                objectName: "btnAjouterContactDuRepertoire"
                visible: racine.avecImport
                text: "Copier du répertoire"
                onClicked: racine.importer()
            }
            BoutonBas {
                id: btnAjouter
                objectName: racine.idAjouter
                text: racine.texteAjouter
                onClicked: racine.ajouter()
            }
        }
    }
}
