import QtQuick
import QtQuick.Controls.Basic
import Korvane 1.0

// A one-line text input with the look of its style name (the placeholder
// style greys and slants the label). With a `legende`, the field keeps its
// caption above its box while it holds a value or the focus. A text set while
// the field is not being typed in shows from its start.
TextField {
    id: champ
    property string styleName: ""
    property string legende: ""
    readonly property real hauteurLegende: legende.length > 0 ? Math.ceil(18 * Unites.dp) : 0
    color: FeuilleDeStyle.valeur("ChampTexte", styleName, "color")
    font.italic: FeuilleDeStyle.valeur("ChampTexte", styleName, "fontStyle") === "italic"
    font.pixelSize: 16 * Unites.dp
    topInset: hauteurLegende
    topPadding: hauteurLegende + padding
    implicitHeight: hauteurLegende + Math.max(48 * Unites.dp, contentHeight + 2 * padding)
    onTextChanged: if (!activeFocus) cursorPosition = 0
    onActiveFocusChanged: if (!activeFocus) cursorPosition = 0

    Text {
        id: legendeChamp
        objectName: "legende"
        x: champ.leftPadding
        width: champ.width - champ.leftPadding - champ.rightPadding
        visible: champ.legende.length > 0 && (champ.styleName !== "textInputTexteGrisDeLabel" || champ.activeFocus)
        text: champ.legende
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.pixelSize: 13 * Unites.dp
        color: "#1F4E79"
    }
}
