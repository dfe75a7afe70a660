import QtQuick
import QtQuick.Controls.Basic
import Korvane 1.0
import "../../gui"
import ".."

// The establishment and fund editors, both sets: the form in one or two
// columns (the type picker for establishments only), the save and delete
// buttons in the action bar.
Item {
    id: formulaire
    required property QtObject view
    property int colonnes: 1
    property bool avecType: true
    property string titreNom: "Nom *"
    readonly property real largeurColonne: (width - 24 * app.dp - (colonnes - 1) * 24 * app.dp) / colonnes
    anchors.fill: parent

    MenuVues { id: menuVues }

    BoutonsActionsRendezVous {
        id: boutonsActionBar
        view: formulaire.view
        visible: formulaire.visible
    }

    ScrollerMobile {
        id: scrollerPrincipal
        objectName: "scrollerPrincipal"
        anchors.fill: parent
        anchors.bottomMargin: formulaire.view ? formulaire.view.scrollerBottom : 0
        contentWidth: width
        contentHeight: grille.height + 32 * app.dp
        clip: true

        Grid {
            id: grille
            x: 12 * app.dp; y: 12 * app.dp
            width: scrollerPrincipal.width - 24 * app.dp
            columns: formulaire.colonnes
            columnSpacing: 24 * app.dp

            Column {
                width: formulaire.largeurColonne
                spacing: 8 * app.dp

                TitreChamp { text: "Type d'établissement *"; visible: formulaire.avecType }
                ChoixContact {
                    id: multiselectTypeEtabl
                    objectName: "multiselectTypeEtabl"
                    visible: formulaire.avecType
                    dataProvider: null
                }
                TitreChamp { text: formulaire.titreNom }
                SaisieContact { id: tiNom; objectName: "tiNom"; ecran: formulaire.view }
                TitreChamp { text: "Adresse" }
                SaisieContact { id: tiAdresse; objectName: "tiAdresse"; ecran: formulaire.view }
                SaisieContact { id: tiCp; objectName: "tiCp"; ecran: formulaire.view; inputMethodHints: Qt.ImhPreferNumbers }
                SaisieContact { id: tiVille; objectName: "tiVille"; ecran: formulaire.view }
                SaisieContact { id: tiRegion; objectName: "tiRegion"; ecran: formulaire.view }
            }

            Column {
                width: formulaire.largeurColonne
                spacing: 8 * app.dp

                TitreChamp { text: "Téléphones, fax, e-mail et site" }
                SaisieContact { id: tiTelephonePrincipal; objectName: "tiTelephonePrincipal"; ecran: formulaire.view; inputMethodHints: Qt.ImhDialableCharactersOnly }
                SaisieContact { id: tiTelephoneSecondaire; objectName: "tiTelephoneSecondaire"; ecran: formulaire.view; inputMethodHints: Qt.ImhDialableCharactersOnly }
                SaisieContact { id: tiFax; objectName: "tiFax"; ecran: formulaire.view; inputMethodHints: Qt.ImhDialableCharactersOnly }
                SaisieContact { id: tiEmail; objectName: "tiEmail"; ecran: formulaire.view; inputMethodHints: Qt.ImhEmailCharactersOnly }
                SaisieContact { id: tiSiteInternet; objectName: "tiSiteInternet"; ecran: formulaire.view; inputMethodHints: Qt.ImhUrlCharactersOnly }
                TitreChamp { text: "Évaluation personnelle" }
                NumericStepper {
                    id: nsEvaluationPerso
                    objectName: "nsEvaluationPerso"
                    width: parent.width
                    height: 48 * app.dp
                    font.pixelSize: 16 * app.dp
                    minimum: 0
                    maximum: 10
                    stepSize: 1
                    onFocusPerdu: formulaire.view.onChangeNumericStepper()
                }
                TitreChamp { text: "Note" }
                ZoneContact { id: taNote; objectName: "taNote"; ecran: formulaire.view }
            }
        }
    }
}
