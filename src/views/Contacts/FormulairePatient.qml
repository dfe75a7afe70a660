import QtQuick
import QtQuick.Controls.Basic
import Korvane 1.0
import "../../gui"
import ".."

// The patient editor, both sets: the form in one or two columns, the save and
// delete buttons in the action bar.
Item {
    id: formulaire
    objectName: "PatientAjouterModifierView"
    required property QtObject view
    property int colonnes: 1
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

                TitreChamp { text: "Sexe *" }
                ChoixContact {
                    id: multiselectSexe
                    objectName: "multiselectSexe"
                    dataProvider: null
                }
                TitreChamp { text: "Prénom *" }
                SaisieContact { id: tiPrenom; objectName: "tiPrenom"; ecran: formulaire.view }
                TitreChamp { text: "Nom *" }
                SaisieContact { id: tiNom; objectName: "tiNom"; ecran: formulaire.view }
                TitreChamp { text: "Date de naissance" }
                DateSpinner {
                    id: dsDateNaissance
                    objectName: "dsDateNaissance"
                    width: parent.width
                    displayMode: "date"
                    locale: "fr_FR"
                }
                TitreChamp { text: "Adresse" }
                SaisieContact { id: tiAdresse; objectName: "tiAdresse"; ecran: formulaire.view }
                SaisieContact { id: tiCp; objectName: "tiCp"; ecran: formulaire.view; inputMethodHints: Qt.ImhPreferNumbers }
                SaisieContact { id: tiVille; objectName: "tiVille"; ecran: formulaire.view }
                SaisieContact { id: tiRegion; objectName: "tiRegion"; ecran: formulaire.view }
                TitreChamp { text: "Téléphones et e-mail" }
                SaisieContact { id: tiTelephoneFixe; objectName: "tiTelephoneFixe"; ecran: formulaire.view; inputMethodHints: Qt.ImhDialableCharactersOnly }
                SaisieContact { id: tiTelephoneMobile; objectName: "tiTelephoneMobile"; ecran: formulaire.view; inputMethodHints: Qt.ImhDialableCharactersOnly }
                SaisieContact { id: tiEmail; objectName: "tiEmail"; ecran: formulaire.view; inputMethodHints: Qt.ImhEmailCharactersOnly }
            }

            Column {
                width: formulaire.largeurColonne
                spacing: 8 * app.dp

                TitreChamp { text: "Dossier médical" }
                ZoneContact { id: taSymptomes; objectName: "taSymptomes"; ecran: formulaire.view }
                ZoneContact { id: taAntecedents; objectName: "taAntecedents"; ecran: formulaire.view }
                ZoneContact { id: taHospitalisations; objectName: "taHospitalisations"; ecran: formulaire.view }
                ZoneContact { id: taTraitement; objectName: "taTraitement"; ecran: formulaire.view }
                ZoneContact { id: taAllergies; objectName: "taAllergies"; ecran: formulaire.view }
                ZoneContact { id: taRegime; objectName: "taRegime"; ecran: formulaire.view }
                ZoneContact { id: taNote; objectName: "taNote"; ecran: formulaire.view }
                TitreChamp { text: "Première visite" }
                DateSpinner {
                    id: dsDate1ereVisite
                    objectName: "dsDate1ereVisite"
                    width: parent.width
                    displayMode: "date"
                    locale: "fr_FR"
                }
                TitreChamp { text: "Caisse d'assurance maladie" }
                ChoixContact {
                    id: multiselectCaissesAssMaladie
                    objectName: "multiselectCaissesAssMaladie"
                    dataProvider: null
                }
            }
        }
    }
}
