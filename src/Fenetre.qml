import QtQuick
import QtQuick.Window

// The application's window, made after its layout (KorvaneRizirira.qml),
// which then goes in it. In the splash's colour until the layout shows.
Window {
    color: app.contenuVisible ? "#F2F2F2" : "#1F4E79"
    title: "KorvaneRizirira"
}
