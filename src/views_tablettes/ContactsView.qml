import QtQuick
import QtQuick.Controls
import "../gui"

EcranSimple {
    id: ecran
    objectName: "ContactsView"
    MenuVues { id: menuVues }

    contenu: [
        Label {
            width: parent.width
            wrapMode: Text.WordWrap
            text: "Patients, établissements et caisses d'assurance maladie."
            font.pixelSize: 20
        }
    ]
}
