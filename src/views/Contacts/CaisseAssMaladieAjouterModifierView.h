/*
 * Adapts the shared editor EditeurStructure to health-insurance funds. The two public actions only
 * forward to the base's save and delete requests, while the overrides supply what is specific to a
 * fund: labels, titles, the blank record, the form's filling and checking, and the insert, update
 * and delete operations.
 */
#pragma once

#include "views/Contacts/EtablissementAjouterModifierView.h"

namespace views::Contacts {

// The health-insurance fund editor; its record is a keyed row.
class CaisseAssMaladieAjouterModifierView : public EditeurStructure
{
    Q_OBJECT
    KORVANE_VIEW_CLASS(CaisseAssMaladieAjouterModifierView, "views::Contacts::CaisseAssMaladieAjouterModifierView",
                       "qrc:/views/Contacts/CaisseAssMaladieAjouterModifierView.qml")
public:
    QStringList aLabelsCaisseAssMaladie;

    void modifierCaisseAssMaladie() { enregistrer(); }
    void supprimerCaisseAssMaladie() { demanderSuppression(); }
    std::shared_ptr<QObject> peuplerCaisseAssMalaVide() const;

    const gui::ViewClass &classeListe() const override;

protected:
    // Returned by reference, so the base sees the public list's current content.
    const QStringList &libelles() const override { return aLabelsCaisseAssMaladie; }
    void preparer() override;
    // The blank record has a single source, the public method above.
    std::shared_ptr<QObject> recordVide() const override { return peuplerCaisseAssMalaVide(); }
    QString titreAjout() const override { return QStringLiteral("Ajouter une caisse"); }
    QString premierePartieTitre(const QObject &record) const override;
    void remplirControles() override;
    bool champsManquants() const override;
    std::shared_ptr<QObject> construire() const override;
    qint64 inserer(const QObject &record) override;
    bool mettreAJour(const QObject &record) override;
    bool effacer(const QVariant &id) override;
};

} // namespace views::Contacts
