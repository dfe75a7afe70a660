import QtQuick
import QtQuick.Controls
import "../gui"

EcranSimple {
    id: ecran
    objectName: "GeolocaliserView"
    MenuVues { id: menuVues }
}
