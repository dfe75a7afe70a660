import QtQuick
import QtQuick.Controls.Basic
import Korvane 1.0

// Frame of a screen whose content is still to come: its main scroller.
Item {
    id: racine
    required property QtObject view
    property alias contenu: colonne.data
    anchors.fill: parent

    Flickable {
        id: scrollerPrincipal
        objectName: "scrollerPrincipal"
        anchors.fill: parent
        anchors.bottomMargin: racine.view ? racine.view.scrollerBottom : 0
        contentHeight: colonne.implicitHeight + 20 * Unites.dp
        clip: true
        Column {
            id: colonne
            x: 10 * Unites.dp; y: 10 * Unites.dp
            width: scrollerPrincipal.width - 20 * Unites.dp
            spacing: 10 * Unites.dp
        }
    }
}
