import QtQuick

// The fund detail screen (phone): one column.
FicheStructure {
    objectName: "CaisseAssMaladieDetaillerView"
    colonnes: 1
    avecType: false
    image: "qrc:/images/icon_caisseAssMaladie.svg"
}
