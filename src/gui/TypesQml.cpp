#include "gui/TypesQml.h"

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
}

} // namespace gui
