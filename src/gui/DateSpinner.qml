import QtQuick
import QtQuick.Controls.Basic
import Korvane 1.0

// The date spinner's wheels. A wheel only shows where the spinner stands: the
// finger, the taps and the mouse wheel are handed to the spinner, which moves
// at once, and the wheel is placed on its row without a delay.
DateSpinnerBase {
    id: spinner
    // Each wheel as wide as its longest row and a margin; narrower when the
    // spinner is given less room.
    readonly property real espacement: 4 * Unites.dp
    function largeurTextes(textes) {
        let m = 0
        for (let i = 0; i < textes.length; ++i)
            m = Math.max(m, mesure.advanceWidth(textes[i]))
        return Math.ceil(m + 8 * Unites.dp)
    }
    readonly property real largeurJour: largeurTextes(jours)
    readonly property real largeurMois: largeurTextes(mois)
    readonly property real largeurAnnee: largeurTextes(annees)
    readonly property real largeurHeure: largeurTextes(heures)
    readonly property real largeurMinute: largeurTextes(minutes)
    readonly property real largeurNominale: (afficheDate ? largeurJour + largeurMois + largeurAnnee + 2 * espacement : 0)
                                            + (afficheHeure ? largeurHeure + largeurMinute + espacement : 0)
                                            + (afficheDate && afficheHeure ? espacement : 0)
    readonly property real ajuste: width > 0 && width < largeurNominale ? width / largeurNominale : 1
    // The room left free on each side of the wheels, where a drag scrolls the
    // form: the spinner is centred in its column, or fills it.
    readonly property real margeLibre: ((parent ? Math.max(width, parent.width) : width) - largeurNominale * ajuste) / 2
    activationRequise: dansDefilement && margeLibre < 48 * Unites.dp
    implicitWidth: largeurNominale
    implicitHeight: rangee.implicitHeight

    FontMetrics {
        id: mesure
        font.pixelSize: 17 * Unites.dp
    }

    // Where the wheels wait for a tap: a frame that shows whether they turn.
    Rectangle {
        id: cadre
        objectName: "cadreRoues"
        visible: spinner.activationRequise
        anchors.fill: rangee
        anchors.margins: -3 * Unites.dp
        radius: 6 * Unites.dp
        color: spinner.actif ? "#E3ECF5" : "#F4F4F4"
        border.color: spinner.actif ? "#1F4E79" : "#B8C2CC"
        border.width: (spinner.actif ? 2 : 1) * Unites.dp
    }

    component Roue: Tumbler {
        id: roue
        // "jour", "mois", "annee", "heure" or "minute"
        property string nom
        property int cible: 0
        readonly property real hauteurLigne: height / visibleItemCount
        visibleItemCount: 5
        // Rows of 40 units.
        implicitHeight: visibleItemCount * 40 * Unites.dp
        focusPolicy: Qt.NoFocus

        function placer() {
            if (count <= 0 || cible < 0 || cible >= count)
                return
            currentIndex = cible
            positionViewAtIndex(cible, Tumbler.Center)
        }
        onCibleChanged: placer()
        onCountChanged: placer()
        onHeightChanged: placer()
        Component.onCompleted: placer()

        delegate: Component {
            Label {
                text: modelData
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                // Dark also while disabled: the spinner's own opacity dims it.
                color: "#202020"
                font.pixelSize: 17 * Unites.dp
                opacity: 1.0 - Math.abs(Tumbler.displacement) / (roue.visibleItemCount / 2)
            }
        }

        MouseArea {
            objectName: "toucher"
            anchors.fill: parent
            z: 1
            // Until the group is woken, a drag is the form's.
            preventStealing: spinner.tournable
            onPressed: mouse => spinner.appuyer(roue.nom, mouse.y)
            onPositionChanged: mouse => spinner.deplacer(roue.nom, mouse.y, roue.hauteurLigne)
            onReleased: mouse => spinner.relacher(roue.nom, mouse.y, roue.height, roue.hauteurLigne)
            onCanceled: spinner.annulerAppui()
            onWheel: wheel => { wheel.accepted = spinner.molette(roue.nom, wheel.angleDelta.y) }
        }
    }

    Row {
        id: rangee
        anchors.centerIn: parent
        spacing: spinner.espacement * spinner.ajuste

        Roue {
            objectName: "roueJour"
            nom: "jour"
            visible: spinner.afficheDate
            width: spinner.largeurJour * spinner.ajuste
            model: spinner.jours
            cible: spinner.indexJour
        }
        Roue {
            objectName: "roueMois"
            nom: "mois"
            visible: spinner.afficheDate
            width: spinner.largeurMois * spinner.ajuste
            model: spinner.mois
            cible: spinner.indexMois
        }
        Roue {
            objectName: "roueAnnee"
            nom: "annee"
            visible: spinner.afficheDate
            width: spinner.largeurAnnee * spinner.ajuste
            wrap: false
            model: spinner.annees
            cible: spinner.indexAnnee
        }
        Roue {
            objectName: "roueHeure"
            nom: "heure"
            visible: spinner.afficheHeure
            width: spinner.largeurHeure * spinner.ajuste
            model: spinner.heures
            cible: spinner.indexHeure
        }
        Roue {
            objectName: "roueMinute"
            nom: "minute"
            visible: spinner.afficheHeure
            width: spinner.largeurMinute * spinner.ajuste
            model: spinner.minutes
            cible: spinner.indexMinute
        }
    }
}
