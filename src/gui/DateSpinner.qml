import QtQuick
import QtQuick.Controls.Basic
import Korvane 1.0

// The date spinner's wheels. A wheel only shows where the spinner stands: the
// finger, the taps and the mouse wheel are handed to the spinner, which moves
// at once, and the wheel is placed on its row without a delay.
DateSpinnerBase {
    id: spinner
    // The wheels' widths in units; narrower when the spinner is given less room.
    readonly property real largeurNominale: ((afficheDate ? 50 + 120 + 70 + 2 * 8 : 0)
                                            + (afficheHeure ? 50 + 50 + 8 : 0)
                                            + (afficheDate && afficheHeure ? 8 : 0)) * Unites.dp
    readonly property real ajuste: width > 0 && width < largeurNominale ? width / largeurNominale : 1
    implicitWidth: largeurNominale
    implicitHeight: rangee.implicitHeight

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
            preventStealing: true
            onPressed: mouse => spinner.appuyer(roue.nom, mouse.y)
            onPositionChanged: mouse => spinner.deplacer(roue.nom, mouse.y, roue.hauteurLigne)
            onReleased: mouse => spinner.relacher(roue.nom, mouse.y, roue.height, roue.hauteurLigne)
            onCanceled: spinner.annulerAppui()
            onWheel: wheel => spinner.molette(roue.nom, wheel.angleDelta.y)
        }
    }

    Row {
        id: rangee
        anchors.centerIn: parent
        spacing: 8 * Unites.dp * spinner.ajuste

        Roue {
            objectName: "roueJour"
            nom: "jour"
            visible: spinner.afficheDate
            width: 50 * Unites.dp * spinner.ajuste
            model: spinner.jours
            cible: spinner.indexJour
        }
        Roue {
            objectName: "roueMois"
            nom: "mois"
            visible: spinner.afficheDate
            width: 120 * Unites.dp * spinner.ajuste
            model: spinner.mois
            cible: spinner.indexMois
        }
        Roue {
            objectName: "roueAnnee"
            nom: "annee"
            visible: spinner.afficheDate
            width: 70 * Unites.dp * spinner.ajuste
            wrap: false
            model: spinner.annees
            cible: spinner.indexAnnee
        }
        Roue {
            objectName: "roueHeure"
            nom: "heure"
            visible: spinner.afficheHeure
            width: 50 * Unites.dp * spinner.ajuste
            model: spinner.heures
            cible: spinner.indexHeure
        }
        Roue {
            objectName: "roueMinute"
            nom: "minute"
            visible: spinner.afficheHeure
            width: 50 * Unites.dp * spinner.ajuste
            model: spinner.minutes
            cible: spinner.indexMinute
        }
    }
}
