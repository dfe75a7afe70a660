import QtQuick
import Korvane 1.0

// A button of the appointment list: the view-choice skin (its style name sets
// the current grouping apart) and the static bevel whose settings come from
// the screen.
BoutonVue {
    id: bouton
    property QtObject ecran: null
    property bool gras: false
    property real taillePolice: skin.styles.fontSize * Unites.dp
    biseauBlurX: ecran ? ecran.biseauBlurX : 0
    biseauBlurY: ecran ? ecran.biseauBlurY : 0
    biseauStrength: ecran ? ecran.biseauStrength : 0
    biseauDistance: ecran ? ecran.biseauDistance : 0
    biseauAngle: ecran ? ecran.biseauAngle : 45
    padding: 4 * Unites.dp
    font.pixelSize: taillePolice
    font.bold: gras || skin.styles.fontWeight === "bold"
}
