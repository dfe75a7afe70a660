import QtQuick
import QtQuick.Controls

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
