/*
 * Fixes the arrowed toggle-button skin for density class 120 at a minimum of 200 × 40, left
 * unmeasured at creation.
 */
#pragma once

#include "skins/buttons/ComboBoxToggleButtonSkin.h"

namespace skins::buttons {

class ComboBoxToggleButtonSkin120 : public ComboBoxToggleButtonSkin
{
    Q_OBJECT
public:
    explicit ComboBoxToggleButtonSkin120(QObject *parent = nullptr)
        : ComboBoxToggleButtonSkin(QSizeF(200, 40), 120, parent)
    {
    }
};

} // namespace skins::buttons
