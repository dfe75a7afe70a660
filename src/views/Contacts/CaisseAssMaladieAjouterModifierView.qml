import QtQuick

// The fund editor (phone): one column.
FormulaireStructure {
    objectName: "CaisseAssMaladieAjouterModifierView"
    colonnes: 1
    avecType: false
    titreNom: "Nom de la caisse *"
}
