/*
 * Fixes the arrowed toggle-button skin for density class 240 at a minimum of 300 × 50, left
 * unmeasured at creation.
 */
#pragma once

#include "skins/buttons/ComboBoxToggleButtonSkin.h"

namespace skins::buttons {

class ComboBoxToggleButtonSkin240 : public ComboBoxToggleButtonSkin
{
    Q_OBJECT
public:
    explicit ComboBoxToggleButtonSkin240(QObject *parent = nullptr)
        : ComboBoxToggleButtonSkin(QSizeF(300, 50), 240, parent)
    {
    }
};

} // namespace skins::buttons
