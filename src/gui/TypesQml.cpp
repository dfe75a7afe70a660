#include "gui/TypesQml.h"

#include "gui/CollectionItems.h"
#include "gui/DateSpinner.h"
#include "gui/MultiSelectComponent.h"
#include "gui/MultiSelectList.h"
#include "gui/ScrollerMobileCorrection.h"
#include "gui/Spinner/Spinner.h"

#include "gui/ViewMenuItem.h"

#include <QtQml>

namespace gui {

void enregistrerTypesQml()
{
    static bool fait = false;
    if (fait)
        return;
    fait = true;
    qmlRegisterType<gui::ViewMenuItem>("Korvane", 1, 0, "ViewMenuItem");
    // Widgets of the interface kit
    qmlRegisterType<Spinner>("Korvane", 1, 0, "Spinner");
    qmlRegisterType<ScrollerMobileCorrection>("Korvane", 1, 0, "ScrollerMobileCorrection");
    qmlRegisterType<ItemChoix>("Korvane", 1, 0, "ItemChoix");
    qmlRegisterType<CollectionItems>("Korvane", 1, 0, "CollectionItems");
    qmlRegisterType<MultiSelectComponent>("Korvane", 1, 0, "MultiSelectComponentBase");
    qmlRegisterUncreatableType<MultiSelectList>("Korvane", 1, 0, "MultiSelectList",
                                                QStringLiteral("made by MultiSelectComponent"));
    qmlRegisterType<DateSpinner>("Korvane", 1, 0, "DateSpinnerBase");
}

} // namespace gui
