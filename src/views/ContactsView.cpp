/*
 * Sends each tap on a hub button through ouvrir, which shows the spinner and pushes the chosen
 * list on the navigator. The button handlers ask separate methods for the view class to open, so
 * the choice of list stays apart from the way it is opened. The push runs inside gui::garde and
 * needs the hub to be the active view.
 */
#include "views/ContactsView.h"

#include "KorvaneRizirira.h"
#include "gui/ViewNavigator.h"
#include "views/Contacts/EtablissementsView.h"
#include "views/Contacts/PatientsView.h"

namespace views {

ContactsView::ContactsView()
{
    setTitle(QStringLiteral("Contacts"));
}

void ContactsView::view_preinitializeHandler()
{
    app()->flagBackKeyPressed = false;
}

void ContactsView::view_creationCompleteHandler()
{
    adapterViewMenu();
    setScrollerBottom(76);
}

void ContactsView::ouvrir(const gui::ViewClass *liste)
{
    gui::garde([&] {
        // Tested before the spinner is shown, so a tap that opens nothing doesn't leave it
        // turning.
        if (!liste || !estActive())
            return;
        app()->afficherCacherSpinnerBitmap(true, this);
        // The hub's own data object, which the view menu never gives.
        navigator()->pushView(*liste, data());
    });
}

void ContactsView::btnPatients_click()
{
    ouvrir(&classePatients());
}

void ContactsView::btnEtablissements_click()
{
    ouvrir(&classeEtablissements());
}

void ContactsView::btnCaisseAssMaladie_click()
{
    ouvrir(&classeCaissesAssMaladie());
}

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

} // namespace views
