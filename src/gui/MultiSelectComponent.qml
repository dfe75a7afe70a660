import QtQuick
import QtQuick.Controls.Basic
import Korvane 1.0

// The pop-up picker: a toggle button showing the picker's text.
MultiSelectComponentBase {
    id: picker
    implicitWidth: toggleButton.implicitWidth
    implicitHeight: toggleButton.implicitHeight
    toggleButton: toggleButton

    BoutonListeDeroulante {
        id: toggleButton
        objectName: "toggleButton"
        anchors.fill: parent
        checkable: true
        text: picker.text
        onClicked: picker.toggleButtonClicked()
    }
}
