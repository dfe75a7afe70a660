#include "views/RendezVousView.h"

#include "KorvaneRizirira.h"

namespace views {

RendezVousView::RendezVousView()
{
    setTitle(QStringLiteral("Rendez-Vous"));
}

void RendezVousView::view_creationCompleteHandler()
{
    setScrollerBottom(76);
    adapterViewMenu();
}

} // namespace views
