/*
 * Gives the density-240 toggle-button skin a valid measured size before any host is read; later
 * measurements can still enlarge it.
 */
#pragma once

#include "skins/buttons/ComboBoxToggleButtonSkin240.h"

namespace skins::buttons {

// Measured 300 × 50 from its creation.
class ComboBoxToggleButtonSkinAS240 : public ComboBoxToggleButtonSkin240
{
    Q_OBJECT
public:
    explicit ComboBoxToggleButtonSkinAS240(QObject *parent = nullptr) : ComboBoxToggleButtonSkin240(parent)
    {
        presetMesure();
    }
};

} // namespace skins::buttons
