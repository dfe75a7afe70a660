import QtQuick
import "../views"

// The settings screen (tablet): a narrower column, section titles of its own.
EcranConfiguration {
    titreReglages: "<b>Réglages</b>"
    titreDonnees: "<b>Données</b>"
    largeurColonne: 640 * app.dp
}
