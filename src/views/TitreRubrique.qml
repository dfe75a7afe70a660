import QtQuick
import QtQuick.Controls.Basic

// The heading of a group of fields in the appointment editor.
Label {
    width: parent ? parent.width : 0
    font.pixelSize: 18 * app.dp
    wrapMode: Text.Wrap
    font.bold: true
    color: "#1F4E79"
}
