import QtQuick

// The patient editor (phone): one column.
FormulairePatient {
    colonnes: 1
}
