import QtQuick
import QtQuick.Controls.Basic
import Korvane 1.0

// A horizontal slider wearing the slider skin of the density class; while the
// thumb is held, its data tip shows dataTipFormatFunction(value) (the value
// itself without a function).
Slider {
    id: control
    property string styleName: ""
    property var dataTipFormatFunction: null
    readonly property QtObject skin: FeuilleDeStyle.skin(control, "CurseurH", styleName)

    orientation: Qt.Horizontal
    implicitWidth: Math.max(200, skin.measuredWidth)
    implicitHeight: skin.measuredHeight
    padding: 0
    Component.onCompleted: skin.initialiser()

    background: Rectangle {
        id: track
        objectName: "track"
        implicitWidth: 200
        implicitHeight: 8 * Unites.dp
        x: control.leftPadding
        y: thumb.y + (thumb.height - height) / 2
        width: control.availableWidth
        height: implicitHeight
        radius: height / 2
        opacity: control.skin.opacity
        color: control.skin.styles.couleurPiste
        border.color: control.skin.styles.couleurPisteBordure
    }
    handle: Rectangle {
        id: thumb
        objectName: "thumb"
        implicitWidth: 32 * Unites.dp
        implicitHeight: 32 * Unites.dp
        x: control.leftPadding + control.visualPosition * (control.availableWidth - width)
        y: control.topPadding + Math.max(0, (control.availableHeight - height) / 2)
        radius: width / 2
        opacity: control.skin.opacity
        color: control.pressed ? Qt.darker(control.skin.styles.couleurPouce, 1.1) : control.skin.styles.couleurPouce
        border.color: control.skin.styles.couleurPouceBordure
        border.width: 2 * Unites.dp
    }

    Rectangle {
        id: dataTip
        objectName: "dataTip"
        readonly property QtObject renderer: control.skin.dataTip(dataTip)
        property var donnee: control.dataTipFormatFunction ? control.dataTipFormatFunction(control.value)
                                                           : control.value
        readonly property real labelImplicitWidth: labelDisplay.implicitWidth
        readonly property real labelImplicitHeight: labelDisplay.implicitHeight
        visible: control.pressed
        z: 100
        width: renderer.measuredWidth
        height: renderer.measuredHeight
        x: thumb.x + (thumb.width - width) / 2
        y: renderer.y
        radius: 4 * Unites.dp
        gradient: Gradient {
            objectName: "gradient"
            GradientStop { position: 0; color: control.skin.styles.couleurTipHaut }
            GradientStop { position: 1; color: control.skin.styles.couleurTipBas }
        }
        Text {
            id: labelDisplay
            objectName: "labelDisplay"
            anchors.centerIn: parent
            text: dataTip.renderer.label
            color: control.skin.styles.couleurTipTexte
            font.pixelSize: control.skin.styles.fontSize * Unites.dp
        }
    }
}
