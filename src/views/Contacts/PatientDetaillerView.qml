import QtQuick

// The patient detail screen (phone): one column.
FichePatient {
    colonnes: 1
}
