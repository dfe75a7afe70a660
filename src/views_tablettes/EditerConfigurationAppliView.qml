import QtQuick
import QtQuick.Controls
import "../gui"

EcranSimple {
    id: ecran
    objectName: "EditerConfigurationAppliView"
    MenuVues { id: menuVues }

    contenu: [
        Label {
            width: parent.width
            wrapMode: Text.WordWrap
            text: "Réglages de l'application."
            font.pixelSize: 20
        }
    ]
}
