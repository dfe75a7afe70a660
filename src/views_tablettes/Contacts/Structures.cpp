/*
 * Links the tablet establishment and fund screens: lists lead to editors and details, editors back
 * to lists, and details to editors and the map. Each override returns a class descriptor and
 * creates no screen itself.
 */
#include "views_tablettes/Contacts/Structures.h"

#include "views_tablettes/GeolocaliserView.h"

namespace views_tablettes::Contacts {

const gui::ViewClass &EtablissementsView::classeEditeur() const
{
    // Unqualified names resolve to this namespace's classes, not to the bases of the same name in
    // views::Contacts.
    return EtablissementAjouterModifierView::classeVue();
}

const gui::ViewClass &EtablissementsView::classeDetail() const
{
    return EtablissementDetaillerView::classeVue();
}

const gui::ViewClass &CaissesAssMaladieView::classeEditeur() const
{
    return CaisseAssMaladieAjouterModifierView::classeVue();
}

const gui::ViewClass &CaissesAssMaladieView::classeDetail() const
{
    return CaisseAssMaladieDetaillerView::classeVue();
}

const gui::ViewClass &EtablissementAjouterModifierView::classeListe() const
{
    // The list class is the tablet one, so leaving the editor for the list stays within this set.
    return EtablissementsView::classeVue();
}

const gui::ViewClass &CaisseAssMaladieAjouterModifierView::classeListe() const
{
    return CaissesAssMaladieView::classeVue();
}

const gui::ViewClass &EtablissementDetaillerView::classeEditeur() const
{
    return EtablissementAjouterModifierView::classeVue();
}

const gui::ViewClass &EtablissementDetaillerView::classeCarte() const
{
    // Both detail screens share this one map screen, which lives in the parent namespace.
    return views_tablettes::GeolocaliserView::classeVue();
}

const gui::ViewClass &CaisseAssMaladieDetaillerView::classeEditeur() const
{
    return CaisseAssMaladieAjouterModifierView::classeVue();
}

const gui::ViewClass &CaisseAssMaladieDetaillerView::classeCarte() const
{
    return views_tablettes::GeolocaliserView::classeVue();
}

} // namespace views_tablettes::Contacts
