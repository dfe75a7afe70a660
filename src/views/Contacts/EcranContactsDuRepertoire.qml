import QtQuick
import QtQuick.Controls.Basic
import Korvane 1.0
import "../../gui"

// Layout of the address-book selection screen that both sets share; each set
// gives its row component and its sizes.
Item {
    id: racine
    objectName: "ContactsDuRepertoireView"
    required property QtObject view
    required property Component composantLigne
    property real taillePolice: 15 * app.dp
    // Width of the copy button; 0: the whole width.
    property real largeurBouton: 0
    anchors.fill: parent
    MenuVues { id: menuVues }

    // Frame of the scrolling content, kept clear of the advert strip.
    Item {
        id: scrollerPrincipal
        objectName: "scrollerPrincipal"
        anchors.fill: parent
        anchors.bottomMargin: racine.view ? racine.view.scrollerBottom : 0

        Label {
            id: consigne
            objectName: "consigne"
            x: 10 * app.dp
            y: 8 * app.dp
            width: parent.width - 20 * app.dp
            text: "Cochez les contacts à copier dans les patients."
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font.pixelSize: racine.taillePolice - 2 * app.dp
            color: "#1F4E79"
        }

        // The cards of the address book that could not be read.
        Label {
            id: avisCartesIgnorees
            objectName: "avisCartesIgnorees"
            anchors.top: consigne.bottom
            anchors.topMargin: visible ? 4 * app.dp : 0
            x: consigne.x
            width: consigne.width
            height: visible ? implicitHeight : 0
            visible: text !== ""
            text: racine.view ? racine.view.avisCartesIgnorees : ""
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font.pixelSize: racine.taillePolice - 2 * app.dp
            color: "#9C2A00"
        }

        ListView {
            id: listContacts
            objectName: "listContacts"
            property QtObject ecran: racine.view
            property real taillePolice: racine.taillePolice
            anchors.top: avisCartesIgnorees.bottom
            anchors.topMargin: 6 * app.dp
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: btnValiderCopier.top
            anchors.bottomMargin: 6 * app.dp
            clip: true
            model: racine.view.acContacts
            delegate: racine.composantLigne
            ScrollerMobileCorrection {
                flickable: listContacts
                overhsootEnabled: false
            }
        }

        BoutonVue {
            id: btnValiderCopier
            objectName: "btnValiderCopier"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 8 * app.dp
            width: racine.largeurBouton > 0 ? racine.largeurBouton : parent.width - 16 * app.dp
            height: 52 * app.dp
            text: "Copier les contacts cochés"
            styleName: "boutonAction"
            font.pixelSize: racine.taillePolice + 1 * app.dp
            onClicked: racine.view.onClickBtnValiderCopier()
        }
    }
}
