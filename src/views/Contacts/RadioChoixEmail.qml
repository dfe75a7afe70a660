import QtQuick
import QtQuick.Controls.Basic

// One e-mail address to choose in a row of the selection screen.
RadioButton {
    id: radio
    property QtObject ligne: null
    property ButtonGroup groupe: null
    property string email: ""
    property real taillePolice: 17 * app.dp
    readonly property var value: ({ email: radio.email })
    ButtonGroup.group: groupe
    width: parent ? parent.width : implicitWidth
    height: Math.max(48 * app.dp, implicitHeight)
    text: email
    font.pixelSize: taillePolice - 1 * app.dp
    indicator: Rectangle {
        x: radio.leftPadding
        y: (radio.height - height) / 2
        width: 22 * app.dp
        height: width
        radius: width / 2
        color: "#FFFFFF"
        border.color: radio.checked ? "#1F4E79" : "#8A98A6"
        border.width: Math.max(1, 2 * app.dp)
        Rectangle {
            anchors.centerIn: parent
            width: 12 * app.dp
            height: width
            radius: width / 2
            color: "#1F4E79"
            visible: radio.checked
        }
    }
    contentItem: Text {
        leftPadding: radio.indicator.width + radio.spacing
        text: radio.text
        font: radio.font
        textFormat: Text.PlainText
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
        color: "#222222"
    }
    onClicked: if (ligne) ligne.onClickChkElementListContact()
}
