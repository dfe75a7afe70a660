import QtQuick
import "../../views/Contacts"

// The establishment detail screen (tablet): two columns.
FicheStructure {
    objectName: "EtablissementDetaillerView"
    colonnes: 2
    avecType: true
    image: "qrc:/images/icon_etablissements.svg"
}
