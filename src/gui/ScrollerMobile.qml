import QtQuick
import Korvane 1.0

// The main scroller of the screens.
Flickable {
    id: scroller
    property alias overhsootEnabled: correction.overhsootEnabled

    ScrollerMobileCorrection {
        id: correction
        flickable: scroller
    }
}
