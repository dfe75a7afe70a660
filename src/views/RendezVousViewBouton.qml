import QtQuick
import QtQuick.Controls
import Qt5Compat.GraphicalEffects

// A button of the appointment list: its look by style name and a static bevel
// whose settings come from the screen.
Button {
    id: bouton
    property QtObject ecran: null
    property string styleName: ""
    property bool gras: false
    property int taillePolice: 18
    readonly property bool selectionne: styleName === "RDVregroupementSelectionne"
    readonly property int biseauBlurX: ecran ? ecran.biseauBlurX : 0
    readonly property int biseauBlurY: ecran ? ecran.biseauBlurY : 0
    readonly property int biseauStrength: ecran ? ecran.biseauStrength : 0
    readonly property int biseauDistance: ecran ? ecran.biseauDistance : 0
    readonly property int biseauAngle: ecran ? ecran.biseauAngle : 45

    font.pixelSize: taillePolice
    font.bold: gras || selectionne
    padding: 4

    contentItem: Text {
        text: bouton.text
        font: bouton.font
        color: bouton.selectionne ? "#FFFFFF" : "#1F4E79"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        textFormat: Text.PlainText
    }

    background: Item {
        implicitWidth: 40
        implicitHeight: 40
        opacity: bouton.enabled ? 1.0 : 0.5

        Rectangle {
            id: fond
            anchors.fill: parent
            radius: 6
            color: bouton.selectionne ? (bouton.down ? "#163A5C" : "#1F4E79")
                                      : (bouton.down ? "#C3D0DD" : "#E6ECF2")
            border.color: bouton.selectionne ? "#163A5C" : "#9FB3C8"
            border.width: 1
        }
        // Bevel: light from the angle, shade on the opposite edges.
        InnerShadow {
            id: biseauClair
            objectName: "biseauClair"
            anchors.fill: fond
            source: fond
            visible: false
            cached: true
            radius: bouton.biseauBlurX
            samples: 2 * radius + 1
            horizontalOffset: bouton.biseauDistance * Math.cos(bouton.biseauAngle * Math.PI / 180)
            verticalOffset: bouton.biseauDistance * Math.sin(bouton.biseauAngle * Math.PI / 180)
            color: Qt.rgba(1, 1, 1, 0.75 * bouton.biseauStrength)
        }
        InnerShadow {
            id: biseauSombre
            objectName: "biseauSombre"
            anchors.fill: fond
            source: biseauClair
            cached: true
            radius: bouton.biseauBlurY
            samples: 2 * radius + 1
            horizontalOffset: -biseauClair.horizontalOffset
            verticalOffset: -biseauClair.verticalOffset
            color: Qt.rgba(0, 0, 0, 0.35 * bouton.biseauStrength)
        }
    }
}
