import QtQuick
import QtQuick.Controls
import Korvane 1.0

// The date spinner's wheels; a wheel that comes to rest reports its position.
DateSpinnerBase {
    id: spinner
    implicitWidth: rangee.implicitWidth
    implicitHeight: rangee.implicitHeight

    component Roue: Tumbler {
        id: roue
        signal tournee(int index)
        visibleItemCount: 5
        onMovingChanged: if (!moving) roue.tournee(currentIndex)
        delegate: Component {
            Label {
                text: modelData
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                // Dark also while disabled: the spinner's own opacity dims it.
                color: "#202020"
                opacity: 1.0 - Math.abs(Tumbler.displacement) / (roue.visibleItemCount / 2)
            }
        }
    }

    Row {
        id: rangee
        anchors.centerIn: parent
        spacing: 8

        Roue {
            objectName: "roueJour"
            visible: spinner.afficheDate
            width: 50
            model: spinner.jours
            currentIndex: spinner.indexJour
            onTournee: index => spinner.tournerJour(index)
        }
        Roue {
            objectName: "roueMois"
            visible: spinner.afficheDate
            width: 120
            model: spinner.mois
            currentIndex: spinner.indexMois
            onTournee: index => spinner.tournerMois(index)
        }
        Roue {
            objectName: "roueAnnee"
            visible: spinner.afficheDate
            width: 70
            wrap: false
            model: spinner.annees
            currentIndex: spinner.indexAnnee
            onTournee: index => spinner.tournerAnnee(index)
        }
        Roue {
            objectName: "roueHeure"
            visible: spinner.afficheHeure
            width: 50
            model: spinner.heures
            currentIndex: spinner.indexHeure
            onTournee: index => spinner.tournerHeure(index)
        }
        Roue {
            objectName: "roueMinute"
            visible: spinner.afficheHeure
            width: 50
            model: spinner.minutes
            currentIndex: spinner.indexMinute
            onTournee: index => spinner.tournerMinute(index)
        }
    }
}
