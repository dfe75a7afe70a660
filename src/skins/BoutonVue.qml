import QtQuick
import QtQuick.Controls.Basic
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
    // A button that stands as a label while disabled (the week's span) keeps
    // its text at full strength; only its fill dims.
    property bool libelleToujoursLisible: false
    // The skin changes only the opacity: the fill is the same in every state
    // (screens mark their choices through style names and glows).
    readonly property color couleurHaut: skin.styles.couleurHaut
    readonly property color couleurBas: skin.styles.couleurBas

    implicitWidth: skin.measuredWidth
    implicitHeight: skin.measuredHeight
    padding: 8 * Unites.dp
    // A tap does not leave the keyboard's focus on the button; Tab does.
    focusPolicy: Qt.TabFocus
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
            opacity: control.skin.opacity
            radius: control.skin.styles.rayon
            border.color: control.skin.styles.couleurBordure
            gradient: parent.degrade
        }
        // The bevel, over the fill: light from the angle, shade on the opposite
        // edges, two inner shadows drawn once per size and shared.
        Image {
            id: biseauClair
            objectName: "biseauClair"
            readonly property real radius: control.biseauBlurX
            readonly property real horizontalOffset: control.biseauDistance * Math.cos(control.biseauAngle * Math.PI / 180)
            readonly property real verticalOffset: control.biseauDistance * Math.sin(control.biseauAngle * Math.PI / 180)
            readonly property color color: Qt.rgba(1, 1, 1, 0.75 * control.biseauStrength)
            anchors.fill: parent
            visible: control.biseaute
            opacity: control.skin.opacity
            source: visible && width > 0 && height > 0
                    ? "image://ombre/" + Math.round(width) + "x" + Math.round(height) + "/" + fill.radius + "/" + radius
                      + "/" + horizontalOffset + "/" + verticalOffset + "/" + color.toString().substring(1) : ""
        }
        Image {
            id: biseauSombre
            objectName: "biseauSombre"
            readonly property real radius: control.biseauBlurY
            readonly property real horizontalOffset: -biseauClair.horizontalOffset
            readonly property real verticalOffset: -biseauClair.verticalOffset
            readonly property color color: Qt.rgba(0, 0, 0, 0.35 * control.biseauStrength)
            anchors.fill: parent
            visible: control.biseaute
            opacity: control.skin.opacity
            source: visible && width > 0 && height > 0
                    ? "image://ombre/" + Math.round(width) + "x" + Math.round(height) + "/" + fill.radius + "/" + radius
                      + "/" + horizontalOffset + "/" + verticalOffset + "/" + color.toString().substring(1) : ""
        }
        // The keyboard's focus, visible.
        Rectangle {
            objectName: "anneauFocus"
            anchors.fill: parent
            anchors.margins: -2 * Unites.dp
            visible: control.activeFocus
            color: "transparent"
            radius: 4 * Unites.dp
            border.color: "#F08C00"
            border.width: 3 * Unites.dp
        }
    }
    contentItem: TexteAjuste {
        objectName: "labelDisplay"
        opacity: control.libelleToujoursLisible ? 1 : control.skin.opacity
        libelle: control.text
        taille: control.font.pixelSize
        font.family: control.font.family
        font.bold: control.font.bold
        font.italic: control.font.italic
        color: control.skin.styles.color
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
