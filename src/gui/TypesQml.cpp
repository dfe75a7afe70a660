#include "gui/TypesQml.h"

#include <QtQml>

// Made by the build from the types declared in their headers (QML_ELEMENT).
void qml_register_types_Korvane();

namespace gui {

void enregistrerTypesQml()
{
    static bool fait = false;
    if (fait)
        return;
    fait = true;
    qml_register_types_Korvane();
    // Ready controls written as layouts, which wear the style sheet's skins
    qmlRegisterType(QUrl(QStringLiteral("qrc:/skins/BoutonVue.qml")), "Korvane", 1, 0, "BoutonVue");
    qmlRegisterType(QUrl(QStringLiteral("qrc:/skins/BoutonListeDeroulante.qml")), "Korvane", 1, 0,
                    "BoutonListeDeroulante");
    qmlRegisterType(QUrl(QStringLiteral("qrc:/skins/CurseurH.qml")), "Korvane", 1, 0, "CurseurH");
    qmlRegisterType(QUrl(QStringLiteral("qrc:/skins/ZoneTexte.qml")), "Korvane", 1, 0, "ZoneTexte");
    qmlRegisterType(QUrl(QStringLiteral("qrc:/skins/ChampTexte.qml")), "Korvane", 1, 0, "ChampTexte");
}

} // namespace gui
