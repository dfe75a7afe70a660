/*
 * Runs the appointment list screen inside a whole application, in a phone-sized and a tablet-sized
 * window, and checks what a user would see and what reaches the database. A data function fills a
 * table of cases, then its test starts the application, inserts visits, opens a list on a chosen
 * grouping and date, and works it with taps and drags on controls found by name. The order
 * matters: the application must exist before a helper touches it, and visits and settings must be
 * in place before the list that should show them is opened. The grouping, the reference dates and
 * the sort position live in the application rather than in the screen, so several tests replace
 * the screen and check that they carry over. The application is destroyed after each row, so a
 * case inherits nothing from the one before.
 */
#include "ApplicationDeTest.h"
#include "HeuresSautees.h"
#include "Roues.h"
#include "JournalSql.h"

#include "dao/ConfigurationAppli.h"
#include "dao/Valeurs.h"
#include "dao/RendezVous.h"
#include "gui/DateSpinner.h"
#include "gui/ListeObjets.h"
#include "gui/ViewNavigator.h"
#include "platform/AlerteNative.h"
#include "views/ContactsView.h"
#include "views/RendezVousAjouterModifierView.h"
#include "views/RendezVousSelectionDatePrecise.h"
#include "views/RendezVousView.h"
#include "views/irListRendezVous.h"
#include "views_tablettes/ContactsView.h"
#include "views_tablettes/RendezVousAjouterModifierView.h"
#include "views_tablettes/RendezVousSelectionDatePrecise.h"
#include "views_tablettes/RendezVousView.h"

#include <QtTest>
#include <memory>

using views::RendezVousView;

namespace {

// The window size alone decides which set of views is built; demarrer() checks this through the
// class name of the first screen.
QSize taille(bool tablette)
{
    return tablette ? QSize(1280, 800) : QSize(480, 800);
}

// One phone and one tablet row for every row of a table.
void lesDeuxEnsembles(const char *nom, const std::function<void(QTestData &)> &remplir)
{
    // The callback runs at once, inside this loop, so callers may pass lambdas that capture their
    // locals by reference.
    for (bool tablette : {false, true}) {
        QTestData &d = QTest::newRow(qPrintable(QString::fromLatin1(nom) + (tablette ? " tablette" : " tel")));
        // The flag goes in before the caller's values, so a table filled through this helper must
        // declare "tablette" as its first column. Qt Test checks values against columns in the
        // order they are streamed.
        d << tablette;
        remplir(d);
    }
}

// Local time, at 10:00 unless a case asks otherwise. The cases around clock changes pass 0:30 or
// 23:30, because a one-hour slip near midnight lands on another day while the same slip at 10:00
// would go unseen.
QDateTime dt(int a, int m, int j, int h = 10, int mn = 0)
{
    return QDateTime(QDate(a, m, j), QTime(h, mn));
}

} // namespace

// Qt Test runs the private slots as tests and pairs each with the slot of the same name ending in
// _data. The helpers therefore stand outside the slots section, otherwise they would be run as
// tests too.
class TstRdvListe : public QObject
{
    Q_OBJECT

    std::unique_ptr<ApplicationDeTest> m_t;

    // Dereferences without a check: valid only between the creation of m_t in a test and the reset
    // in cleanup().
    ApplicationDeTest &t() { return *m_t; }
    // Null when the active view is not an appointment list, which is why tests verify it after
    // navigating. The tablet list passes this cast as well, so one pointer type serves both sets.
    RendezVousView *ecran() { return qobject_cast<RendezVousView *>(t().app().navigator()->activeView()); }
    dao::ConfigurationAppli *config() { return t().app().configuration(); }

    // A failing QVERIFY or QCOMPARE returns from the function it stands in. Here it marks the test
    // as failed but the calling test carries on, and the same holds for the other helpers that
    // check something.
    void demarrer(bool tablette)
    {
        m_t = std::make_unique<ApplicationDeTest>(taille(tablette));
        QVERIFY(ecran());
        QCOMPARE(ecran()->metaObject()->className(),
                 tablette ? "views_tablettes::RendezVousView" : "views::RendezVousView");
    }
    // A new list screen, as the view menu opens it.
    void nouvelleListe()
    {
        t().app().navigator()->pushView(*t().app().myRendezVousView);
        // Objects released with deleteLater() wait for an event loop that a test does not return
        // to. Sending these events by hand removes them before the test goes on with the new
        // screen.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(ecran());
    }
    // Sets the run's state, then opens a list on the reference as the pending date.
    void ouvrirSur(const QString &regroupement, int premierJour, const QDateTime &reference)
    {
        // The three settings come before the push because the list works from them while it opens;
        // set afterwards, they would not affect the rows and labels the test reads.
        config()->setRDVRegrouperPar(regroupement);
        config()->setRDVFirstDayOfWeek(premierJour);
        // An opened list takes this date and leaves it null, as navigateur() checks, so it has to
        // be set again for each opening.
        config()->setRDVSelectionDatePrecise(reference);
        nouvelleListe();
    }
    QString texte(const QString &id) { return t().controle(id)->property("text").toString(); }
    QStringList libelles()
    {
        return {texte(QStringLiteral("btnSelectionDateMoins")), texte(QStringLiteral("btnSelectionDatePrecise")),
                texte(QStringLiteral("btnSelectionDatePlus"))};
    }
    // Returns the ids in the order the list's collection holds them, so a comparison covers the
    // sort as well as the selection. The static_cast has no check and relies on the collection
    // holding visits alone.
    QList<qint64> ids()
    {
        QList<qint64> r;
        for (const auto &o : ecran()->acRdvMedicaux->objets())
            r << static_cast<dao::RendezVous *>(o.get())->id().toLongLong();
        return r;
    }
    // The patient's id is text because it goes into the SQL as it stands. The new id is read back
    // as the largest one, which holds as long as ids grow with each insert.
    qint64 visite(const QString &dateHeure, const QString &idPatient = QStringLiteral("0"), int fait = 0)
    {
        t().base().executer(QStringLiteral("INSERT INTO RDVMEDICAUX (dateHeure, idPatient, statutFait) VALUES ('%1', %2, %3)")
                                .arg(dateHeure, idPatient)
                                .arg(fait));
        return t().base().valeur(QStringLiteral("SELECT max(id) FROM RDVMEDICAUX")).toLongLong();
    }
    // Counts the updates of visits from now on.
    void journaliser()
    {
        // SQLite fires the trigger once per updated row, so an UPDATE that matches nothing adds
        // nothing, and inserts are not counted. As the trigger belongs to the database itself, it
        // sees a write whichever connection makes it. Call this once per application, before
        // ecritures(), since the table can be created only once.
        t().base().executer(QStringLiteral(
            "CREATE TABLE journal (n INTEGER);"
            "CREATE TRIGGER journalRdv AFTER UPDATE ON RDVMEDICAUX BEGIN INSERT INTO journal VALUES (1); END;"));
    }
    int ecritures() { return t().base().valeur(QStringLiteral("SELECT count(*) FROM journal")).toInt(); }
    // Returns the row items from top to bottom, or an empty list when the control is not found. A
    // list view creates items for the rows it needs to display, so this suits the short lists of
    // these tests and not a count of a long one.
    QList<QQuickItem *> rangees()
    {
        auto *liste = qobject_cast<QQuickItem *>(t().controle(QStringLiteral("listRendezVous")));
        QList<QQuickItem *> r;
        if (!liste)
            return r;
        QQuickItem *contenu = liste->property("contentItem").value<QQuickItem *>();
        // The content item can hold other children than rows, hence the filter by name.
        for (QQuickItem *i : contenu->childItems())
            if (i->objectName() == QLatin1String("irListRendezVous"))
                r << i;
        // Children come in stacking order, which need not match their place on screen. Without the
        // sort, first() could be another row than the top one.
        std::sort(r.begin(), r.end(), [](QQuickItem *a, QQuickItem *b) { return a->y() < b->y(); });
        return r;
    }
    QQuickItem *dans(QQuickItem *ligne, const char *id) { return ligne->findChild<QQuickItem *>(QLatin1String(id)); }
    // The row item exposes its C++ controller as the property "ligne". The result is null if the
    // property is missing or holds another type.
    views::irListRendezVous *controleur(QQuickItem *ligne)
    {
        return qobject_cast<views::irListRendezVous *>(ligne->property("ligne").value<QObject *>());
    }
    // Gives the scene point where the handle's centre stands for a value from 0 to 3. The centre
    // cannot reach the ends of the track: it travels the available width less one handle width.
    // With a padding of 10, a width of 310 and a handle of 10, value 0 is at x = 15, value 1 at
    // 115 and value 3 at 315.
    QPointF pointDuCurseur(QQuickItem *slider, double valeur)
    {
        const double g = slider->property("leftPadding").toDouble();
        const double w = slider->property("availableWidth").toDouble();
        const double h = slider->property("handle").value<QQuickItem *>()->width();
        return slider->mapToScene(QPointF(g + h / 2 + (w - h) * valeur / 3.0, slider->height() / 2));
    }
    // Drags the sort slider from one position to another. The start must be the slider's current
    // position, so that the press lands on the handle. With relacher false the button stays down
    // and the caller has to release it, as tri() does.
    void glisser(double de, double a, bool relacher)
    {
        QQuickItem *s = t().controle(QStringLiteral("sldTrierRDV"));
        QTest::mousePress(t().fenetre(), Qt::LeftButton, Qt::NoModifier, pointDuCurseur(s, de).toPoint());
        // Ten small moves look like a real drag, where a single jump might not. From 0 to 2 the
        // pointer passes 0.2, 0.4 and so on, and the tenth move lands exactly on the target.
        for (int i = 1; i <= 10; ++i) {
            const double v = de + (a - de) * i / 10.0;
            QTest::mouseMove(t().fenetre(), pointDuCurseur(s, v).toPoint());
        }
        if (relacher)
            QTest::mouseRelease(t().fenetre(), Qt::LeftButton, Qt::NoModifier, pointDuCurseur(s, a).toPoint());
        QCoreApplication::processEvents();
    }

private slots:
    // Qt Test calls this after each data row, failed ones included, so the next row starts from a
    // new application.
    void cleanup() { m_t.reset(); }

    void lectureAuDemarrage_data();
    void lectureAuDemarrage();
    void navigateur_data();
    void navigateur();
    void pas_data();
    void pas();
    void regroupementsEtReferences_data();
    void regroupementsEtReferences();
    void datePreciseEtRetour_data();
    void datePreciseEtRetour();
    void tri_data();
    void tri();
    void lignes_data();
    void lignes();
    void basculeFait_data();
    void basculeFait();
    void ouvertures_data();
    void ouvertures();
    void erreurDeBase_data();
    void erreurDeBase();

    // The precise-date picker's wheels.
    void datePreciseRoues_data();
    void datePreciseRoues();
    void datePreciseHeureSautee_data();
    void datePreciseHeureSautee();

private:
    // Kept out of the slots so that Qt Test does not run it.
    gui::DateSpinner *spinnerDuChoix();
};

void TstRdvListe::lectureAuDemarrage_data()
{
    QTest::addColumn<bool>("tablette");
    QTest::addColumn<QString>("regroupement");
    QTest::addColumn<int>("premierJour");
    // The first day of the week has no bearing on a day or a month, so these two groupings get one
    // value while the week gets both: 1 for Monday, 0 for Sunday.
    for (const char *regroupement : {"jour", "mois"})
        lesDeuxEnsembles(regroupement, [&](QTestData &d) { d << QString::fromLatin1(regroupement) << 1; });
    lesDeuxEnsembles("semaine du lundi", [](QTestData &d) { d << QStringLiteral("semaine") << 1; });
    lesDeuxEnsembles("semaine du dimanche", [](QTestData &d) { d << QStringLiteral("semaine") << 0; });
}

// The first screen's rows are read while the window loads: read once, the
// period of the start's day, and a later list reads the file again.
void TstRdvListe::lectureAuDemarrage()
{
    QFETCH(bool, tablette);
    QFETCH(QString, regroupement);
    QFETCH(int, premierJour);
    // Built directly rather than through demarrer(bool): the application's own demarrer() is
    // called further down, once the grouping and the visits are in the database, so that its very
    // first read can be checked.
    m_t = std::make_unique<ApplicationDeTest>(taille(tablette), 240, QStringLiteral("TestOS"), false);
    t().base().executer(QStringLiteral("UPDATE CONFIGURATIONAPPLI SET RDVRegrouperPar = '%1', RDVFirstDayOfWeek = %2")
                            .arg(regroupement)
                            .arg(premierJour));
    // The period of today, by the calendar.
    const QDate auj = QDate::currentDate();
    // The expected period is worked out here with plain calendar dates, apart from the
    // application's own computation. For the day grouping, both bounds stay on today.
    QDate debut = auj, fin = auj;
    if (regroupement == QLatin1String("semaine")) {
        // Walks back at most six days to the start of the week. From Wednesday 19 March 2025 it
        // stops on Monday the 17th, or on Sunday the 16th when premierJour is 0.
        while (debut.dayOfWeek() != (premierJour == 0 ? Qt::Sunday : Qt::Monday))
            debut = debut.addDays(-1);
        fin = debut.addDays(6);
    } else if (regroupement == QLatin1String("mois")) {
        debut = QDate(auj.year(), auj.month(), 1);
        // One day before the next month's first, which gives the right length for any month: for
        // January 2025, 1 February less a day is the 31st.
        fin = debut.addMonths(1).addDays(-1);
    }
    // Visits on each side of every bound, stored out of order.
    QList<QDateTime> quand;
    // Seven days times four hours. The first and last minute of the days around each bound show
    // whether the period takes in whole days, and the days 40 away fall outside every grouping.
    for (const QDate &j : {auj, debut, fin, debut.addDays(-1), fin.addDays(1), auj.addDays(-40), auj.addDays(40)})
        for (const QTime &h : {QTime(18, 0), QTime(0, 0), QTime(23, 59), QTime(8, 30)})
            quand << QDateTime(j, h);
    // A map keyed by the moment gives its entries back in time order whatever the order of
    // insertion. The expected ids therefore come out sorted by time, while the database received
    // them shuffled.
    QMap<QDateTime, qint64> idDe;
    // The same moment can come up several times: with the day grouping, auj, debut and fin are one
    // day. Inserting it again would add a visit that the map no longer knows, and the list would
    // show more rows than expected.
    for (const QDateTime &q : quand)
        if (!idDe.contains(q))
            idDe[q] = visite(dao::valeurs::texteDateHeure(q));
    QList<qint64> attendus;
    for (auto i = idDe.cbegin(); i != idDe.cend(); ++i)
        if (i.key().date() >= debut && i.key().date() <= fin)
            attendus << i.value();

    // Created after the inserts, just before the launch, so that the reads counted are those the
    // application makes from here on.
    JournalSql journal;
    // Only the statements on visits that contain BETWEEN are counted, which is how the list's read
    // of a period is told from other statements on the same table.
    auto lectures = [&] { return journal.sur(QStringLiteral("RDVMEDICAUX")).filter(QStringLiteral("BETWEEN")).size(); };
    QVERIFY(t().app().demarrer());
    QVERIFY(ecran());
    QCOMPARE(ids(), attendus);
    QCOMPARE(lectures(), 1);

    // Nothing read ahead serves a later list: it sees what was written since.
    attendus.append(visite(dao::valeurs::texteDateHeure(QDateTime(fin, QTime(23, 59, 30)))));
    // The visit just added, at 23:59:30 on the last day, comes after the one at 23:59:00, so
    // appending its id keeps the expected list in time order.
    nouvelleListe();
    QCOMPARE(lectures(), 2);
    QCOMPARE(ids(), attendus);
}

void TstRdvListe::navigateur_data()
{
    QTest::addColumn<bool>("tablette");
    QTest::addColumn<QString>("regroupement");
    QTest::addColumn<int>("premierJour");
    QTest::addColumn<QDateTime>("reference");
    QTest::addColumn<QStringList>("attendus");
    QTest::addColumn<QDate>("debut");
    QTest::addColumn<QDate>("fin");
    // Arguments after the reference: the three labels from left to right, then the first and last
    // day of the period. The inner lambda copies them, and each case yields a phone row and a
    // tablet row.
    auto ligne = [](const char *nom, const char *g, int fd, QDateTime r, QStringList l, QDate d, QDate f) {
        lesDeuxEnsembles(nom, [=](QTestData &x) { x << QString::fromLatin1(g) << fd << r << l << d << f; });
    };
    ligne("jour 31/01/2025", "jour", 1, dt(2025, 1, 31), {"30/01/2025", "31/01/2025", "01/02/2025"},
          QDate(2025, 1, 31), QDate(2025, 1, 31));
    ligne("jour 01/03/2024", "jour", 1, dt(2024, 3, 1), {"29/02/2024", "01/03/2024", "02/03/2024"},
          QDate(2024, 3, 1), QDate(2024, 3, 1));
    // Where clocks went forward on 29 March 2015, that day lasted 23 hours. Going back 24 hours
    // from 30 March 0:30 gives 28 March 23:30, so a label computed that way would miss the 29th.
    ligne("jour lendemain d'heure d'ete", "jour", 1, dt(2015, 3, 30, 0, 30), {"29/03/2015", "30/03/2015", "31/03/2015"},
          QDate(2015, 3, 30), QDate(2015, 3, 30));
    // The opposite case, a day of 25 hours: 25 October 0:30 plus 24 hours is still 25 October, at
    // 23:30, and the right label would repeat the centre one.
    ligne("jour de retour a l'heure d'hiver", "jour", 1, dt(2015, 10, 25, 0, 30),
          {"24/10/2015", "25/10/2015", "26/10/2015"}, QDate(2015, 10, 25), QDate(2015, 10, 25));
    // The centre label has the week number and both bounds, the side labels the number alone. The
    // numbers are ISO ones: week 12 of 2025 starts on Monday 17 March.
    ligne("semaine lundi 19/03/2025", "semaine", 1, dt(2025, 3, 19), {"11", "12 : 17/03/2025 à 23/03/2025", "13"},
          QDate(2025, 3, 17), QDate(2025, 3, 23));
    // A week that starts on Sunday takes the number of the Monday inside it. Sunday 16 March 2025
    // itself belongs to ISO week 11, but the Monday after it opens week 12.
    ligne("semaine dimanche 19/03/2025", "semaine", 0, dt(2025, 3, 19), {"11", "12 : 16/03/2025 à 22/03/2025", "13"},
          QDate(2025, 3, 16), QDate(2025, 3, 22));
    // The reference is itself the first day. With Sunday weeks, 23 March opens week 13, whereas
    // with Monday weeks it would close week 12.
    ligne("semaine dimanche 23/03/2025", "semaine", 0, dt(2025, 3, 23), {"12", "13 : 23/03/2025 à 29/03/2025", "14"},
          QDate(2025, 3, 23), QDate(2025, 3, 29));
    // The week holding 1 January 2025 starts in December 2024 and is week 1. The one before it is
    // 52, not 0.
    ligne("semaine lundi 01/01/2025", "semaine", 1, dt(2025, 1, 1), {"52", "1 : 30/12/2024 à 05/01/2025", "2"},
          QDate(2024, 12, 30), QDate(2025, 1, 5));
    // Combines both risks: the week starts on the very day of the clock change, and the reference
    // is half an hour past midnight on the day after.
    ligne("semaine dimanche heure d'ete", "semaine", 0, dt(2015, 3, 30, 0, 30), {"13", "14 : 29/03/2015 à 04/04/2015", "15"},
          QDate(2015, 3, 29), QDate(2015, 4, 4));
    ligne("mois 31/01/2025", "mois", 1, dt(2025, 1, 31), {"Dec 2024", "Jan 2025", "Fév 2025"}, QDate(2025, 1, 1),
          QDate(2025, 1, 31));
    // February has no 31st, so the left label shows that the previous month is found without
    // spilling over into early March.
    ligne("mois 31/03/2025", "mois", 1, dt(2025, 3, 31), {"Fév 2025", "Mar 2025", "Avr 2025"}, QDate(2025, 3, 1),
          QDate(2025, 3, 31));
    // Here the clock change falls on 31 March, the last day of the period, so an hour lost on the
    // way could move the closing bound.
    ligne("mois mars 2013 heure d'ete", "mois", 1, dt(2013, 3, 1, 0, 30), {"Fév 2013", "Mar 2013", "Avr 2013"},
          QDate(2013, 3, 1), QDate(2013, 3, 31));
}

void TstRdvListe::navigateur()
{
    QFETCH(bool, tablette);
    QFETCH(QString, regroupement);
    QFETCH(int, premierJour);
    QFETCH(QDateTime, reference);
    QFETCH(QStringList, attendus);
    QFETCH(QDate, debut);
    QFETCH(QDate, fin);
    demarrer(tablette);
    // Visits on both bounds and just outside them.
    const QString d = debut.toString(QStringLiteral("yyyy-MM-dd"));
    const QString f = fin.toString(QStringLiteral("yyyy-MM-dd"));
    const QString avant = debut.addDays(-1).toString(QStringLiteral("yyyy-MM-dd"));
    const QString apres = fin.addDays(1).toString(QStringLiteral("yyyy-MM-dd"));
    // At each bound, two visits one millisecond apart: the outer one must stay out and the inner
    // one must be listed. For the week from 17 to 23 March, 16 March 23:59:59.999 is out and 17
    // March 00:00:00.000 is in. The ids of the outer two are not kept, as they must not appear.
    visite(avant + QStringLiteral(" 23:59:59.999"));
    const qint64 premier = visite(d + QStringLiteral(" 00:00:00.000"));
    const qint64 dernier = visite(f + QStringLiteral(" 23:59:59.999"));
    visite(apres + QStringLiteral(" 00:00:00.000"));

    ouvrirSur(regroupement, premierJour, reference);
    QCOMPARE(libelles(), attendus);
    // The centre button opens the date picker, which applies to the day grouping alone; for a week
    // or a month it is a plain label.
    QCOMPARE(t().controle(QStringLiteral("btnSelectionDatePrecise"))->isEnabled(), regroupement == QLatin1String("jour"));
    QCOMPARE(t().controle(QStringLiteral("btnSelectionDatePrecise"))->property("font").value<QFont>().bold(), true);
    QCOMPARE(ids(), (QList<qint64>{premier, dernier}));
    // The list has used the pending date, so the next one opened will not jump back to it.
    QVERIFY(config()->RDVSelectionDatePrecise().isNull());

    // Sizes: 25 % | 40 % | 25 % of the row, 40 pixels high, 48 units at least.
    const double w = t().controle(QStringLiteral("rangeeNavigateur"))->width();
    QCOMPARE(t().controle(QStringLiteral("btnSelectionDateMoins"))->width(), qMax(40.0, w * 0.25));
    QCOMPARE(t().controle(QStringLiteral("btnSelectionDatePrecise"))->width(), qMax(40.0, w * 0.40));
    QCOMPARE(t().controle(QStringLiteral("btnSelectionDatePlus"))->width(), qMax(40.0, w * 0.25));
    // The 40 pixels take over when the density factor is below about 0.83, where 48 units would
    // come to less.
    QCOMPARE(t().controle(QStringLiteral("btnSelectionDatePlus"))->height(), qMax(40.0, 48 * t().app().dp()));
}

void TstRdvListe::pas_data()
{
    QTest::addColumn<bool>("tablette");
    QTest::addColumn<QString>("regroupement");
    QTest::addColumn<int>("premierJour");
    QTest::addColumn<QDateTime>("reference");
    QTest::addColumn<QString>("bouton");
    QTest::addColumn<int>("taps");
    QTest::addColumn<QStringList>("attendus");
    // Takes the button to tap and the number of taps, then the labels expected after the last of
    // them.
    auto ligne = [](const char *nom, const char *g, int fd, QDateTime r, const char *b, int n, QStringList l) {
        lesDeuxEnsembles(nom, [=](QTestData &x) { x << QString::fromLatin1(g) << fd << r << QString::fromLatin1(b) << n << l; });
    };
    ligne("jour precedent", "jour", 1, dt(2025, 1, 31), "btnSelectionDateMoins", 1,
          {"29/01/2025", "30/01/2025", "31/01/2025"});
    // From 28 March 23:30, adding 24 hours gives 30 March 0:30 and skips the 29th. Two taps must
    // stop on the 30th, so each tap has to move by one calendar day.
    ligne("jour a travers le passage a l'heure d'ete", "jour", 1, dt(2015, 3, 28, 23, 30), "btnSelectionDatePlus", 2,
          {"29/03/2015", "30/03/2015", "31/03/2015"});
    // The same jump backwards: 24 hours before 30 March 0:30 is 28 March 23:30, one day too far.
    ligne("jour en arriere a travers l'heure d'ete", "jour", 1, dt(2015, 3, 30, 0, 30), "btnSelectionDateMoins", 2,
          {"27/03/2015", "28/03/2015", "29/03/2015"});
    // The first tap reaches 25 October 0:30. Another 24 hours would stay on that 25-hour day, at
    // 23:30, and the second tap would seem to do nothing.
    ligne("jour a travers le retour a l'heure d'hiver", "jour", 1, dt(2015, 10, 24, 0, 30), "btnSelectionDatePlus", 2,
          {"25/10/2015", "26/10/2015", "27/10/2015"});
    ligne("semaine suivante", "semaine", 1, dt(2025, 3, 19), "btnSelectionDatePlus", 1,
          {"12", "13 : 24/03/2025 à 30/03/2025", "14"});
    ligne("deux semaines avant", "semaine", 1, dt(2025, 3, 19), "btnSelectionDateMoins", 2,
          {"9", "10 : 03/03/2025 à 09/03/2025", "11"});
    // 31 December 2024 already lies in week 1, so the next week is number 2, not 1.
    ligne("semaine sur le nouvel an", "semaine", 1, dt(2024, 12, 31), "btnSelectionDatePlus", 1,
          {"1", "2 : 06/01/2025 à 12/01/2025", "3"});
    // Two steps from Sunday 22 March 2015 lead to Sunday 5 April, with the clock change on the
    // Sunday between. The number is 15, that of Monday 6 April.
    ligne("semaines du dimanche a travers l'heure d'ete", "semaine", 0, dt(2015, 3, 22, 0, 30), "btnSelectionDatePlus", 2,
          {"14", "15 : 05/04/2015 à 11/04/2015", "16"});
    // A 31st moved to February must be brought back inside it. Counted through as 31 February it
    // would become 3 March, and the tap would skip a month.
    ligne("mois suivant du 31", "mois", 1, dt(2025, 1, 31), "btnSelectionDatePlus", 1, {"Jan 2025", "Fév 2025", "Mar 2025"});
    ligne("mois precedent du 31", "mois", 1, dt(2025, 3, 31), "btnSelectionDateMoins", 1,
          {"Jan 2025", "Fév 2025", "Mar 2025"});
    // Twelve taps pass through every month length and the change of year. Each one must move by a
    // single month even if the day had to be shortened on the way.
    ligne("douze mois", "mois", 1, dt(2025, 1, 31), "btnSelectionDatePlus", 12, {"Dec 2025", "Jan 2026", "Fév 2026"});
}

void TstRdvListe::pas()
{
    QFETCH(bool, tablette);
    QFETCH(QString, regroupement);
    QFETCH(int, premierJour);
    QFETCH(QDateTime, reference);
    QFETCH(QString, bouton);
    QFETCH(int, taps);
    QFETCH(QStringList, attendus);
    demarrer(tablette);
    ouvrirSur(regroupement, premierJour, reference);
    for (int i = 0; i < taps; ++i)
        t().taper(bouton);
    QCOMPARE(libelles(), attendus);
    // Still two screens, the starting one and the list from ouvrirSur(): moving through time
    // updates the list in place and adds nothing for Back to undo.
    QCOMPARE(t().app().navigator()->length(), 2);
}

void TstRdvListe::regroupementsEtReferences_data()
{
    QTest::addColumn<bool>("tablette");
    // No further columns. The empty name leaves rows called " tel" and " tablette".
    lesDeuxEnsembles("", [](QTestData &) {});
}

void TstRdvListe::regroupementsEtReferences()
{
    QFETCH(bool, tablette);
    demarrer(tablette);
    const QString sel = RendezVousView::STYLE_SELECTIONNE, desel = RendezVousView::STYLE_DESELECTIONNE;
    // Reads the styles in the order day, week, month, so one comparison also shows that no two
    // buttons are selected together.
    auto styles = [&] {
        return QStringList{t().controle(QStringLiteral("btnRegrouperParJour"))->property("styleName").toString(),
                           t().controle(QStringLiteral("btnRegrouperParSemaine"))->property("styleName").toString(),
                           t().controle(QStringLiteral("btnRegrouperParMois"))->property("styleName").toString()};
    };
    // The pending date gives all three groupings their starting reference; the week and month read
    // further down derive from this 31 January.
    ouvrirSur(QStringLiteral("jour"), 1, dt(2025, 1, 31));
    QCOMPARE(styles(), (QStringList{sel, desel, desel}));

    // Day moves carry the week reference along, not the month's.
    t().taper(QStringLiteral("btnSelectionDateMoins"));
    t().taper(QStringLiteral("btnRegrouperParSemaine"));
    QCOMPARE(styles(), (QStringList{desel, sel, desel}));
    QCOMPARE(libelles(), (QStringList{"4", "5 : 27/01/2025 à 02/02/2025", "6"}));
    // The centre is disabled: a tap changes nothing.
    t().taper(QStringLiteral("btnSelectionDatePrecise"));
    QCOMPARE(t().app().navigator()->length(), 2);
    QCOMPARE(libelles(), (QStringList{"4", "5 : 27/01/2025 à 02/02/2025", "6"}));
    t().taper(QStringLiteral("btnSelectionDatePlus"));
    t().taper(QStringLiteral("btnRegrouperParMois"));
    QCOMPARE(styles(), (QStringList{desel, desel, sel}));
    // The week had just moved on to the one starting 3 February, yet the month is still January:
    // stepping the week leaves the month's reference alone.
    QCOMPARE(libelles(), (QStringList{"Dec 2024", "Jan 2025", "Fév 2025"}));
    t().taper(QStringLiteral("btnSelectionDatePlus"));
    t().taper(QStringLiteral("btnSelectionDatePlus"));
    QCOMPARE(libelles(), (QStringList{"Fév 2025", "Mar 2025", "Avr 2025"}));

    // Back in day grouping: the day of before, one step per tap.
    t().taper(QStringLiteral("btnRegrouperParJour"));
    // 30 January is where the single day step left it. The week step and the two month steps in
    // between have not touched the day.
    QCOMPARE(libelles(), (QStringList{"29/01/2025", "30/01/2025", "31/01/2025"}));
    t().taper(QStringLiteral("btnSelectionDatePlus"));
    QCOMPARE(libelles(), (QStringList{"30/01/2025", "31/01/2025", "01/02/2025"}));
    // Month and week keep theirs.
    t().taper(QStringLiteral("btnRegrouperParMois"));
    QCOMPARE(libelles(), (QStringList{"Fév 2025", "Mar 2025", "Avr 2025"}));
    t().taper(QStringLiteral("btnRegrouperParJour"));

    // The centre opens one picker, sets the week to the day shown, leaves the month.
    const QDateTime mois = config()->RDVMoisSelection();
    t().taper(QStringLiteral("btnSelectionDatePrecise"));
    QCOMPARE(t().app().navigator()->length(), 3);
    QCOMPARE(t().app().navigator()->activeView()->metaObject()->className(),
             tablette ? "views_tablettes::RendezVousSelectionDatePrecise" : "views::RendezVousSelectionDatePrecise");
    QCOMPARE(config()->RDVSemaineSelectionDebut().date(), QDate(2025, 1, 31));
    QCOMPARE(config()->RDVMoisSelection(), mois);

    // A grouping the rows never name: nothing selected, nothing labelled, no query.
    config()->setRDVRegrouperPar(QStringLiteral("annee"));
    config()->setRDVSelectionDatePrecise(dt(2025, 6, 15));
    // Created before the new list, so it would also catch a query made while that list opens.
    JournalSql journal;
    nouvelleListe();
    QCOMPARE(journal.sur(QStringLiteral("RDVMEDICAUX")), QStringList());
    QCOMPARE(styles(), (QStringList{desel, desel, desel}));
    QCOMPARE(libelles(), (QStringList{"", "", ""}));
    // No known grouping has claimed the date, so it stays pending. The tap on the day button below
    // then starts from it, and the labels centre on 15 June.
    QCOMPARE(config()->RDVSelectionDatePrecise(), dt(2025, 6, 15));
    t().taper(QStringLiteral("btnSelectionDatePlus"));
    QCOMPARE(journal.sur(QStringLiteral("RDVMEDICAUX")), QStringList());
    t().taper(QStringLiteral("btnRegrouperParJour"));
    // The journal does hear the list's one query.
    QCOMPARE(journal.sur(QStringLiteral("RDVMEDICAUX")).size(), 1);
    QCOMPARE(libelles(), (QStringList{"14/06/2025", "15/06/2025", "16/06/2025"}));
}

void TstRdvListe::datePreciseEtRetour_data()
{
    QTest::addColumn<bool>("tablette");
    lesDeuxEnsembles("", [](QTestData &) {});
}

void TstRdvListe::datePreciseEtRetour()
{
    QFETCH(bool, tablette);
    demarrer(tablette);
    gui::ViewNavigator *nav = t().app().navigator();
    // The launch moment is taken once.
    QVERIFY(config()->RDVSelectionDatePrecise().isNull());
    ouvrirSur(QStringLiteral("jour"), 1, dt(2025, 6, 10));

    // The picker shows the day shown, and validating it unchanged stores it.
    t().taper(QStringLiteral("btnSelectionDatePrecise"));
    auto *picker = qobject_cast<views::RendezVousSelectionDatePrecise *>(nav->activeView());
    QVERIFY(picker);
    QCOMPARE(picker->title(), QStringLiteral("Choisir une date précise"));
    QCOMPARE(picker->actionBarMenu(), tablette);
    QCOMPARE(picker->viewMenuItems().size(), tablette ? 3 : 0);
    // Looks for the control itself and not just the view's setting: the menu button must exist on
    // a tablet and be absent on a phone.
    QCOMPARE(t().controle(QStringLiteral("btnActionBar_Menu")) != nullptr, tablette);
    auto *ds = picker->objet<gui::DateSpinner>(QStringLiteral("dsDateSelection"));
    QVERIFY(ds);
    QCOMPARE(ds->locale(), QStringLiteral("fr_FR"));
    QCOMPARE(ds->selectedDate().date(), QDate(2025, 6, 10));
    // The date is set by code here because this test is about navigation; datePreciseRoues() turns
    // the wheels themselves.
    ds->setSelectedDate(dt(2025, 6, 15));
    t().taper(QStringLiteral("btnDateSelection"));
    // Validating pushes a new list above the picker instead of returning to the old one: start,
    // list, picker, list. The Back presses at the end go down through this stack.
    QCOMPARE(nav->length(), 4);
    QCOMPARE(libelles(), (QStringList{"14/06/2025", "15/06/2025", "16/06/2025"}));
    QVERIFY(config()->RDVSelectionDatePrecise().isNull());
    t().taper(QStringLiteral("btnRegrouperParSemaine"));
    // The picked date serves the other groupings too. 15 June 2025 is a Sunday, so with weeks
    // starting on Monday it closes week 24 instead of opening the next.
    QCOMPARE(libelles(), (QStringList{"23", "24 : 09/06/2025 à 15/06/2025", "25"}));
    t().taper(QStringLiteral("btnRegrouperParMois"));
    QCOMPARE(libelles(), (QStringList{"Mai 2025", "Juin 2025", "Juil 2025"}));

    // Grouping, period and sort survive a trip through the contacts hub.
    t().taper(QStringLiteral("btnSelectionDatePlus"));
    glisser(0, 2, true);
    // The sort position is kept by the application and not by the slider, which is what lets it
    // outlive this screen.
    QCOMPARE(t().app().vRDVTriValeur, 2.0);
    t().taper(QStringLiteral("btnActionBar_Menu"));
    t().taper(QStringLiteral("bouton_vmiContacts"));
    QCOMPARE(&nav->activeView()->classe(), t().app().myContactsView);
    t().taper(QStringLiteral("btnActionBar_Menu"));
    t().taper(QStringLiteral("bouton_vmiRendezVous"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(ecran());
    QCOMPARE(libelles(), (QStringList{"Juin 2025", "Juil 2025", "Aoû 2025"}));
    QCOMPARE(t().controle(QStringLiteral("sldTrierRDV"))->property("value").toDouble(), 2.0);
    QCOMPARE(t().controle(QStringLiteral("btnRegrouperParMois"))->property("styleName").toString(),
             RendezVousView::STYLE_SELECTIONNE);

    // Back: the list below is built anew on the shared references.
    t().toucheRetour();
    // Two presses: the first leaves the list opened from the menu for the contacts, the second
    // returns to the list beneath them.
    t().toucheRetour();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(ecran());
    QCOMPARE(libelles(), (QStringList{"Juin 2025", "Juil 2025", "Aoû 2025"}));
    // Back again: the picker, with nothing pending, then the first list.
    t().toucheRetour();
    QVERIFY(qobject_cast<views::RendezVousSelectionDatePrecise *>(nav->activeView()));
    QVERIFY(config()->RDVSelectionDatePrecise().isNull());
    t().toucheRetour();
    QVERIFY(ecran());
}

void TstRdvListe::tri_data()
{
    QTest::addColumn<bool>("tablette");
    lesDeuxEnsembles("", [](QTestData &) {});
}

void TstRdvListe::tri()
{
    QFETCH(bool, tablette);
    demarrer(tablette);
    // Built so that each sort gives a different order: two patients share the surname Dubois, and
    // Marc Caron has no postcode.
    t().base().executer(QStringLiteral(
        "INSERT INTO PATIENTS (id, prenom, nom, adresse, cp, ville) VALUES"
        " (1, 'Zoe', 'Blanc', '1 rue A', '75001', 'Paris'), (2, 'Alain', 'Dubois', '9 rue Z', '75009', 'Paris'),"
        " (3, 'Marc', 'Caron', '3 rue C', NULL, 'Paris'), (4, 'Yves', 'Dubois', '5 rue M', '75005', 'Paris')"));
    // The visits are not stored in time order, as the last one inserted is the earliest of the
    // day. The third points to patient 99, who does not exist, so its name and address are blank.
    const qint64 a = visite(QStringLiteral("2025-05-12 08:00:00.000"), QStringLiteral("1"), 1);
    const qint64 b = visite(QStringLiteral("2025-05-12 09:00:00.000"), QStringLiteral("2"), 0);
    const qint64 c = visite(QStringLiteral("2025-05-12 10:00:00.000"), QStringLiteral("99"), 0);
    const qint64 d = visite(QStringLiteral("2025-05-12 11:00:00.000"), QStringLiteral("3"), 1);
    const qint64 e = visite(QStringLiteral("2025-05-12 07:00:00.000"), QStringLiteral("4"), 1);
    journaliser();
    ouvrirSur(QStringLiteral("jour"), 1, dt(2025, 5, 12));
    // First list of the run: the slider's starting position, stored.
    QCOMPARE(t().app().vRDVTriValeur, 0.0);
    QCOMPARE(ids(), (QList<qint64>{e, a, b, c, d}));

    // By name, the blank one leads and the first name separates the two Dubois, Alain before Yves.
    // By status, visits not done come first, then names decide. By address, a null postcode makes
    // the whole address count as blank, so d at "3 rue C" comes before a at "1 rue A".
    const QList<QList<qint64>> ordres{{e, a, b, c, d}, {c, a, d, b, e}, {c, b, a, d, e}, {c, d, a, e, b}};
    const QStringList bulles{"Date & heure", "Nom & prénom", "Statut", "Adresse"};
    QQuickItem *bulle = nullptr;
    // Every position, the first one last, then back to the last.
    int depuis = 0;
    for (int p : {1, 2, 3, 0, 3}) {
        // Dragging shows the data tip and changes nothing.
        glisser(depuis, p, false);
        bulle = t().controle(QStringLiteral("sldTrierRDV"))->findChild<QQuickItem *>(QStringLiteral("dataTip"));
        QVERIFY(bulle);
        QCOMPARE(bulle->findChild<QObject *>(QStringLiteral("labelDisplay"))->property("text").toString(), bulles.at(p));
        QCOMPARE(bulle->property("visible").toBool(), true);
        // Not hidden under the action bar.
        QVERIFY(bulle->mapToScene(QPointF(0, 0)).y() >= t().app().actionBarHeight());
        QCOMPARE(t().app().vRDVTriValeur, double(depuis));
        QCOMPARE(ids(), ordres.at(depuis));
        QTest::mouseRelease(t().fenetre(), Qt::LeftButton, Qt::NoModifier,
                            pointDuCurseur(t().controle(QStringLiteral("sldTrierRDV")), p).toPoint());
        QCOMPARE(t().app().vRDVTriValeur, double(p));
        QCOMPARE(ids(), ordres.at(p));
        depuis = p;
    }
    // The stored position sorts every new list, in every grouping.
    nouvelleListe();
    QCOMPARE(ids(), ordres.at(3));
    QCOMPARE(t().controle(QStringLiteral("sldTrierRDV"))->property("value").toDouble(), 3.0);
    glisser(3, 2, true);
    t().taper(QStringLiteral("btnRegrouperParSemaine"));
    // Regrouping reads the visits again, and names still settle equal statuses: c, b, a, d, e
    // cannot come from the previous order or from the time. All five visits are on one day, so the
    // week and the month show the same ones.
    QCOMPARE(ids(), ordres.at(2));
    t().taper(QStringLiteral("btnRegrouperParMois"));
    QCOMPARE(ids(), ordres.at(2));
    // Showing, sorting and regrouping wrote nothing.
    QCOMPARE(ecritures(), 0);
}

void TstRdvListe::lignes_data()
{
    QTest::addColumn<bool>("tablette");
    QTest::addColumn<QString>("patient");
    QTest::addColumn<QString>("dateHeure");
    QTest::addColumn<QString>("attendu");
    const QString debut = QStringLiteral("<b><font color='#0000ce'>");
    // The patient text is the tail of an SQL VALUES list and goes in as it stands; empty means
    // that no patient is created. It is read as UTF-8 because one name has an accent.
    auto ligne = [&](const char *nom, const char *patient, const char *dh, const QString &attendu) {
        lesDeuxEnsembles(nom, [=](QTestData &x) {
            x << QString::fromUtf8(patient) << QString::fromLatin1(dh) << debut + attendu;
        });
    };
    ligne("09:05", "'Jean', 'Dupont', '1 rue A', '75001', 'Paris'", "2015-02-07 09:05:00.000",
          "07/02/15 à 09:05</font></b>  - <font color='#ce0000'>Jean Dupont</font>\n"
          "<font color='#008822'>1 rue A 75001 Paris</font></p>");
    ligne("minuit", "'Jean', 'Dupont', '1 rue A', '75001', 'Paris'", "2015-02-07 00:00:00.000",
          "07/02/15 à 00:00</font></b>  - <font color='#ce0000'>Jean Dupont</font>\n"
          "<font color='#008822'>1 rue A 75001 Paris</font></p>");
    // A null street removes the whole address line, although the postcode and the town are known.
    ligne("sans adresse", "'Jean', 'Dupont', NULL, '75001', 'Paris'", "2015-02-07 09:05:00.000",
          "07/02/15 à 09:05</font></b>  - <font color='#ce0000'>Jean Dupont</font>\n</p>");
    // Empty strings are not null: the three parts are still joined by two spaces, and the address
    // line is kept.
    ligne("adresse de deux blancs", "'Jean', 'Dupont', '', '', ''", "2015-02-07 09:05:00.000",
          "07/02/15 à 09:05</font></b>  - <font color='#ce0000'>Jean Dupont</font>\n"
          "<font color='#008822'>  </font></p>");
    // Without a patient, both names are empty and just the space that joins them remains.
    ligne("patient supprime", "", "2015-02-07 09:05:00.000",
          "07/02/15 à 09:05</font></b>  - <font color='#ce0000'> </font>\n</p>");
    // Names and addresses are typed text inside markup, so the characters <, >, & and the double
    // quote must come out as entities. Otherwise the row would interpret them as tags.
    ligne("balises et esperluette", "'Zoé<img src=\"http://x/y.png\">', 'Durand & Fils', '2 <b>rue</b>', '75002', 'Paris'",
          "2015-02-07 09:05:00.000",
          "07/02/15 à 09:05</font></b>  - <font color='#ce0000'>Zoé&lt;img src=&quot;http://x/y.png&quot;&gt; "
          "Durand &amp; Fils</font>\n<font color='#008822'>2 &lt;b&gt;rue&lt;/b&gt; 75002 Paris</font></p>");
}

void TstRdvListe::lignes()
{
    QFETCH(bool, tablette);
    QFETCH(QString, patient);
    QFETCH(QString, dateHeure);
    QFETCH(QString, attendu);
    demarrer(tablette);
    if (!patient.isEmpty())
        t().base().executer(QStringLiteral("INSERT INTO PATIENTS (id, prenom, nom, adresse, cp, ville) VALUES (5, %1)")
                                .arg(patient));
    // Always patient 5, whether or not that record was created above. That is how the case of a
    // deleted patient comes about.
    visite(dateHeure, QStringLiteral("5"));
    ouvrirSur(QStringLiteral("jour"), 1, dt(2015, 2, 7));
    const QList<QQuickItem *> l = rangees();
    QCOMPARE(l.size(), 1);
    views::irListRendezVous *c = controleur(l.first());
    QVERIFY(c && c->rendezVous());
    QCOMPARE(views::irListRendezVous::markup(*c->rendezVous()), attendu);
    // The display holds the markup with its line break; its height follows its length.
    QQuickItem *corps = dans(l.first(), "taLabelCorps");
    const QString affiche = corps->property("text").toString();
    QCOMPARE(affiche, QString(attendu).replace(QLatin1Char('\n'), QStringLiteral("<br>")));
    // The length counted is that of the markup, tags and entities included, not of the visible
    // words: 150 characters give a height of 80.
    QCOMPARE(corps->height(), 8.0 * affiche.size() / 15.0);
    // The address stands on its own line.
    QVERIFY(corps->property("contentHeight").toDouble() > 1.5 * corps->property("font").value<QFont>().pixelSize());
    // Escaped tags stay text: the row loads nothing and shows the name whole.
    QVERIFY(!affiche.contains(QStringLiteral("<img")));
}

void TstRdvListe::basculeFait_data()
{
    QTest::addColumn<bool>("tablette");
    QTest::addColumn<QString>("encaissement");
    QTest::addColumn<QString>("encaissementEcrit");
    // The first value is an SQL literal with its own quotes, or NULL; the second is the text
    // expected back from the database, empty standing for NULL.
    lesDeuxEnsembles("sans encaissement", [](QTestData &x) { x << QStringLiteral("NULL") << QString(); });
    // The toggle writes the done flag alone: the cash-in date stays as stored.
    lesDeuxEnsembles("avec encaissement", [](QTestData &x) {
        x << QStringLiteral("'2015-12-01 15:45:12.345'") << QStringLiteral("2015-12-01 15:45:12.345");
    });
}

void TstRdvListe::basculeFait()
{
    QFETCH(bool, tablette);
    QFETCH(QString, encaissement);
    QFETCH(QString, encaissementEcrit);
    demarrer(tablette);
    // Visit 40 is filled in completely so that an update touching more than the done flag would
    // show. Visit 41 is already done and must come through untouched.
    t().base().executer(QStringLiteral(
        "INSERT INTO PATIENTS (id, prenom, nom, adresse, cp, ville) VALUES (7, 'Jean', 'Dupont', '1 rue A', '75001', 'Paris');"
        "INSERT INTO RDVMEDICAUX (id, dateHeure, idPatient, statutFait, description, idTypePathologie, idEtablissement,"
        " honorairesMontantLibre, honorairesDateEncaissement, honorairesStatutPaye, honorairesMoyenDePaiement,"
        " statutFeuilleDeSoinsTransmise) VALUES (40, '2015-02-07 09:05:00.000', 7, 0, 'Pansement', 3, 12, '45,50', %1, 1, 2, 1);"
        "INSERT INTO RDVMEDICAUX (id, dateHeure, idPatient, statutFait) VALUES (41, '2015-02-07 10:00:00.000', 7, 1);")
                            .arg(encaissement));
    // In SQL, joining a null gives null for the whole text, and the comparison would then prove
    // nothing. Each field listed here therefore has a value, and the cash-in date, which may be
    // null, is read separately through coalesce.
    const QString autres = QStringLiteral(
        "SELECT idPatient || '|' || description || '|' || idTypePathologie || '|' || idEtablissement || '|' ||"
        " honorairesMontantLibre || '|' || honorairesStatutPaye || '|' || honorairesMoyenDePaiement || '|' ||"
        " statutFeuilleDeSoinsTransmise FROM RDVMEDICAUX WHERE id = 40");
    const QString avant = t().base().valeur(autres);
    journaliser();
    ouvrirSur(QStringLiteral("jour"), 1, dt(2015, 2, 7));
    // With the slider at its starting position rows stand in time order, so the first is visit 40
    // at 09:05 and the second visit 41 at 10:00.
    QList<QQuickItem *> l = rangees();
    QCOMPARE(l.size(), 2);
    QQuickItem *bascule = dans(l.first(), "tgbtFait");
    QCOMPARE(bascule->property("checked").toBool(), false);
    QCOMPARE(bascule->property("font").value<QFont>().bold(), false);
    QCOMPARE(dans(l.at(1), "tgbtFait")->property("checked").toBool(), true);
    QCOMPARE(dans(l.at(1), "tgbtFait")->property("font").value<QFont>().bold(), true);
    auto *glow = l.first()->findChild<QQuickItem *>(QStringLiteral("glowFait"));
    QVERIFY(glow);
    QCOMPARE(glow->property("color").value<QColor>(), QColor(QStringLiteral("#CC3333")));
    QCOMPARE(glow->opacity(), 1.0);
    // One image for every row, the toggle's size and the glow's reach on each side.
    QCOMPARE(glow->property("status").toInt(), 1);
    QCOMPARE(dans(l.at(1), "glowFait")->property("source"), glow->property("source"));
    // Ten pixels more in each direction, that is five on either side of the toggle.
    QCOMPARE(glow->width(), bascule->width() + 10);
    QCOMPARE(glow->height(), bascule->height() + 10);
    QCOMPARE(ecritures(), 0);

    const QString sql = QStringLiteral("SELECT statutFait || '|' || dateHeure || '|' || "
                                       "coalesce(honorairesDateEncaissement, 'NULL') FROM RDVMEDICAUX WHERE id = 40");
    const QString enc = encaissementEcrit.isEmpty() ? QStringLiteral("NULL") : encaissementEcrit;
    t().taper(bascule);
    // One tap, one updated row. A second write, for instance from the toggle reacting to its own
    // new state, would make this 2.
    QCOMPARE(ecritures(), 1);
    QCOMPARE(t().base().valeur(sql), QStringLiteral("1|2015-02-07 09:05:00.000|") + enc);
    QCOMPARE(t().base().valeur(autres), avant);
    QCOMPARE(bascule->property("checked").toBool(), true);
    QCOMPARE(bascule->property("font").value<QFont>().bold(), true);
    // The record in memory has to follow the database, because the next tap starts from it.
    QCOMPARE(controleur(l.first())->rendezVous()->statutFait(), true);
    t().taper(bascule);
    QCOMPARE(ecritures(), 2);
    QCOMPARE(t().base().valeur(sql), QStringLiteral("0|2015-02-07 09:05:00.000|") + enc);
    QCOMPARE(t().base().valeur(autres), avant);
    QCOMPARE(bascule->property("font").value<QFont>().bold(), false);
    QCOMPARE(t().base().valeur(QStringLiteral("SELECT statutFait FROM RDVMEDICAUX WHERE id = 41")), QStringLiteral("1"));

    // The visit is gone meanwhile: no row changes, the user is told and the
    // toggle shows the state it had.
    t().base().executer(QStringLiteral("DELETE FROM RDVMEDICAUX WHERE id = 40"));
    // The UPDATE succeeds as SQL but matches no row. The screen has to treat that as a refusal, or
    // it would show a change that is stored nowhere.
    t().taper(bascule);
    QCOMPARE(bascule->property("checked").toBool(), false);
    QCOMPARE(bascule->property("font").value<QFont>().bold(), false);
    QCOMPARE(controleur(l.first())->rendezVous()->statutFait(), false);
    const auto alertes = platform::AlerteNative::instance()->alertesOuvertes();
    QCOMPARE(alertes.size(), 1);
    QVERIFY(alertes.first()->message().startsWith(QStringLiteral("Le rendez-vous n'a pas été modifié !")));
}

void TstRdvListe::ouvertures_data()
{
    QTest::addColumn<bool>("tablette");
    lesDeuxEnsembles("", [](QTestData &) {});
}

void TstRdvListe::ouvertures()
{
    QFETCH(bool, tablette);
    demarrer(tablette);
    gui::ViewNavigator *nav = t().app().navigator();
    const char *editeur =
        tablette ? "views_tablettes::RendezVousAjouterModifierView" : "views::RendezVousAjouterModifierView";
    QCOMPARE(ecran()->title(), QStringLiteral("Rendez-Vous"));
    QCOMPARE(ecran()->scrollerBottom(), 76);
    // Reads the margin the scroller really has, to show that the value announced by the view
    // reaches the layout.
    QCOMPARE(t().controle(QStringLiteral("scrollerPrincipal"))->property("anchors").value<QObject *>()
                 ->property("bottomMargin").toDouble(), 76.0);
    QCOMPARE(ecran()->viewMenuItems().size(), 3);
    // The bevel of the six buttons.
    for (const char *id : {"btnRegrouperParJour", "btnRegrouperParSemaine", "btnRegrouperParMois",
                           "btnSelectionDateMoins", "btnSelectionDatePrecise", "btnSelectionDatePlus"}) {
        QQuickItem *b = t().controle(QLatin1String(id));
        QVERIFY2(b, id);
        QCOMPARE(b->property("biseauBlurX").toInt(), 10);
        QCOMPARE(b->property("biseauBlurY").toInt(), 10);
        QCOMPARE(b->property("biseauStrength").toInt(), 1);
        QCOMPARE(b->property("biseauDistance").toInt(), 10);
        QQuickItem *clair = b->findChild<QQuickItem *>(QStringLiteral("biseauClair"));
        QVERIFY(clair);
        // Drawn from images made once, one per size.
        QCOMPARE(clair->property("status").toInt(), 1);
        QCOMPARE(b->findChild<QQuickItem *>(QStringLiteral("biseauSombre"))->property("status").toInt(), 1);
        QCOMPARE(clair->property("radius").toDouble(), 10.0);
        // The two offsets are the components of the distance, so their length must be 10 whatever
        // the angle: at 45 degrees each would be about 7.07.
        QCOMPARE(std::hypot(clair->property("horizontalOffset").toDouble(), clair->property("verticalOffset").toDouble()),
                 10.0);
    }
    // Buttons of equal size point to the same image, which shows that it is shared and not made
    // again for each button.
    QCOMPARE(t().controle(QStringLiteral("btnRegrouperParJour"))->findChild<QQuickItem *>(QStringLiteral("biseauClair"))
                 ->property("source"),
             t().controle(QStringLiteral("btnRegrouperParMois"))->findChild<QQuickItem *>(QStringLiteral("biseauClair"))
                 ->property("source"));

    // Add: the busy indicator over this screen, then the editor without data.
    bool indicateur = false;
    // The indicator may come and go during the tap, so looking for it afterwards could miss it.
    // This watches the screen's children and remembers whether it was ever among them. Call it
    // again before each tap, since it resets the flag and follows the screen active at that
    // moment.
    auto guetter = [&] {
        QQuickItem *item = ecran()->item();
        indicateur = false;
        QObject::connect(item, &QQuickItem::childrenChanged, item, [&indicateur, item] {
            for (QQuickItem *c : item->childItems())
                indicateur = indicateur || c->objectName() == QLatin1String("hgSpinnerBitmap");
        });
    };
    guetter();
    t().taper(QStringLiteral("btnAjouterRendezVous"));
    QVERIFY(indicateur);
    QCOMPARE(nav->activeView()->metaObject()->className(), editeur);
    // The last index is the active view. Without a record there, the editor opens for a new visit.
    QVERIFY(!nav->dataA(nav->length() - 1));
    t().toucheRetour();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // A tap on a row's text: the editor on that row's record.
    t().base().executer(QStringLiteral("INSERT INTO RDVMEDICAUX (dateHeure, idPatient) VALUES ('2025-04-02 09:00:00.000', 0)"));
    ouvrirSur(QStringLiteral("jour"), 1, dt(2025, 4, 2));
    const QList<QQuickItem *> l = rangees();
    QCOMPARE(l.size(), 1);
    // Taken before the tap, while the list is still the active view. Holding this pointer also
    // keeps the record alive, so the comparison below is between living objects.
    const std::shared_ptr<QObject> record = ecran()->acRdvMedicaux->partage(0);
    guetter();
    t().taper(dans(l.first(), "taLabelCorps"));
    QVERIFY(indicateur);
    QCOMPARE(nav->activeView()->metaObject()->className(), editeur);
    // The same object and not a copy: the editor works on the very record the row displayed.
    QCOMPARE(nav->dataA(nav->length() - 1), record);
    QVERIFY(std::dynamic_pointer_cast<dao::RendezVous>(nav->dataA(nav->length() - 1)));
}

void TstRdvListe::erreurDeBase_data()
{
    QTest::addColumn<bool>("tablette");
    lesDeuxEnsembles("", [](QTestData &) {});
}

void TstRdvListe::erreurDeBase()
{
    QFETCH(bool, tablette);
    demarrer(tablette);
    const qint64 a = visite(QStringLiteral("2025-04-02 09:00:00.000"));
    const qint64 b = visite(QStringLiteral("2025-04-02 10:00:00.000"));
    ouvrirSur(QStringLiteral("jour"), 1, dt(2025, 4, 2));
    QCOMPARE(ids(), (QList<qint64>{a, b}));
    const QStringList avant = libelles();
    // Fetched before the failures and used after them, as the rows must still be the same ones
    // once several reads have failed.
    QQuickItem *bascule = dans(rangees().first(), "tgbtFait");

    // Renaming the table makes each statement on it fail and yet keeps the data, so that renaming
    // it back restores normal service.
    t().base().executer(QStringLiteral("ALTER TABLE RDVMEDICAUX RENAME TO RDVMEDICAUX_X"));
    // Each action ends at the failed query, which is told: rows and labels stay.
    auto fermerAlerteDeLecture = [&] {
        // Expects exactly one open alert and closes it. Left open, it would be counted again after
        // the next action and hide whether that action raised its own.
        const auto alertes = platform::AlerteNative::instance()->alertesOuvertes();
        QCOMPARE(alertes.size(), 1);
        QCOMPARE(alertes.first()->titre(), QStringLiteral("Erreur"));
        QVERIFY(alertes.first()->message().startsWith(QStringLiteral("Les rendez-vous n'ont pas pu être lus.")));
        alertes.first()->appuyer(0);
        QCoreApplication::processEvents();
    };
    t().taper(QStringLiteral("btnSelectionDatePlus"));
    fermerAlerteDeLecture();
    t().taper(QStringLiteral("btnRegrouperParSemaine"));
    fermerAlerteDeLecture();
    glisser(0, 1, true);
    fermerAlerteDeLecture();
    // Returns to the starting grouping while reads still fail, so the labels compared below are
    // the ones from before the first failure.
    t().taper(QStringLiteral("btnRegrouperParJour"));
    fermerAlerteDeLecture();
    QCOMPARE(ids(), (QList<qint64>{a, b}));
    QCOMPARE(libelles(), avant);
    // The refused toggle says so and shows the stored state again.
    t().taper(bascule);
    QCOMPARE(bascule->property("checked").toBool(), false);
    QCOMPARE(bascule->property("font").value<QFont>().bold(), false);
    {
        const auto alertes = platform::AlerteNative::instance()->alertesOuvertes();
        QCOMPARE(alertes.size(), 1);
        QVERIFY(alertes.first()->message().startsWith(QStringLiteral(
            "Le rendez-vous n'a pas été modifié !\n\nLa modification n'a pas été enregistrée : ")));
        alertes.first()->appuyer(0);
        QCoreApplication::processEvents();
    }
    // A new list opens empty, says why, and still answers.
    nouvelleListe();
    QCOMPARE(ids(), QList<qint64>());
    fermerAlerteDeLecture();
    t().base().executer(QStringLiteral("ALTER TABLE RDVMEDICAUX_X RENAME TO RDVMEDICAUX"));
    // The references had moved before the queries failed.
    t().taper(QStringLiteral("btnRegrouperParJour"));
    // The tap on "plus" had moved the day from 2 to 3 April although its query failed and the old
    // labels stayed. The next successful read shows that day, and one step back finds both visits
    // again.
    QCOMPARE(libelles(), (QStringList{"02/04/2025", "03/04/2025", "04/04/2025"}));
    t().taper(QStringLiteral("btnSelectionDateMoins"));
    QCOMPARE(ids(), (QList<qint64>{a, b}));
}

gui::DateSpinner *TstRdvListe::spinnerDuChoix()
{
    // Null when another view is active, so callers check the result before they use it.
    auto *picker = qobject_cast<views::RendezVousSelectionDatePrecise *>(t().app().navigator()->activeView());
    return picker ? picker->objet<gui::DateSpinner>(QStringLiteral("dsDateSelection")) : nullptr;
}

void TstRdvListe::datePreciseRoues_data()
{
    QTest::addColumn<bool>("tablette");
    QTest::addColumn<QString>("roue");
    QTest::addColumn<QString>("geste");
    QTest::addColumn<QString>("jour");
    // A gesture is a letter and a signed number: t for a tap on the wheel, g for a drag, m for the
    // mouse wheel. "t-1" taps one place back, which takes November to October.
    lesDeuxEnsembles("month tapped", [](QTestData &d) { d << "roueMois" << "t-1" << "29/10/2025"; });
    lesDeuxEnsembles("month dragged", [](QTestData &d) { d << "roueMois" << "g-1" << "29/10/2025"; });
    // 120 is what Qt reports for one notch of an ordinary mouse wheel, and here one notch turned
    // that way goes back a month.
    lesDeuxEnsembles("mouse wheel", [](QTestData &d) { d << "roueMois" << "m120" << "29/10/2025"; });
    // November has 30 days, so two steps from the 29th pass the 30th and come round to the 1st.
    // The month wheel does not move, hence 1 November and not 1 December.
    lesDeuxEnsembles("day round the wheel", [](QTestData &d) { d << "roueJour" << "g2" << "01/11/2025"; });
    lesDeuxEnsembles("year", [](QTestData &d) { d << "roueAnnee" << "t1" << "29/11/2026"; });
}

// Validating right after a wheel turned opens the list on the day the wheels show.
void TstRdvListe::datePreciseRoues()
{
    QFETCH(bool, tablette);
    QFETCH(QString, roue);
    QFETCH(QString, geste);
    QFETCH(QString, jour);
    demarrer(tablette);
    ouvrirSur(QStringLiteral("jour"), 1, dt(2025, 11, 29));
    t().taper(QStringLiteral("btnSelectionDatePrecise"));
    gui::DateSpinner *ds = spinnerDuChoix();
    QVERIFY(ds);
    QCOMPARE(roues::montrees(ds), roues::lecture(QDate(2025, 11, 29), QTime()));
    QQuickItem *r = ds->findChild<QQuickItem *>(roue);
    QVERIFY(r);
    // The wheel gets its height from the layout, which may come a little later. A gesture aimed at
    // a wheel of no height would miss it.
    QTRY_VERIFY(r->height() > 0);
    const int n = geste.mid(1).toInt();
    if (geste.startsWith(QLatin1Char('t')))
        roues::taper(t().fenetre(), r, n);
    else if (geste.startsWith(QLatin1Char('g')))
        roues::glisser(t().fenetre(), r, n);
    else
        roues::molette(t().fenetre(), r, n);
    const QDate voulu = QDate::fromString(jour, QStringLiteral("dd/MM/yyyy"));
    // Read straight after the gesture, with no wait, because the tap that validates follows just
    // as quickly.
    QCOMPARE(roues::montrees(ds), roues::lecture(voulu, QTime()));
    t().taper(QStringLiteral("btnDateSelection"));
    QVERIFY(ecran());
    QCOMPARE(libelles().value(1), jour);
    QCOMPARE(config()->RDVJourSelection().date(), voulu);
}

void TstRdvListe::datePreciseHeureSautee_data()
{
    QTest::addColumn<bool>("tablette");
    QTest::addColumn<QDate>("jour");
    QTest::addColumn<QTime>("heure");
    // The dates depend on the clock changes that the helper finds, so the rows are created by a
    // callback instead of being written out.
    pourChaqueMinuteSautee([](const QByteArray &nom, const QDate &jour, const QTime &heure) {
        lesDeuxEnsembles(nom.constData(), [&](QTestData &d) { d << jour << heure; });
    });
}

// From a day whose reference time the clocks skip, the picker shows that day
// and validates it.
void TstRdvListe::datePreciseHeureSautee()
{
    QFETCH(bool, tablette);
    QFETCH(QDate, jour);
    QFETCH(QTime, heure);
    KORVANE_MINUTE_SAUTEE(jour, heure);
    const QString texte = jour.toString(QStringLiteral("dd/MM/yyyy"));
    demarrer(tablette);
    // This moment does not exist on a local clock, and turning it into a real one could shift the
    // hour or even the day.
    ouvrirSur(QStringLiteral("jour"), 1, QDateTime(jour, heure));
    QCOMPARE(libelles().value(1), texte);
    t().taper(QStringLiteral("btnSelectionDatePrecise"));
    gui::DateSpinner *ds = spinnerDuChoix();
    QVERIFY(ds);
    QCOMPARE(ds->date(), jour);
    // The spinner must keep the hour that was asked for, even though its wheels are compared on
    // the day alone.
    QCOMPARE(ds->heure(), heure);
    QCOMPARE(roues::montrees(ds), roues::lecture(jour, QTime()));
    t().taper(QStringLiteral("btnDateSelection"));
    QVERIFY(ecran());
    QCOMPARE(libelles().value(1), texte);
    QCOMPARE(config()->RDVJourSelection().date(), jour);
    // After the round trip through the picker, the stored reference still has the original day and
    // time, so nothing along the way has replaced the skipped hour by a neighbouring one.
    QCOMPARE(config()->RDVJourSelection().time(), heure);
}

// Supplies main(), which creates the Qt application and runs the slots. The class uses Q_OBJECT
// inside a .cpp file, so the code that moc generates for it has to be included below, after the
// class definition.
QTEST_MAIN(TstRdvListe)
#include "tst_rdv_liste.moc"
