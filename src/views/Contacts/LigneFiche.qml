import QtQuick
import QtQuick.Controls.Basic

// One field of a detail screen's body: its label, then its value as plain
// text; nothing is shown while the value is empty.
Column {
    id: ligneFiche
    property string libelle: ""
    property var valeur: ""
    readonly property string texte: valeur === undefined || valeur === null ? "" : String(valeur)
    width: parent ? parent.width : 0
    visible: texte.length > 0
    spacing: 2 * app.dp
    Label {
        width: parent.width
        text: ligneFiche.libelle
        textFormat: Text.PlainText
        font.pixelSize: 13 * app.dp
        color: "#5A6B7B"
    }
    Label {
        width: parent.width
        text: ligneFiche.texte
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: 17 * app.dp
        color: "#222222"
    }
}
