import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Window

// Five rows like the appointment list's: a rich-text summary and a toggle.
Window {
    width: 480
    height: 800
    visible: true
    color: "#F2F2F2"
    ListView {
        anchors.fill: parent
        model: 5
        delegate: Item {
            required property int index
            width: ListView.view.width
            height: 96
            Text {
                x: 10; y: 8
                width: parent.width - 130
                textFormat: Text.RichText
                wrapMode: Text.Wrap
                font.pixelSize: 19
                text: "<b><font color='#0000ce'>lundi 14 mars 2025 à 09:15</font></b>  - "
                      + "<font color='#ce0000'>Prénom" + index + " Nom" + index + "</font><br>"
                      + "<font color='#008822'>12 rue des Lilas 75011 Paris</font>"
            }
            Button {
                id: bouton
                anchors.right: parent.right; anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                width: 96; height: 48
                text: index % 2 ? "\u2713 Fait" : "Fait"
                contentItem: Text {
                    text: bouton.text
                    font.pixelSize: 18
                    color: "#8A1F1F"
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                background: Rectangle {
                    radius: 8
                    color: "#FFFFFF"
                    border.color: "#CC3333"
                    border.width: 2
                }
            }
        }
    }
}
