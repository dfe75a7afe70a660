/*
 * Drives the form that adds an appointment, or edits and deletes an existing one; whether the
 * attached record carries an id decides between adding and editing. Pre-initialisation attaches a
 * blank record when none with a day is supplied, creation-complete then loads toggles, spinners
 * and pickers from it, and the two text fields are filled by their own creation handlers. A save
 * reads the widgets into a new record, attaches that record to the screen, and only then asks the
 * business layer to insert or update. Deletion goes through a confirmation dialog whose answer
 * returns by signal. Two pieces of widget state count as data at save time: grey label styling
 * means "nothing typed", and a disabled fee field means "no value".
 */
#include "views/RendezVousAjouterModifierView.h"

#include "KorvaneRizirira.h"
#include "bo/AfficherNativeDialogs.h"
#include "bo/DateUtils.h"
#include "bo/DonneesAnnexes.h"
#include "bo/Etablissement.h"
#include "bo/Patient.h"
#include "bo/RendezVous.h"
#include "dao/RendezVous.h"
#include "gui/CollectionItems.h"
#include "gui/DateSpinner.h"
#include "gui/EchecDonnees.h"
#include "gui/LibelleDeChamp.h"
#include "gui/MultiSelectComponent.h"
#include "gui/MultiSelectList.h"
#include "gui/OnFocusIn_OnFocusOut_Libelles_TextArea.h"
#include "gui/OnFocusIn_OnFocusOut_Libelles_TextInput.h"
#include "gui/ViewNavigator.h"
#include "views/RendezVousView.h"

#include <QFont>
#include <QQuickItem>

namespace views {

namespace {

using Dialogues = bo::AfficherNativeDialogs;

const QString LOCALE = QStringLiteral("fr_FR");

// Pads with a leading zero to a width of two: 7 gives "07" and 12 stays "12". The width is a
// minimum, so a longer number would be kept whole.
QString deuxChiffres(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// An id as a number; 0 when absent, not a number, or 0.
qint64 nombre(const QVariant &id)
{
    // Going through text lets ids held as numbers and as strings compare equal: 12 and " 12 " both
    // give 12. An invalid variant becomes an empty text, on which the conversion fails, so it ends
    // as 0 just like "12a".
    bool ok = false;
    const qint64 n = id.toString().trimmed().toLongLong(&ok);
    return ok ? n : 0;
}

// Without a picker or a selection this yields a valid variant holding 0, not an invalid one, so
// "nothing chosen" travels to the business layer as id 0.
QVariant idChoisi(const gui::MultiSelectComponent *p)
{
    if (!p || !p->selectedItem())
        return 0;
    return nombre(p->selectedItem()->id());
}

} // namespace

// The clock sits behind a replaceable function so that a caller can fix the time. The creation
// handler reads it once, which gives the date, time and cash-in spinners the same instant.
std::function<QDateTime()> RendezVousAjouterModifierView::maintenant = [] {
    return QDateTime::currentDateTime();
};

RendezVousAjouterModifierView::RendezVousAjouterModifierView() = default;

RendezVousAjouterModifierView::~RendezVousAjouterModifierView() = default;

// Null when nothing is attached or when the object is of another type, hence the tests in the
// callers. Fetch it again after setData, because a save replaces the attached record.
dao::RendezVous *RendezVousAjouterModifierView::rdv() const
{
    return qobject_cast<dao::RendezVous *>(dataObjet());
}

// Looks at the id alone, not at the date or the patient. A missing record, an invalid id and a
// null id all mean "add", whereas an id holding 0 is valid and counts as an existing record.
bool RendezVousAjouterModifierView::modeAjout() const
{
    const dao::RendezVous *r = rdv();
    return !r || !r->id().isValid() || r->id().isNull();
}

void RendezVousAjouterModifierView::view_preinitializeHandler()
{
    myAfficherNativeDialog = new bo::AfficherNativeDialogs(this);
    resultatNativeDialogEventIndex = bo::ReponsesDialogue::nouvelle(this);
    // The collections must exist before view_creationCompleteHandler hands them to the pickers and
    // fills them. Like the dialog helper, they take the view as parent and are destroyed with it.
    acPatients = new gui::CollectionItems(this);
    acTypesPathologies = new gui::CollectionItems(this);
    acEtablissements = new gui::CollectionItems(this);
    acMoyensDePaiement = new gui::CollectionItems(this);
    // The order matters: index 0 is the label of the description and index 1 that of the fee
    // amount, and the rest of the class reads them by these positions.
    aLabelsRDVMedicaux = {QStringLiteral("[Description]"), QStringLiteral("[Montant libre d'honoraires]")};

    const dao::RendezVous *r = rdv();
    // The day text decides here, not the id: a record without a day is replaced by a blank one,
    // and the screen opens as an addition.
    if (!r || r->dateHeureJour().isEmpty()) {
        setTitle(QStringLiteral("Ajouter un rendez-vous"));
        // peuplerRDVMedicauxVide: a blank record, without id.
        auto vide = std::make_shared<dao::RendezVous>();
        // The loop works because these setters share one signature; a setter taking another
        // parameter type would not compile in this list. Id, statuses and picker ids are left at
        // the defaults of the record.
        const QString rien = QStringLiteral("");
        for (auto setter : {&dao::RendezVous::setDateHeureJour, &dao::RendezVous::setDateHeureMois,
                            &dao::RendezVous::setDateHeureAnnee, &dao::RendezVous::setDateHeureHeures,
                            &dao::RendezVous::setDateHeureMinutes, &dao::RendezVous::setPrenomPatient,
                            &dao::RendezVous::setNomPatient, &dao::RendezVous::setAdresseCompletePatient,
                            &dao::RendezVous::setDescription, &dao::RendezVous::setNomTypePathologie,
                            &dao::RendezVous::setNomEtablissement, &dao::RendezVous::setHonorairesMontantLibre,
                            &dao::RendezVous::setHonorDateEncaisJour, &dao::RendezVous::setHonorDateEncaisMois,
                            &dao::RendezVous::setHonorDateEncaisAnnee})
            (vide.get()->*setter)(rien);
        // From here rdv() finds a record even in add mode, so the creation handlers have something
        // to read and do not return early.
        setData(vide);
    } else {
        viewModifierTitre();
    }
}

// Builds a two-line title: date and time first, then the patient's first and last name, followed
// by the address in brackets when there is one. It runs when an existing visit is opened and again
// after a successful update.
void RendezVousAjouterModifierView::viewModifierTitre()
{
    const dao::RendezVous *r = rdv();
    if (!r)
        return;
    // toInt reads base 10 unless told otherwise, so the padded texts convert as expected: "08"
    // gives 8 and is not taken for an octal number. An empty text gives 0.
    const QDate jour(r->dateHeureAnnee().toInt(), r->dateHeureMois().toInt(), r->dateHeureJour().toInt());
    const QTime heure(r->dateHeureHeures().toInt(), r->dateHeureMinutes().toInt());
    const QDateTime dt(jour, heure);
    QString titre = bo::DateUtils::formaterAffichageDeDate(dt, true) + QStringLiteral(" à ")
        + bo::DateUtils::formaterAffichageHeuresMinutes(dt) + QLatin1Char('\n') + r->prenomPatient()
        + QLatin1Char(' ') + r->nomPatient();
    if (!r->adresseCompletePatient().isEmpty())
        titre += QStringLiteral(" (") + r->adresseCompletePatient() + QLatin1Char(')');
    setTitle(titre);
}

void RendezVousAjouterModifierView::view_creationCompleteHandler()
{
    setScrollerBottom(76);
    adapterViewMenu();

    dao::RendezVous *r = rdv();
    if (!r)
        return;

    majToggle("tgbStatutFait", r->statutFait());
    majToggle("tgbStatutFeuilDeSoinTransmise", r->statutFeuilleDeSoinsTransmise());
    majToggle("tgbHonorairesStatutPaye", r->honorairesStatutPaye());
    // Brings the fee fields in line with the paid status at opening, through the same two methods
    // that onModifierStatutPayeChange uses afterwards. Their enabled state has to be right from
    // the start because modifierRDV relies on it.
    if (r->honorairesStatutPaye())
        onChampsHonorairesActif();
    else
        onChampsHonorairesInactif();

    // The spinners hold the record's wall-clock date and time as they stand,
    // also a time that the clocks skip.
    const QDateTime now = maintenant();
    const QDate jourRdv(r->dateHeureAnnee().toInt(), r->dateHeureMois().toInt(), r->dateHeureJour().toInt());
    if (gui::DateSpinner *ds = spinner("dsRDVDate")) {
        ds->setLocale(LOCALE);
        ds->setDisplayMode(QStringLiteral("date"));
        // A blank record has no day, so the wheels start on today. An existing visit shows its own
        // day; the time part is unused in date mode and set to midnight.
        ds->setDateEtHeure(r->dateHeureJour().isEmpty() ? now.date() : jourRdv, QTime(0, 0));
    }
    if (gui::DateSpinner *ds = spinner("dsRDVHeure")) {
        ds->setDisplayMode(QStringLiteral("time"));
        ds->setLocale(LOCALE);
        // Tested on the hour text, separately from the day: a record with a day but no hour shows
        // the current time. Otherwise "14" and "30" put the wheels on 14:30.
        if (r->dateHeureHeures().isEmpty())
            ds->setDateEtHeure(now.date(), now.time());
        else
            ds->setDateEtHeure(jourRdv, QTime(r->dateHeureHeures().toInt(), r->dateHeureMinutes().toInt()));
    }
    gui::DateSpinner *dsEncaissement = spinner("dsDateEncaissement");
    if (dsEncaissement)
        dsEncaissement->setLocale(LOCALE);

    // Each picker holds its collection before the collection is filled, so
    // that no item is chosen for the user.
    const std::pair<const char *, gui::CollectionItems *> liens[] = {
        {"multiselectPatients", acPatients},
        {"multiselectTypesPathologies", acTypesPathologies},
        {"multiselectEtablissements", acEtablissements},
        {"multiselectMoyensDePaiement", acMoyensDePaiement},
    };
    for (const auto &[id, items] : liens) {
        gui::MultiSelectComponent *p = picker(id);
        if (p && p->dataProvider() != items && items->count() == 0)
            p->setDataProvider(items);
    }

    for (const auto &patient : bo::Patient().getPatients(QStringLiteral("nom")))
        acPatients->append(patient->id(), patient->prenom() + QLatin1Char(' ') + patient->nom());
    // Three outcomes: with no patient at all the picker shows the "no data" text; with patients
    // but no id on the record it shows the prompt; otherwise the record's patient is selected.
    // With three patients and id 0, the flag passed is false and the prompt appears.
    if (acPatients->count() == 0 || nombre(r->idPatient()) == 0)
        peupler_multiselectPatients_Vide(acPatients->count() == 0);
    else
        choisir(picker("multiselectPatients"), acPatients, r->idPatient());

    bo::DonneesAnnexes annexes;
    for (const dao::Ligne &l : annexes.getTypesPathologies(QStringLiteral("libelle")))
        acTypesPathologies->append(l.value(QStringLiteral("id")), l.value(QStringLiteral("libelle")).toString());
    // Unlike the patient and establishment pickers, this one and the payment picker have no
    // separate text for an empty list; a record without an id gets the prompt in either case.
    if (nombre(r->idTypePathologie()) == 0)
        peupler_multiselectTypesPathologies_Vide();
    else
        choisir(picker("multiselectTypesPathologies"), acTypesPathologies, r->idTypePathologie());

    for (const auto &e : bo::Etablissement().getEtablissements(QStringLiteral("nom")))
        acEtablissements->append(e->id(), e->nom() + QStringLiteral(" - ") + e->nomTypeEtablissement());
    if (acEtablissements->count() == 0 || nombre(r->idEtablissement()) == 0)
        peupler_multiselectEtablissements_Vide(acEtablissements->count() == 0);
    else
        choisir(picker("multiselectEtablissements"), acEtablissements, r->idEtablissement());

    for (const dao::Ligne &l : annexes.getMoyensPaiement(QStringLiteral("libelle")))
        acMoyensDePaiement->append(l.value(QStringLiteral("id")), l.value(QStringLiteral("libelle")).toString());
    if (nombre(r->honorairesMoyenDePaiement()) == 0)
        peupler_multiselectMoyensDePaiement_Vide();
    else
        choisir(picker("multiselectMoyensDePaiement"), acMoyensDePaiement, r->honorairesMoyenDePaiement());

    // The wheels receive a date even while the spinner is disabled, so ticking "paid" later shows
    // a usable day at once: the stored one, or today when the record has none.
    if (dsEncaissement) {
        if (r->honorDateEncaisJour().isEmpty())
            dsEncaissement->setDateEtHeure(now.date(), QTime(0, 0));
        else
            dsEncaissement->setDateEtHeure(QDate(r->honorDateEncaisAnnee().toInt(), r->honorDateEncaisMois().toInt(),
                                                 r->honorDateEncaisJour().toInt()),
                                           QTime(0, 0));
    }

    attacherLibelles();
}

// Selects the entry whose id equals the record's. Both sides go through nombre, so the text "12"
// matches the number 12, and with duplicate ids the first entry wins.
void RendezVousAjouterModifierView::choisir(gui::MultiSelectComponent *p, gui::CollectionItems *items,
                                            const QVariant &idRecord)
{
    if (!p)
        return;
    // No match: no choice, and the text stays as the layout set it.
    const qint64 id = nombre(idRecord);
    for (int i = 0; i < items->count(); ++i) {
        const gui::ItemChoix *item = items->at(i);
        if (nombre(item->id()) != id)
            continue;
        // The picker is given a new item built from the same id and label, not the one that
        // belongs to the collection.
        p->setText(item->label());
        p->setSelectedItem(new gui::ItemChoix(item->id(), item->label()));
        return;
    }
}

// The labels handed over here must be the ones the creation handlers display for an empty value,
// so both take them from aLabelsRDVMedicaux.
void RendezVousAjouterModifierView::attacherLibelles()
{
    if (QQuickItem *ti = champ("tiMontantHonoraires"))
        new gui::OnFocusIn_OnFocusOut_Libelles_TextInput(ti, aLabelsRDVMedicaux.value(1));
    if (QQuickItem *ta = champ("taDescription"))
        new gui::OnFocusIn_OnFocusOut_Libelles_TextArea(ta, aLabelsRDVMedicaux.value(0));
}

// Enabling is more than appearance: modifierRDV takes the cash-in date and the means of payment
// only from enabled widgets. Clearing styleName removes the grey set by the opposite method.
void RendezVousAjouterModifierView::onChampsHonorairesActif()
{
    if (QQuickItem *ds = spinner("dsDateEncaissement")) {
        ds->setEnabled(true);
        ds->setOpacity(1);
        ds->setProperty("styleName", QString());
    }
    if (QQuickItem *p = picker("multiselectMoyensDePaiement"))
        p->setEnabled(true);
}

// Disables without clearing: the chosen date and means stay in the widgets and come back if "paid"
// is ticked again, yet a save made meanwhile ignores them as input.
void RendezVousAjouterModifierView::onChampsHonorairesInactif()
{
    if (QQuickItem *ds = spinner("dsDateEncaissement")) {
        ds->setEnabled(false);
        ds->setOpacity(0.5);
        ds->setProperty("styleName", gui::STYLE_TEXTE_GRIS_DE_LABEL);
    }
    if (QQuickItem *p = picker("multiselectMoyensDePaiement"))
        p->setEnabled(false);
}

// Changes the displayed text only. The selection is untouched, and since validerChamps looks at
// selectedItem(), the prompt cannot pass for a chosen patient.
void RendezVousAjouterModifierView::peupler_multiselectPatients_Vide(bool vide)
{
    if (auto *p = picker("multiselectPatients"))
        p->setText(QString::fromUtf8(vide ? AUCUNE_DONNEE : CHOISISSEZ));
}

void RendezVousAjouterModifierView::peupler_multiselectEtablissements_Vide(bool vide)
{
    if (auto *p = picker("multiselectEtablissements"))
        p->setText(QString::fromUtf8(vide ? AUCUNE_DONNEE : CHOISISSEZ));
}

void RendezVousAjouterModifierView::peupler_multiselectTypesPathologies_Vide()
{
    if (auto *p = picker("multiselectTypesPathologies"))
        p->setText(QString::fromUtf8(CHOISISSEZ));
}

void RendezVousAjouterModifierView::peupler_multiselectMoyensDePaiement_Vide()
{
    if (auto *p = picker("multiselectMoyensDePaiement"))
        p->setText(QString::fromUtf8(CHOISISSEZ));
}

// Sets text and style together, as texteSaisi later tells a label from a real entry by the style
// alone. An empty amount shows "[Montant libre d'honoraires]" in grey and is read back as empty;
// an amount of "45" gets the normal style and is read back as "45".
void RendezVousAjouterModifierView::onTextInputCreationComplete(QQuickItem *champ, const QString &valeur,
                                                                const QString &label)
{
    if (!champ)
        return;
    if (valeur.isEmpty()) {
        champ->setProperty("text", label);
        champ->setProperty("styleName", gui::STYLE_TEXTE_GRIS_DE_LABEL);
    } else {
        champ->setProperty("text", valeur);
        champ->setProperty("styleName", gui::STYLE_TEXTE_NORMAL);
    }
}

// Both kinds of field are written through the property names "text" and "styleName", so the
// single-line version serves the text area unchanged.
void RendezVousAjouterModifierView::onTextAreaCreationComplete(QQuickItem *champ, const QString &valeur,
                                                               const QString &label)
{
    onTextInputCreationComplete(champ, valeur, label);
}

// Needs the labels and the record prepared by view_preinitializeHandler. Before that step value(0)
// would return an empty label, and the field would show nothing instead of its hint.
void RendezVousAjouterModifierView::taDescription_creationComplete()
{
    gui::garde([&] {
        if (const dao::RendezVous *r = rdv())
            onTextAreaCreationComplete(champ("taDescription"), r->description(), aLabelsRDVMedicaux.value(0));
    });
}

void RendezVousAjouterModifierView::tiMontantHonoraires_creationComplete()
{
    gui::garde([&] {
        if (const dao::RendezVous *r = rdv())
            onTextInputCreationComplete(champ("tiMontantHonoraires"), r->honorairesMontantLibre(),
                                        aLabelsRDVMedicaux.value(1));
    });
}

// Shows the state twice, by the checked property and by a bold caption. The font read from the
// property is a copy, so it has to be written back for the new weight to take effect, and its
// other attributes are kept.
void RendezVousAjouterModifierView::majToggle(const char *id, bool selectionne)
{
    QQuickItem *t = champ(id);
    if (!t)
        return;
    t->setProperty("checked", selectionne);
    QFont f = t->property("font").value<QFont>();
    f.setBold(selectionne);
    t->setProperty("font", f);
}

// The checked state is read back from the button and passed on, so what changes here is the weight
// of the caption. Nothing is stored until the user saves.
void RendezVousAjouterModifierView::onModifierStatutFait()
{
    gui::garde([&] {
        if (QQuickItem *t = champ("tgbStatutFait"))
            majToggle("tgbStatutFait", t->property("checked").toBool());
    });
}

void RendezVousAjouterModifierView::onModifierStatutFeuilleDeSoinsTransmise()
{
    gui::garde([&] {
        if (QQuickItem *t = champ("tgbStatutFeuilDeSoinTransmise"))
            majToggle("tgbStatutFeuilDeSoinTransmise", t->property("checked").toBool());
    });
}

// Besides the caption, the paid status opens or closes the cash-in date and the means of payment,
// which decides whether the next save takes them.
void RendezVousAjouterModifierView::onModifierStatutPayeChange()
{
    gui::garde([&] {
        QQuickItem *t = champ("tgbHonorairesStatutPaye");
        if (!t)
            return;
        const bool paye = t->property("checked").toBool();
        majToggle("tgbHonorairesStatutPaye", paye);
        if (paye)
            onChampsHonorairesActif();
        else
            onChampsHonorairesInactif();
    });
}

void RendezVousAjouterModifierView::btnModifier_click()
{
    // A screen no longer on top (popped after an add, covered) takes no tap.
    if (!estActive())
        return;
    // A save that fails on the way says so: nothing was stored.
    const QString echec = modeAjout() ? QStringLiteral("Le rendez-vous n'a pas été ajouté !")
                                      : QStringLiteral("Le rendez-vous n'a pas été modifié !");
    // The failure text is settled before the save starts, because modifierRDV gives the record its
    // id after a successful insert and modeAjout would then answer differently.
    gui::gardeEcriture(this, echec, [&] { modifierRDV(); });
}

void RendezVousAjouterModifierView::btnSupprimer_click()
{
    gui::garde([&] {
        if (estActive())
            supprimerRDV();
    });
}

// One button only, as the second label is empty. The dialog helper is shared with supprimerRDV,
// whose answer object stays set on it afterwards; this is why the deletion's listener has to be
// detached by the time an alert is shown.
void RendezVousAjouterModifierView::alerte(const QString &message, const QString &titre)
{
    myAfficherNativeDialog->nativeAlertAffichageSimple(message, titre, QStringLiteral("OK"), QString(),
                                                       Dialogues::ANDROID_DEVICE_DEFAULT_LIGHT_THEME);
}

// The patient is the one field that is enforced. The test is on the selected item rather than on
// the picker's text, which may be a prompt.
bool RendezVousAjouterModifierView::validerChamps()
{
    const gui::MultiSelectComponent *p = picker("multiselectPatients");
    if (p && p->selectedItem())
        return true;
    alerte(QStringLiteral("Les champs marqués par une étoile sont obligatoires !"), QStringLiteral("Attention"));
    return false;
}

// Returns an empty text when the field is absent or still shows its grey label, so "[Description]"
// is not stored as a description. Any code that fills these fields must therefore keep their style
// up to date.
QString RendezVousAjouterModifierView::texteSaisi(const char *id) const
{
    const QQuickItem *c = champ(id);
    if (!c || c->property("styleName").toString() == gui::STYLE_TEXTE_GRIS_DE_LABEL)
        return QStringLiteral("");
    return c->property("text").toString();
}

void RendezVousAjouterModifierView::modifierRDV()
{
    // A refused form leaves the attached record as it was and moves the focus to the date spinner.
    if (!validerChamps()) {
        if (QQuickItem *ds = spinner("dsRDVDate"))
            ds->forceActiveFocus(Qt::OtherFocusReason);
        return;
    }
    const gui::DateSpinner *dsDate = spinner("dsRDVDate");
    const gui::DateSpinner *dsHeure = spinner("dsRDVHeure");
    const gui::DateSpinner *dsEncaissement = spinner("dsDateEncaissement");
    const gui::MultiSelectComponent *moyens = picker("multiselectMoyensDePaiement");
    if (!dsDate || !dsHeure || !dsEncaissement || !moyens)
        return;

    // The wall-clock date and time on the wheels, also where the clocks skip
    // them (the binder writes the fields as they stand).
    const QTime t = dsHeure->heure();
    // Rebuilding the time from hour and minute drops the seconds, which matters when the wheels
    // started from the current time: 14:30:45 is saved as 14:30:00.
    const QDateTime dateHeure(dsDate->date(), QTime(t.hour(), t.minute()));
    const QVariant idPatient = idChoisi(picker("multiselectPatients"));
    const bool statutFait = champ("tgbStatutFait")->property("checked").toBool();
    const QString description = texteSaisi("taDescription");
    const QVariant idTypePathologie = idChoisi(picker("multiselectTypesPathologies"));
    const QVariant idEtablissement = idChoisi(picker("multiselectEtablissements"));
    const QString montant = texteSaisi("tiMontantHonoraires");
    // An invalid variant stands for "no cash-in date". It results from a disabled spinner, that
    // is, from a visit not marked as paid.
    QVariant encaissement = dsEncaissement->isEnabled() ? QVariant(dsEncaissement->date()) : QVariant();
    // A stored cash-in date that could not be read stays as stored unless
    // the user turned its wheels.
    const QVariant encaissementStocke =
        rdv() && !modeAjout() && !dsEncaissement->tourneParUtilisateur()
        ? rdv()->property(dao::RendezVous::ENCAISSEMENT_STOCKE)
        : QVariant();
    const bool paye = champ("tgbHonorairesStatutPaye")->property("checked").toBool();
    // Here "none" is the number 0 and not an invalid variant, the same value idChoisi gives for an
    // enabled picker without a selection.
    const QVariant moyen = moyens->isEnabled() ? idChoisi(moyens) : QVariant(0);
    const bool feuille = champ("tgbStatutFeuilDeSoinTransmise")->property("checked").toBool();

    bo::RendezVous metier;
    auto nouveau = std::make_shared<dao::RendezVous>();
    // Copying the id keeps the mode: a new visit still has none, so modeAjout gives the same
    // answer once this record is attached, and an existing visit is updated under its own id.
    if (const dao::RendezVous *ancien = rdv())
        nouveau->setId(ancien->id());
    // Date and time are kept as separate texts, padded except for the year: 5 March 2024 at 9:07
    // becomes "05", "03", "2024", "09" and "07". The opening handlers convert them back with
    // toInt.
    nouveau->setDateHeureJour(deuxChiffres(dateHeure.date().day()));
    nouveau->setDateHeureMois(deuxChiffres(dateHeure.date().month()));
    nouveau->setDateHeureAnnee(QString::number(dateHeure.date().year()));
    nouveau->setDateHeureHeures(deuxChiffres(dateHeure.time().hour()));
    nouveau->setDateHeureMinutes(deuxChiffres(dateHeure.time().minute()));
    nouveau->setIdPatient(idPatient);
    // The names and address are read again for the patient now selected, who may differ from the
    // one on the old record. The title built after an update uses them; when no row is found they
    // stay unset.
    const QList<dao::Ligne> patient = metier.getPatientSimple(idPatient.toString());
    if (!patient.isEmpty()) {
        // Absent values stay absent (null texts).
        nouveau->setPrenomPatient(patient.first().value(QStringLiteral("prenom")).toString());
        nouveau->setNomPatient(patient.first().value(QStringLiteral("nom")).toString());
        nouveau->setAdresseCompletePatient(
            patient.first().value(QStringLiteral("adresseCompletePatient")).toString());
    }
    nouveau->setStatutFait(statutFait);
    nouveau->setDescription(description);
    nouveau->setIdTypePathologie(idTypePathologie);
    // This field is a text, so no establishment is kept as "0", which nombre turns back into 0
    // when the screen next reads it.
    nouveau->setIdEtablissement(idEtablissement.toString());
    nouveau->setHonorairesMontantLibre(montant);
    const QString rien = QStringLiteral("");
    const QDate jourEncaissement = encaissement.toDate();
    // Validity has to be tested first: an invalid variant converts to a null date, whose day is 0
    // and would be written as "00".
    nouveau->setHonorDateEncaisJour(encaissement.isValid() ? deuxChiffres(jourEncaissement.day()) : rien);
    nouveau->setHonorDateEncaisMois(encaissement.isValid() ? deuxChiffres(jourEncaissement.month()) : rien);
    nouveau->setHonorDateEncaisAnnee(encaissement.isValid() ? QString::number(jourEncaissement.year()) : rien);
    // The kept value replaces the one from the wheels in the call to the business layer, and is
    // copied to the new record so that a further save finds it again. The three date texts are
    // emptied, so the record does not show the wheels' date as if it were the stored one.
    if (encaissementStocke.isValid()) {
        nouveau->setProperty(dao::RendezVous::ENCAISSEMENT_STOCKE, encaissementStocke);
        encaissement = encaissementStocke;
        for (auto setter : {&dao::RendezVous::setHonorDateEncaisJour, &dao::RendezVous::setHonorDateEncaisMois,
                            &dao::RendezVous::setHonorDateEncaisAnnee})
            (nouveau.get()->*setter)(rien);
    }
    nouveau->setHonorairesStatutPaye(paye);
    nouveau->setHonorairesMoyenDePaiement(moyen);
    nouveau->setStatutFeuilleDeSoinsTransmise(feuille);
    // The pickers supply ids, so the names are left empty instead of carrying over those of an
    // earlier choice.
    nouveau->setNomTypePathologie(rien);
    nouveau->setNomEtablissement(rien);
    // Attached before the database is called, so after a failed save the record holds what the
    // user entered. In add mode it still has no id then, and another tap tries the insert again.
    setData(nouveau);

    if (modeAjout()) {
        const qint64 id = metier.ajouter(dateHeure, idPatient, statutFait, description, idTypePathologie,
                                         idEtablissement, montant, encaissement, paye, moyen, feuille);
        // An id of 0 reports that nothing was inserted; the screen stays open for another attempt.
        if (id == 0) {
            alerte(QStringLiteral("Le rendez-vous n'a pas été ajouté !"), QStringLiteral("Erreur d'Android"));
            return;
        }
        // The visit is stored: this record is no longer one to add.
        nouveau->setId(id);
        navigator()->popView();
        alerte(QStringLiteral("Le rendez-vous a été ajouté !"), QStringLiteral("Ajout"));
        return;
    }

    if (!metier.modifier(nouveau->id(), dateHeure, idPatient, statutFait, description, idTypePathologie,
                         idEtablissement, montant, encaissement, paye, moyen, feuille)) {
        alerte(QStringLiteral("Le rendez-vous n'a pas été modifié !"), QStringLiteral("Erreur d'Android"));
        return;
    }
    // Refreshed only after success, so a failed update leaves the previous title in place although
    // the attached record has already changed.
    viewModifierTitre();
    alerte(QStringLiteral("Le rendez-vous a été modifié !"), QStringLiteral("Modification"));
}

// Only asks the question. The deletion itself happens in onResultatDialogueChoisirReponse, once
// the answer object signals that a reply has arrived.
void RendezVousAjouterModifierView::supprimerRDV()
{
    myAfficherNativeDialog->resultatNativeDialogEventIndex = resultatNativeDialogEventIndex;
    // Asking twice before any reply must not connect twice, or one reply would run the deletion
    // twice. Qt's unique connection needs a member function as its slot, as does the later
    // disconnect, so a lambda would not do here.
    connect(resultatNativeDialogEventIndex.data(), &bo::ReponsesDialogue::collectionChange, this,
            &RendezVousAjouterModifierView::surReponseDialogue, Qt::UniqueConnection);
    myAfficherNativeDialog->nativeAlertAffichageSimple(QStringLiteral("Confirmez-vous la suppression ?"),
                                                       QStringLiteral("Question"), QStringLiteral("Oui"),
                                                       QStringLiteral("Non"), Dialogues::ANDROID_HOLO_LIGHT_THEME);
}

// The reply arrives outside btnSupprimer_click, whose guard has already ended, so this slot puts
// its own around the deletion.
void RendezVousAjouterModifierView::surReponseDialogue()
{
    gui::gardeEcriture(this, QStringLiteral("Le rendez-vous n'a pas été supprimé !"),
                       [&] { onResultatDialogueChoisirReponse(); });
}

void RendezVousAjouterModifierView::onResultatDialogueChoisirReponse()
{
    // Detached first: a failed delete must leave no listener behind for a
    // later alert's close.
    disconnect(resultatNativeDialogEventIndex.data(), &bo::ReponsesDialogue::collectionChange, this,
               &RendezVousAjouterModifierView::surReponseDialogue);
    // Index 0 is the first button, "Oui". Any other result, or an answer object that has gone,
    // leaves the appointment alone.
    if (!resultatNativeDialogEventIndex || resultatNativeDialogEventIndex->resultIndex() != 0)
        return;
    const dao::RendezVous *r = rdv();
    if (!bo::RendezVous().supprimer(r ? r->id() : QVariant())) {
        alerte(QStringLiteral("Le rendez-vous n'a pas été supprimé !"), QStringLiteral("Erreur d'Android"));
        return;
    }
    // After a deletion the list is pushed as a new screen rather than reached by going back; a
    // failed deletion returns earlier and keeps the form open.
    app()->afficherCacherSpinnerBitmap(true, this);
    navigator()->pushView(classeListe());
}

const gui::ViewClass &RendezVousAjouterModifierView::classeListe() const
{
    return views::RendezVousView::classeVue();
}

// The ids are those of the layout. Renaming a control there without changing the text here makes
// the lookup miss it.
gui::MultiSelectComponent *RendezVousAjouterModifierView::picker(const char *id) const
{
    return objet<gui::MultiSelectComponent>(QString::fromLatin1(id));
}

gui::DateSpinner *RendezVousAjouterModifierView::spinner(const char *id) const
{
    return objet<gui::DateSpinner>(QString::fromLatin1(id));
}

QQuickItem *RendezVousAjouterModifierView::champ(const char *id) const
{
    return controle(QString::fromLatin1(id));
}

} // namespace views
