/*
 * Declares the patient version of the common contact editor. The base class supplies the flow of
 * saving and deleting; the overrides supply what depends on a patient: its fields, its titles, its
 * required entries and its database calls. The labels and the two picker collections are exposed
 * to QML.
 */
#pragma once

#include "views/Contacts/EditeurContact.h"

namespace dao {
class Patient;
}

namespace views::Contacts {

// The patient editor.
class PatientAjouterModifierView : public EditeurContact
{
    Q_OBJECT
    KORVANE_VIEW_CLASS(PatientAjouterModifierView, "views::Contacts::PatientAjouterModifierView",
                       "qrc:/views/Contacts/PatientAjouterModifierView.qml")
    Q_PROPERTY(gui::CollectionItems *acSexe READ acSexeObjet CONSTANT)
    Q_PROPERTY(gui::CollectionItems *acCaissesAssMaladie READ acCaissesObjet CONSTANT)
    Q_PROPERTY(QStringList aLabelsPatient READ labelsObjet CONSTANT)
public:
    // A blank record carries this property while no sex has been chosen for it
    // (the stored field is a Boolean).
    static constexpr const char *SEXE_NON_CHOISI = "sexeNonChoisi";

    // These three stay empty or null until preparer() runs. Their properties are CONSTANT, with no
    // change signal, so a QML binding that reads them earlier keeps what it saw.
    QStringList aLabelsPatient;
    gui::CollectionItems *acSexe = nullptr;
    gui::CollectionItems *acCaissesAssMaladie = nullptr;

    // The record as a patient; null when it is absent or of another type.
    dao::Patient *patient() const;

    void modifierPatient() { enregistrer(); }
    void supprimerPatient() { demanderSuppression(); }
    std::shared_ptr<dao::Patient> peuplerPatientVide() const;
    void peupler_multiselectSexe_Vide();
    // Pass true when no fund exists at all, false when funds exist but none is chosen.
    void peupler_multiselectCaissesAssMaladie_Vide(bool vide = false);

    const gui::ViewClass &classeListe() const override;

protected:
    const QList<ChampTexteContact> &champsTexte() const override;
    // Returned by reference, so the list has to remain a member.
    const QStringList &libelles() const override { return aLabelsPatient; }
    void preparer() override;
    std::shared_ptr<QObject> recordVide() const override;
    QString titreAjout() const override { return QStringLiteral("Ajouter un patient"); }
    QString titreDe(const QObject &record) const override;
    QString nomDe(const QObject &record) const override;
    void remplirControles() override;
    bool champsManquants() const override;
    QString champFocusSiManquant() const override { return QStringLiteral("tiPrenom"); }
    std::shared_ptr<QObject> construire() const override;
    qint64 inserer(const QObject &record) override;
    bool mettreAJour(const QObject &record) override;
    bool effacer(const QVariant &id) override;

private:
    gui::CollectionItems *acSexeObjet() const { return acSexe; }
    gui::CollectionItems *acCaissesObjet() const { return acCaissesAssMaladie; }
    QStringList labelsObjet() const { return aLabelsPatient; }
};

} // namespace views::Contacts
