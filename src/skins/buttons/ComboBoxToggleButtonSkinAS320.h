/*
 * Gives the density-320 toggle-button skin a valid measured size before any host is read; later
 * measurements can still enlarge it.
 */
#pragma once

#include "skins/buttons/ComboBoxToggleButtonSkin320.h"

namespace skins::buttons {

// Measured 400 × 55 from its creation.
class ComboBoxToggleButtonSkinAS320 : public ComboBoxToggleButtonSkin320
{
    Q_OBJECT
public:
    explicit ComboBoxToggleButtonSkinAS320(QObject *parent = nullptr) : ComboBoxToggleButtonSkin320(parent)
    {
        presetMesure();
    }
};

} // namespace skins::buttons
