import QtQuick
import "../../views/Contacts"

// The fund detail screen (tablet): two columns.
FicheStructure {
    objectName: "CaisseAssMaladieDetaillerView"
    colonnes: 2
    avecType: false
    image: "qrc:/images/icon_caisseAssMaladie.svg"
}
