import QtQuick
import "../gui"
import "../views"

// The precise-date picker (tablet), with the view menu.
EcranSelectionDatePrecise {
    MenuVues { id: menuVues }
}
