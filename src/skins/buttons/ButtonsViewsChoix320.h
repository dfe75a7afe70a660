/*
 * Fixes the view-choice button skin for density class 320 at a minimum of 350 × 65.
 */
#pragma once

#include "skins/buttons/ButtonsViewsChoix.h"

namespace skins::buttons {

class ButtonsViewsChoix320 : public ButtonsViewsChoix
{
    Q_OBJECT
public:
    explicit ButtonsViewsChoix320(QObject *parent = nullptr) : ButtonsViewsChoix(QSizeF(350, 65), 320, parent) {}
};

} // namespace skins::buttons
