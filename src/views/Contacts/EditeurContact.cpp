#include "views/Contacts/EditeurContact.h"

#include "KorvaneRizirira.h"
#include "bo/AfficherNativeDialogs.h"
#include "dao/DatabaseError.h"
#include "gui/CollectionItems.h"
#include "gui/DateSpinner.h"
#include "gui/EchecDonnees.h"
#include "gui/LibelleDeChamp.h"
#include "gui/MultiSelectComponent.h"
#include "gui/NumericStepper.h"
#include "gui/OnFocusIn_OnFocusOut_Libelles_TextArea.h"
#include "gui/OnFocusIn_OnFocusOut_Libelles_TextInput.h"
#include "gui/ViewNavigator.h"
#include "views/Contacts/Champs.h"

#include <QQuickItem>

namespace views::Contacts {

using Dialogues = bo::AfficherNativeDialogs;

std::function<QDate()> EditeurContact::aujourdhui = [] { return QDate::currentDate(); };

namespace {

// "taNote" gives true and "tiNom" false. The second character is read only once the first has
// matched, so an empty id is simply not a text area; the id must not be null.
bool estZoneTexte(const char *id)
{
    return id[0] == 't' && id[1] == 'a';
}

} // namespace

EditeurContact::EditeurContact() = default;

EditeurContact::~EditeurContact() = default;

bool EditeurContact::modeAjout() const
{
    // The test is on the id, not on whether a record exists: while adding, the blank record set in
    // view_preinitializeHandler already makes record() non-null.
    return !champs::aUnId(record());
}

void EditeurContact::view_preinitializeHandler()
{
    myAfficherNativeDialog = new bo::AfficherNativeDialogs(this);
    resultatNativeDialogEventIndex = bo::ReponsesDialogue::nouvelle(this);
    // Must come before the title and the blank record, and before any text control completes,
    // because the labels those controls show are filled in here.
    preparer();
    if (!record()) {
        setTitle(titreAjout());
        setData(recordVide());
    } else {
        viewModifierTitre();
    }
}

void EditeurContact::viewModifierTitre()
{
    if (const QObject *r = record())
        setTitle(titreDe(*r));
}

void EditeurContact::view_creationCompleteHandler()
{
    setScrollerBottom(76);
    adapterViewMenu();
    // A choice list that cannot be read is told; the fields still work and
    // the save still writes what the user typed.
    m_choixIllisibles = !gui::gardeLecture(this, QStringLiteral("Les listes de choix n'ont pas pu être lues."),
                                           [&] { remplirControles(); });
    afficherLibellesVides();
    attacherLibelles();
}

void EditeurContact::champ_creationComplete(const QString &id)
{
    gui::garde([&] {
        const QByteArray cle = id.toLatin1();
        // With the establishment table, "tiCp" finds the field cp and label 2, "[Code Postal]". An
        // id that is not in the table changes nothing, and a label index out of range gives an
        // empty label.
        for (const ChampTexteContact &c : champsTexte()) {
            if (cle != c.controle)
                continue;
            const QString valeur = champs::texte(record(), c.champ);
            if (estZoneTexte(c.controle))
                onTextAreaCreationComplete(champ(c.controle), valeur, libelles().value(c.label));
            else
                onTextInputCreationComplete(champ(c.controle), valeur, libelles().value(c.label));
        }
    });
}

void EditeurContact::onTextInputCreationComplete(QQuickItem *c, const QString &valeur, const QString &label)
{
    if (!c)
        return;
    // Text and style have to change together. afficheSonLibelle looks at the style alone, so a
    // label shown in the normal style would be saved as if the user had typed it.
    if (valeur.isEmpty()) {
        c->setProperty("text", label);
        c->setProperty("styleName", gui::STYLE_TEXTE_GRIS_DE_LABEL);
    } else {
        c->setProperty("text", valeur);
        c->setProperty("styleName", gui::STYLE_TEXTE_NORMAL);
    }
}

void EditeurContact::onTextAreaCreationComplete(QQuickItem *c, const QString &valeur, const QString &label)
{
    onTextInputCreationComplete(c, valeur, label);
}

void EditeurContact::afficherLibellesVides()
{
    for (const ChampTexteContact &c : champsTexte())
        if (champs::vide(record(), c.champ))
            onTextInputCreationComplete(champ(c.controle), QString(), libelles().value(c.label));
}

void EditeurContact::attacherLibelles()
{
    for (const ChampTexteContact &c : champsTexte()) {
        QQuickItem *q = champ(c.controle);
        if (!q)
            continue;
        if (estZoneTexte(c.controle))
            new gui::OnFocusIn_OnFocusOut_Libelles_TextArea(q, libelles().value(c.label));
        else
            new gui::OnFocusIn_OnFocusOut_Libelles_TextInput(q, libelles().value(c.label));
    }
}

bool EditeurContact::toucheRetour()
{
    on_backKeyPressed();
    return false;
}

void EditeurContact::on_backKeyPressed()
{
    app()->flagBackKeyPressed = true;
}

void EditeurContact::reset_ResultatNativeDialogEventIndex()
{
    // -1 means no answer. It is also the value taken when the collection is gone, and it differs
    // from 0, the one answer that leads to a delete.
    if (resultatNativeDialogEventIndex)
        resultatNativeDialogEventIndex->ecrireItem0(-1);
}

void EditeurContact::btnModifier_click()
{
    // A screen no longer on top (popped after an add, covered) takes no tap.
    gui::garde([&] {
        if (estActive())
            enregistrer();
    });
}

void EditeurContact::btnSupprimer_click()
{
    gui::garde([&] {
        if (estActive())
            demanderSuppression();
    });
}

void EditeurContact::alerte(const QString &message, const QString &titre)
{
    myAfficherNativeDialog->nativeAlertAffichageSimple(message, titre, QStringLiteral("OK"), QString(),
                                                       Dialogues::ANDROID_DEVICE_DEFAULT_LIGHT_THEME);
}

void EditeurContact::alerteEchec(const QString &fin)
{
    // During a save the view's data is already the rebuilt record, so the message names the
    // contact as just typed, not as it was before.
    const QObject *r = record();
    alerte(QStringLiteral("Le contact ") + (r ? nomDe(*r) : QString()) + fin, QStringLiteral("Erreur d'Android"));
}

bool EditeurContact::validerChamps()
{
    if (!champsManquants())
        return true;
    alerte(QStringLiteral("Les champs marqués par une étoile sont obligatoires !"), QStringLiteral("Attention"));
    reset_ResultatNativeDialogEventIndex();
    return false;
}

void EditeurContact::enregistrer()
{
    if (!validerChamps()) {
        if (QQuickItem *c = champ(champFocusSiManquant().toLatin1().constData()))
            c->forceActiveFocus(Qt::OtherFocusReason);
        return;
    }
    std::shared_ptr<QObject> nouveau = construire();
    setData(nouveau);

    // A write that fails is told with its cause; one that changes nothing
    // is the screen's own alert.
    const QString nom = QStringLiteral("Le contact ") + nomDe(*nouveau);
    if (modeAjout()) {
        qint64 id = 0;
        const bool ecrit = gui::gardeEcriture(this, nom + QStringLiteral(" n'a pas été ajouté !"),
                                              [&] { id = inserer(*nouveau); });
        if (ecrit && id == 0) {
            alerteEchec(QStringLiteral(" n'a pas été ajouté !"));
        } else if (ecrit) {
            champs::ecrire(nouveau.get(), "id", id);
            viewModifierTitre();
            navigator()->popView();
        }
    } else {
        bool modifie = false;
        const bool ecrit = gui::gardeEcriture(this, nom + QStringLiteral(" n'a pas été modifié !"),
                                              [&] { modifie = mettreAJour(*nouveau); });
        if (ecrit && !modifie) {
            alerteEchec(QStringLiteral(" n'a pas été modifié !"));
        } else if (ecrit) {
            viewModifierTitre();
            alerte(nom + QStringLiteral(" a été modifié !"), QStringLiteral("Modification"));
        }
    }
    reset_ResultatNativeDialogEventIndex();
}

void EditeurContact::demanderSuppression()
{
    myAfficherNativeDialog->resultatNativeDialogEventIndex = resultatNativeDialogEventIndex;
    // Connected before the dialog is shown, so that no answer is missed. The unique connection
    // keeps a question asked twice without an answer from running the delete twice.
    connect(resultatNativeDialogEventIndex.data(), &bo::ReponsesDialogue::collectionChange, this,
            &EditeurContact::surReponseDialogue, Qt::UniqueConnection);
    myAfficherNativeDialog->nativeAlertAffichageSimple(QStringLiteral("Confirmez-vous la suppression ?"),
                                                       QStringLiteral("Question"), QStringLiteral("Oui"),
                                                       QStringLiteral("Non"), Dialogues::ANDROID_HOLO_LIGHT_THEME);
}

void EditeurContact::surReponseDialogue()
{
    gui::garde([&] { onresultatDialogueChoisirReponse(); });
}

void EditeurContact::onresultatDialogueChoisirReponse()
{
    // Detached first: the alerts that follow must find no listener.
    disconnect(resultatNativeDialogEventIndex.data(), &bo::ReponsesDialogue::collectionChange, this,
               &EditeurContact::surReponseDialogue);
    const int reponse = resultatNativeDialogEventIndex ? resultatNativeDialogEventIndex->resultIndex() : -1;
    reset_ResultatNativeDialogEventIndex();
    if (reponse != 0)
        return;
    const QVariant id = champs::nombre(champs::valeur(record(), "id"));
    bool supprime = false;
    const QObject *r = record();
    if (!gui::gardeEcriture(this, QStringLiteral("Le contact ") + (r ? nomDe(*r) : QString())
                                      + QStringLiteral(" n'a pas été supprimé !"),
                            [&] { supprime = effacer(id); }))
        return;
    if (!supprime) {
        alerteEchec(QStringLiteral(" n'a pas été supprimé !"));
        return;
    }
    app()->afficherCacherSpinnerBitmap(true, this);
    // The fresh list takes the place of this editor and of the screens of
    // the deleted contact below it, so that no back key leads to them.
    navigator()->remplacerHaut(ecransDuContact(champs::nombre(id)), classeListe());
}

int EditeurContact::ecransDuContact(qint64 id) const
{
    const QObject *r = record();
    gui::ViewNavigator *nav = navigator();
    if (!r || !nav || id == 0)
        return 0;
    int n = 1;
    for (int i = nav->length() - 2; i >= 0; --i) {
        const std::shared_ptr<QObject> d = nav->dataA(i);
        if (!d || d->metaObject() != r->metaObject() || champs::nombre(champs::valeur(d.get(), "id")) != id)
            break;
        ++n;
    }
    return n;
}

QQuickItem *EditeurContact::champ(const char *id) const
{
    return controle(QString::fromLatin1(id));
}

gui::MultiSelectComponent *EditeurContact::picker(const char *id) const
{
    return objet<gui::MultiSelectComponent>(QString::fromLatin1(id));
}

gui::DateSpinner *EditeurContact::spinner(const char *id) const
{
    return objet<gui::DateSpinner>(QString::fromLatin1(id));
}

bool EditeurContact::afficheSonLibelle(const char *id) const
{
    const QQuickItem *c = champ(id);
    // A control missing from the layout counts as showing its label. This lets texteSaisi use
    // champ(id) without a null check of its own, and makes a required field without a control
    // count as missing.
    return !c || c->property("styleName").toString() == gui::STYLE_TEXTE_GRIS_DE_LABEL;
}

QString EditeurContact::texteSaisi(const char *id) const
{
    if (afficheSonLibelle(id))
        return QStringLiteral("");
    return champ(id)->property("text").toString();
}

void EditeurContact::copierTextes(QObject &r) const
{
    for (const ChampTexteContact &c : champsTexte())
        champs::ecrire(&r, c.champ, texteSaisi(c.controle));
}

void EditeurContact::lier(gui::MultiSelectComponent *p, gui::CollectionItems *items) const
{
    // Binds only while the collection is empty, so it has to be called before the items are
    // appended; afterwards it does nothing. A collection already bound is not set again.
    if (p && items && items->count() == 0 && p->dataProvider() != items)
        p->setDataProvider(items);
}

void EditeurContact::choisir(gui::MultiSelectComponent *p, const gui::CollectionItems *items, const QVariant &id)
{
    if (!p || !items)
        return;
    // Ids are compared as whole numbers, so the types in which the two are stored need not match.
    // The first match ends the search: with items 1, 3 and 5 and the id 3, the loop stops at index
    // 1.
    const qint64 n = champs::nombre(id);
    for (int i = 0; i < items->count(); ++i) {
        const gui::ItemChoix *item = items->at(i);
        if (champs::nombre(item->id()) != n)
            continue;
        p->setText(item->label());
        p->setSelectedItem(new gui::ItemChoix(item->id(), item->label()));
        return;
    }
}

void EditeurContact::afficherVide(gui::MultiSelectComponent *p, bool aucuneDonnee)
{
    if (p)
        p->setText(QString::fromUtf8(aucuneDonnee ? AUCUNE_DONNEE : CHOISISSEZ));
}

// An impossible date falls back to today, as an empty day does: "31", "2", "2024" is no valid
// QDate. A month or year that is not a number becomes 0 and ends the same way.
void EditeurContact::placerDate(const char *id, const QString &jour, const QString &mois,
                                const QString &annee) const
{
    gui::DateSpinner *ds = spinner(id);
    if (!ds)
        return;
    ds->setLocale(QStringLiteral("fr_FR"));
    ds->setDisplayMode(QStringLiteral("date"));
    // Noon: no clock change happens then. One value, so the day is never
    // clipped to the length of the month shown before.
    const QDate d = jour.isEmpty() ? aujourdhui() : QDate(annee.toInt(), mois.toInt(), jour.toInt());
    ds->setSelectedDate(QDateTime(d.isValid() ? d : aujourdhui(), QTime(12, 0)));
}

QVariant EditeurContact::idChoisi(const gui::MultiSelectComponent *p)
{
    // No choice gives an invalid QVariant rather than 0, so callers test isValid() to tell the
    // absence of a choice from an id.
    if (!p || !p->selectedItem())
        return {};
    return champs::nombre(p->selectedItem()->id());
}

void EditeurContact::placerEvaluation(const QVariant &valeur) const
{
    if (auto *ns = objet<gui::NumericStepper>(QStringLiteral("nsEvaluationPerso")))
        ns->setText(QString::number(champs::nombre(valeur)));
}

qint64 EditeurContact::evaluation() const
{
    const auto *ns = objet<gui::NumericStepper>(QStringLiteral("nsEvaluationPerso"));
    // A layout without the stepper saves a rating of 0.
    return ns ? ns->value() : 0;
}

void EditeurContact::onChangeNumericStepper()
{
    gui::garde([&] {
        auto *ns = objet<gui::NumericStepper>(QStringLiteral("nsEvaluationPerso"));
        if (ns && !gui::NumericStepper::estUnNombre(ns->text()))
            ns->setText(QStringLiteral("0"));
    });
}

} // namespace views::Contacts
