/*
 * Gives the density-160 toggle-button skin a valid measured size before any host is read; later
 * measurements can still enlarge it.
 */
#pragma once

#include "skins/buttons/ComboBoxToggleButtonSkin160.h"

namespace skins::buttons {

// Measured 250 × 45 from its creation.
class ComboBoxToggleButtonSkinAS160 : public ComboBoxToggleButtonSkin160
{
    Q_OBJECT
public:
    explicit ComboBoxToggleButtonSkinAS160(QObject *parent = nullptr) : ComboBoxToggleButtonSkin160(parent)
    {
        presetMesure();
    }
};

} // namespace skins::buttons
