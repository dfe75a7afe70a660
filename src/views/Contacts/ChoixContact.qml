import QtQuick
import Korvane 1.0
import "../../gui"

// A pop-up picker of a contact editor.
MultiSelectComponent {
    width: parent ? parent.width : 0
    height: 56 * app.dp
    text: "Choisissez une valeur"
}
