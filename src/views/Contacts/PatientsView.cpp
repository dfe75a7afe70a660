/*
 * Lists the patients by name. A read goes to dataPatients first, and chargerView() passes it on to
 * the row model; taps on the add button and on rows go through the base class to the editor and
 * detail screens.
 */
#include "views/Contacts/PatientsView.h"

#include "bo/Patient.h"
#include "gui/ListeObjets.h"
#include "views/Contacts/PatientAjouterModifierView.h"
#include "views/Contacts/PatientDetaillerView.h"
#include "views/Contacts/irListPatients.h"

namespace views::Contacts {

PatientsView::PatientsView()
{
    setTitle(QStringLiteral("Patients"));
}

QObject *PatientsView::acPatientsObjet() const
{
    return lignes;
}

void PatientsView::peupler_ListPatients()
{
    lignes->vider();
    // Cleared before the query, so that if it throws no earlier result remains for chargerView()
    // to show.
    dataPatients.reset();
    dataPatients = bo::Patient().getPatients(QStringLiteral("nom"));
    chargerView();
}

void PatientsView::chargerView()
{
    // Fills only an empty model: a second call without a new read changes nothing while rows are
    // shown.
    if (dataPatients && lignes->count() == 0)
        lignes->remplacer(*dataPatients);
}

void PatientsView::btnAjouterPatient_click()
{
    gui::garde([&] { ouvrirEditeur(); });
}

void PatientsView::onClickBtnCopierContactsDuRepertoire()
{
    // The address-book import starts here.
}

void PatientsView::onComplete_EcouterFlagContactCharger() {}

const gui::ViewClass &PatientsView::classeEditeur() const
{
    return PatientAjouterModifierView::classeVue();
}

const gui::ViewClass &PatientsView::classeDetail() const
{
    return PatientDetaillerView::classeVue();
}

irListContact *PatientsView::nouvelleLigne()
{
    return new irListPatients;
}

} // namespace views::Contacts
