/*
 * Lets the user choose a day and hands it to the appointment list through the configuration, as a
 * pending date. Opening the screen reads and clears that date; validating stores the spinner's day
 * and pushes the list.
 */
#include "views/RendezVousSelectionDatePrecise.h"

#include "KorvaneRizirira.h"
#include "dao/ConfigurationAppli.h"
#include "gui/DateSpinner.h"
#include "gui/ViewNavigator.h"
#include "views/RendezVousView.h"

namespace views {

RendezVousSelectionDatePrecise::RendezVousSelectionDatePrecise()
{
    setTitle(QStringLiteral("Choisir une date précise"));
}

const gui::ViewClass &RendezVousSelectionDatePrecise::classeListe() const
{
    return RendezVousView::classeVue();
}

void RendezVousSelectionDatePrecise::view_creationCompleteHandler()
{
    setScrollerBottom(76);
    adapterMenu();
    dao::ConfigurationAppli *c = app()->configuration();
    if (auto *ds = objet<gui::DateSpinner>(QStringLiteral("dsDateSelection"))) {
        ds->setLocale(QStringLiteral("fr_FR"));
        // With no pending date, the day that the list showed.
        const QDateTime p = c->RDVSelectionDatePrecise();
        ds->setSelectedDate(p.isNull() ? c->RDVJourSelection() : p);
    }
    // Cleared once the spinner is seeded, so leaving without validating hands no pending date to
    // the list.
    c->setRDVSelectionDatePrecise(QDateTime());
}

void RendezVousSelectionDatePrecise::onModifierSelectionDatePrecise()
{
    gui::garde([&] {
        auto *ds = objet<gui::DateSpinner>(QStringLiteral("dsDateSelection"));
        if (!ds)
            return;
        // Stored before the push, because the list looks for the pending date while it is being
        // built.
        app()->configuration()->setRDVSelectionDatePrecise(ds->selectedDate());
        navigator()->pushView(classeListe(), data());
    });
}

} // namespace views
