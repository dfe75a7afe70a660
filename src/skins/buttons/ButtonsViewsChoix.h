#pragma once

#include "skins/buttons/SkinBouton.h"

namespace skins::buttons {

// View-choice button skin: gradient fill and label; one subclass per density class.
class ButtonsViewsChoix : public SkinBouton
{
    Q_OBJECT
protected:
    ButtonsViewsChoix(QSizeF minimum, int densite, QObject *parent) : SkinBouton(minimum, false, densite, parent) {}
};

} // namespace skins::buttons
