#include "gui/TypesQml.h"

#include <QtQml>

namespace gui {

void enregistrerTypesQml()
{
    static bool fait = false;
    if (fait)
        return;
    fait = true;
    // Widgets of the interface kit
}

} // namespace gui
