import QtQuick
import "../../views/Contacts"

// The fund editor (tablet): two columns.
FormulaireStructure {
    objectName: "CaisseAssMaladieAjouterModifierView"
    colonnes: 2
    avecType: false
    titreNom: "Nom de la caisse *"
}
