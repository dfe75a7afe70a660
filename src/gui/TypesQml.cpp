#include "gui/TypesQml.h"

#include "gui/CollectionItems.h"
#include "gui/DateSpinner.h"
#include "gui/MultiSelectComponent.h"
#include "gui/MultiSelectList.h"
#include "gui/ScrollerMobileCorrection.h"
#include "gui/Spinner/Spinner.h"
#include "gui/Unites.h"

#include "gui/ViewMenuItem.h"
#include "skins/FeuilleDeStyle.h"
#include "skins/SkinBase.h"

#include <QtQml>

namespace gui {

void enregistrerTypesQml()
{
    static bool fait = false;
    if (fait)
        return;
    fait = true;
    qmlRegisterType<gui::ViewMenuItem>("Korvane", 1, 0, "ViewMenuItem");
    qmlRegisterSingletonType<Unites>("Korvane", 1, 0, "Unites",
                                     [](QQmlEngine *, QJSEngine *) -> QObject * { return new Unites; });
    // Widgets of the interface kit
    qmlRegisterType<Spinner>("Korvane", 1, 0, "Spinner");
    qmlRegisterType<ScrollerMobileCorrection>("Korvane", 1, 0, "ScrollerMobileCorrection");
    qmlRegisterType<ItemChoix>("Korvane", 1, 0, "ItemChoix");
    qmlRegisterType<CollectionItems>("Korvane", 1, 0, "CollectionItems");
    qmlRegisterType<MultiSelectComponent>("Korvane", 1, 0, "MultiSelectComponentBase");
    qmlRegisterUncreatableType<MultiSelectList>("Korvane", 1, 0, "MultiSelectList",
                                                QStringLiteral("made by MultiSelectComponent"));
    qmlRegisterType<DateSpinner>("Korvane", 1, 0, "DateSpinnerBase");
    // Skins: the style sheet and the ready controls that wear them
    qmlRegisterSingletonType<skins::FeuilleDeStyle>("Korvane", 1, 0, "FeuilleDeStyle",
                                                    [](QQmlEngine *, QJSEngine *) -> QObject * {
                                                        return new skins::FeuilleDeStyle;
                                                    });
    qmlRegisterUncreatableType<skins::SkinBase>("Korvane", 1, 0, "Skin", QStringLiteral("made by FeuilleDeStyle"));
    qmlRegisterType(QUrl(QStringLiteral("qrc:/skins/BoutonVue.qml")), "Korvane", 1, 0, "BoutonVue");
    qmlRegisterType(QUrl(QStringLiteral("qrc:/skins/BoutonListeDeroulante.qml")), "Korvane", 1, 0,
                    "BoutonListeDeroulante");
    qmlRegisterType(QUrl(QStringLiteral("qrc:/skins/CurseurH.qml")), "Korvane", 1, 0, "CurseurH");
    qmlRegisterType(QUrl(QStringLiteral("qrc:/skins/ZoneTexte.qml")), "Korvane", 1, 0, "ZoneTexte");
    qmlRegisterType(QUrl(QStringLiteral("qrc:/skins/ChampTexte.qml")), "Korvane", 1, 0, "ChampTexte");
}

} // namespace gui
