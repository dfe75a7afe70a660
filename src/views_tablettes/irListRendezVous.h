#pragma once

#include "views/irListRendezVous.h"
#include "views_tablettes/RendezVousAjouterModifierView.h"

namespace views_tablettes {

// The row of the tablet list: opens the tablet editor.
class irListRendezVous : public views::irListRendezVous
{
    Q_OBJECT
public:
    using views::irListRendezVous::irListRendezVous;
    const gui::ViewClass &classeEditeur() const override { return RendezVousAjouterModifierView::classeVue(); }
};

} // namespace views_tablettes
