#pragma once

#include "gui/View.h"

namespace views {

// The appointment list.
class RendezVousView : public gui::View
{
    Q_OBJECT
    KORVANE_VIEW_CLASS(RendezVousView, "views::RendezVousView", "qrc:/views/RendezVousView.qml")
public:
    RendezVousView();
    void view_creationCompleteHandler() override;
};

} // namespace views
