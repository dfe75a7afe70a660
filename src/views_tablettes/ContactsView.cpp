#include "views_tablettes/ContactsView.h"

#include "views_tablettes/Contacts/PatientsView.h"
#include "views_tablettes/Contacts/Structures.h"

namespace views_tablettes {

const gui::ViewClass &ContactsView::classePatients() const
{
    return Contacts::PatientsView::classeVue();
}

const gui::ViewClass &ContactsView::classeEtablissements() const
{
    return Contacts::EtablissementsView::classeVue();
}

const gui::ViewClass &ContactsView::classeCaissesAssMaladie() const
{
    return Contacts::CaissesAssMaladieView::classeVue();
}

} // namespace views_tablettes
