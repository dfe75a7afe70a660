/*
 * Fixes the arrowed toggle-button skin for density class 320 at a minimum of 400 × 55, left
 * unmeasured at creation.
 */
#pragma once

#include "skins/buttons/ComboBoxToggleButtonSkin.h"

namespace skins::buttons {

class ComboBoxToggleButtonSkin320 : public ComboBoxToggleButtonSkin
{
    Q_OBJECT
public:
    explicit ComboBoxToggleButtonSkin320(QObject *parent = nullptr)
        : ComboBoxToggleButtonSkin(QSizeF(400, 55), 320, parent)
    {
    }
};

} // namespace skins::buttons
