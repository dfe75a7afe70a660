import QtQuick
import QtQuick.Controls
import "../gui"

EcranSimple {
    id: ecran
    objectName: "RendezVousAjouterModifierView"
    MenuVues { id: menuVues }

    contenu: [
        Label {
            width: parent.width
            wrapMode: Text.WordWrap
            text: "Saisie d'un rendez-vous."
            font.pixelSize: 20
        }
    ]
}
