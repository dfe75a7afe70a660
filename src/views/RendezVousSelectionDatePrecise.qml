import QtQuick

// The precise-date picker (phone): no view menu.
EcranSelectionDatePrecise {
}
