/*
 * Shows the appointments of a day, week or month, with buttons to step between periods, a choice
 * of grouping and a sort slider. Control converges on peupler_BoutonsChangementDeDates, which
 * picks a reference date, sets the period on the business object, reads the list, and then
 * prepares the neighbouring dates and button labels. The step buttons pass those dates back to it
 * as the next target. Grouping and dates live in the configuration and the sort position in the
 * application object, outside the screen. view_preinitializeHandler must run first, since it
 * creates the business object that the rest dereferences.
 */
#include "views/RendezVousView.h"

#include "KorvaneRizirira.h"
#include "bo/DateUtils.h"
#include "dao/ConfigurationAppli.h"
#include "dao/Valeurs.h"
#include "gui/EchecDonnees.h"
#include "gui/LignesDeListe.h"
#include "gui/ListeObjets.h"
#include "gui/ViewNavigator.h"
#include "views/RendezVousAjouterModifierView.h"
#include "views/RendezVousSelectionDatePrecise.h"
#include "views/irListRendezVous.h"

#include <QQmlEngine>
#include <cmath>

namespace views {

namespace {

// Local calendar day of a reference (a wall-clock time in a gap keeps its date).
QDate jourDe(const QDateTime &dt)
{
    const QDate d = dao::valeurs::heureLocale(dt).date();
    // An unset or invalid reference falls back to today, so the labels and neighbouring dates are
    // computed from a real day.
    return d.isValid() ? d : QDate::currentDate();
}

// The day `d` at the reference's time of day: a calendar step, never 24 hours.
QDateTime aLHeureDe(const QDate &d, const QDateTime &reference)
{
    // From 09:30 on the 15th, the 16th is reached at 09:30 even if the clocks change that night. A
    // reference without a valid time gives midnight.
    const QTime t = dao::valeurs::heureLocale(reference).time();
    return QDateTime(d, t.isValid() ? t : QTime(0, 0));
}

// Noon is a neutral hour for a date-only text: in some time zones the spring clock change skips
// midnight, so a local time of 00:00 may not exist that day. The two helpers below do the same.
QString jourTexte(const QDate &d)
{
    return bo::DateUtils::formaterAffichageDeDate(QDateTime(d, QTime(12, 0)), false);
}

QString moisTexte(const QDate &d)
{
    return bo::DateUtils::formaterAffichageDeMois(QDateTime(d, QTime(12, 0)));
}

int semaine(const QDate &d, int premierJour)
{
    return bo::DateUtils::weekOfYear(QDateTime(d, QTime(12, 0)), premierJour);
}

} // namespace

RendezVousView::RendezVousView()
{
    setTitle(QStringLiteral("Rendez-Vous"));
    acRdvMedicaux = new gui::ListeObjets(this);
    // The list is exposed to QML through acRdvMedicauxObjet. Explicit C++ ownership keeps the
    // engine's garbage collector from deleting it while this view, its parent, still uses it.
    QQmlEngine::setObjectOwnership(acRdvMedicaux, QQmlEngine::CppOwnership);
}

RendezVousView::~RendezVousView() = default;

dao::ConfigurationAppli *RendezVousView::config() const
{
    return app()->configuration();
}

QObject *RendezVousView::acRdvMedicauxObjet() const
{
    return acRdvMedicaux;
}

const gui::ViewClass &RendezVousView::classeEditeur() const
{
    return RendezVousAjouterModifierView::classeVue();
}

const gui::ViewClass &RendezVousView::classeSelectionDatePrecise() const
{
    return RendezVousSelectionDatePrecise::classeVue();
}

irListRendezVous *RendezVousView::nouvelleLigne()
{
    return new irListRendezVous;
}

QObject *RendezVousView::creerLigne(QQuickItem *item)
{
    return gui::creerLigneDe(this, item, [this] { return nouvelleLigne(); });
}

void RendezVousView::view_preinitializeHandler()
{
    dao::ConfigurationAppli *c = config();
    // Any setting other than 0 counts as 1. The same reduction appears in anticiperLecture and
    // onChangeListRendezVous and must stay identical, or the week read would differ from the week
    // labelled.
    CONFIG_FirstDayOfWeek = uint(c->RDVFirstDayOfWeek() == 0 ? 0 : 1);
    acRdvMedicaux->vider();
    myRdvMedicaux = std::make_unique<bo::RendezVous>();
    myRdvMedicaux->CONFIG_OPTION_REGROUPER = c->RDVRegrouperPar();
    myRdvMedicaux->CONFIG_OPTION_JOUR_SELECTION = c->RDVJourSelection();
    myRdvMedicaux->CONFIG_OPTION_SEMAINE_SELECTION_DEBUT = c->RDVSemaineSelectionDebut();
    myRdvMedicaux->CONFIG_OPTION_SEMAINE_SELECTION_FIN = c->RDVSemaineSelectionFin();
    myRdvMedicaux->CONFIG_OPTION_MOIS_SELECTION = c->RDVMoisSelection();
}

void RendezVousView::view_creationCompleteHandler()
{
    setScrollerBottom(76);
    adapterViewMenu();
    // The bevel is static: the layout draws it from the constants above.
    styler(myRdvMedicaux->CONFIG_OPTION_REGROUPER);
    // Called without a target, so the date comes from the pending choice or the configuration.
    // This is also the first reading of the list.
    peupler_BoutonsChangementDeDates();
}

// A grouping that matches none of the three leaves all the buttons deselected.
void RendezVousView::styler(const QString &selectionne)
{
    m_styleJour = selectionne == JOUR ? STYLE_SELECTIONNE : STYLE_DESELECTIONNE;
    m_styleSemaine = selectionne == SEMAINE ? STYLE_SELECTIONNE : STYLE_DESELECTIONNE;
    m_styleMois = selectionne == MOIS ? STYLE_SELECTIONNE : STYLE_DESELECTIONNE;
    emit stylesChanged();
}

// One signal is sent after all four values are set, so the layout does not see a mix of old and
// new labels.
void RendezVousView::libeller(const QString &moins, const QString &precise, const QString &plus, bool preciseActive)
{
    m_libelleMoins = moins;
    m_libellePrecise = precise;
    m_libellePlus = plus;
    m_datePreciseActive = preciseActive;
    emit navigateurChanged();
}

bool RendezVousView::regroupementConnu(const QString &regroupement)
{
    return regroupement == JOUR || regroupement == SEMAINE || regroupement == MOIS;
}

// Order of precedence: an explicit target, then the pending precise date, then the date saved for
// the current grouping. The pending date is only read here; clearing it is left to
// peupler_BoutonsChangementDeDates.
QDateTime RendezVousView::reference(const dao::ConfigurationAppli &c, const std::optional<QDateTime> &cible)
{
    if (cible)
        return *cible;
    if (!c.RDVSelectionDatePrecise().isNull())
        return c.RDVSelectionDatePrecise();
    const QString regroupement = c.RDVRegrouperPar();
    if (regroupement == JOUR)
        return c.RDVJourSelection();
    if (regroupement == SEMAINE)
        return c.RDVSemaineSelectionDebut();
    return c.RDVMoisSelection();
}

void RendezVousView::placerPeriode(bo::RendezVous &rdv, const QString &regroupement, const QDateTime &r,
                                   int premierJour)
{
    if (regroupement == JOUR) {
        rdv.CONFIG_OPTION_JOUR_SELECTION = r;
    } else if (regroupement == SEMAINE) {
        // Whatever day of the week is given, the period is brought back to the week's first day.
        // If that is 11 March, the end is 17 March; both are the start of their day, so the second
        // marks the last day and not its final moment.
        const QDate debut = bo::RendezVous::bornesSemaine(r, r, premierJour).first.date();
        rdv.CONFIG_OPTION_SEMAINE_SELECTION_DEBUT = debut.startOfDay();
        rdv.CONFIG_OPTION_SEMAINE_SELECTION_FIN = debut.addDays(6).startOfDay();
    } else if (regroupement == MOIS) {
        rdv.CONFIG_OPTION_MOIS_SELECTION = r;
    }
}

// The day and month queries receive no date: they depend on the fields set by placerPeriode, which
// must run first. An unknown grouping gives an empty list.
QList<std::shared_ptr<dao::RendezVous>> RendezVousView::lirePeriode(bo::RendezVous &rdv, const QString &regroupement,
                                                                   int premierJour, const QString &cle,
                                                                   const QString &suite)
{
    if (regroupement == JOUR)
        return rdv.getRendezVousParJour(cle, suite);
    if (regroupement == SEMAINE)
        return rdv.getRendezVousParSemaine(premierJour, cle, suite);
    if (regroupement == MOIS)
        return rdv.getRendezVousParMois(cle, suite);
    return {};
}

void RendezVousView::anticiperLecture(const dao::ConfigurationAppli &c, QThread *cible,
                                      const std::function<void()> &configurationLue)
{
    const QString regroupement = c.RDVRegrouperPar();
    if (!regroupementConnu(regroupement)) {
        configurationLue();
        return;
    }
    const int premierJour = c.RDVFirstDayOfWeek() == 0 ? 0 : 1;
    bo::RendezVous rdv;
    rdv.CONFIG_OPTION_REGROUPER = regroupement;
    placerPeriode(rdv, regroupement, reference(c, std::nullopt), premierJour);
    rdv.lectureAnticipeePour = cible;
    // Comes after the last use of the configuration and before the query, so the caller need not
    // hold the configuration while the database works. The early return above makes the same call,
    // so the caller is told on both paths.
    configurationLue();
    // A new screen sorts by the slider's first position.
    const auto [cle, suite] = ordreTri(0);
    lirePeriode(rdv, regroupement, premierJour, cle, suite);
}

void RendezVousView::peupler_BoutonsChangementDeDates(const std::optional<QDateTime> &cible)
{
    dao::ConfigurationAppli *c = config();
    const QString regroupement = c->RDVRegrouperPar();
    if (!regroupementConnu(regroupement))
        return;

    const QDateTime r = reference(*c, cible);
    // A pending date is used once: it is copied to all three groupings, so switching between them
    // stays around that day, and then cleared. With an explicit target it is left alone.
    if (!cible && !c->RDVSelectionDatePrecise().isNull()) {
        c->setRDVJourSelection(r);
        c->setRDVSemaineSelectionDebut(r);
        c->setRDVMoisSelection(r);
        c->setRDVSelectionDatePrecise(QDateTime());
    }
    const QDate jour = jourDe(r);
    const int fd = int(CONFIG_FirstDayOfWeek);
    // Must precede refreshListRendezVous, which reads the period from the business object.
    placerPeriode(*myRdvMedicaux, regroupement, r, fd);

    if (regroupement == JOUR) {
        c->setRDVJourSelection(r);
        refreshListRendezVous();
        vDatePrecedente = aLHeureDe(jour.addDays(-1), r);
        vDateSuivante = aLHeureDe(jour.addDays(1), r);
        vDatePrecise = r;
        libeller(jourTexte(jour.addDays(-1)), jourTexte(jour), jourTexte(jour.addDays(1)), true);
    } else if (regroupement == SEMAINE) {
        const QDate debut = myRdvMedicaux->CONFIG_OPTION_SEMAINE_SELECTION_DEBUT.date();
        const QDate fin = debut.addDays(6);
        c->setRDVSemaineSelectionDebut(r);
        refreshListRendezVous();
        vDatePrecedente = aLHeureDe(debut.addDays(-7), r);
        // For a week of 11 to 17 March the targets are the 4th and the 24th. One is a first day
        // and the other a last day, which is enough because placerPeriode reduces any day to its
        // week.
        vDateSuivante = aLHeureDe(fin.addDays(7), r);
        libeller(QString::number(semaine(debut.addDays(-7), fd)),
                 QString::number(semaine(jour, fd)) + QStringLiteral(" : ") + jourTexte(debut)
                     + QStringLiteral(" à ") + jourTexte(fin),
                 QString::number(semaine(debut.addDays(7), fd)), false);
    } else {
        c->setRDVMoisSelection(r);
        refreshListRendezVous();
        // Stepping from the first of the month avoids short months: from 31 March the targets are
        // 1 February and 1 April, with no day to be cut down to fit.
        const QDate premier(jour.year(), jour.month(), 1);
        vDatePrecedente = aLHeureDe(premier.addMonths(-1), r);
        vDateSuivante = aLHeureDe(premier.addMonths(1), r);
        libeller(moisTexte(premier.addMonths(-1)), moisTexte(jour), moisTexte(premier.addMonths(1)), false);
    }
}

// The second text starts with a comma so it can follow the first directly, as in
// "dateHeure,nomPatient, prenomPatient". Positions outside 1 to 3 sort by date.
std::pair<QString, QString> RendezVousView::ordreTri(int position)
{
    switch (position) {
    case 1:
        return {QStringLiteral("nomPatient, prenomPatient"), QStringLiteral(",dateHeure")};
    case 2:
        return {QStringLiteral("statutFait"), QStringLiteral(",nomPatient, prenomPatient")};
    case 3:
        return {QStringLiteral("adresseCompletePatient"), QStringLiteral(",nomPatient, prenomPatient")};
    default:
        return {QStringLiteral("dateHeure"), QStringLiteral(",nomPatient, prenomPatient")};
    }
}

int RendezVousView::positionSlider() const
{
    const QQuickItem *s = controle(QStringLiteral("sldTrierRDV"));
    if (!s)
        return 0;
    // A slider may rest between two marks, so its value is rounded and then limited to the range:
    // 2.4 gives 2.
    return std::clamp(int(std::lround(s->property("value").toDouble())), 0, 3);
}

void RendezVousView::refreshListRendezVous()
{
    // A stored value of -1 means that no order has been chosen yet, and the slider decides.
    const double stockee = app()->vRDVTriValeur;
    trierEtInterroger(stockee != -1 ? stockee : double(positionSlider()));
}

void RendezVousView::trierEtInterroger(double position)
{
    // Here too -1 asks for the slider's own position; other values are rounded and limited, so 1.6
    // gives 2 and 7 gives 3. Storing the result makes the order outlast this screen.
    const int p = position == -1 ? positionSlider() : std::clamp(int(std::lround(position)), 0, 3);
    app()->vRDVTriValeur = p;
    const auto [cle, suite] = ordreTri(p);
    onChangeListRendezVous(cle, suite);
}

void RendezVousView::onChangeListRendezVous(const QString &cle, const QString &suite)
{
    const QString regroupement = config()->RDVRegrouperPar();
    // A period that cannot be read is told, never shown as an empty planner.
    gui::lireOuSignaler(this, QStringLiteral("Les rendez-vous n'ont pas pu être lus."), [&] {
        // The reading finishes before remplacer is entered, so if it throws, the rows already
        // shown stay in place.
        if (regroupementConnu(regroupement))
            acRdvMedicaux->remplacer(lirePeriode(*myRdvMedicaux, regroupement,
                                                 config()->RDVFirstDayOfWeek() == 0 ? 0 : 1, cle, suite));
    });
}

void RendezVousView::onChangeEndSldTrierRDV(double position)
{
    gui::garde([&] { trierEtInterroger(position); });
}

// These captions follow the positions of ordreTri; a change to one has to be made in the other.
QString RendezVousView::onClickSldTrierRDV(double position) const
{
    switch (std::clamp(int(std::lround(position)), 0, 3)) {
    case 1:
        return QStringLiteral("Nom & prénom");
    case 2:
        return QStringLiteral("Statut");
    case 3:
        return QStringLiteral("Adresse");
    default:
        return QStringLiteral("Date & heure");
    }
}

void RendezVousView::onCreationCompleteSldRdv()
{
    gui::garde([&] {
        if (app()->vRDVTriValeur > -1) {
            if (QQuickItem *s = controle(QStringLiteral("sldTrierRDV")))
                s->setProperty("value", app()->vRDVTriValeur);
        }
    });
}

void RendezVousView::regrouperPar(const QString &regroupement)
{
    gui::garde([&] {
        // Saved first, because the refresh below takes the grouping from the configuration and not
        // from the argument.
        config()->setRDVRegrouperPar(regroupement);
        myRdvMedicaux->CONFIG_OPTION_REGROUPER = regroupement;
        peupler_BoutonsChangementDeDates();
        styler(regroupement);
    });
}

void RendezVousView::onClickBtnRegrouperParJour()
{
    regrouperPar(JOUR);
}

void RendezVousView::onClickBtnRegrouperParSemaine()
{
    regrouperPar(SEMAINE);
}

void RendezVousView::onClickBtnRegrouperParMois()
{
    regrouperPar(MOIS);
}

void RendezVousView::onBtnSelectionDateMoinsAdd()
{
    config()->setRDVSemaineSelectionDebut(vDatePrecedente);
    // The date is converted to a temporary optional holding a copy, so the refresh can overwrite
    // vDatePrecedente while still working from the old value.
    peupler_BoutonsChangementDeDates(vDatePrecedente);
}

void RendezVousView::onBtnSelectionDatePlusAdd()
{
    config()->setRDVSemaineSelectionDebut(vDateSuivante);
    peupler_BoutonsChangementDeDates(vDateSuivante);
}

void RendezVousView::onBtnSelectionDatePreciseAdd()
{
    config()->setRDVSemaineSelectionDebut(vDatePrecise);
    // Nothing is refreshed here: the picker leaves its choice as the pending date, which
    // reference() finds when a list next opens.
    navigator()->pushView(classeSelectionDatePrecise(), data());
}

void RendezVousView::onBtnSelectionSemaineMoinsAdd()
{
    config()->setRDVSemaineSelectionDebut(vDatePrecedente);
    peupler_BoutonsChangementDeDates(vDatePrecedente);
}

void RendezVousView::onBtnSelectionSemainePlusAdd()
{
    config()->setRDVSemaineSelectionDebut(vDateSuivante);
    peupler_BoutonsChangementDeDates(vDateSuivante);
}

void RendezVousView::onBtnSelectionMoisPrecedente()
{
    config()->setRDVMoisSelection(vDatePrecedente);
    peupler_BoutonsChangementDeDates(vDatePrecedente);
}

void RendezVousView::onBtnSelectionMoisSuivant()
{
    config()->setRDVMoisSelection(vDateSuivante);
    peupler_BoutonsChangementDeDates(vDateSuivante);
}

void RendezVousView::btnSelectionDateMoins_click()
{
    // The same button serves the three groupings, so the saved one selects the action. The guard
    // here also covers the handlers it calls, which have none of their own.
    gui::garde([&] {
        const QString g = config()->RDVRegrouperPar();
        if (g == JOUR)
            onBtnSelectionDateMoinsAdd();
        else if (g == SEMAINE)
            onBtnSelectionSemaineMoinsAdd();
        else if (g == MOIS)
            onBtnSelectionMoisPrecedente();
    });
}

void RendezVousView::btnSelectionDatePrecise_click()
{
    gui::garde([&] {
        if (config()->RDVRegrouperPar() == JOUR)
            onBtnSelectionDatePreciseAdd();
    });
}

void RendezVousView::btnSelectionDatePlus_click()
{
    gui::garde([&] {
        const QString g = config()->RDVRegrouperPar();
        if (g == JOUR)
            onBtnSelectionDatePlusAdd();
        else if (g == SEMAINE)
            onBtnSelectionSemainePlusAdd();
        else if (g == MOIS)
            onBtnSelectionMoisSuivant();
    });
}

void RendezVousView::btnAjouterRendezVous_click()
{
    gui::garde([&] {
        app()->afficherCacherSpinnerBitmap(true, this);
        // No record is passed, which is what makes the editor create a blank one and open in add
        // mode.
        navigator()->pushView(classeEditeur());
    });
}

} // namespace views
