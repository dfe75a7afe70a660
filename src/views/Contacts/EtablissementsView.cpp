/*
 * Fills and wires two list screens, establishments and health-insurance funds. The base class
 * calls peupler(), which empties the row model, reads the rows sorted by name and hands them over.
 * It asks classeEditeur() and classeDetail() which screen to push when the add button or a row is
 * tapped, and nouvelleLigne() for a row's controller.
 */
#include "views/Contacts/EtablissementsView.h"

#include "bo/CaisseAssMaladie.h"
#include "bo/Etablissement.h"
#include "gui/ListeObjets.h"
#include "views/Contacts/CaisseAssMaladieAjouterModifierView.h"
#include "views/Contacts/CaisseAssMaladieDetaillerView.h"
#include "views/Contacts/Champs.h"
#include "views/Contacts/EtablissementAjouterModifierView.h"
#include "views/Contacts/EtablissementDetaillerView.h"
#include "views/Contacts/irListEtablissements.h"

namespace views::Contacts {

EtablissementsView::EtablissementsView()
{
    setTitle(QStringLiteral("Etablissements"));
}

void EtablissementsView::peupler_ListEtablissements()
{
    // Emptied before the read, so a query that throws leaves no rows of an earlier read on screen.
    lignes->vider();
    lignes->remplacer(bo::Etablissement().getEtablissements(QStringLiteral("nom")));
}

void EtablissementsView::btnAjouterEtablissement_click()
{
    gui::garde([&] { ouvrirEditeur(); });
}

const gui::ViewClass &EtablissementsView::classeEditeur() const
{
    return EtablissementAjouterModifierView::classeVue();
}

const gui::ViewClass &EtablissementsView::classeDetail() const
{
    return EtablissementDetaillerView::classeVue();
}

irListContact *EtablissementsView::nouvelleLigne()
{
    return new irListEtablissements;
}

CaissesAssMaladieView::CaissesAssMaladieView()
{
    setTitle(QStringLiteral("Caisses d'assurance maladie"));
}

void CaissesAssMaladieView::peupler_ListCaisseAssMaladie()
{
    lignes->vider();
    QList<std::shared_ptr<QObject>> objets;
    // The fund query returns plain database rows, so each is turned into a QObject for the list
    // model. The list is handed over only when complete: an error halfway leaves the model empty,
    // not half filled.
    for (const dao::Ligne &l : bo::CaisseAssMaladie().getCaisseAssMaladie(QStringLiteral("nom")))
        objets.append(champs::objetDeLigne(l));
    lignes->remplacer(std::move(objets));
}

void CaissesAssMaladieView::btnAjouterCaisseAssMaladie_click()
{
    gui::garde([&] { ouvrirEditeur(); });
}

const gui::ViewClass &CaissesAssMaladieView::classeEditeur() const
{
    return CaisseAssMaladieAjouterModifierView::classeVue();
}

const gui::ViewClass &CaissesAssMaladieView::classeDetail() const
{
    return CaisseAssMaladieDetaillerView::classeVue();
}

irListContact *CaissesAssMaladieView::nouvelleLigne()
{
    return new irListCaissesAssMaladie;
}

} // namespace views::Contacts
