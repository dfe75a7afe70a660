import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects
import Korvane 1.0

// A button wearing the view-choice button skin of the density class, with an
// optional static bevel over its fill (none while biseauStrength is 0).
Button {
    id: control
    property string styleName: ""
    readonly property QtObject skin: FeuilleDeStyle.skin(control, "BoutonVue", styleName)
    property int biseauBlurX: 0
    property int biseauBlurY: 0
    property real biseauStrength: 0
    property int biseauDistance: 0
    property int biseauAngle: 45
    readonly property bool biseaute: biseauStrength > 0
    // The skin changes only the opacity: the fill is the same in every state
    // (screens mark their choices through style names and glows).
    readonly property color couleurHaut: skin.styles.couleurHaut
    readonly property color couleurBas: skin.styles.couleurBas

    implicitWidth: skin.measuredWidth
    implicitHeight: skin.measuredHeight
    Layout.minimumWidth: skin.minWidth
    Layout.minimumHeight: skin.minHeight
    padding: 8 * Unites.dp
    font.pixelSize: skin.styles.fontSize * Unites.dp
    font.bold: skin.styles.fontWeight === "bold"
    Component.onCompleted: skin.initialiser()

    background: Item {
        readonly property Gradient degrade: Gradient {
            objectName: "gradient"
            GradientStop { position: 0; color: control.couleurHaut }
            GradientStop { position: 1; color: control.couleurBas }
        }
        Rectangle {
            id: fill
            objectName: "fill"
            anchors.fill: parent
            visible: !control.biseaute
            opacity: control.skin.opacity
            radius: control.skin.styles.rayon
            border.color: control.skin.styles.couleurBordure
            gradient: parent.degrade
        }
        // The bevel's source: the fill at full opacity (the effect carries the skin's).
        Rectangle {
            id: fondBiseau
            anchors.fill: parent
            visible: false
            radius: fill.radius
            border.color: fill.border.color
            gradient: parent.degrade
        }
        // Light from the angle, shade on the opposite edges.
        InnerShadow {
            id: biseauClair
            objectName: "biseauClair"
            anchors.fill: parent
            source: fondBiseau
            visible: false
            cached: true
            radius: control.biseauBlurX
            samples: 2 * radius + 1
            horizontalOffset: control.biseauDistance * Math.cos(control.biseauAngle * Math.PI / 180)
            verticalOffset: control.biseauDistance * Math.sin(control.biseauAngle * Math.PI / 180)
            color: Qt.rgba(1, 1, 1, 0.75 * control.biseauStrength)
        }
        InnerShadow {
            id: biseauSombre
            objectName: "biseauSombre"
            anchors.fill: parent
            source: biseauClair
            visible: control.biseaute
            opacity: control.skin.opacity
            cached: true
            radius: control.biseauBlurY
            samples: 2 * radius + 1
            horizontalOffset: -biseauClair.horizontalOffset
            verticalOffset: -biseauClair.verticalOffset
            color: Qt.rgba(0, 0, 0, 0.35 * control.biseauStrength)
        }
    }
    contentItem: Text {
        objectName: "labelDisplay"
        opacity: control.skin.opacity
        text: control.text
        font: control.font
        color: control.skin.styles.color
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        // A long label takes a second line and shrinks before it is cut.
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        fontSizeMode: Text.Fit
        minimumPixelSize: 11
        elide: Text.ElideRight
        textFormat: Text.PlainText
    }
}
