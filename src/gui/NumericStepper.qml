import QtQuick
import QtQuick.Controls.Basic
import Korvane 1.0

// The numeric stepper: the typed value and its two step buttons.
NumericStepperBase {
    id: stepper
    property alias font: saisie.font
    // The text field lost the focus.
    signal focusPerdu()
    implicitWidth: 200 * Unites.dp
    implicitHeight: 48 * Unites.dp

    TextField {
        id: saisie
        objectName: "saisieStepper"
        anchors.left: parent.left
        anchors.right: moins.left
        anchors.rightMargin: 6 * app.dp
        height: parent.height
        text: stepper.text
        inputMethodHints: Qt.ImhFormattedNumbersOnly
        onTextEdited: stepper.text = text
        onActiveFocusChanged: if (!activeFocus) stepper.focusPerdu()
    }
    Button {
        id: moins
        objectName: "boutonMoins"
        anchors.right: plus.left
        anchors.rightMargin: 6 * app.dp
        width: height
        height: parent.height
        text: "\u2212"
        font.pixelSize: saisie.font.pixelSize
        onClicked: stepper.decrementer()
    }
    Button {
        id: plus
        objectName: "boutonPlus"
        anchors.right: parent.right
        width: height
        height: parent.height
        text: "+"
        font.pixelSize: saisie.font.pixelSize
        onClicked: stepper.incrementer()
    }
}
