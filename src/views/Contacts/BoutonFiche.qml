import QtQuick
import Korvane 1.0

// An action button of a detail screen.
BoutonVue {
    width: parent ? parent.width : 0
    height: 52 * app.dp
    font.pixelSize: 17 * app.dp
    styleName: "boutonAction"
    opacity: enabled ? 1 : 0.45
}
