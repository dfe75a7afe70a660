#pragma once

#include "gui/View.h"

namespace views {

// The appointment editor.
class RendezVousAjouterModifierView : public gui::View
{
    Q_OBJECT
    KORVANE_VIEW_CLASS(RendezVousAjouterModifierView, "views::RendezVousAjouterModifierView",
                       "qrc:/views/RendezVousAjouterModifierView.qml")
public:
    RendezVousAjouterModifierView();
    void view_creationCompleteHandler() override;
};

} // namespace views
