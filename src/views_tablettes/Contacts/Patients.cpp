/*
 * Links the tablet patient list, editor and detail screens to each other through overrides that
 * return a view class. The bodies sit here because the list and the editor name each other, and
 * their headers would otherwise have to include one another.
 */
#include "views_tablettes/Contacts/PatientAjouterModifierView.h"
#include "views_tablettes/Contacts/PatientDetaillerView.h"
#include "views_tablettes/Contacts/PatientsView.h"
#include "views_tablettes/GeolocaliserView.h"

// The tablet patient screens open the tablet screens.
namespace views_tablettes::Contacts {

const gui::ViewClass &PatientsView::classeEditeur() const
{
    return PatientAjouterModifierView::classeVue();
}

const gui::ViewClass &PatientsView::classeDetail() const
{
    return PatientDetaillerView::classeVue();
}

const gui::ViewClass &PatientAjouterModifierView::classeListe() const
{
    return PatientsView::classeVue();
}

const gui::ViewClass &PatientDetaillerView::classeEditeur() const
{
    return PatientAjouterModifierView::classeVue();
}

const gui::ViewClass &PatientDetaillerView::classeCarte() const
{
    return views_tablettes::GeolocaliserView::classeVue();
}

} // namespace views_tablettes::Contacts
