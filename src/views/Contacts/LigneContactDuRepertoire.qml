import QtQuick
import QtQuick.Controls.Basic

// One row of the address-book selection screen, both sets: the tick box, the
// summary of the contact and the choice of its e-mail address.
Item {
    id: irListContactsDuRepertoire
    objectName: "irListContactsDuRepertoire"
    required property QtObject modelData
    required property int index
    property real taillePolice: ListView.view ? ListView.view.taillePolice : 17 * app.dp
    readonly property QtObject ligne: ListView.view && ListView.view.ecran
                                      ? ListView.view.ecran.creerLigne(irListContactsDuRepertoire) : null

    width: ListView.view ? ListView.view.width : 0
    height: Math.max(chkElementListContact.height, colonne.height) + 12 * app.dp

    onModelDataChanged: if (ligne) ligne.data = modelData
    Component.onCompleted: if (ligne) ligne.data = modelData

    CheckBox {
        id: chkElementListContact
        objectName: "chkElementListContact"
        x: 4 * app.dp
        y: 6 * app.dp
        width: 48 * app.dp
        height: 48 * app.dp
        indicator: Rectangle {
            x: (chkElementListContact.width - width) / 2
            y: (chkElementListContact.height - height) / 2
            width: 28 * app.dp
            height: 28 * app.dp
            radius: 3 * app.dp
            color: chkElementListContact.down ? "#DDE7F0" : "#FFFFFF"
            border.color: chkElementListContact.checked ? "#1F4E79" : "#8A98A6"
            border.width: Math.max(1, 2 * app.dp)
            Text {
                anchors.centerIn: parent
                visible: chkElementListContact.checked
                text: "\u2713"
                textFormat: Text.PlainText
                font.pixelSize: 22 * app.dp
                font.bold: true
                color: "#1F4E79"
            }
        }
        onClicked: if (irListContactsDuRepertoire.ligne) irListContactsDuRepertoire.ligne.onClickChkElementListContact()
    }

    Column {
        id: colonne
        x: chkElementListContact.x + chkElementListContact.width + 6 * app.dp
        y: 6 * app.dp
        width: parent.width - x - 10 * app.dp
        spacing: 2 * app.dp

        Text {
            id: taLabelCorps
            objectName: "taLabelCorps"
            width: parent.width
            text: irListContactsDuRepertoire.ligne ? irListContactsDuRepertoire.ligne.texteCorps : ""
            textFormat: Text.RichText
            wrapMode: Text.Wrap
            font.pixelSize: irListContactsDuRepertoire.taillePolice
            color: "#222222"
        }

        ButtonGroup { id: choixEmail; objectName: "choixEmail" }

        Column {
            id: vgEmailsCorps
            objectName: "vgEmailsCorps"
            width: parent.width
            visible: irListContactsDuRepertoire.ligne ? irListContactsDuRepertoire.ligne.zoneEmailVisible : false

            Label {
                id: labelChoixEmail
                objectName: "labelChoixEmail"
                width: parent.width
                text: irListContactsDuRepertoire.ligne ? irListContactsDuRepertoire.ligne.libelleChoixEmail : ""
                textFormat: Text.PlainText
                wrapMode: Text.WrapAnywhere
                font.pixelSize: irListContactsDuRepertoire.taillePolice - 1 * app.dp
                color: "#0F5C8A"
            }
            RadioChoixEmail {
                id: rbChoixEmail0
                objectName: "rbChoixEmail0"
                ligne: irListContactsDuRepertoire.ligne
                groupe: choixEmail
                email: irListContactsDuRepertoire.ligne ? irListContactsDuRepertoire.ligne.email0 : ""
                taillePolice: irListContactsDuRepertoire.taillePolice
                visible: irListContactsDuRepertoire.ligne ? irListContactsDuRepertoire.ligne.choixEmailVisible : false
            }
            RadioChoixEmail {
                id: rbChoixEmail1
                objectName: "rbChoixEmail1"
                ligne: irListContactsDuRepertoire.ligne
                groupe: choixEmail
                email: irListContactsDuRepertoire.ligne ? irListContactsDuRepertoire.ligne.email1 : ""
                taillePolice: irListContactsDuRepertoire.taillePolice
                visible: irListContactsDuRepertoire.ligne ? irListContactsDuRepertoire.ligne.choixEmailVisible : false
            }
            Repeater {
                model: irListContactsDuRepertoire.ligne ? irListContactsDuRepertoire.ligne.emailsSuivants : []
                delegate: RadioChoixEmail {
                    required property string modelData
                    required property int index
                    objectName: "rbChoix" + (index + 2)
                    ligne: irListContactsDuRepertoire.ligne
                    groupe: choixEmail
                    email: modelData
                    taillePolice: irListContactsDuRepertoire.taillePolice
                }
            }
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
