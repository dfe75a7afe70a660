/*
 * Declares two list screens on top of ListeContacts, which drives them: each overrides the read,
 * the row controller and the classes of its editor and detail screens. The add buttons are
 * invokable from QML and end in the base class's ouvrirEditeur().
 */
#pragma once

#include "views/Contacts/ListeContacts.h"

namespace views::Contacts {

// The establishment list, by name.
class EtablissementsView : public ListeContacts
{
    Q_OBJECT
    KORVANE_VIEW_CLASS(EtablissementsView, "views::Contacts::EtablissementsView",
                       "qrc:/views/Contacts/EtablissementsView.qml")
    Q_PROPERTY(QObject *acEtablissements READ lignesObjet CONSTANT)
public:
    EtablissementsView();
    // Called directly, it runs outside the base class's error guard, so a database error reaches
    // the caller.
    void peupler_ListEtablissements();
    Q_INVOKABLE void btnAjouterEtablissement_click();
    const gui::ViewClass &classeEditeur() const override;
    const gui::ViewClass &classeDetail() const override;

protected:
    // The base class calls this once the view is created, inside its guard, so the read may throw.
    void peupler() override { peupler_ListEtablissements(); }
    irListContact *nouvelleLigne() override;
};

// The health-insurance fund list, by name; its rows are keyed objects.
class CaissesAssMaladieView : public ListeContacts
{
    Q_OBJECT
    KORVANE_VIEW_CLASS(CaissesAssMaladieView, "views::Contacts::CaissesAssMaladieView",
                       "qrc:/views/Contacts/CaissesAssMaladieView.qml")
    Q_PROPERTY(QObject *acCaisseAssMaladie READ lignesObjet CONSTANT)
public:
    CaissesAssMaladieView();
    void peupler_ListCaisseAssMaladie();
    Q_INVOKABLE void btnAjouterCaisseAssMaladie_click();
    const gui::ViewClass &classeEditeur() const override;
    const gui::ViewClass &classeDetail() const override;

protected:
    void peupler() override { peupler_ListCaisseAssMaladie(); }
    irListContact *nouvelleLigne() override;
};

} // namespace views::Contacts
