import QtQuick
import QtQuick.Controls

// The pop-up list of a picker; `liste` is its gui::MultiSelectList.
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
        currentIndex: popup.liste ? popup.liste.selectedIndex : -1

        delegate: ItemDelegate {
            id: rangee
            width: ListView.view.width
            height: 90
            text: model.label
            highlighted: ListView.isCurrentItem
            // Labels come from the file: shown as they are, never as markup.
            contentItem: Text {
                objectName: "libelleItem"
                text: rangee.text
                font: rangee.font
                color: "#202020"
                elide: Text.ElideRight
                verticalAlignment: Text.AlignVCenter
                textFormat: Text.PlainText
            }
            background: Rectangle {
                color: parent.down || parent.highlighted ? "#d8d8d8" : "#ffffff"
                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 1
                    color: "#c0c0c0"
                }
            }
            onClicked: popup.liste.selectionner(index)
        }
    }
}
