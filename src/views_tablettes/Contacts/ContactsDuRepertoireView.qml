import QtQuick
import "../../views/Contacts"

// The address-book selection screen (tablet): larger text, a narrower copy button.
EcranContactsDuRepertoire {
    id: ecran
    composantLigne: Qt.createComponent("irListContactsDuRepertoire.qml", Component.PreferSynchronous, ecran)
    taillePolice: 16 * app.dp
    largeurBouton: 380 * app.dp
}
