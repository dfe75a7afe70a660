import QtQuick
import QtQuick.Controls.Basic
import Korvane 1.0

// The toggle button of a pop-up picker, wearing the combo-box toggle-button
// skin of the density class (its measured-size variant unless the style name
// says otherwise).
Button {
    id: control
    property string styleName: ""
    readonly property QtObject skin: FeuilleDeStyle.skin(control, "BoutonListeDeroulante", styleName)

    implicitWidth: skin.measuredWidth
    implicitHeight: skin.measuredHeight
    leftPadding: 10 * Unites.dp
    rightPadding: 18 * Unites.dp + fleche.width
    topPadding: 6 * Unites.dp
    bottomPadding: 6 * Unites.dp
    font.pixelSize: skin.styles.fontSize * Unites.dp
    // A tap does not leave the keyboard's focus on the button; Tab does.
    focusPolicy: Qt.TabFocus
    Component.onCompleted: skin.initialiser()

    background: Rectangle {
        objectName: "fill"
        opacity: control.skin.opacity
        radius: control.skin.styles.rayon
        border.color: control.skin.styles.couleurBordure
        gradient: Gradient {
            objectName: "gradient"
            GradientStop { position: 0; color: control.skin.styles.couleurHaut }
            GradientStop { position: 1; color: control.skin.styles.couleurBas }
        }
        Canvas {
            id: fleche
            objectName: "arrow"
            width: 14 * Unites.dp; height: 8 * Unites.dp
            anchors.right: parent.right; anchors.rightMargin: 12 * Unites.dp
            anchors.verticalCenter: parent.verticalCenter
            property color couleur: control.skin.styles.couleurFleche
            onCouleurChanged: requestPaint()
            onPaint: {
                var ctx = getContext("2d")
                ctx.reset()
                ctx.fillStyle = couleur
                ctx.beginPath()
                ctx.moveTo(0, 0); ctx.lineTo(width, 0); ctx.lineTo(width / 2, height)
                ctx.closePath()
                ctx.fill()
            }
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
    contentItem: Text {
        objectName: "labelDisplay"
        opacity: control.skin.opacity
        text: control.text
        font: control.font
        color: control.skin.styles.color
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        // The chosen item's label comes from the file: shown as it is.
        textFormat: Text.PlainText
    }
}
