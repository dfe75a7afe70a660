#pragma once

#include "skins/buttons/SkinBouton.h"

namespace skins::buttons {

// Combo-box toggle-button skin: the view-choice button's content with an
// arrow over the label; one subclass per density class.
class ComboBoxToggleButtonSkin : public SkinBouton
{
    Q_OBJECT
protected:
    ComboBoxToggleButtonSkin(QSizeF minimum, int densite, QObject *parent)
        : SkinBouton(minimum, true, densite, parent)
    {
    }
    // The measured-size variants start measured at their minimum size.
    void presetMesure() { setMesure(QSizeF(minWidth(), minHeight())); }
};

} // namespace skins::buttons
