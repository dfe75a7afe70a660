import QtQuick
import QtQuick.Controls.Basic

// One row of the appointment list, both sets: the summary and the done toggle.
Item {
    id: irListRendezVous
    objectName: "irListRendezVous"
    required property QtObject modelData
    required property int index
    property real taillePolice: 16
    readonly property QtObject ligne: ListView.view && ListView.view.ecran
                                      ? ListView.view.ecran.creerLigne(irListRendezVous) : null

    width: ListView.view ? ListView.view.width : 0
    height: Math.max(taLabelCorps.height, taLabelCorps.contentHeight, tgbtFait.height) + 16 * app.dp

    onModelDataChanged: if (ligne) ligne.data = modelData
    Component.onCompleted: if (ligne) ligne.data = modelData

    Text {
        id: taLabelCorps
        objectName: "taLabelCorps"
        x: 10 * app.dp
        y: 8 * app.dp
        width: parent.width - tgbtFait.width - 32 * app.dp
        textFormat: Text.RichText
        wrapMode: Text.Wrap
        font.pixelSize: irListRendezVous.taillePolice * app.dp
        color: "#222222"
        MouseArea {
            anchors.fill: parent
            onClicked: if (irListRendezVous.ligne) irListRendezVous.ligne.taLabelCorps_click()
        }
    }

    // The toggle's glow: one image drawn once and shared by every row.
    Image {
        id: glowFait
        objectName: "glowFait"
        property color color: irListRendezVous.ligne ? irListRendezVous.ligne.glowCouleur : "#CC3333"
        property int radius: irListRendezVous.ligne ? irListRendezVous.ligne.glowBlurY : 5
        property real spread: 0.3
        anchors.centerIn: tgbtFait
        opacity: irListRendezVous.ligne ? irListRendezVous.ligne.glowAlpha : 1
        source: "image://halo/" + tgbtFait.width + "x" + tgbtFait.height + "/" + tgbtFait.background.radius + "/" + radius + "/" + spread
                + "/" + color.toString().substring(1)
    }

    Button {
        id: tgbtFait
        objectName: "tgbtFait"
        anchors.right: parent.right
        anchors.rightMargin: 10 * app.dp
        anchors.verticalCenter: parent.verticalCenter
        width: 76 * app.dp
        height: 48 * app.dp
        checkable: false
        checked: irListRendezVous.ligne ? irListRendezVous.ligne.fait : false
        text: checked ? "\u2713 Fait" : "Fait"
        font.pixelSize: (irListRendezVous.taillePolice - 1) * app.dp
        font.bold: irListRendezVous.ligne ? irListRendezVous.ligne.fontWeight === "bold" : false
        onClicked: if (irListRendezVous.ligne) irListRendezVous.ligne.onModifierStatutFaitRdv(!checked)
        contentItem: Text {
            text: tgbtFait.text
            font: tgbtFait.font
            color: tgbtFait.checked ? "#FFFFFF" : "#8A1F1F"
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            textFormat: Text.PlainText
        }
        background: Rectangle {
            radius: 8 * app.dp
            color: tgbtFait.checked ? "#CC3333" : (tgbtFait.down ? "#F3D6D6" : "#FFFFFF")
            border.color: "#CC3333"
            border.width: 2 * app.dp
        }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        x: 8 * app.dp
        width: parent.width - 16 * app.dp
        height: 1
        color: "#D5DCE3"
    }
}
