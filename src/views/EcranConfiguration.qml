import QtQuick
import QtQuick.Controls.Basic
import Korvane 1.0
import "../gui"

// Layout of the settings screen that both sets share; each set gives its
// section titles and its width.
Item {
    id: racine
    objectName: "EditerConfigurationAppliView"
    required property QtObject view
    property string titreReglages: ""
    property string titreDonnees: ""
    // Width of the column; 0: the whole width.
    property real largeurColonne: 0
    readonly property real dp: app.dp
    anchors.fill: parent

    MenuVues { id: menuVues }

    ButtonGroup { id: groupePremierJour }

    ScrollerMobile {
        id: scrollerPrincipal
        objectName: "scrollerPrincipal"
        anchors.fill: parent
        anchors.bottomMargin: racine.view ? racine.view.scrollerBottom : 0
        contentWidth: width
        contentHeight: colonne.implicitHeight + 32 * racine.dp
        clip: true

        Column {
            id: colonne
            x: (scrollerPrincipal.width - width) / 2
            y: 16 * racine.dp
            width: racine.largeurColonne > 0 ? Math.min(racine.largeurColonne, scrollerPrincipal.width - 32 * racine.dp)
                                             : scrollerPrincipal.width - 32 * racine.dp
            spacing: 10 * racine.dp

            Text {
                id: taTitreReglages
                objectName: "taTitreReglages"
                width: parent.width
                textFormat: Text.RichText
                wrapMode: Text.Wrap
                font.pixelSize: 20 * racine.dp
                color: "#1F4E79"
                text: racine.titreReglages
            }
            Label {
                width: parent.width
                wrapMode: Text.Wrap
                text: "Premier jour de la semaine :"
                font.pixelSize: 17 * racine.dp
            }
            RadioButton {
                id: rbChoixPremierJourSem0
                objectName: "rbChoixPremierJourSem0"
                width: parent.width
                height: Math.max(implicitHeight, 48 * racine.dp)
                ButtonGroup.group: groupePremierJour
                text: "Dimanche"
                font.pixelSize: 18 * racine.dp
                indicator.width: 28 * racine.dp
                indicator.height: 28 * racine.dp
                onClicked: racine.view.onModifierConfiguration(objectName)
            }
            RadioButton {
                id: rbChoixPremierJourSem1
                objectName: "rbChoixPremierJourSem1"
                width: parent.width
                height: Math.max(implicitHeight, 48 * racine.dp)
                ButtonGroup.group: groupePremierJour
                text: "Lundi"
                font.pixelSize: 18 * racine.dp
                indicator.width: 28 * racine.dp
                indicator.height: 28 * racine.dp
                onClicked: racine.view.onModifierConfiguration(objectName)
            }

            Text {
                id: taTitreDonnees
                objectName: "taTitreDonnees"
                width: parent.width
                topPadding: 10 * racine.dp
                textFormat: Text.RichText
                wrapMode: Text.Wrap
                font.pixelSize: 20 * racine.dp
                color: "#1F4E79"
                text: racine.titreDonnees
            }
            BoutonVue {
                id: btnRetablirConfigOrigine
                objectName: "btnRetablirConfigOrigine"
                width: parent.width
                height: 52 * racine.dp
                text: "Réinitialiser toutes les données"
                font.pixelSize: 18 * racine.dp
                onClicked: racine.view.onModifierConfiguration(objectName)
            }
            BoutonVue {
                id: btnExporterVCardTous
                objectName: "btnExporterVCardTous"
                width: parent.width
                height: 52 * racine.dp
                text: "Exporter tous les contacts (VCard)"
                styleName: "boutonAction"
                font.pixelSize: 18 * racine.dp
                onClicked: racine.view.onExporterVCard_VCF()
            }

            // The credits' height follows the length of their text; the frame
            // never cuts what the text needs.
            Item {
                width: parent.width
                height: Math.max(taAProposDeLApplication.height, taAProposDeLApplication.contentHeight)
                Text {
                    id: taAProposDeLApplication
                    objectName: "taAProposDeLApplication"
                    y: 10 * racine.dp
                    width: parent.width
                    textFormat: Text.RichText
                    wrapMode: Text.Wrap
                    font.pixelSize: 16 * racine.dp
                    color: "#222222"
                    onLinkActivated: (lien) => racine.view.lienCredits_click(lien)
                }
            }
            BoutonVue {
                id: btnAcheterKorvane
                objectName: "btnAcheterKorvane"
                width: parent.width
                height: 52 * racine.dp
                text: "Découvrir KorvaneRizirira Pro"
                font.pixelSize: 18 * racine.dp
                onClicked: racine.view.btnAcheterKorvane_click()
            }
        }
    }
}
