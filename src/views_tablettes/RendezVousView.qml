import QtQuick
import QtQuick.Controls
import "../gui"

EcranSimple {
    id: ecran
    objectName: "RendezVousView"
    MenuVues { id: menuVues }

    contenu: [
        Label {
            width: parent.width
            wrapMode: Text.WordWrap
            text: "Les rendez-vous du jour s'afficheront ici."
            font.pixelSize: 20
        }
    ]
}
