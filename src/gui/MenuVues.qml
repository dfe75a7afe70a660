import QtQuick
import Korvane 1.0

// The three view-menu items that every screen carries.
QtObject {
    property list<QtObject> items: [
        ViewMenuItem { id: vmiRendezVous; objectName: "vmiRendezVous"; label: "Rendez-vous"; icon: app.icon_rendezVousView },
        ViewMenuItem { id: vmiContacts; objectName: "vmiContacts"; label: "Contacts"; icon: app.icon_contactsView },
        ViewMenuItem { id: vmiEditerConfigurationAppliView; objectName: "vmiEditerConfigurationAppliView"; label: "Configuration"; icon: app.icon_configuration }
    ]
}
