#pragma once

#include "views/RendezVousView.h"

namespace views_tablettes {

class RendezVousView : public views::RendezVousView
{
    Q_OBJECT
    KORVANE_VIEW_CLASS(RendezVousView, "views_tablettes::RendezVousView", "qrc:/views_tablettes/RendezVousView.qml")
};

} // namespace views_tablettes
