/*
 * Fixes the view-choice button skin for density class 240 at a minimum of 300 × 60.
 */
#pragma once

#include "skins/buttons/ButtonsViewsChoix.h"

namespace skins::buttons {

class ButtonsViewsChoix240 : public ButtonsViewsChoix
{
    Q_OBJECT
public:
    explicit ButtonsViewsChoix240(QObject *parent = nullptr) : ButtonsViewsChoix(QSizeF(300, 60), 240, parent) {}
};

} // namespace skins::buttons
