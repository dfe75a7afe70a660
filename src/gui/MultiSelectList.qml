import QtQuick
import QtQuick.Controls.Basic
import Korvane 1.0

// The pop-up list of a picker; `liste` is its gui::MultiSelectList. No row is
// current: the screen's choice, when there is one, carries a mark only.
Popup {
    id: popup
    property QtObject liste
    property alias selectListDisplay: selectListDisplay

    modal: true
    closePolicy: Popup.NoAutoClose
    padding: 0
    background: Rectangle { opacity: 0 }

    contentItem: ListView {
        id: selectListDisplay
        objectName: "selectListDisplay"
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: popup.liste ? popup.liste.dataProvider : null
        currentIndex: -1
        highlightFollowsCurrentItem: false
        keyNavigationEnabled: false

        delegate: ItemDelegate {
            id: ligne
            objectName: "ligneChoix" + index
            readonly property bool marquee: popup.liste && index === popup.liste.marque
            width: ListView.view.width
            // 90 pixels, taller where a long name wraps.
            height: Math.max(90, libelle.implicitHeight + topPadding + bottomPadding)
            leftPadding: 24 * Unites.dp
            rightPadding: 24 * Unites.dp
            text: model.label
            contentItem: Row {
                spacing: 12 * Unites.dp
                Text {
                    objectName: "marque"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 24 * Unites.dp
                    text: ligne.marquee ? "✓" : ""
                    font.pixelSize: 20 * Unites.dp
                    font.bold: true
                    color: "#1F4E79"
                }
                Text {
                    id: libelle
                    objectName: "libelle"
                    anchors.verticalCenter: parent.verticalCenter
                    width: ligne.availableWidth - 36 * Unites.dp
                    text: ligne.text
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 18 * Unites.dp
                    font.bold: ligne.marquee
                    color: "#202020"
                }
            }
            background: Rectangle {
                color: ligne.down ? "#D6E2EE" : ligne.marquee ? "#EEF3F8" : "#FFFFFF"
                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 1
                    color: "#C0C0C0"
                }
            }
            onClicked: popup.liste.selectionner(index)
        }
    }
}
