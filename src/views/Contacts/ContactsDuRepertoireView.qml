import QtQuick

// The address-book selection screen (phone).
EcranContactsDuRepertoire {
    id: ecran
    composantLigne: Qt.createComponent("irListContactsDuRepertoire.qml", Component.PreferSynchronous, ecran)
}
