import QtQuick
import Korvane 1.0

// A toggle of the appointment editor: a ticked or an empty box before its
// label shows its state at a glance.
BoutonVue {
    property string libelle
    checkable: true
    text: (checked ? "\u2611 " : "\u2610 ") + libelle
}
