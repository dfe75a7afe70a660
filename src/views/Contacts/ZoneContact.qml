import QtQuick
import Korvane 1.0

// A text area of a contact editor (see SaisieContact).
ZoneTexte {
    id: zone
    required property QtObject ecran
    width: parent ? parent.width : 0
    implicitHeight: 96 * app.dp + hauteurLegende
    height: implicitHeight
    font.pixelSize: 16 * app.dp
    wrapMode: TextEdit.Wrap
    styleName: "textInputTexteNormal"
    Component.onCompleted: ecran.champ_creationComplete(objectName)
}
