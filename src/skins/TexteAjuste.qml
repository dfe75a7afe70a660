import QtQuick
import Korvane 1.0

// A label that shows whole in its box where it can: the font shrinks, down to
// 12 units, until the longest word fits the width, the text wraps and shrinks
// to fit the height, a word still too wide breaks; what cannot fit at 12
// units is cut at its end.
Text {
    id: texte
    // The text to show, and the size wanted.
    property string libelle
    property real taille: 16 * Unites.dp
    readonly property real tailleMin: Math.min(taille, 12 * Unites.dp)
    readonly property real motLePlusLong: {
        const mots = libelle.split(/\s+/)
        let m = 0
        for (let i = 0; i < mots.length; ++i)
            m = Math.max(m, mesure.advanceWidth(mots[i]))
        return m
    }
    // Words break only when one is too wide even at 12 units; a date then
    // breaks after a slash rather than anywhere.
    readonly property bool motTropLarge: width > 0 && motLePlusLong * tailleMin / taille > 0.95 * width
    text: motTropLarge ? libelle.replace(/\//g, "/\u200B") : libelle
    font.pixelSize: Math.max(Math.ceil(tailleMin),
                             width > 0 && motLePlusLong > 0.95 * width ? Math.floor(0.95 * taille * width / motLePlusLong) : Math.round(taille))
    minimumPixelSize: Math.ceil(tailleMin)
    fontSizeMode: Text.Fit
    wrapMode: motTropLarge ? Text.Wrap : Text.WordWrap
    elide: Text.ElideRight
    textFormat: Text.PlainText

    FontMetrics {
        id: mesure
        font.family: texte.font.family
        font.bold: texte.font.bold
        font.italic: texte.font.italic
        font.pixelSize: texte.taille
    }
}
