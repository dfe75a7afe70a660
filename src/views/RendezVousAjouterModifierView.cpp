#include "views/RendezVousAjouterModifierView.h"

namespace views {

RendezVousAjouterModifierView::RendezVousAjouterModifierView()
{
    setTitle(QStringLiteral("Ajouter un rendez-vous"));
}

void RendezVousAjouterModifierView::view_creationCompleteHandler()
{
    setScrollerBottom(76);
    adapterViewMenu();
}

} // namespace views
