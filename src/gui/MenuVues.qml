import QtQuick
import Korvane 1.0

// The three view-menu items that every screen carries.
QtObject {
    property list<QtObject> items: [
        ViewMenuItem { id: vmiRendezVous; objectName: "vmiRendezVous"; label: "Rendez-vous"; icon: "qrc:/images/icon_rendezVousView.svg" },
        ViewMenuItem { id: vmiContacts; objectName: "vmiContacts"; label: "Contacts"; icon: "qrc:/images/icon_contactsView.svg" },
        ViewMenuItem { id: vmiEditerConfigurationAppliView; objectName: "vmiEditerConfigurationAppliView"; label: "Configuration"; icon: "qrc:/images/icon_configuration.svg" }
    ]
}
