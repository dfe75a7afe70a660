import QtQuick
import QtQuick.Controls.Basic
import Korvane 1.0
import "../gui"

// Layout of the appointment list that both sets share; each set gives its row
// component and its sizes.
Item {
    id: racine
    objectName: "RendezVousView"
    required property QtObject view
    required property Component composantLigne
    // Sizes in density-independent units; the navigator's buttons keep their
    // pixel widths and fit their labels in them.
    property real hauteurRegroupement: 48
    property real espacementRegroupement: 6
    property real taillePoliceNavigateur: 16
    // Width of the add button; 0: the whole width.
    property real largeurAjout: 0
    anchors.fill: parent
    MenuVues { id: menuVues }

    // Frame of the scrolling content, kept clear of the advert strip.
    Item {
        id: scrollerPrincipal
        objectName: "scrollerPrincipal"
        anchors.fill: parent
        anchors.bottomMargin: racine.view ? racine.view.scrollerBottom : 0

        Column {
            id: entete
            x: 8 * app.dp
            y: 8 * app.dp
            width: parent.width - 16 * app.dp
            spacing: 8 * app.dp

            Row {
                id: rangeeRegroupement
                width: parent.width
                spacing: racine.espacementRegroupement * app.dp
                RendezVousViewBouton {
                    id: btnRegrouperParJour
                    objectName: "btnRegrouperParJour"
                    ecran: racine.view
                    width: (rangeeRegroupement.width - 2 * rangeeRegroupement.spacing) / 3
                    height: racine.hauteurRegroupement * app.dp
                    text: "Jour"
                    styleName: racine.view.styleRegrouperParJour
                    onClicked: racine.view.onClickBtnRegrouperParJour()
                }
                RendezVousViewBouton {
                    id: btnRegrouperParSemaine
                    objectName: "btnRegrouperParSemaine"
                    ecran: racine.view
                    width: (rangeeRegroupement.width - 2 * rangeeRegroupement.spacing) / 3
                    height: racine.hauteurRegroupement * app.dp
                    text: "Semaine"
                    styleName: racine.view.styleRegrouperParSemaine
                    onClicked: racine.view.onClickBtnRegrouperParSemaine()
                }
                RendezVousViewBouton {
                    id: btnRegrouperParMois
                    objectName: "btnRegrouperParMois"
                    ecran: racine.view
                    width: (rangeeRegroupement.width - 2 * rangeeRegroupement.spacing) / 3
                    height: racine.hauteurRegroupement * app.dp
                    text: "Mois"
                    styleName: racine.view.styleRegrouperParMois
                    onClicked: racine.view.onClickBtnRegrouperParMois()
                }
            }

            Item {
                id: rangeeNavigateur
                objectName: "rangeeNavigateur"
                width: parent.width
                // At least a touch target's 48 units, and as tall as the centre
                // label needs at 12 units: the dates and the week's span show whole.
                height: Math.max(racine.view.hauteurBouton, 48 * app.dp,
                                 Math.ceil(mesureCentre.implicitHeight + 4 * app.dp + 2))
                Text {
                    id: mesureCentre
                    visible: false
                    width: btnSelectionDatePrecise.width - 4 * app.dp
                    text: racine.view.libelleDatePrecise
                    textFormat: Text.PlainText
                    font.pixelSize: Math.ceil(12 * app.dp)
                    font.bold: true
                    wrapMode: Text.Wrap
                }
                RendezVousViewBouton {
                    id: btnSelectionDateMoins
                    objectName: "btnSelectionDateMoins"
                    ecran: racine.view
                    anchors.left: parent.left
                    width: Math.max(racine.view.largeurMinBouton, rangeeNavigateur.width * racine.view.partBoutonLateral)
                    height: rangeeNavigateur.height
                    padding: 2 * app.dp
                    taillePolice: racine.taillePoliceNavigateur * app.dp
                    text: racine.view.libelleDateMoins
                    onClicked: racine.view.btnSelectionDateMoins_click()
                }
                RendezVousViewBouton {
                    id: btnSelectionDatePrecise
                    objectName: "btnSelectionDatePrecise"
                    ecran: racine.view
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.max(racine.view.largeurMinBouton, rangeeNavigateur.width * racine.view.partBoutonCentre)
                    height: rangeeNavigateur.height
                    padding: 2 * app.dp
                    taillePolice: racine.taillePoliceNavigateur * app.dp
                    gras: true
                    libelleToujoursLisible: true
                    enabled: racine.view.datePreciseActive
                    text: racine.view.libelleDatePrecise
                    onClicked: racine.view.btnSelectionDatePrecise_click()
                }
                RendezVousViewBouton {
                    id: btnSelectionDatePlus
                    objectName: "btnSelectionDatePlus"
                    ecran: racine.view
                    anchors.right: parent.right
                    width: Math.max(racine.view.largeurMinBouton, rangeeNavigateur.width * racine.view.partBoutonLateral)
                    height: rangeeNavigateur.height
                    padding: 2 * app.dp
                    taillePolice: racine.taillePoliceNavigateur * app.dp
                    text: racine.view.libelleDatePlus
                    onClicked: racine.view.btnSelectionDatePlus_click()
                }
            }

            Row {
                id: rangeeTri
                width: parent.width
                spacing: 8 * app.dp
                Label {
                    id: libelleTri
                    objectName: "libelleTri"
                    // As wide as the longest order's text, up to half the row (the
                    // slider keeps its width while it moves); then two lines, then smaller.
                    width: Math.min(Math.max(m0.advanceWidth, m1.advanceWidth, m2.advanceWidth, m3.advanceWidth) + 2 * app.dp,
                                    rangeeTri.width / 2)
                    TextMetrics { id: m0; font: libelleTri.font; text: "Tri : " + racine.view.onClickSldTrierRDV(0) }
                    TextMetrics { id: m1; font: libelleTri.font; text: "Tri : " + racine.view.onClickSldTrierRDV(1) }
                    TextMetrics { id: m2; font: libelleTri.font; text: "Tri : " + racine.view.onClickSldTrierRDV(2) }
                    TextMetrics { id: m3; font: libelleTri.font; text: "Tri : " + racine.view.onClickSldTrierRDV(3) }
                    height: sldTrierRDV.height
                    verticalAlignment: Text.AlignVCenter
                    text: "Tri : " + racine.view.onClickSldTrierRDV(sldTrierRDV.value)
                    font.pixelSize: 14 * app.dp
                    color: "#1F4E79"
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    fontSizeMode: Text.Fit
                    minimumPixelSize: Math.ceil(12 * app.dp)
                    elide: Text.ElideRight
                }
                CurseurH {
                    id: sldTrierRDV
                    objectName: "sldTrierRDV"
                    width: rangeeTri.width - libelleTri.width - rangeeTri.spacing
                    height: 48 * app.dp
                    from: 0
                    to: 3
                    stepSize: 1
                    snapMode: Slider.SnapAlways
                    dataTipFormatFunction: function(v) { return racine.view.onClickSldTrierRDV(v) }
                    onPressedChanged: if (!pressed) racine.view.onChangeEndSldTrierRDV(value)
                    Component.onCompleted: racine.view.onCreationCompleteSldRdv()
                }
            }
        }

        ListView {
            id: listRendezVous
            objectName: "listRendezVous"
            property QtObject ecran: racine.view
            anchors.top: entete.bottom
            anchors.topMargin: 6 * app.dp
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: btnAjouterRendezVous.top
            anchors.bottomMargin: 6 * app.dp
            clip: true
            model: racine.view.acRdvMedicaux
            delegate: racine.composantLigne
            ScrollerMobileCorrection {
                flickable: listRendezVous
                overhsootEnabled: false
            }
        }

        BoutonVue {
            id: btnAjouterRendezVous
            objectName: "btnAjouterRendezVous"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 8 * app.dp
            width: racine.largeurAjout > 0 ? racine.largeurAjout * app.dp : parent.width - 16 * app.dp
            height: 48 * app.dp
            text: "+ Ajouter un rendez-vous"
            styleName: "boutonAction"
            font.pixelSize: 18 * app.dp
            onClicked: racine.view.btnAjouterRendezVous_click()
        }
    }
}
