import QtQuick
import QtQuick.Controls.Basic

// The heading of a field or a group of fields of the contact screens.
Label {
    width: parent ? parent.width : 0
    font.pixelSize: 16 * app.dp
    font.bold: true
    color: "#1F4E79"
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
}
