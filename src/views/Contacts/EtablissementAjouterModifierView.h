#pragma once

#include "views/Contacts/EditeurContact.h"

namespace views::Contacts {

// The texts, phones, e-mail, website and note that the establishment and
// fund editors share, and their labels' indexes.
const QList<ChampTexteContact> &champsStructure();

// The establishment editor.
class EtablissementAjouterModifierView : public EditeurContact
{
    Q_OBJECT
    KORVANE_VIEW_CLASS(EtablissementAjouterModifierView, "views::Contacts::EtablissementAjouterModifierView",
                       "qrc:/views/Contacts/EtablissementAjouterModifierView.qml")
    Q_PROPERTY(gui::CollectionItems *acTypesEtablissements READ acTypesObjet CONSTANT)
public:
    QStringList aLabelsEtablissement;
    gui::CollectionItems *acTypesEtablissements = nullptr;

    void modifierEtablissement() { enregistrer(); }
    void supprimerEtablissement() { demanderSuppression(); }
    std::shared_ptr<QObject> peuplerEtablissementVide() const;
    void peuplerMultiselectVide();

    const gui::ViewClass &classeListe() const override;

protected:
    const QList<ChampTexteContact> &champsTexte() const override { return champsStructure(); }
    const QStringList &libelles() const override { return aLabelsEtablissement; }
    void preparer() override;
    std::shared_ptr<QObject> recordVide() const override { return peuplerEtablissementVide(); }
    QString titreAjout() const override { return QStringLiteral("Ajouter un établissement"); }
    QString titreDe(const QObject &record) const override;
    QString nomDe(const QObject &record) const override;
    void remplirControles() override;
    bool champsManquants() const override;
    QString champFocusSiManquant() const override { return QStringLiteral("tiNom"); }
    std::shared_ptr<QObject> construire() const override;
    qint64 inserer(const QObject &record) override;
    bool mettreAJour(const QObject &record) override;
    bool effacer(const QVariant &id) override;

private:
    gui::CollectionItems *acTypesObjet() const { return acTypesEtablissements; }
};

} // namespace views::Contacts
