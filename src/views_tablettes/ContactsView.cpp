/*
 * Makes the tablet contacts menu open the tablet patient list.
 */
#include "views_tablettes/ContactsView.h"

#include "views_tablettes/Contacts/PatientsView.h"

namespace views_tablettes {

const gui::ViewClass &ContactsView::classePatients() const
{
    return Contacts::PatientsView::classeVue();
}

} // namespace views_tablettes
