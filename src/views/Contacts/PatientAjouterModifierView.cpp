/*
 * Lets the user enter or change a patient: a dao::Patient fills the pickers, date wheels and text
 * controls, and a new dao::Patient is built from them for bo::Patient to write. Control runs from
 * remplirControles, through the user's input, to construire, and then to inserer or mettreAJour,
 * which both take their values from avecLes23Valeurs. Besides its plain fields, a record carries
 * marks as properties: one for a sex not chosen yet, and one per date for a stored value that must
 * be written back untouched. The label list and the text field table are tied by index and must
 * change together.
 */
#include "views/Contacts/PatientAjouterModifierView.h"

#include "bo/CaisseAssMaladie.h"
#include "bo/Patient.h"
#include "dao/Patient.h"
#include "gui/CollectionItems.h"
#include "gui/DateSpinner.h"
#include "gui/MultiSelectComponent.h"
#include "views/Contacts/Champs.h"
#include "views/Contacts/PatientsView.h"

namespace views::Contacts {

namespace {

// Pads with zeros to two digits: 7 gives "07" and 12 stays "12". construire stores days and months
// in this form.
QString deuxChiffres(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// Text that is not a number counts as 0, so three empty texts give QDate(0, 0, 0), which Qt holds
// as an invalid date.
QDate dateDe(const QString &jour, const QString &mois, const QString &annee)
{
    return QDate(annee.toInt(), mois.toInt(), jour.toInt());
}

} // namespace

// Null when there is no record or when it is not a dao::Patient, so callers test the result first.
dao::Patient *PatientAjouterModifierView::patient() const
{
    return qobject_cast<dao::Patient *>(record());
}

void PatientAjouterModifierView::preparer()
{
    // A label's position is the number that champsTexte gives as its third value: "[Ville]" stands
    // at index 6 and tiVille carries 6. Inserting or moving a label shifts the ones after it and
    // breaks that match. Indexes 0, 3 and 8 have no row in the table.
    aLabelsPatient = {
        QStringLiteral("[Sexe]"),
        QStringLiteral("[Prenom]"),
        QStringLiteral("[Nom]"),
        QStringLiteral("[Date de naissance]"),
        QStringLiteral("[Adresse]"),
        QStringLiteral("[Code Postal]"),
        QStringLiteral("[Ville]"),
        QStringLiteral("[Région]"),
        QStringLiteral("[Pays]"),
        QStringLiteral("[Téléphone domicile]"),
        QStringLiteral("[Téléphone mobile]"),
        QStringLiteral("[E-mail]"),
        QStringLiteral("[Symptômes]"),
        QStringLiteral("[Antécédents]"),
        QStringLiteral("[Hospitalisations antérieures]"),
        QStringLiteral("[Traitement habituel]"),
        QStringLiteral("[Allergies]"),
        QStringLiteral("[Régime]"),
        QStringLiteral("[Note]"),
    };
    // Both lists must exist before remplirControles runs, since it binds them to the pickers and
    // appends to them.
    acSexe = new gui::CollectionItems(this);
    acCaissesAssMaladie = new gui::CollectionItems(this);
}

const QList<ChampTexteContact> &PatientAjouterModifierView::champsTexte() const
{
    // Each row gives a control's id, the record property it edits and its index in aLabelsPatient.
    // The table is built on the first call and then shared, so the returned reference stays valid.
    // The names are plain strings: the compiler does not notice one that matches no control or
    // property.
    static const QList<ChampTexteContact> table = {
        {"tiPrenom", "prenom", 1},
        {"tiNom", "nom", 2},
        {"tiAdresse", "adresse", 4},
        {"tiCp", "cp", 5},
        {"tiVille", "ville", 6},
        {"tiRegion", "region", 7},
        {"tiTelephoneFixe", "telephoneFixe", 9},
        {"tiTelephoneMobile", "telephoneMobile", 10},
        {"tiEmail", "email", 11},
        {"taSymptomes", "symptomes", 12},
        {"taAntecedents", "antecedents", 13},
        {"taHospitalisations", "hospitalisations", 14},
        {"taTraitement", "traitement", 15},
        {"taAllergies", "allergies", 16},
        {"taRegime", "regime", 17},
        {"taNote", "note", 18},
    };
    return table;
}

std::shared_ptr<dao::Patient> PatientAjouterModifierView::peuplerPatientVide() const
{
    auto p = std::make_shared<dao::Patient>();
    const QString rien = QStringLiteral("");
    // The braced list compiles only while all these setters have the same signature; one with
    // another parameter type needs a call of its own after the loop.
    for (auto setter :
         {&dao::Patient::setPrenom, &dao::Patient::setNom, &dao::Patient::setAdresse, &dao::Patient::setCp,
          &dao::Patient::setVille, &dao::Patient::setRegion, &dao::Patient::setLatLng,
          &dao::Patient::setTelephoneFixe, &dao::Patient::setTelephoneMobile, &dao::Patient::setEmail,
          &dao::Patient::setSymptomes, &dao::Patient::setAntecedents, &dao::Patient::setHospitalisations,
          &dao::Patient::setTraitement, &dao::Patient::setAllergies, &dao::Patient::setRegime,
          &dao::Patient::setNote, &dao::Patient::setDateNaissanceJour, &dao::Patient::setDateNaissanceMois,
          &dao::Patient::setDateNaissanceAnnee, &dao::Patient::setDate1ereVisiteJour,
          &dao::Patient::setDate1ereVisiteMois, &dao::Patient::setDate1ereVisiteAnnee})
        (p.get()->*setter)(rien);
    p->setIdPays(rien);
    // Without this mark a new patient would show a sex at once, because sexe() is a bool and has
    // no value for "not chosen". remplirControles reads the mark and construire takes it off.
    p->setProperty(SEXE_NON_CHOISI, true);
    return p;
}

std::shared_ptr<QObject> PatientAjouterModifierView::recordVide() const
{
    // The cast pointer shares ownership with the original, so the patient lives as long as the
    // caller holds the result.
    return std::static_pointer_cast<QObject>(peuplerPatientVide());
}

QString PatientAjouterModifierView::titreDe(const QObject &r) const
{
    QString t = champs::texte(&r, "prenom") + QLatin1Char(' ') + champs::texte(&r, "nom") + QLatin1Char('\n')
        + champs::texte(&r, "adresse");
    // The town is added in parentheses after the address only when there is one, so no empty "()"
    // appears.
    if (!champs::vide(&r, "ville"))
        t += QStringLiteral(" (") + champs::texte(&r, "ville") + QLatin1Char(')');
    return t;
}

QString PatientAjouterModifierView::nomDe(const QObject &r) const
{
    return champs::texte(&r, "prenom") + QLatin1Char(' ') + champs::texte(&r, "nom");
}

void PatientAjouterModifierView::peupler_multiselectSexe_Vide()
{
    afficherVide(picker("multiselectSexe"), false);
}

void PatientAjouterModifierView::peupler_multiselectCaissesAssMaladie_Vide(bool vide)
{
    afficherVide(picker("multiselectCaissesAssMaladie"), vide);
}

void PatientAjouterModifierView::remplirControles()
{
    const dao::Patient *p = patient();
    if (!p)
        return;
    gui::MultiSelectComponent *sexe = picker("multiselectSexe");
    gui::MultiSelectComponent *caisses = picker("multiselectCaissesAssMaladie");
    // The lists are bound and filled before choisir is called, because the entry to select must
    // already be in them.
    lier(sexe, acSexe);
    lier(caisses, acCaissesAssMaladie);

    // The ids mirror the bool of the record: 0 is false and 1 is true. construire recognises the
    // choice by the label "Femme", so that text must stay the same in both places.
    acSexe->append(0, QStringLiteral("Femme"));
    acSexe->append(1, QStringLiteral("Homme"));
    if (p->property(SEXE_NON_CHOISI).toBool())
        peupler_multiselectSexe_Vide();
    else
        choisir(sexe, acSexe, p->sexe() ? 1 : 0);

    placerDate("dsDateNaissance", p->dateNaissanceJour(), p->dateNaissanceMois(), p->dateNaissanceAnnee());
    placerDate("dsDate1ereVisite", p->date1ereVisiteJour(), p->date1ereVisiteMois(), p->date1ereVisiteAnnee());

    for (const dao::Ligne &l : bo::CaisseAssMaladie().getCaisseAssMaladie(QStringLiteral("nom"))) {
        const QString ville = l.value(QStringLiteral("ville")).toString();
        QString label = l.value(QStringLiteral("nom")).toString();
        if (!ville.isEmpty())
            label += QLatin1Char('(') + ville + QLatin1Char(')');
        acCaissesAssMaladie->append(l.value(QStringLiteral("id")), label);
    }
    // Three cases: no fund in the list, funds but none set for this patient (id 0), and a fund to
    // select. The first passes true to tell an empty list from a choice still to be made.
    if (acCaissesAssMaladie->count() == 0)
        peupler_multiselectCaissesAssMaladie_Vide(true);
    else if (champs::nombre(p->idCaisseAssMaladie()) == 0)
        peupler_multiselectCaissesAssMaladie_Vide();
    else
        choisir(caisses, acCaissesAssMaladie, p->idCaisseAssMaladie());
}

bool PatientAjouterModifierView::champsManquants() const
{
    const gui::MultiSelectComponent *sexe = picker("multiselectSexe");
    // A missing picker counts as a missing field. The two names count as missing while their
    // control still shows its own label instead of typed text.
    return !sexe || !sexe->selectedItem() || afficheSonLibelle("tiPrenom") || afficheSonLibelle("tiNom");
}

std::shared_ptr<QObject> PatientAjouterModifierView::construire() const
{
    auto n = peuplerPatientVide();
    // Setting an invalid QVariant removes a dynamic property in Qt, so the built record no longer
    // says that its sex is open.
    n->setProperty(SEXE_NON_CHOISI, QVariant());
    // The new object takes over both ids of the record on screen; mettreAJour finds the row to
    // change by id().
    if (const dao::Patient *ancien = patient()) {
        n->setId(ancien->id());
        n->setRecordId(ancien->recordId());
    }
    const gui::MultiSelectComponent *sexe = picker("multiselectSexe");
    // Anything but "Femme" gives true, even no selection at all, so this value means something
    // only once champsManquants has returned false.
    n->setSexe(!(sexe && sexe->selectedItem() && sexe->selectedItem()->label() == QLatin1String("Femme")));
    // Must come before the two name setters below, so that their raw text is what remains in the
    // record.
    copierTextes(*n);
    // The two names as typed, whatever their style.
    n->setPrenom(champ("tiPrenom")->property("text").toString());
    n->setNom(champ("tiNom")->property("text").toString());
    // A stored patient's date that was empty (or not a readable date) stays
    // as stored unless the user turned its wheels.
    const dao::Patient *ancien = modeAjout() ? nullptr : patient();
    // Fills one date of the new record. The setters are parameters so that the birth date and the
    // first visit follow the same rule. In add mode `ancien` is null, and the date then comes from
    // the wheels.
    const auto parts = [ancien](const gui::DateSpinner *ds, const QString &jourAncien, const char *stockee,
                                auto setJour, auto setMois, auto setAnnee, dao::Patient &p) {
        // An empty day text stands for a date that could not be split into parts. The wheels show
        // some date even then, and saving it would invent one, so the stored value is passed on as
        // a property and the three texts stay empty. dateEcrite picks it up from there.
        if (ancien && jourAncien.isEmpty() && !(ds && ds->tourneParUtilisateur())) {
            p.setProperty(stockee, ancien->property(stockee));
            return;
        }
        // Without a spinner the current day is used. A wheel date of 5 March 2024 is stored as
        // "05", "03" and "2024".
        const QDate d = ds ? ds->selectedDate().date() : EditeurContact::aujourdhui();
        (p.*setJour)(deuxChiffres(d.day()));
        (p.*setMois)(deuxChiffres(d.month()));
        (p.*setAnnee)(QString::number(d.year()));
    };
    parts(spinner("dsDateNaissance"), ancien ? ancien->dateNaissanceJour() : QString(),
          dao::Patient::NAISSANCE_STOCKEE, &dao::Patient::setDateNaissanceJour, &dao::Patient::setDateNaissanceMois,
          &dao::Patient::setDateNaissanceAnnee, *n);
    parts(spinner("dsDate1ereVisite"), ancien ? ancien->date1ereVisiteJour() : QString(),
          dao::Patient::PREMIERE_VISITE_STOCKEE, &dao::Patient::setDate1ereVisiteJour,
          &dao::Patient::setDate1ereVisiteMois, &dao::Patient::setDate1ereVisiteAnnee, *n);
    const QVariant caisse = idChoisi(picker("multiselectCaissesAssMaladie"));
    // A valid id is the user's choice and wins over the stored fund. With no choice from a list
    // that was readable, the fund is left as peuplerPatientVide made it.
    if (caisse.isValid())
        n->setIdCaisseAssMaladie(caisse);
    else if (const dao::Patient *ancien = patient(); ancien && choixIllisibles())
        // The funds could not be read: the stored fund stays.
        n->setIdCaisseAssMaladie(ancien->idCaisseAssMaladie());
    return std::static_pointer_cast<QObject>(n);
}

namespace {

// A date written of a patient: its stored value kept as it was, else its three texts.
QVariant dateEcrite(const dao::Patient &p, const char *stockee, const QString &jour, const QString &mois,
                    const QString &annee)
{
    const QVariant garde = p.property(stockee);
    // A property that was not set reads as an invalid QVariant, and then the three texts decide.
    return garde.isValid() ? garde : QVariant(dateDe(jour, mois, annee));
}

// Calls `ecrire` with the 23 values written of a patient, in the column order.
template <class F>
auto avecLes23Valeurs(const dao::Patient &p, F ecrire)
{
    // The order of the arguments is the contract with ajouter and modifier: two neighbouring texts
    // that change places still compile but land in each other's column. The ninth value is a
    // constant 0, whatever the record holds.
    return ecrire(p.sexe(), p.prenom(), p.nom(),
                  dateEcrite(p, dao::Patient::NAISSANCE_STOCKEE, p.dateNaissanceJour(), p.dateNaissanceMois(),
                             p.dateNaissanceAnnee()),
                  p.adresse(),
                  p.cp(), p.ville(), p.region(), 0, p.latLng(), p.telephoneFixe(), p.telephoneMobile(), p.email(),
                  p.symptomes(), p.antecedents(), p.hospitalisations(), p.traitement(), p.allergies(),
                  p.regime(), p.note(),
                  dateEcrite(p, dao::Patient::PREMIERE_VISITE_STOCKEE, p.date1ereVisiteJour(),
                             p.date1ereVisiteMois(), p.date1ereVisiteAnnee()),
                  champs::nombre(p.idCaisseAssMaladie()), champs::nombre(p.recordId()));
}

} // namespace

qint64 PatientAjouterModifierView::inserer(const QObject &record)
{
    // The cast is unchecked, so the record must be a dao::Patient, as construire and recordVide
    // make it.
    return avecLes23Valeurs(static_cast<const dao::Patient &>(record),
                            [](const auto &...v) { return bo::Patient().ajouter(v...); });
}

bool PatientAjouterModifierView::mettreAJour(const QObject &record)
{
    const auto &p = static_cast<const dao::Patient &>(record);
    // modifier takes the patient's id ahead of the same 23 values. Capturing `p` by reference
    // works because the lambda runs before this method returns.
    return avecLes23Valeurs(p, [&p](const auto &...v) { return bo::Patient().modifier(champs::nombre(p.id()), v...); });
}

bool PatientAjouterModifierView::effacer(const QVariant &id)
{
    return bo::Patient().supprimer(id);
}

const gui::ViewClass &PatientAjouterModifierView::classeListe() const
{
    return PatientsView::classeVue();
}

} // namespace views::Contacts
