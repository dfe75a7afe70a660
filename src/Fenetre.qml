import QtQuick
import QtQuick.Window

// The application's window. It is made once its layout (KorvaneRizirira.qml)
// is, which then goes in it.
Window {
    color: "#F2F2F2"
    title: "KorvaneRizirira"
}
