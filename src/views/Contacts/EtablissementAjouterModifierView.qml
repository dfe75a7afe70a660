import QtQuick

// The establishment editor (phone): one column.
FormulaireStructure {
    objectName: "EtablissementAjouterModifierView"
    colonnes: 1
    avecType: true
    titreNom: "Nom de l'établissement *"
}
