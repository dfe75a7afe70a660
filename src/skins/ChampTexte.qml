import QtQuick
import QtQuick.Controls.Basic
import Korvane 1.0

// A one-line text input with the look of its style name (the placeholder
// style greys and slants the label).
TextField {
    id: champ
    property string styleName: ""
    color: FeuilleDeStyle.valeur("ChampTexte", styleName, "color")
    font.italic: FeuilleDeStyle.valeur("ChampTexte", styleName, "fontStyle") === "italic"
    font.pixelSize: 16 * Unites.dp
    implicitHeight: Math.max(48 * Unites.dp, contentHeight + topPadding + bottomPadding)
}
