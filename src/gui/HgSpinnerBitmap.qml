import QtQuick
import Korvane 1.0

// The busy indicator group laid over a screen.
Item {
    id: hgSpinnerBitmap
    objectName: "hgSpinnerBitmap"
    width: 120
    height: 125

    Spinner {
        objectName: "spinner"
        anchors.centerIn: parent
        tickWidth: 5
        fadeSpeed: 800
    }
}
