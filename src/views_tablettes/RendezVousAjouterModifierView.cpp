/*
 * Names the tablet list as the editor's list class, here because RendezVousView.h already includes
 * the editor's header.
 */
#include "views_tablettes/RendezVousAjouterModifierView.h"

#include "views_tablettes/RendezVousView.h"

namespace views_tablettes {

const gui::ViewClass &RendezVousAjouterModifierView::classeListe() const
{
    return views_tablettes::RendezVousView::classeVue();
}

} // namespace views_tablettes
