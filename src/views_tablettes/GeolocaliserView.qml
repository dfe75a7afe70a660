import QtQuick
import "../gui"

// Behind the map's web view, which the controller lays over this screen.
Item {
    id: ecran
    objectName: "GeolocaliserView"
    required property QtObject view
    anchors.fill: parent

    MenuVues { id: menuVues }
}
