import QtQuick
import Korvane 1.0

// A one-line text input of a contact editor: it tells the controller once it
// is complete, which then shows the value or the grey label.
ChampTexte {
    id: saisie
    required property QtObject ecran
    width: parent ? parent.width : 0
    height: implicitHeight
    font.pixelSize: 16 * app.dp
    styleName: "textInputTexteNormal"
    Component.onCompleted: ecran.champ_creationComplete(objectName)
}
