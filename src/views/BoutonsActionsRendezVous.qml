import QtQuick
import QtQuick.Controls.Basic

// The editor's delete and save buttons; the navigator moves this item into the
// window's action bar while the editor is on top.
Item {
    id: boutonsActionBar
    objectName: "actionContent"
    required property QtObject view
    width: rangeeBoutons.width
    height: parent ? parent.height : 0

    component BoutonBarre: Button {
        width: 48
        height: parent ? parent.height - 10 : 56
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        flat: true
        display: AbstractButton.IconOnly
        icon.color: "white"
        icon.width: 32; icon.height: 32
        // A tap leaves the keyboard's focus where it was; Tab brings it here, visibly.
        focusPolicy: Qt.TabFocus
        background: Rectangle {
            color: parent.down ? "#2E6DA4" : "#1F4E79"
            border.color: "#F08C00"
            border.width: parent.activeFocus ? 3 : 0
        }
    }

    Row {
        id: rangeeBoutons
        height: parent.height
        spacing: 2
        BoutonBarre {
            id: btnSupprimer
            objectName: "btnSupprimer"
            text: "Supprimer"
            icon.source: app.icon_supprimer
            onClicked: boutonsActionBar.view.btnSupprimer_click()
        }
        BoutonBarre {
            id: btnModifier
            objectName: "btnModifier"
            text: "Enregistrer"
            icon.source: app.icon_accepter
            onClicked: boutonsActionBar.view.btnModifier_click()
        }
    }
}
