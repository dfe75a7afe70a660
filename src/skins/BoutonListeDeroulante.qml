import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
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
    Layout.minimumWidth: skin.minWidth
    Layout.minimumHeight: skin.minHeight
    leftPadding: 10
    rightPadding: 10 + fleche.width + 8
    topPadding: 6
    bottomPadding: 6
    font.pixelSize: skin.styles.fontSize * Unites.dp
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
            width: 14; height: 8
            anchors.right: parent.right; anchors.rightMargin: 12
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
    }
    contentItem: Text {
        objectName: "labelDisplay"
        opacity: control.skin.opacity
        text: control.text
        textFormat: Text.PlainText
        font: control.font
        color: control.skin.styles.color
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
}
