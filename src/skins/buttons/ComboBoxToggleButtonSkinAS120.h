/*
 * Gives the density-120 toggle-button skin a valid measured size before any host is read; later
 * measurements can still enlarge it.
 */
#pragma once

#include "skins/buttons/ComboBoxToggleButtonSkin120.h"

namespace skins::buttons {

// Measured 200 × 40 from its creation.
class ComboBoxToggleButtonSkinAS120 : public ComboBoxToggleButtonSkin120
{
    Q_OBJECT
public:
    explicit ComboBoxToggleButtonSkinAS120(QObject *parent = nullptr) : ComboBoxToggleButtonSkin120(parent)
    {
        presetMesure();
    }
};

} // namespace skins::buttons
