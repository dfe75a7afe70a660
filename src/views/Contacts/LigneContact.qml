import QtQuick
import QtQuick.Controls.Basic

// One row of a contact list, both sets and the three kinds: the record's
// summary in an HTML display that only the row controller fills.
Item {
    id: ligneContact
    required property QtObject modelData
    required property int index
    property real taillePolice: 18
    readonly property QtObject ligne: ListView.view && ListView.view.ecran
                                      ? ListView.view.ecran.creerLigne(ligneContact) : null

    width: ListView.view ? ListView.view.width : 0
    height: vgElementListe.height

    onModelDataChanged: if (ligne) ligne.data = modelData
    Component.onCompleted: if (ligne) ligne.data = modelData

    Column {
        id: vgElementListe
        objectName: "vgElementListe"
        width: parent.width
        Row {
            id: hgElementListe
            objectName: "hgElementListe"
            width: parent.width
            // A height the controller gives the text never cuts it off.
            height: Math.max(taLabelCorps.height, taLabelCorps.implicitHeight)
            Text {
                id: taLabelCorps
                objectName: "taLabelCorps"
                width: hgElementListe.width
                topPadding: 8 * app.dp
                bottomPadding: 8 * app.dp
                leftPadding: 12 * app.dp
                rightPadding: 12 * app.dp
                height: Math.max(48 * app.dp, implicitHeight)
                textFormat: Text.RichText
                wrapMode: Text.Wrap
                font.pixelSize: ligneContact.taillePolice * app.dp
                color: "#222222"
            }
        }
        Rectangle {
            x: 8 * app.dp
            width: parent.width - 16 * app.dp
            height: 1
            color: "#D5DCE3"
        }
    }
    // The whole drawn row opens the contact, whatever height its text item has.
    MouseArea {
        objectName: "zoneTapLigne"
        anchors.fill: vgElementListe
        onClicked: if (ligneContact.ligne) ligneContact.ligne.taLabelCorps_click()
    }
}
