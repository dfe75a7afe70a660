import QtQuick
import QtQuick.Controls.Basic
import Korvane 1.0
import "../gui"

// Layout of the precise-date picker that both sets share.
Item {
    id: racine
    objectName: "RendezVousSelectionDatePrecise"
    required property QtObject view
    anchors.fill: parent

    ScrollerMobile {
        id: scrollerPrincipal
        objectName: "scrollerPrincipal"
        anchors.fill: parent
        anchors.bottomMargin: racine.view ? racine.view.scrollerBottom : 0
        contentHeight: colonne.implicitHeight + 40 * app.dp
        clip: true
        Column {
            id: colonne
            x: 10 * app.dp
            y: 20 * app.dp
            width: scrollerPrincipal.width - 20 * app.dp
            spacing: 24 * app.dp
            DateSpinner {
                id: dsDateSelection
                objectName: "dsDateSelection"
                anchors.horizontalCenter: parent.horizontalCenter
                displayMode: "date"
            }
            BoutonVue {
                id: btnDateSelection
                objectName: "btnDateSelection"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(parent.width, 320 * app.dp)
                height: 52 * app.dp
                text: "Afficher ce jour"
                styleName: "boutonAction"
                font.pixelSize: 18 * app.dp
                onClicked: racine.view.onModifierSelectionDatePrecise()
            }
        }
    }
}
