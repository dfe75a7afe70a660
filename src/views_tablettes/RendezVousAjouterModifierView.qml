import QtQuick
import QtQuick.Controls.Basic
import Qt5Compat.GraphicalEffects
import Korvane 1.0
import "../gui"
import "../views"

// The appointment editor (tablet): two columns.
Item {
    id: ecran
    objectName: "RendezVousAjouterModifierView"
    required property QtObject view
    anchors.fill: parent

    MenuVues { id: menuVues }

    BoutonsActionsRendezVous {
        id: boutonsActionBar
        view: ecran.view
        visible: ecran.visible
    }

    ScrollerMobile {
        id: scrollerPrincipal
        objectName: "scrollerPrincipal"
        anchors.fill: parent
        anchors.bottomMargin: ecran.view ? ecran.view.scrollerBottom : 0
        contentWidth: width
        contentHeight: formulaire.implicitHeight + 30 * app.dp
        clip: true

        Row {
            id: formulaire
            x: 16 * app.dp; y: 12 * app.dp
            width: scrollerPrincipal.width - 32 * app.dp
            spacing: 24 * app.dp

            Column {
                id: colonneGauche
                width: (formulaire.width - formulaire.spacing) / 2
                spacing: 10 * app.dp

                TitreRubrique { text: "Date et heure" }
                DateSpinner {
                    id: dsRDVDate
                    objectName: "dsRDVDate"
                    width: parent.width
                    displayMode: "date"
                    locale: "fr_FR"
                }
                DateSpinner {
                    id: dsRDVHeure
                    objectName: "dsRDVHeure"
                    width: parent.width
                    displayMode: "time"
                    locale: "fr_FR"
                }

                TitreRubrique { text: "Patient *" }
                MultiSelectComponent {
                    id: multiselectPatients
                    objectName: "multiselectPatients"
                    width: parent.width; height: 52 * app.dp
                    dataProvider: ecran.view ? ecran.view.acPatients : null
                    text: "Choisissez une valeur"
                }

                Item {
                    width: parent.width; height: 60 * app.dp
                    Glow {
                        objectName: "glowStatutFait"
                        anchors.fill: tgbStatutFait
                        source: tgbStatutFait
                        color: "#CC3333"; opacity: 1
                        radius: 5; samples: 11; spread: 0.4
                        transparentBorder: true
                    }
                    InterrupteurEditeur {
                        id: tgbStatutFait
                        objectName: "tgbStatutFait"
                        anchors.fill: parent; anchors.margins: 6 * app.dp
                        checkable: true
                        libelle: "Visite effectuée"
                        onClicked: ecran.view.onModifierStatutFait()
                    }
                }
            }

            Column {
                id: colonneDroite
                width: colonneGauche.width
                spacing: 10 * app.dp

                ZoneTexte {
                    id: taDescription
                    objectName: "taDescription"
                    styleName: "textInputTexteNormal"
                    width: parent.width
                    height: 110 * app.dp + hauteurLegende
                    wrapMode: TextEdit.Wrap
                    Component.onCompleted: ecran.view.taDescription_creationComplete()
                }

                TitreRubrique { text: "Type de pathologie" }
                MultiSelectComponent {
                    id: multiselectTypesPathologies
                    objectName: "multiselectTypesPathologies"
                    width: parent.width; height: 52 * app.dp
                    dataProvider: ecran.view ? ecran.view.acTypesPathologies : null
                    text: "Choisissez une valeur"
                }

                TitreRubrique { text: "Établissement" }
                MultiSelectComponent {
                    id: multiselectEtablissements
                    objectName: "multiselectEtablissements"
                    width: parent.width; height: 52 * app.dp
                    dataProvider: ecran.view ? ecran.view.acEtablissements : null
                    text: "Choisissez une valeur"
                }

                TitreRubrique { text: "Honoraires" }
                Row {
                    width: parent.width
                    spacing: 8 * app.dp
                    ChampTexte {
                        id: tiMontantHonoraires
                        objectName: "tiMontantHonoraires"
                        styleName: "textInputTexteNormal"
                        width: parent.width - lbSymbMonnaie.width - parent.spacing
                        height: implicitHeight
                        font.pixelSize: 16 * app.dp
                        Component.onCompleted: ecran.view.tiMontantHonoraires_creationComplete()
                    }
                    Label {
                        id: lbSymbMonnaie
                        objectName: "lbSymbMonnaie"
                        anchors.verticalCenter: tiMontantHonoraires.verticalCenter
                        text: "€"
                        font.pixelSize: 18 * app.dp
                    }
                }

                Item {
                    width: parent.width; height: 60 * app.dp
                    Glow {
                        objectName: "glowHonorairesStatutPaye"
                        anchors.fill: tgbHonorairesStatutPaye
                        source: tgbHonorairesStatutPaye
                        color: "#CC3333"; opacity: 1
                        radius: 5; samples: 11; spread: 0.4
                        transparentBorder: true
                    }
                    InterrupteurEditeur {
                        id: tgbHonorairesStatutPaye
                        objectName: "tgbHonorairesStatutPaye"
                        anchors.fill: parent; anchors.margins: 6 * app.dp
                        checkable: true
                        libelle: "Honoraires payés"
                        onClicked: ecran.view.onModifierStatutPayeChange()
                    }
                }

                TitreRubrique { text: "Date d'encaissement" }
                DateSpinner {
                    id: dsDateEncaissement
                    objectName: "dsDateEncaissement"
                    width: parent.width
                    displayMode: "date"
                    locale: "fr_FR"
                }

                TitreRubrique { text: "Moyen de paiement" }
                MultiSelectComponent {
                    id: multiselectMoyensDePaiement
                    objectName: "multiselectMoyensDePaiement"
                    width: parent.width; height: 52 * app.dp
                    dataProvider: ecran.view ? ecran.view.acMoyensDePaiement : null
                    text: "Choisissez une valeur"
                }

                Item {
                    width: parent.width; height: 60 * app.dp
                    Glow {
                        objectName: "glowStatutFeuilDeSoinTransmise"
                        anchors.fill: tgbStatutFeuilDeSoinTransmise
                        source: tgbStatutFeuilDeSoinTransmise
                        color: "#CC3333"; opacity: 1
                        radius: 5; samples: 11; spread: 0.4
                        transparentBorder: true
                    }
                    InterrupteurEditeur {
                        id: tgbStatutFeuilDeSoinTransmise
                        objectName: "tgbStatutFeuilDeSoinTransmise"
                        anchors.fill: parent; anchors.margins: 6 * app.dp
                        checkable: true
                        libelle: "Feuille de soins transmise"
                        onClicked: ecran.view.onModifierStatutFeuilleDeSoinsTransmise()
                    }
                }
            }
        }
    }
}
