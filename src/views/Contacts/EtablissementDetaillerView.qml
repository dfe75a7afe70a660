import QtQuick

// The establishment detail screen (phone): one column.
FicheStructure {
    objectName: "EtablissementDetaillerView"
    colonnes: 1
    avecType: true
    image: "qrc:/images/icon_etablissements.svg"
}
