/*
 * Names the tablet date screen for the list, here where its full header can be included without a
 * cycle.
 */
#include "views_tablettes/RendezVousView.h"

#include "views_tablettes/RendezVousSelectionDatePrecise.h"

namespace views_tablettes {

const gui::ViewClass &RendezVousView::classeSelectionDatePrecise() const
{
    return RendezVousSelectionDatePrecise::classeVue();
}

} // namespace views_tablettes
