import QtQuick
import "../../views/Contacts"

// The establishment editor (tablet): two columns.
FormulaireStructure {
    objectName: "EtablissementAjouterModifierView"
    colonnes: 2
    avecType: true
    titreNom: "Nom de l'établissement *"
}
