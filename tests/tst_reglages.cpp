/*
 * Drives the settings screen by taps, as phone and as tablet, and checks the database, the alerts,
 * the share sheet and the address opener afterwards. init() sets up a temporary HOME, a clock
 * moved by hand and a recording share sheet; a test then builds its bench with demarrer(), opens
 * the screen and answers alerts by button index. An export starts 50 ms after its answer and is
 * polled every 500 ms on that clock, while its write runs in real time; avancer() joins the two.
 * cleanup() destroys the bench before the clock and the sheet it uses.
 */
#include "ApplicationDeTest.h"
#include "BancContacts.h"
#include "Doigt.h"

#include "bo/AfficherNativeDialogs.h"
#include "bo/ExporterVCard.h"
#include "dao/ConfigurationAppli.h"
#include "gui/Horloge.h"
#include "gui/ListeObjets.h"
#include "gui/ViewMenuItem.h"
#include "gui/ViewNavigator.h"
#include "platform/AlerteNative.h"
#include "platform/FeuilleDePartage.h"
#include "platform/OuvreurAdresses.h"
#include "views/EditerConfigurationAppliView.h"
#include "views/RendezVousView.h"
#include "views_tablettes/EditerConfigurationAppliView.h"

#include <QDBusConnection>
#include <QDate>
#include <QDir>
#include <QQuickItem>
#include <QScopeGuard>
#include <QSemaphore>
#include <QtTest>

using Reglages = views::EditerConfigurationAppliView;
using bo::ExporterVCard;

namespace {

// One patient, one establishment and one insurance office, so a count of 1 in each table means
// untouched and 0 means emptied. Tests append their own SQL to this string, so its last statement
// must keep its closing semicolon.
const QString CONTACTS = QStringLiteral(
    "INSERT INTO PATIENTS (id, prenom, nom, adresse, cp, ville, telephoneFixe) VALUES "
    "(1, 'Jean', 'Dupont', '12 rue des Lilas', '75011', 'Paris', '01 02 03 04 05');"
    "INSERT INTO ETABLISSEMENTS (id, nom, idTypeEtablissement) VALUES (7, 'Clinique du Parc', 1);"
    "INSERT INTO CaissesAssMaladie (id, nom, ville) VALUES (3, 'CPAM', 'Lyon');");

// Only the first paragraph of the export question; notice() adds the folder, which changes with
// each temporary HOME.
const QString NOTICE = QStringLiteral(
    "Les contacts seront partagés au format VCard vers une application qui l'accepte, par exemple : votre messagerie.");

// Shares nothing and keeps what it was given. The three lists grow together, so entry i of each
// belongs to the same hand-over, and the size of chemins is the number of shares made.
class FeuilleEnregistreuse : public platform::FeuilleDePartage
{
public:
    QStringList chemins;
    QStringList indices;
    QStringList types;
    void partager(const QString &chemin, const QString &indice, const QString &type) override
    {
        chemins << chemin;
        indices << indice;
        types << type;
    }
};

// A share sheet with no portal and an xdg-email that cannot start, or that
// starts and then fails.
class FeuilleSansApplication : public platform::FeuilleDePartage
{
public:
    // What lancer() answers: false for a program that cannot start, true for one that starts. In
    // the second case the failure comes later, when the test calls echouerPlusTard().
    bool demarre = false;
    int lancements = 0;
    void echouerPlusTard() { lancementEchoue(); }

protected:
    // Names a connection that is never opened, so no portal can be reached through it and sharing
    // has to fall back on lancer().
    QDBusConnection bus() const override { return QDBusConnection(QStringLiteral("aucun")); }
    bool lancer(const QString &, const QStringList &) override
    {
        ++lancements;
        return demarre;
    }
};

// The normal writer for ExporterVCard::ecrireOctets, put back after a test has replaced it. A
// short write counts as a failure, and so does an error, since write() then returns -1.
bool ecrireTout(QIODevice &f, const QByteArray &o)
{
    return f.write(o) == o.size();
}

} // namespace

// The settings screen of both sets, driven in a real window as a finger would.
class TstReglages : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void route_data();
    void route();
    void radiosALaConstruction_data();
    void radiosALaConstruction();
    void radiosAuToucher_data();
    void radiosAuToucher();
    void sansLigneDeConfiguration();
    void premierJourQuiNeSEnregistrePas();
    void semainesDeLaListe_data();
    void semainesDeLaListe();
    void textes_data();
    void textes();
    void boutique_data();
    void boutique();
    void lienDesCredits_data();
    void lienDesCredits();
    void partageSansApplication_data();
    void partageSansApplication();

    void reinitialisationRefusee_data();
    void reinitialisationRefusee();
    void reinitialisationAcceptee_data();
    void reinitialisationAcceptee();
    void reinitialisationQuiEchoue_data();
    void reinitialisationQuiEchoue();

    void exportAnnule_data();
    void exportAnnule();
    void exportSansContact_data();
    void exportSansContact();
    void exportPartage_data();
    void exportPartage();
    void exportQuiEchoue_data();
    void exportQuiEchoue();
    void deuxExports();
    void exportTermineApresLEcran();

    void captures_data();
    void captures();

private:
    void demarrer(bool tablette, const QString &fixtures = CONTACTS, int dpi = 240);
    Reglages *ouvrir();
    Reglages *reglages() const;
    // A control of the live screen, else of the window.
    QQuickItem *ctl(const QString &id) const
    {
        gui::View *v = m_banc->app().app().navigator()->activeView();
        QQuickItem *c = v ? v->controle(id) : nullptr;
        return c ? c : m_banc->app().controle(id);
    }
    void taper(const QString &id);
    void choisirDansLeMenu(const QString &vmi);
    QList<platform::Alerte *> alertes() const { return m_banc->doigt().alertes(); }
    platform::Alerte *seuleAlerte() { return m_banc->doigt().seuleAlerte(); }
    // The index follows the order of the alert's buttons: 0 is the first ("OK" or "Oui"), 1 the
    // second ("Non" or "Annuler"), and -1 stands for an alert closed without a choice.
    void repondre(int bouton) { m_banc->doigt().repondre(bouton); }
    void verifierAlerte(const QString &message, const QString &titre, const QStringList &boutons, int theme);
    // Lets the export's write end, then runs the clock.
    void avancer(double ms);
    // The export notice, which names the documents folder.
    QString notice() const
    {
        // Built from m_home and not from the HOME variable, so it matches the screen's text only
        // while HOME still points to that folder. exportQuiEchoue() moves HOME and does not use
        // it.
        return NOTICE + QStringLiteral("\n\nLe fichier est enregistré dans le dossier ")
            + QDir::toNativeSeparators(m_home->filePath(QStringLiteral("Documents"))) + QLatin1Char('.');
    }
    int compter(const QString &table) const
    {
        return m_banc->app().base().valeur(QStringLiteral("SELECT count(*) FROM %1").arg(table)).toInt();
    }

    std::unique_ptr<BancContacts> m_banc;
    std::unique_ptr<QTemporaryDir> m_home;
    // HOME as it was before init(), put back by cleanup().
    QByteArray m_homeAvant;
    // Time as the application's timers see it. It stands still until a test advances it, which
    // makes limits such as 49 ms against 50 ms exact. init() assigns a fresh clock to the same
    // member, so the address given to Horloge stays valid.
    gui::HorlogeManuelle m_horloge;
    // Owned by the test: created in init() and deleted in cleanup(), once it is no longer the
    // installed sheet.
    FeuilleEnregistreuse *m_feuille = nullptr;
    bool m_tablette = false;
};

// Qt Test runs this before each data row, not just once per function, so each row starts with an
// empty home folder, a new clock and empty share lists. It must come before demarrer(), because
// the bench is built on top of these.
void TstReglages::init()
{
    m_home = std::make_unique<QTemporaryDir>();
    m_homeAvant = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(m_home->path()));
    // An inherited XDG_CONFIG_HOME could lead QStandardPaths to a user-dirs.dirs file that names
    // another documents folder. Without it the configuration folder is .config under the temporary
    // HOME, and Documents is expected right below that HOME.
    qunsetenv("XDG_CONFIG_HOME");
    m_horloge = gui::HorlogeManuelle();
    gui::Horloge::definirParDefaut(&m_horloge);
    m_feuille = new FeuilleEnregistreuse;
    platform::FeuilleDePartage::installer(m_feuille);
}

// Runs after a failed test too, so what a test replaces is put back here. The order matters: the
// bench goes first, then the objects waiting for a deferred delete, while the clock and the share
// sheet still exist; only then are those two uninstalled and the sheet deleted.
void TstReglages::cleanup()
{
    m_banc.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    gui::Horloge::definirParDefaut(nullptr);
    platform::FeuilleDePartage::installer(nullptr);
    delete m_feuille;
    ExporterVCard::ecrireOctets = ecrireTout;
    qputenv("HOME", m_homeAvant);
}

void TstReglages::demarrer(bool tablette, const QString &fixtures, int dpi)
{
    m_tablette = tablette;
    // Destroys the old bench before the new one is built. The assignment below would build the new
    // one first, and two applications would exist side by side for a moment.
    m_banc.reset();
    m_banc = std::make_unique<BancContacts>(tablette, fixtures, dpi);
}

// Pushes the settings screen straight onto the navigator, without the menu, and waits until it is
// shown so that taps can reach it. Returns null when the active view is not a settings screen,
// which is why callers check the result.
Reglages *TstReglages::ouvrir()
{
    KorvaneRizirira &app = m_banc->app().app();
    app.navigator()->pushView(*app.myEditerConfigurationAppliView);
    QCoreApplication::processEvents();
    Reglages *r = reglages();
    // On failure QTRY_VERIFY runs a bare return, which a function returning a pointer cannot
    // contain, hence the lambda. After a timeout the test is marked as failed, but r is still
    // returned.
    if (r && r->item())
        [&] { QTRY_VERIFY(r->item()->isVisible()); }();
    return r;
}

// Null as soon as another screen is active. It finds the tablet screen as well, because that class
// derives from the phone one.
Reglages *TstReglages::reglages() const
{
    return qobject_cast<Reglages *>(m_banc->app().app().navigator()->activeView());
}

void TstReglages::taper(const QString &id)
{
    m_banc->doigt().taper(id);
}

// Opens the view menu and taps an item; the next tap waits for the menu's
// panel to be gone.
void TstReglages::choisirDansLeMenu(const QString &vmi)
{
    // The checks in this helper return from the helper alone: after a failure the test is marked
    // as failed, but the calling function carries on with its next line.
    m_banc->app().taper(QStringLiteral("btnActionBar_Menu"));
    QVERIFY(m_banc->app().app().viewMenuOuvert());
    m_banc->app().taper(QStringLiteral("bouton_") + vmi);
    QVERIFY(!m_banc->app().app().viewMenuOuvert());
    auto *panneau = m_banc->app().fenetre()->findChild<QQuickItem *>(QStringLiteral("viewMenu"));
    QVERIFY(panneau);
    QTRY_VERIFY(!panneau->isVisible());
}

// Expects exactly one alert on screen and compares all its parts. The alert stays open afterwards;
// the test has to close it with repondre() before it can expect none.
void TstReglages::verifierAlerte(const QString &message, const QString &titre, const QStringList &boutons, int theme)
{
    platform::Alerte *a = seuleAlerte();
    QVERIFY(a);
    QCOMPARE(a->message(), message);
    QCOMPARE(a->titre(), titre);
    QCOMPARE(a->boutons(), boutons);
    QCOMPARE(a->theme(), theme);
}

// The write runs in real time and the polling on the manual clock, so the write has to be over
// before the clock moves; otherwise a tick might or might not find the file. With another screen
// active there is nothing to wait on and only the clock moves. A write that is held on purpose
// would make the wait time out, so such tests call m_horloge.avancer() directly.
void TstReglages::avancer(double ms)
{
    if (Reglages *r = reglages())
        [&] { QTRY_COMPARE(r->myExportVCard->ecrituresEnCours(), 0); }();
    m_horloge.avancer(ms);
    QCoreApplication::processEvents();
}

// ---------------------------------------------------------------- screen

void TstReglages::route_data()
{
    // Gives the rows for the bool column "tablette". Other tests that need only this column call
    // route_data() for theirs.
    donneesTelephoneTablette();
}

// Reaches the screen through the menu, as a user would, where the other tests use ouvrir(). The
// start screen counts as 1, so the navigator's length is 2 once the settings are open.
void TstReglages::route()
{
    QFETCH(bool, tablette);
    demarrer(tablette);
    gui::ViewNavigator *nav = m_banc->app().app().navigator();
    m_banc->app().taper(QStringLiteral("btnActionBar_Menu"));
    QVERIFY(m_banc->app().app().viewMenuOuvert());
    m_banc->app().taper(QStringLiteral("bouton_vmiEditerConfigurationAppliView"));
    QCOMPARE(nav->length(), 2);
    Reglages *r = reglages();
    QVERIFY(r);
    QCOMPARE(bool(qobject_cast<views_tablettes::EditerConfigurationAppliView *>(r)), tablette);
    QTRY_VERIFY(r->item()->isVisible());
    QCOMPARE(ctl(QStringLiteral("titreActionBar"))->property("text").toString(),
             QStringLiteral("Configuration d'application"));
    QCOMPARE(r->scrollerBottom(), 76);
    QQuickItem *scroller = ctl(QStringLiteral("scrollerPrincipal"));
    QVERIFY(scroller && scroller->inherits("QQuickFlickable"));
    // The scrolling area ends 76 units above the bottom of its parent: a parent 800 high leaves it
    // 724. Both the declared margin and the resulting height are checked.
    QCOMPARE(scroller->height(), scroller->parentItem()->height() - 76);
    for (const char *id : {"rbChoixPremierJourSem0", "rbChoixPremierJourSem1", "btnRetablirConfigOrigine",
                           "btnExporterVCardTous", "btnAcheterKorvane", "taTitreReglages", "taTitreDonnees",
                           "taAProposDeLApplication"})
        QVERIFY2(ctl(QString::fromLatin1(id)), id);
    // Touch targets of at least 48 units.
    for (const char *id : {"rbChoixPremierJourSem0", "btnRetablirConfigOrigine", "btnExporterVCardTous",
                           "btnAcheterKorvane"})
        QVERIFY2(ctl(QString::fromLatin1(id))->height() >= 48 * m_banc->app().app().dp(), id);

    // Its own menu: one choice pushes exactly one screen, of the same set.
    m_banc->app().taper(QStringLiteral("btnActionBar_Menu"));
    m_banc->app().taper(QStringLiteral("bouton_vmiEditerConfigurationAppliView"));
    QCOMPARE(nav->length(), 3);
    QCOMPARE(&nav->activeView()->classe(), m_banc->app().app().myEditerConfigurationAppliView);
    m_banc->app().taper(QStringLiteral("btnActionBar_Menu"));
    m_banc->app().taper(QStringLiteral("bouton_vmiRendezVous"));
    QCOMPARE(nav->length(), 4);
    QCOMPARE(&nav->activeView()->classe(), m_banc->app().app().myRendezVousView);
    // Four screens are stacked by now: the start, two settings screens and the appointments. Each
    // press of Back must remove exactly one, giving lengths 3, 2 and 1.
    for (int n = 3; n >= 1; --n) {
        m_banc->app().toucheRetour();
        QCOMPARE(nav->length(), n);
    }
    QVERIFY(nav->erreurs().isEmpty());
}

// Four rows: phone and tablet, each with 0 for Sunday and 1 for Monday. radiosAuToucher() uses the
// same rows.
void TstReglages::radiosALaConstruction_data()
{
    QTest::addColumn<bool>("tablette");
    QTest::addColumn<int>("premierJour");
    for (bool t : {false, true}) {
        QTest::addRow("%s, dimanche", t ? "tablette" : "téléphone") << t << 0;
        QTest::addRow("%s, lundi", t ? "tablette" : "téléphone") << t << 1;
    }
}

void TstReglages::radiosALaConstruction()
{
    QFETCH(bool, tablette);
    QFETCH(int, premierJour);
    demarrer(tablette);
    // Set before the screen is opened, because the test is about the state the radios are built
    // with, with no tap involved.
    m_banc->app().app().configuration()->setRDVFirstDayOfWeek(premierJour);
    QVERIFY(ouvrir());
    QCOMPARE(ctl(QStringLiteral("rbChoixPremierJourSem0"))->property("checked").toBool(), premierJour == 0);
    QCOMPARE(ctl(QStringLiteral("rbChoixPremierJourSem1"))->property("checked").toBool(), premierJour == 1);
    QVERIFY(alertes().isEmpty());
}

void TstReglages::radiosAuToucher_data()
{
    radiosALaConstruction_data();
}

void TstReglages::radiosAuToucher()
{
    QFETCH(bool, tablette);
    QFETCH(int, premierJour);
    // The trigger adds one row to ecritures for each configuration row updated. SQLite fires it
    // even when the new value equals the old one, so a write that changes nothing is still
    // counted.
    demarrer(tablette, CONTACTS + QStringLiteral(
                                      "CREATE TABLE ecritures (n INTEGER);"
                                      "CREATE TRIGGER compter AFTER UPDATE ON CONFIGURATIONAPPLI "
                                      "BEGIN INSERT INTO ecritures VALUES (1); END;"));
    dao::ConfigurationAppli *c = m_banc->app().app().configuration();
    // Changes the value in use without writing to the table: the first tap below expects a count
    // of 1, not 2.
    c->setRDVFirstDayOfWeek(premierJour);
    QVERIFY(ouvrir());
    struct Tap
    {
        const char *radio;
        int valeur;
    };
    // The radio already chosen first: it writes all the same.
    const QList<Tap> taps = premierJour == 0
        ? QList<Tap>{{"rbChoixPremierJourSem0", 0}, {"rbChoixPremierJourSem1", 1}, {"rbChoixPremierJourSem0", 0}}
        : QList<Tap>{{"rbChoixPremierJourSem1", 1}, {"rbChoixPremierJourSem0", 0}, {"rbChoixPremierJourSem1", 1}};
    int ecritures = 0;
    for (const Tap &t : taps) {
        taper(QString::fromLatin1(t.radio));
        QCOMPARE(c->RDVFirstDayOfWeek(), t.valeur);
        QCOMPARE(m_banc->app().base().valeur(QStringLiteral("SELECT RDVFirstDayOfWeek FROM CONFIGURATIONAPPLI WHERE id=1")),
                 QString::number(t.valeur));
        // With premierJour 0, the first tap writes 0 over 0 and the count still goes to 1, then to
        // 2 and 3 with the next taps. The increment is done once, as QCOMPARE evaluates its
        // arguments a single time.
        QCOMPARE(compter(QStringLiteral("ecritures")), ++ecritures);
        QCOMPARE(ctl(QStringLiteral("rbChoixPremierJourSem0"))->property("checked").toBool(), t.valeur == 0);
        QCOMPARE(ctl(QStringLiteral("rbChoixPremierJourSem1"))->property("checked").toBool(), t.valeur == 1);
        QVERIFY(alertes().isEmpty());
    }
}

void TstReglages::sansLigneDeConfiguration()
{
    // A new base already holds one configuration row, so it has to be deleted to get this case.
    demarrer(false, QStringLiteral("DELETE FROM CONFIGURATIONAPPLI;"));
    QVERIFY(m_banc->app().app().acConfigurationAppli.isEmpty());
    QVERIFY(ouvrir());
    // With no stored value neither day is chosen; the screen must not show a default as if it had
    // been saved.
    QVERIFY(!ctl(QStringLiteral("rbChoixPremierJourSem0"))->property("checked").toBool());
    QVERIFY(!ctl(QStringLiteral("rbChoixPremierJourSem1"))->property("checked").toBool());
    QVERIFY(ctl(QStringLiteral("taAProposDeLApplication"))->property("text").toString().contains("Version 1.21"));
    // No row to change: the user is told it was not stored.
    taper(QStringLiteral("rbChoixPremierJourSem0"));
    verifierAlerte(QStringLiteral("Le premier jour de la semaine n'a pas été enregistré !"),
                   QStringLiteral("Erreur d'Android"), {QStringLiteral("OK")}, 5);
    repondre(0);
    // The failed tap must not have inserted a row either.
    QCOMPARE(compter(QStringLiteral("CONFIGURATIONAPPLI")), 0);
}

void TstReglages::premierJourQuiNeSEnregistrePas()
{
    // The row exists here, unlike in sansLigneDeConfiguration(), but the trigger aborts any update
    // of it, so the write itself fails.
    demarrer(false, CONTACTS + QStringLiteral("CREATE TRIGGER refus BEFORE UPDATE ON CONFIGURATIONAPPLI "
                                              "BEGIN SELECT RAISE(ABORT, 'refus'); END;"));
    dao::ConfigurationAppli *c = m_banc->app().app().configuration();
    // Checks the starting value: tapping the Sunday radio is then a real change from 1 to 0, and
    // the two values compared at the end can differ.
    QCOMPARE(c->RDVFirstDayOfWeek(), 1);
    QVERIFY(ouvrir());
    taper(QStringLiteral("rbChoixPremierJourSem0"));
    verifierAlerte(QStringLiteral("Le premier jour de la semaine n'a pas été enregistré !"),
                   QStringLiteral("Erreur d'Android"), {QStringLiteral("OK")}, 5);
    repondre(0);
    // The value in use changed first; the stored one stays.
    QCOMPARE(c->RDVFirstDayOfWeek(), 0);
    QCOMPARE(m_banc->app().base().valeur(QStringLiteral("SELECT RDVFirstDayOfWeek FROM CONFIGURATIONAPPLI")),
             QStringLiteral("1"));
    QVERIFY(alertes().isEmpty());
}

void TstReglages::semainesDeLaListe_data()
{
    route_data();
}

// Checks that the chosen first day moves the limits of the week shown in the appointment list.
// Both visits fall on a Sunday, the day that changes week when weeks start on Monday instead.
void TstReglages::semainesDeLaListe()
{
    QFETCH(bool, tablette);
    // A visit on Sunday 26 April 2015 and one on Sunday 3 May.
    demarrer(tablette, CONTACTS + QStringLiteral(
                                      "INSERT INTO RDVMEDICAUX (dateHeure, idPatient, statutFait) VALUES "
                                      "('2015-04-26 10:00:00.000', 1, 0), ('2015-05-03 10:00:00.000', 1, 0);"));
    dao::ConfigurationAppli *c = m_banc->app().app().configuration();
    c->setRDVRegrouperPar(QStringLiteral("semaine"));
    // 30 April 2015 is a Thursday. Counted from Sunday its week runs from 26 April to 2 May and
    // holds only the first visit; counted from Monday it runs from 27 April to 3 May and holds
    // only the second. Either way the list has one entry, and the dates tell which week it is.
    c->setRDVSemaineSelectionDebut(QDateTime(QDate(2015, 4, 30), QTime(9, 0)));
    c->setRDVSelectionDatePrecise(QDateTime());
    c->setRDVFirstDayOfWeek(1);

    struct Cas
    {
        const char *radio;
        QDate debut;
        QString jourVisite;
    };
    for (const Cas &cas : {Cas{"rbChoixPremierJourSem0", QDate(2015, 4, 26), QStringLiteral("2015-04-26")},
                           Cas{"rbChoixPremierJourSem1", QDate(2015, 4, 27), QStringLiteral("2015-05-03")}}) {
        // On the second pass this opens a new settings screen on top of the list left by the
        // first, so the new list is built with the new first day.
        Reglages *r = ouvrir();
        QVERIFY(r);
        taper(QString::fromLatin1(cas.radio));
        QCOMPARE(c->RDVFirstDayOfWeek(), cas.debut.dayOfWeek() == Qt::Sunday ? 0 : 1);
        choisirDansLeMenu(QStringLiteral("vmiRendezVous"));
        auto *liste = qobject_cast<views::RendezVousView *>(m_banc->app().app().navigator()->activeView());
        QVERIFY(liste);
        QCOMPARE(liste->myRdvMedicaux->CONFIG_OPTION_SEMAINE_SELECTION_DEBUT.date(), cas.debut);
        QCOMPARE(liste->myRdvMedicaux->CONFIG_OPTION_SEMAINE_SELECTION_FIN.date(), cas.debut.addDays(6));
        QCOMPARE(liste->acRdvMedicaux->count(), 1);
        QVERIFY(liste->libelleDatePrecise().contains(cas.debut.toString(QStringLiteral("dd/MM"))));
    }
}

void TstReglages::textes_data()
{
    QTest::addColumn<bool>("tablette");
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("editionPayante");
    // The closing tag is part of the expected text: "Version 1.21</b>" cannot match the phone's
    // "Version 1.21 Rizirira</b>", so the two sets cannot be confused.
    QTest::newRow("téléphone") << false << "<b>Version 1.21 Rizirira</b><br>" << true;
    QTest::newRow("tablette") << true << "<b>Version 1.21</b><br>" << false;
}

void TstReglages::textes()
{
    QFETCH(bool, tablette);
    QFETCH(QString, version);
    QFETCH(bool, editionPayante);
    demarrer(tablette);
    Reglages *r = ouvrir();
    QVERIFY(r);
    QQuickItem *credits = ctl(QStringLiteral("taAProposDeLApplication"));
    const QString html = credits->property("text").toString();
    QCOMPARE(html, r->texteCredits());
    QVERIFY(html.startsWith(QStringLiteral("<b>Crédits :</b><br><br>")));
    QVERIFY(html.contains(QStringLiteral("mailto:")));
    QVERIFY(html.contains(version));
    QCOMPARE(html.contains(QStringLiteral("KorvaneRizirira Pro")), editionPayante);
    // The paid edition adds four line breaks to the seven of the other set. Adding or removing a
    // line in the credits changes these numbers.
    QCOMPARE(html.count(QStringLiteral("<br>")), editionPayante ? 11 : 7);
    QCOMPARE(credits->property("textFormat").toInt(), int(Qt::RichText));
    // The height follows from the length of the HTML, tags included: 6 units for every 15
    // characters, so 600 characters give 240. A longer text changes it, and the next check then
    // tells whether the container still holds all of it.
    QCOMPARE(credits->height(), 6.0 * html.size() / 15.0);
    // Nothing of the credits is cut.
    QVERIFY(credits->parentItem()->height() >= credits->property("contentHeight").toReal());

    const QString reglages = ctl(QStringLiteral("taTitreReglages"))->property("text").toString();
    const QString donnees = ctl(QStringLiteral("taTitreDonnees"))->property("text").toString();
    if (tablette) {
        QCOMPARE(reglages, QStringLiteral("<b>Réglages</b>"));
        QCOMPARE(donnees, QStringLiteral("<b>Données</b>"));
    } else {
        QCOMPARE(reglages, QStringLiteral("<b>Vos réglages :</b><br><br>"));
        QCOMPARE(donnees, QStringLiteral("<b>Vos données :</b><br><br>"));
    }
}

void TstReglages::boutique_data()
{
    route_data();
}

void TstReglages::boutique()
{
    QFETCH(bool, tablette);
    demarrer(tablette);
    QVERIFY(ouvrir());
    taper(QStringLiteral("btnAcheterKorvane"));
    // Comparing the whole list also shows that a single tap opened the address once, not twice.
    QCOMPARE(m_banc->ouvreur().joints, QStringList{QStringLiteral(KORVANE_STORE_URL)});
    QVERIFY(alertes().isEmpty());
}

void TstReglages::lienDesCredits_data()
{
    route_data();
}

// The author's address opens through the opener; the rights run to this year.
void TstReglages::lienDesCredits()
{
    QFETCH(bool, tablette);
    demarrer(tablette);
    QVERIFY(ouvrir());
    QQuickItem *credits = ctl(QStringLiteral("taAProposDeLApplication"));
    const QString html = credits->property("text").toString();
    QVERIFY2(html.contains(QStringLiteral("© 2014-%1 Korvane.").arg(QDate::currentDate().year())), qPrintable(html));
    m_banc->app().enVue(credits);
    QPointF lien(-1, -1);
    // Looks for the link on a grid, 2 units down and 4 across, as its place depends on how the
    // text is laid out. The x of -1 means not found yet; both loops test it, so the search ends at
    // the first point on a mailto link.
    for (int y = 0; y < credits->height() && lien.x() < 0; y += 2)
        for (int x = 0; x < credits->width() && lien.x() < 0; x += 4) {
            QString l;
            QMetaObject::invokeMethod(credits, "linkAt", Q_RETURN_ARG(QString, l), Q_ARG(qreal, x), Q_ARG(qreal, y));
            if (l.startsWith(QLatin1String("mailto:")))
                lien = QPointF(x, y);
        }
    QVERIFY(lien.x() >= 0);
    // The point was found in the item's own coordinates, while the click needs those of the
    // window, hence mapToScene().
    QTest::mouseClick(m_banc->app().fenetre(), Qt::LeftButton, Qt::NoModifier,
                      credits->mapToScene(lien).toPoint());
    QTRY_COMPARE(m_banc->ouvreur().joints, QStringList{QStringLiteral("mailto:contact@korvane.example")});
    QVERIFY(alertes().isEmpty());
}

void TstReglages::partageSansApplication_data()
{
    QTest::addColumn<bool>("tablette");
    QTest::addColumn<bool>("demarre");
    for (bool t : {false, true}) {
        QTest::addRow("%s, rien pour le prendre", t ? "tablette" : "téléphone") << t << false;
        QTest::addRow("%s, xdg-email qui échoue", t ? "tablette" : "téléphone") << t << true;
    }
}

// Nothing takes the file: the user learns where it is.
void TstReglages::partageSansApplication()
{
    QFETCH(bool, tablette);
    QFETCH(bool, demarre);
    // A local sheet installed in place of m_feuille. The application uses it until the end of the
    // test, so it must outlive the bench.
    FeuilleSansApplication feuille;
    feuille.demarre = demarre;
    platform::FeuilleDePartage::installer(&feuille);
    demarrer(tablette);
    Reglages *r = ouvrir();
    QVERIFY(r);
    taper(QStringLiteral("btnExporterVCardTous"));
    repondre(0);
    // The first step lets the export start, the second brings the first poll, which finds the file
    // and tries to share it.
    avancer(50);
    avancer(500);
    QVERIFY(r->myExportVCard->flagFileVCFCreated);
    const QString chemin = r->myExportVCard->nativePathFichier;
    QVERIFY(QFileInfo(chemin).isFile());
    // When the program starts, sharing looks like a success and nothing is shown until the later
    // failure is reported. When it cannot start, the alert is already there after the poll. Both
    // ways lead to the same message.
    if (demarre) {
        QCOMPARE(feuille.lancements, 1);
        QVERIFY(alertes().isEmpty());
        feuille.echouerPlusTard();
    }
    verifierAlerte(QStringLiteral("Aucune application n'a pris le fichier des contacts. Il est enregistré dans le "
                                  "dossier ")
                       + QDir::toNativeSeparators(m_home->filePath(QStringLiteral("Documents"))) + QStringLiteral(" : ")
                       + QFileInfo(chemin).fileName() + QLatin1Char('.'),
                   QStringLiteral("Partage"), {QStringLiteral("OK")}, 5);
    repondre(0);
    QVERIFY(alertes().isEmpty());
    // The bench goes while the local sheet still exists, and m_feuille is installed again before
    // the function returns; otherwise the application would be left with a pointer to a destroyed
    // object.
    m_banc.reset();
    platform::FeuilleDePartage::installer(m_feuille);
}

// ---------------------------------------------------------------- reset

void TstReglages::reinitialisationRefusee_data()
{
    // Two ways of not accepting: the second button, index 1, and closing the alert, index -1.
    // exportAnnule() uses the same rows, its "Annuler" being the second button too.
    QTest::addColumn<bool>("tablette");
    QTest::addColumn<int>("bouton");
    for (bool t : {false, true}) {
        QTest::addRow("%s, Non", t ? "tablette" : "téléphone") << t << 1;
        QTest::addRow("%s, fermée", t ? "tablette" : "téléphone") << t << -1;
    }
}

void TstReglages::reinitialisationRefusee()
{
    QFETCH(bool, tablette);
    QFETCH(int, bouton);
    demarrer(tablette);
    Reglages *r = ouvrir();
    QVERIFY(r);
    taper(QStringLiteral("btnRetablirConfigOrigine"));
    verifierAlerte(QStringLiteral("Confirmez-vous la réinitialisation des données de l'application ?"),
                   QStringLiteral("Question"), {QStringLiteral("Oui"), QStringLiteral("Non")}, 3);
    repondre(bouton);
    QVERIFY(alertes().isEmpty());
    QCOMPARE(compter(QStringLiteral("PATIENTS")), 1);
    // A refusal leaves the index at -1, so it cannot be read later as an answer.
    QCOMPARE(r->resultatNativeDialogEventIndex->resultIndex(), -1);
    // No handler left: a later "Oui" written into the collection does nothing.
    r->resultatNativeDialogEventIndex->ecrireItem0(0);
    QCoreApplication::processEvents();
    QVERIFY(alertes().isEmpty());
    QCOMPARE(compter(QStringLiteral("PATIENTS")), 1);
    QCOMPARE(compter(QStringLiteral("CaissesAssMaladie")), 1);
}

void TstReglages::reinitialisationAcceptee_data()
{
    route_data();
}

void TstReglages::reinitialisationAcceptee()
{
    QFETCH(bool, tablette);
    // Both configuration values differ from the ones a reset writes (Monday and 'jour'), so the
    // checks below cannot pass on a row that was left as it was.
    demarrer(tablette, CONTACTS + QStringLiteral(
                                      "INSERT INTO RDVMEDICAUX (dateHeure, idPatient) VALUES ('2015-04-26 10:00:00.000', 1);"
                                      "UPDATE CONFIGURATIONAPPLI SET RDVFirstDayOfWeek=0, RDVRegrouperPar='mois';"));
    dao::ConfigurationAppli *c = m_banc->app().app().configuration();
    QCOMPARE(c->RDVFirstDayOfWeek(), 0);
    Reglages *r = ouvrir();
    QVERIFY(r);
    taper(QStringLiteral("btnRetablirConfigOrigine"));
    QVERIFY(seuleAlerte());
    repondre(0);
    verifierAlerte(QStringLiteral("Les données sont réinitialisées !"), QStringLiteral("Réinitialisation"),
                   {QStringLiteral("OK")}, 5);
    for (const char *t : {"PATIENTS", "ETABLISSEMENTS", "CaissesAssMaladie", "RDVMEDICAUX"})
        QCOMPARE(compter(QString::fromLatin1(t)), 0);
    QCOMPARE(compter(QStringLiteral("CONFIGURATIONAPPLI")), 1);
    // The columns are joined into one text: id 1, "jour", "asc", first day 1 and currency 1 give
    // "1jourasc11". In SQL a null column would make the whole result null, so this also shows that
    // all five are filled.
    QCOMPARE(m_banc->app().base().valeur(QStringLiteral(
                 "SELECT id || RDVRegrouperPar || RDVTriSens || RDVFirstDayOfWeek || monnaieId FROM CONFIGURATIONAPPLI")),
             QStringLiteral("1jourasc11"));
    // The reference lists stay.
    QVERIFY(compter(QStringLiteral("TYPESPATHOLOGIES")) > 0);
    // The configuration in use is the one the reset wrote, at once.
    dao::ConfigurationAppli *apres = m_banc->app().app().configuration();
    // The configuration is asked for again instead of going through c, so the checks do not depend
    // on the reset keeping the same object.
    QCOMPARE(apres->RDVFirstDayOfWeek(), 1);
    QCOMPARE(apres->RDVRegrouperPar(), QStringLiteral("jour"));
    QVERIFY(ctl(QStringLiteral("rbChoixPremierJourSem1"))->property("checked").toBool());
    QVERIFY(!ctl(QStringLiteral("rbChoixPremierJourSem0"))->property("checked").toBool());
    repondre(0);
    QVERIFY(alertes().isEmpty());
    // This 0 is the answer to the final "OK", left in the collection. The next question uses the
    // same collection, which is why the export below is tried right after it.
    QCOMPARE(r->resultatNativeDialogEventIndex->resultIndex(), 0);

    // A later question is answered by its own handler only.
    taper(QStringLiteral("btnExporterVCardTous"));
    verifierAlerte(notice(), QStringLiteral("Validation"), {QStringLiteral("OK"), QStringLiteral("Annuler")}, 5);
    // Answers 0 again, as "Oui" did. A reset handler still connected would run once more and show
    // its alert. The contacts are gone, so the export itself has nothing to write: no alert and no
    // polling timer.
    repondre(0);
    avancer(60);
    QVERIFY(alertes().isEmpty());
    QVERIFY(!r->interval1);

    // The appointment list follows it: day by day, weeks from Monday.
    choisirDansLeMenu(QStringLiteral("vmiRendezVous"));
    auto *liste = qobject_cast<views::RendezVousView *>(m_banc->app().app().navigator()->activeView());
    QVERIFY(liste);
    QCOMPARE(liste->myRdvMedicaux->CONFIG_OPTION_REGROUPER, QStringLiteral("jour"));
    QCOMPARE(m_banc->app().app().configuration()->RDVFirstDayOfWeek(), 1);
}

void TstReglages::reinitialisationQuiEchoue_data()
{
    route_data();
}

void TstReglages::reinitialisationQuiEchoue()
{
    QFETCH(bool, tablette);
    // Makes the deletion fail in the middle of the reset. The trigger fires per deleted row, so it
    // needs the patient from CONTACTS.
    demarrer(tablette, CONTACTS + QStringLiteral("CREATE TRIGGER refus BEFORE DELETE ON PATIENTS "
                                                 "BEGIN SELECT RAISE(ABORT, 'refus'); END;"));
    Reglages *r = ouvrir();
    QVERIFY(r);
    taper(QStringLiteral("btnRetablirConfigOrigine"));
    QVERIFY(seuleAlerte());
    repondre(0);
    verifierAlerte(QStringLiteral("Les données ne sont pas réinitialisées !"), QStringLiteral("Erreur d'Android"),
                   {QStringLiteral("OK")}, 5);
    // Each table still has its row, not just PATIENTS: a reset that fails at one table must leave
    // nothing deleted in the others.
    for (const char *t : {"PATIENTS", "ETABLISSEMENTS", "CaissesAssMaladie", "CONFIGURATIONAPPLI"})
        QCOMPARE(compter(QString::fromLatin1(t)), 1);
    repondre(0);
    QVERIFY(alertes().isEmpty());
}

// ---------------------------------------------------------------- export

void TstReglages::exportAnnule_data()
{
    reinitialisationRefusee_data();
}

void TstReglages::exportAnnule()
{
    QFETCH(bool, tablette);
    QFETCH(int, bouton);
    demarrer(tablette);
    Reglages *r = ouvrir();
    QVERIFY(r);
    taper(QStringLiteral("btnExporterVCardTous"));
    verifierAlerte(notice(), QStringLiteral("Validation"), {QStringLiteral("OK"), QStringLiteral("Annuler")}, 5);
    repondre(bouton);
    QCOMPARE(r->resultatNativeDialogEventIndex->resultIndex(), -1);
    // Longer than the 50 ms delay and the first 500 ms poll together, so an export started by
    // mistake would show in the checks below.
    avancer(1000);
    QVERIFY(!r->interval1);
    QVERIFY(r->myExportVCard->nomFichier.isEmpty());
    // The folder is made by the export, so its absence shows that none was begun.
    QVERIFY(!QFileInfo::exists(m_home->filePath(QStringLiteral("Documents"))));
    QVERIFY(m_feuille->chemins.isEmpty());
    QVERIFY(alertes().isEmpty());
}

void TstReglages::exportSansContact_data()
{
    QTest::addColumn<QString>("apres");
    QTest::addColumn<bool>("alerte");
    QTest::newRow("aucun contact") << QString() << false;
    QTest::newRow("table des caisses illisible") << QStringLiteral("DROP TABLE CaissesAssMaladie;") << true;
}

// Nothing to export, or a read that fails (told): no file, no poll.
void TstReglages::exportSansContact()
{
    QFETCH(QString, apres);
    QFETCH(bool, alerte);
    // The first row starts with no contacts at all. The second needs some, so that the dropped
    // table makes the reading fail.
    demarrer(false, alerte ? CONTACTS : QString());
    if (!apres.isEmpty())
        m_banc->app().base().executer(apres);
    Reglages *r = ouvrir();
    QVERIFY(r);
    taper(QStringLiteral("btnExporterVCardTous"));
    repondre(0);
    avancer(50);
    QVERIFY(!r->interval1);
    avancer(2000);
    if (alerte) {
        QCOMPARE(alertes().size(), 1);
        QVERIFY(alertes().first()->message().startsWith(QStringLiteral("Les contacts n'ont pas pu être lus")));
    } else {
        QVERIFY(alertes().isEmpty());
    }
    QVERIFY(m_feuille->chemins.isEmpty());
    QVERIFY(!QFileInfo::exists(m_home->filePath(QStringLiteral("Documents"))));
}

void TstReglages::exportPartage_data()
{
    route_data();
}

// Follows one export on the clock, stopping 1 ms before each limit and then on it: 49 then 50 for
// the start, 499 then 500 for the first poll.
void TstReglages::exportPartage()
{
    QFETCH(bool, tablette);
    demarrer(tablette);
    Reglages *r = ouvrir();
    QVERIFY(r);
    taper(QStringLiteral("btnExporterVCardTous"));
    repondre(0);
    // "OK" is index 0, yet the collection is back at -1 once the answer has been handled, so the
    // same answer cannot count twice.
    QCOMPARE(r->resultatNativeDialogEventIndex->resultIndex(), -1);
    // The export waits 50 ms.
    avancer(49);
    QVERIFY(r->myExportVCard->nomFichier.isEmpty());
    avancer(1);
    QVERIFY(!r->myExportVCard->nomFichier.isEmpty());
    QVERIFY(r->interval1 && r->interval1->actif());
    QCOMPARE(r->interval1->intervalle(), 500.0);
    // The write ends in real time before the clock moves, so the file is ready at 499 ms. It is
    // still not shared, because only the poll at 500 ms hands it over.
    avancer(499);
    QVERIFY(m_feuille->chemins.isEmpty());
    // The first tick finds the file written and hands it over.
    avancer(1);
    QCOMPARE(m_feuille->chemins, QStringList{r->myExportVCard->nativePathFichier});
    QCOMPARE(m_feuille->indices, QStringList{ExporterVCard::TEXTE_PARTAGE});
    QCOMPARE(m_feuille->types, QStringList{QStringLiteral("text/html")});
    // A finished poll may have been deleted or merely stopped; both count.
    QVERIFY(!r->interval1 || !r->interval1->actif());
    QVERIFY(QFileInfo(r->myExportVCard->nativePathFichier).isFile());
    QVERIFY(QFileInfo(r->myExportVCard->nativePathFichier).fileName().startsWith(QStringLiteral("Korvane-")));
    // Time for six more polls: the file must not be handed over again.
    avancer(3000);
    QCOMPARE(m_feuille->chemins.size(), 1);
    QVERIFY(alertes().isEmpty());
}

void TstReglages::exportQuiEchoue_data()
{
    QTest::addColumn<bool>("tablette");
    QTest::addColumn<bool>("dossierImpossible");
    for (bool t : {false, true}) {
        QTest::addRow("%s, dossier impossible", t ? "tablette" : "téléphone") << t << true;
        QTest::addRow("%s, écriture qui échoue", t ? "tablette" : "téléphone") << t << false;
    }
}

void TstReglages::exportQuiEchoue()
{
    QFETCH(bool, tablette);
    QFETCH(bool, dossierImpossible);
    demarrer(tablette);
    QString documents = m_home->filePath(QStringLiteral("Documents"));
    if (dossierImpossible) {
        // HOME becomes a plain file, and no Documents folder can be created below a file.
        // cleanup() puts the real HOME back.
        QFile bouchon(m_home->filePath(QStringLiteral("fichier")));
        QVERIFY(bouchon.open(QIODevice::WriteOnly));
        bouchon.close();
        qputenv("HOME", QFile::encodeName(bouchon.fileName()));
        documents = bouchon.fileName() + QStringLiteral("/Documents");
    } else {
        // Writes at most the first 10 bytes and then reports a failure, which leaves a partial
        // file that the export has to remove.
        ExporterVCard::ecrireOctets = [](QIODevice &f, const QByteArray &o) {
            f.write(o.left(10));
            return false;
        };
    }
    Reglages *r = ouvrir();
    QVERIFY(r);
    taper(QStringLiteral("btnExporterVCardTous"));
    repondre(0);
    avancer(50);
    avancer(500);
    verifierAlerte(QStringLiteral("Erreur : le fichier n'a pas été généré !"), QStringLiteral("Erreur de copie"),
                   {QStringLiteral("OK")}, 5);
    QVERIFY(!r->interval1 || !r->interval1->actif());
    // The failure is told once, not at each poll: after ten more intervals there is still one
    // alert, and once it is closed no other follows.
    avancer(5000);
    QCOMPARE(alertes().size(), 1);
    repondre(0);
    avancer(5000);
    QVERIFY(alertes().isEmpty());
    QVERIFY(m_feuille->chemins.isEmpty());
    // No partial or hidden temporary file may remain. A folder that does not exist gives an empty
    // list too, so the check serves both rows.
    QVERIFY(QDir(documents).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
}

// Checks that exports following or overlapping one another keep their own file and state. The
// first part runs two in a row; the second holds one write back while another export goes through,
// then lets the held one fail.
void TstReglages::deuxExports()
{
    demarrer(false);
    Reglages *r = ouvrir();
    QVERIFY(r);

    // Two exports that succeed: each hands over its own file.
    QStringList chemins;
    for (int i = 0; i < 2; ++i) {
        taper(QStringLiteral("btnExporterVCardTous"));
        repondre(0);
        avancer(50);
        avancer(500);
        chemins << r->myExportVCard->nativePathFichier;
    }
    QCOMPARE(m_feuille->chemins, chemins);
    // Both exports run within moments of each other, so their file names must still differ, or the
    // second would replace the first.
    QVERIFY(chemins[0] != chemins[1]);
    QVERIFY(QFileInfo(chemins[0]).isFile() && QFileInfo(chemins[1]).isFile());

    // A first write that hangs, then fails after a second export has gone through.
    auto feu = std::make_shared<QSemaphore>();
    // A failing check lets the held write go on, so that the test ends at once.
    auto liberer = qScopeGuard([feu] { feu->release(); });
    // The write runs on another thread, otherwise acquire() would block the test itself. The
    // lambda shares ownership of the semaphore, which therefore stays alive as long as a copy of
    // the lambda does, even if the test returns early.
    ExporterVCard::ecrireOctets = [feu](QIODevice &, const QByteArray &) {
        feu->acquire();
        return false;
    };
    taper(QStringLiteral("btnExporterVCardTous"));
    repondre(0);
    // The clock is moved directly here: avancer() would wait for the held write to end and time
    // out.
    m_horloge.avancer(50);
    // A QPointer becomes null when the timer is deleted, so it can still be tested after the next
    // export has replaced it.
    QPointer<gui::Minuterie> premierSuivi = r->interval1;
    QVERIFY(premierSuivi && premierSuivi->actif());
    // Two polls pass with the write still running: a slow write is not yet an error, so no alert
    // is shown.
    m_horloge.avancer(1000);
    QVERIFY(alertes().isEmpty());

    ExporterVCard::ecrireOctets = ecrireTout;
    taper(QStringLiteral("btnExporterVCardTous"));
    repondre(0);
    m_horloge.avancer(50);
    // Starting a new export ends the polling of the one before; only the latest is followed.
    QVERIFY(!premierSuivi || !premierSuivi->actif());
    const QString troisieme = r->myExportVCard->nativePathFichier;
    // Waits for this export's own flag. The count of writes in progress cannot reach 0 while the
    // first one is held.
    QTRY_VERIFY(r->myExportVCard->flagFileVCFCreated);
    m_horloge.avancer(500);
    QCOMPARE(m_feuille->chemins.size(), 3);
    QCOMPARE(m_feuille->chemins.last(), troisieme);

    // The guard is called off before the release by hand, so the semaphore is released once and
    // not again at the end of the function.
    liberer.dismiss();
    feu->release();
    // Waits for the held write to fail, then lets ten intervals pass. This late failure belongs to
    // an export that was replaced, so it must raise no alert, share nothing and leave no error
    // text on the current one.
    avancer(5000);
    QVERIFY(alertes().isEmpty());
    QCOMPARE(m_feuille->chemins.size(), 3);
    QVERIFY(r->myExportVCard->textIOError.isEmpty());
}

// An export that was begun must still share its file when its screen is left before the first
// poll.
void TstReglages::exportTermineApresLEcran()
{
    demarrer(false);
    QVERIFY(ouvrir());
    taper(QStringLiteral("btnExporterVCardTous"));
    repondre(0);
    avancer(50);
    QVERIFY(reglages()->interval1);
    // The user moves on before the first tick.
    choisirDansLeMenu(QStringLiteral("vmiContacts"));
    // Deletes at once what was waiting for a deferred delete, so that the rest of the test runs
    // without the screen if it was among those objects.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!reglages());
    // With the settings screen gone, avancer() would not wait for the write, so the test gives it
    // 100 ms of real time before moving the clock.
    QTest::qWait(100);
    m_horloge.avancer(500);
    QCOMPARE(m_feuille->chemins.size(), 1);
    QVERIFY(m_feuille->chemins.first().contains(QStringLiteral("/Documents/Korvane-")));
    // Ten more intervals, and still one share: the polling stopped after the hand-over.
    m_horloge.avancer(5000);
    QCOMPARE(m_feuille->chemins.size(), 1);
}

// ---------------------------------------------------------------- pictures

void TstReglages::captures_data()
{
    QTest::addColumn<bool>("tablette");
    QTest::addColumn<int>("dpi");
    for (bool t : {false, true})
        for (int dpi : {160, 320})
            QTest::addRow("%s-%d", t ? "tablette" : "telephone", dpi) << t << dpi;
}

// Pictures of the screen, top and bottom, when KORVANE_CAPTURE_DIR is set.
void TstReglages::captures()
{
    QFETCH(bool, tablette);
    QFETCH(int, dpi);
    const QString dossier = qEnvironmentVariable("KORVANE_CAPTURE_DIR");
    if (dossier.isEmpty())
        QSKIP("KORVANE_CAPTURE_DIR is not set");
    demarrer(tablette, CONTACTS, dpi);
    QVERIFY(ouvrir());
    // Real time, unlike the manual clock, so that the window can finish drawing before it is
    // grabbed.
    QTest::qWait(300);
    const QString nom = QStringLiteral("%1/reglages-%2-%3").arg(dossier, tablette ? "tablette" : "telephone").arg(dpi);
    QVERIFY(m_banc->app().fenetre()->grabWindow().save(nom + QStringLiteral("-haut.png")));
    QQuickItem *scroller = ctl(QStringLiteral("scrollerPrincipal"));
    // The lowest scroll position is the content height less the visible height: 900 of content in
    // 700 gives 200. With 600 of content the result would be -100, so it is held at 0.
    scroller->setProperty("contentY", qMax<qreal>(0, scroller->property("contentHeight").toReal() - scroller->height()));
    QTest::qWait(300);
    QVERIFY(m_banc->app().fenetre()->grabWindow().save(nom + QStringLiteral("-bas.png")));
}

// Supplies main() and runs the private slots above as tests. The moc include after it is needed
// because the class with Q_OBJECT is declared in a .cpp file; without it the meta-object code
// would be missing at link time.
QTEST_MAIN(TstReglages)
#include "tst_reglages.moc"
