#pragma once

#include "views/Contacts/EditeurContact.h"

namespace views::Contacts {

// The texts, phones, e-mail, website and note that the establishment and
// fund editors share, and their labels' indexes.
const QList<ChampTexteContact> &champsStructure();

// What the establishment and fund editors share: their text fields, the
// name in the messages, the focus on the name, the title's address part.
class EditeurStructure : public EditeurContact
{
    Q_OBJECT
protected:
    const QList<ChampTexteContact> &champsTexte() const override { return champsStructure(); }
    QString titreDe(const QObject &record) const override;
    QString nomDe(const QObject &record) const override;
    QString champFocusSiManquant() const override { return QStringLiteral("tiNom"); }
    // The title before its address part.
    virtual QString premierePartieTitre(const QObject &record) const = 0;
    // The fields of the new record that the two kinds fill alike: the id of
    // the record it replaces, the texts, the name as typed, the rating.
    void remplirCommun(QObject &nouveau) const;
};

// The establishment editor.
class EtablissementAjouterModifierView : public EditeurStructure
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
    const QStringList &libelles() const override { return aLabelsEtablissement; }
    void preparer() override;
    std::shared_ptr<QObject> recordVide() const override { return peuplerEtablissementVide(); }
    QString titreAjout() const override { return QStringLiteral("Ajouter un établissement"); }
    QString premierePartieTitre(const QObject &record) const override;
    void remplirControles() override;
    bool champsManquants() const override;
    std::shared_ptr<QObject> construire() const override;
    qint64 inserer(const QObject &record) override;
    bool mettreAJour(const QObject &record) override;
    bool effacer(const QVariant &id) override;

private:
    gui::CollectionItems *acTypesObjet() const { return acTypesEtablissements; }
};

} // namespace views::Contacts
