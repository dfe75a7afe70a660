import QtQuick
import "../views"

// One row of the tablet appointment list.
LigneRendezVous {
    taillePolice: 18
}
