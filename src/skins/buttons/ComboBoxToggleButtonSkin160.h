/*
 * Fixes the arrowed toggle-button skin for density class 160 at a minimum of 250 × 45, left
 * unmeasured at creation.
 */
#pragma once

#include "skins/buttons/ComboBoxToggleButtonSkin.h"

namespace skins::buttons {

class ComboBoxToggleButtonSkin160 : public ComboBoxToggleButtonSkin
{
    Q_OBJECT
public:
    explicit ComboBoxToggleButtonSkin160(QObject *parent = nullptr)
        : ComboBoxToggleButtonSkin(QSizeF(250, 45), 160, parent)
    {
    }
};

} // namespace skins::buttons
