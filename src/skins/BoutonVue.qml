import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane 1.0

// A button wearing the view-choice button skin of the density class.
Button {
    id: control
    property string styleName: ""
    readonly property QtObject skin: FeuilleDeStyle.skin(control, "BoutonVue", styleName)

    implicitWidth: skin.measuredWidth
    implicitHeight: skin.measuredHeight
    Layout.minimumWidth: skin.minWidth
    Layout.minimumHeight: skin.minHeight
    padding: 8
    font.pixelSize: skin.styles.fontSize
    font.bold: skin.styles.fontWeight === "bold"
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
    }
    contentItem: Text {
        objectName: "labelDisplay"
        opacity: control.skin.opacity
        text: control.text
        font: control.font
        color: control.skin.styles.color
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
}
