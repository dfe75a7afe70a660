import QtQuick
import QtQuick.Window

Window {
    width: 480
    height: 800
    visible: true
    Rectangle {
        anchors.fill: parent
        color: "#F2F2F2"
    }
}
