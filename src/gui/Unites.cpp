/*
 * Sorts a dpi value into one of four density classes: 150 dpi counts as 160.
 */
#include "gui/Unites.h"

#include "platform/Appareil.h"

namespace gui {

int Unites::densiteDe(int dpi)
{
    if (dpi < 140)
        return 120;
    if (dpi < 200)
        return 160;
    if (dpi < 280)
        return 240;
    return 320;
}

int Unites::densite()
{
    return densiteDe(platform::Appareil::instance()->dpi());
}

} // namespace gui
