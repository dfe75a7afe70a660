#pragma once

#include "gui/View.h"

#include <QDate>
#include <QList>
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
namespace gui {
class CollectionItems;
class DateSpinner;
class MultiSelectComponent;
}

namespace views::Contacts {

// A text control of a contact editor: its id, the record field it shows and
// writes, and the index of its placeholder label. Ids beginning with "ta" are
// text areas, the others text inputs.
struct ChampTexteContact
{
    const char *controle;
    const char *champ;
    int label;
};

// What the three contact editors share: add mode without a data object (a
// blank record), modify mode with a record; the placeholders of the text
// controls; the save with its check, the delete after a question, the back
// key that sets the application's flag, and every alert.
class EditeurContact : public gui::View
{
    Q_OBJECT
public:
    EditeurContact();
    ~EditeurContact() override;

    // Today for the date spinners; tests pin it.
    static std::function<QDate()> aujourdhui;

    static constexpr const char *CHOISISSEZ = "Choisissez une valeur";
    static constexpr const char *AUCUNE_DONNEE = "Aucune donnée";

    bo::AfficherNativeDialogs *myAfficherNativeDialog = nullptr;
    QPointer<bo::ReponsesDialogue> resultatNativeDialogEventIndex;

    QObject *record() const { return dataObjet(); }
    bool modeAjout() const;

    void view_preinitializeHandler() override;
    void view_creationCompleteHandler() override;
    bool toucheRetour() override;

    void on_backKeyPressed();
    void viewModifierTitre();
    void onTextInputCreationComplete(QQuickItem *champ, const QString &valeur, const QString &label);
    void onTextAreaCreationComplete(QQuickItem *champ, const QString &valeur, const QString &label);
    void reset_ResultatNativeDialogEventIndex();
    bool validerChamps();
    // The save: check, the record rebuilt from the controls, insert or update.
    void enregistrer();
    // The delete question, and its answer.
    void demanderSuppression();
    void onresultatDialogueChoisirReponse();

    // A text control of the layout is complete: it shows its value or its label.
    Q_INVOKABLE void champ_creationComplete(const QString &id);
    // The rating stepper `nsEvaluationPerso` lost the focus: no number gives 0.
    Q_INVOKABLE void onChangeNumericStepper();
    Q_INVOKABLE void btnModifier_click();
    Q_INVOKABLE void btnSupprimer_click();

    // The list of this kind and set, pushed after a delete.
    virtual const gui::ViewClass &classeListe() const = 0;

protected:
    // The kind's table of text controls and its labels.
    virtual const QList<ChampTexteContact> &champsTexte() const = 0;
    virtual const QStringList &libelles() const = 0;
    // Set-up before the layout exists (collections, labels).
    virtual void preparer() {}
    virtual std::shared_ptr<QObject> recordVide() const = 0;
    virtual QString titreAjout() const = 0;
    virtual QString titreDe(const QObject &record) const = 0;
    // The name in the messages ("Le contact " + name + ...).
    virtual QString nomDe(const QObject &record) const = 0;
    // Pickers and spinners, once the layout exists.
    virtual void remplirControles() {}
    // Required fields missing (the kind's own rule).
    virtual bool champsManquants() const = 0;
    virtual QString champFocusSiManquant() const = 0;
    // The record rebuilt from the controls, with the old record's id.
    virtual std::shared_ptr<QObject> construire() const = 0;
    virtual qint64 inserer(const QObject &record) = 0;
    virtual bool mettreAJour(const QObject &record) = 0;
    virtual bool effacer(const QVariant &id) = 0;

    // Helpers of the kinds.
    QQuickItem *champ(const char *id) const;
    gui::MultiSelectComponent *picker(const char *id) const;
    gui::DateSpinner *spinner(const char *id) const;
    // The control's text; the empty text while it shows its grey label.
    QString texteSaisi(const char *id) const;
    bool afficheSonLibelle(const char *id) const;
    // The text fields of the table copied from the controls into `record`.
    void copierTextes(QObject &record) const;
    // The picker gets its (still empty) collection, so that it chooses nothing itself.
    void lier(gui::MultiSelectComponent *p, gui::CollectionItems *items) const;
    // Chooses the item of that id, as a new item; no match: nothing is chosen.
    static void choisir(gui::MultiSelectComponent *p, const gui::CollectionItems *items, const QVariant &id);
    static void afficherVide(gui::MultiSelectComponent *p, bool aucuneDonnee);
    // The spinner shows the date of the three parts (today when the day is empty).
    void placerDate(const char *id, const QString &jour, const QString &mois, const QString &annee) const;
    static QVariant idChoisi(const gui::MultiSelectComponent *p);
    // The rating stepper: shows the value (0 when empty), gives its whole number.
    void placerEvaluation(const QVariant &valeur) const;
    qint64 evaluation() const;
    void alerte(const QString &message, const QString &titre);
    // The set-up could not read a choice list (funds, establishment types).
    bool choixIllisibles() const { return m_choixIllisibles; }

private slots:
    void surReponseDialogue();

private:
    void afficherLibellesVides();
    void attacherLibelles();
    void alerteEchec(const QString &fin);
    // This editor and the screens of the contact of that id right below it.
    int ecransDuContact(qint64 id) const;

    bool m_choixIllisibles = false;
};

} // namespace views::Contacts
