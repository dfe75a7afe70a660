import QtQuick
import QtQuick.Window

// The application's window, made after its layout (KorvaneRizirira.qml),
// which then goes in it.
Window {
    color: "#F2F2F2"
    title: "KorvaneRizirira"
}
