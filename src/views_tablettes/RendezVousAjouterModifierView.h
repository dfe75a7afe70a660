/*
 * Tablet variant of the appointment editor: it swaps in its own QML page and list class and
 * inherits the rest.
 */
#pragma once

#include "views/RendezVousAjouterModifierView.h"

namespace views_tablettes {

class RendezVousAjouterModifierView : public views::RendezVousAjouterModifierView
{
    Q_OBJECT
    KORVANE_VIEW_CLASS(RendezVousAjouterModifierView, "views_tablettes::RendezVousAjouterModifierView",
                       "qrc:/views_tablettes/RendezVousAjouterModifierView.qml")

protected:
    // Defined in the .cpp, since RendezVousView is not declared in this header.
    const gui::ViewClass &classeListe() const override;
};

} // namespace views_tablettes
