/*
 * Fixes the view-choice button skin for density class 120 at a minimum of 200 × 50.
 */
#pragma once

#include "skins/buttons/ButtonsViewsChoix.h"

namespace skins::buttons {

class ButtonsViewsChoix120 : public ButtonsViewsChoix
{
    Q_OBJECT
public:
    explicit ButtonsViewsChoix120(QObject *parent = nullptr) : ButtonsViewsChoix(QSizeF(200, 50), 120, parent) {}
};

} // namespace skins::buttons
