/*
 * Declares two parallel families of tablet screens, one for establishments and one for health
 * insurance funds, each with a list, an editor and a detail screen. Every class inherits its
 * behaviour from the class of the same name in views::Contacts and replaces the layout and the
 * links to other screens.
 */
#pragma once

#include "views/Contacts/CaisseAssMaladieAjouterModifierView.h"
#include "views/Contacts/CaisseAssMaladieDetaillerView.h"
#include "views/Contacts/EtablissementAjouterModifierView.h"
#include "views/Contacts/EtablissementDetaillerView.h"
#include "views/Contacts/EtablissementsView.h"

// The tablet establishment and fund screens: they open the tablet screens.
namespace views_tablettes::Contacts {

// The base must be written with its full namespace, since the derived class carries the same name.
class EtablissementsView : public views::Contacts::EtablissementsView
{
    Q_OBJECT
    KORVANE_VIEW_CLASS(EtablissementsView, "views_tablettes::Contacts::EtablissementsView",
                       "qrc:/views_tablettes/Contacts/EtablissementsView.qml")
public:
    // A link left without an override would fall back on the base's choice of screen.
    const gui::ViewClass &classeEditeur() const override;
    const gui::ViewClass &classeDetail() const override;
};

// Same two links as the establishment list, but leading to the fund screens.
class CaissesAssMaladieView : public views::Contacts::CaissesAssMaladieView
{
    Q_OBJECT
    KORVANE_VIEW_CLASS(CaissesAssMaladieView, "views_tablettes::Contacts::CaissesAssMaladieView",
                       "qrc:/views_tablettes/Contacts/CaissesAssMaladieView.qml")
public:
    const gui::ViewClass &classeEditeur() const override;
    const gui::ViewClass &classeDetail() const override;
};

// An editor has a single link to replace, the one to its list.
class EtablissementAjouterModifierView : public views::Contacts::EtablissementAjouterModifierView
{
    Q_OBJECT
    KORVANE_VIEW_CLASS(EtablissementAjouterModifierView,
                       "views_tablettes::Contacts::EtablissementAjouterModifierView",
                       "qrc:/views_tablettes/Contacts/EtablissementAjouterModifierView.qml")
public:
    // Defined in the source file, because the list and the editor refer to each other.
    const gui::ViewClass &classeListe() const override;
};

// Must name the fund list, not the establishment list, although both editors have the same shape.
class CaisseAssMaladieAjouterModifierView : public views::Contacts::CaisseAssMaladieAjouterModifierView
{
    Q_OBJECT
    KORVANE_VIEW_CLASS(CaisseAssMaladieAjouterModifierView,
                       "views_tablettes::Contacts::CaisseAssMaladieAjouterModifierView",
                       "qrc:/views_tablettes/Contacts/CaisseAssMaladieAjouterModifierView.qml")
public:
    const gui::ViewClass &classeListe() const override;
};

// Replaces two links: the editor for the displayed establishment and the map screen.
class EtablissementDetaillerView : public views::Contacts::EtablissementDetaillerView
{
    Q_OBJECT
    KORVANE_VIEW_CLASS(EtablissementDetaillerView, "views_tablettes::Contacts::EtablissementDetaillerView",
                       "qrc:/views_tablettes/Contacts/EtablissementDetaillerView.qml")
public:
    const gui::ViewClass &classeEditeur() const override;
    const gui::ViewClass &classeCarte() const override;
};

// Its editor is the fund one, while its map screen is the same as for establishments.
class CaisseAssMaladieDetaillerView : public views::Contacts::CaisseAssMaladieDetaillerView
{
    Q_OBJECT
    KORVANE_VIEW_CLASS(CaisseAssMaladieDetaillerView, "views_tablettes::Contacts::CaisseAssMaladieDetaillerView",
                       "qrc:/views_tablettes/Contacts/CaisseAssMaladieDetaillerView.qml")
public:
    const gui::ViewClass &classeEditeur() const override;
    const gui::ViewClass &classeCarte() const override;
};

} // namespace views_tablettes::Contacts
