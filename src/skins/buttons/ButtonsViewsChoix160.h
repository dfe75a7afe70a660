/*
 * Fixes the view-choice button skin for density class 160 at a minimum of 250 × 55.
 */
#pragma once

#include "skins/buttons/ButtonsViewsChoix.h"

namespace skins::buttons {

class ButtonsViewsChoix160 : public ButtonsViewsChoix
{
    Q_OBJECT
public:
    explicit ButtonsViewsChoix160(QObject *parent = nullptr) : ButtonsViewsChoix(QSizeF(250, 55), 160, parent) {}
};

} // namespace skins::buttons
