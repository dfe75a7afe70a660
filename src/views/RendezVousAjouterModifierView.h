/*
 * Edits one appointment through a QML layout, for adding and for modifying alike, and can delete
 * it. The layout reads the choice collections and labels through constant properties and calls
 * back into the invokable handlers. The record comes from the view's data object, so one class
 * serves both modes. The list screen pushed after a delete is named by a virtual method, which
 * lets a derived screen set supply its own.
 */
#pragma once

#include "gui/View.h"

#include <QDateTime>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>

class QQuickItem;

namespace bo {
class AfficherNativeDialogs;
class ReponsesDialogue;
}
namespace dao {
class RendezVous;
}
namespace gui {
class CollectionItems;
class DateSpinner;
class MultiSelectComponent;
}

namespace views {

// The appointment editor: add mode without a data object (or with the blank
// record of an add), modify mode with a dao::RendezVous record.
class RendezVousAjouterModifierView : public gui::View
{
    Q_OBJECT
    KORVANE_VIEW_CLASS(RendezVousAjouterModifierView, "views::RendezVousAjouterModifierView",
                       "qrc:/views/RendezVousAjouterModifierView.qml")
    Q_PROPERTY(gui::CollectionItems *acPatients READ acPatientsObjet CONSTANT)
    Q_PROPERTY(gui::CollectionItems *acTypesPathologies READ acTypesPathologiesObjet CONSTANT)
    Q_PROPERTY(gui::CollectionItems *acEtablissements READ acEtablissementsObjet CONSTANT)
    Q_PROPERTY(gui::CollectionItems *acMoyensDePaiement READ acMoyensDePaiementObjet CONSTANT)
    Q_PROPERTY(QStringList aLabelsRDVMedicaux READ labels CONSTANT)

public:
    RendezVousAjouterModifierView();
    ~RendezVousAjouterModifierView() override;

    // "Now" of the screen (today's date, the current time); tests pin it.
    static std::function<QDateTime()> maintenant;

    // Plain char constants need no construction at program start. The accented one must be read as
    // UTF-8 when it becomes a QString; a Latin-1 conversion would garble it.
    static constexpr const char *CHOISISSEZ = "Choisissez une valeur";
    static constexpr const char *AUCUNE_DONNEE = "Aucune donnée";

    // State made at pre-initialisation.
    gui::CollectionItems *acPatients = nullptr;
    gui::CollectionItems *acTypesPathologies = nullptr;
    gui::CollectionItems *acEtablissements = nullptr;
    gui::CollectionItems *acMoyensDePaiement = nullptr;
    QStringList aLabelsRDVMedicaux;
    bo::AfficherNativeDialogs *myAfficherNativeDialog = nullptr;
    // The QPointer turns null by itself once the answer object is destroyed, so code that runs
    // after the dialog has closed must test it before use.
    QPointer<bo::ReponsesDialogue> resultatNativeDialogEventIndex;

    // The screen's record (its data object).
    dao::RendezVous *rdv() const;
    bool modeAjout() const;

    void view_preinitializeHandler() override;
    void view_creationCompleteHandler() override;

    void viewModifierTitre();
    void onChampsHonorairesActif();
    void onChampsHonorairesInactif();
    void peupler_multiselectPatients_Vide(bool vide = false);
    void peupler_multiselectEtablissements_Vide(bool vide = false);
    void peupler_multiselectTypesPathologies_Vide();
    void peupler_multiselectMoyensDePaiement_Vide();
    void onTextInputCreationComplete(QQuickItem *champ, const QString &valeur, const QString &label);
    void onTextAreaCreationComplete(QQuickItem *champ, const QString &valeur, const QString &label);

    // Save and delete.
    void modifierRDV();
    bool validerChamps();
    void supprimerRDV();
    void onResultatDialogueChoisirReponse();

    // Handlers of the layout.
    Q_INVOKABLE void taDescription_creationComplete();
    Q_INVOKABLE void tiMontantHonoraires_creationComplete();
    Q_INVOKABLE void onModifierStatutFait();
    Q_INVOKABLE void onModifierStatutFeuilleDeSoinsTransmise();
    Q_INVOKABLE void onModifierStatutPayeChange();
    Q_INVOKABLE void btnModifier_click();
    Q_INVOKABLE void btnSupprimer_click();

private slots:
    void surReponseDialogue();

protected:
    // The list screen of this screen set, pushed after a delete.
    virtual const gui::ViewClass &classeListe() const;

private:
    // The properties behind these getters are CONSTANT and have no change signal. The collections
    // must exist before a binding first reads them, otherwise the binding keeps the null pointer
    // it found.
    gui::CollectionItems *acPatientsObjet() const { return acPatients; }
    gui::CollectionItems *acTypesPathologiesObjet() const { return acTypesPathologies; }
    gui::CollectionItems *acEtablissementsObjet() const { return acEtablissements; }
    gui::CollectionItems *acMoyensDePaiementObjet() const { return acMoyensDePaiement; }
    QStringList labels() const { return aLabelsRDVMedicaux; }

    // These lookups take the control's id as text, so an id changed in the layout is not caught at
    // compile time.
    gui::MultiSelectComponent *picker(const char *id) const;
    gui::DateSpinner *spinner(const char *id) const;
    QQuickItem *champ(const char *id) const;
    void alerte(const QString &message, const QString &titre);
    void majToggle(const char *id, bool selectionne);
    void choisir(gui::MultiSelectComponent *p, gui::CollectionItems *items, const QVariant &idRecord);
    QString texteSaisi(const char *id) const;
    void attacherLibelles();
};

} // namespace views
