import QtQuick
import QtQuick.Controls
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
        contentHeight: colonne.implicitHeight + 40
        clip: true
        Column {
            id: colonne
            x: 10
            y: 20
            width: scrollerPrincipal.width - 20
            spacing: 24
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
                width: Math.min(parent.width, 320)
                height: 56
                text: "Afficher ce jour"
                styleName: "boutonAction"
                font.pixelSize: 20
                onClicked: racine.view.onModifierSelectionDatePrecise()
            }
        }
    }
}
