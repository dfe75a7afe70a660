/*
 * Checks the first and last moments that RendezVous computes for a day, a week or a month, then
 * checks that stored visits are listed under the right period. The bound tests call the static
 * functions directly and compare dates and times. The visit tests create a BaseDeTest and then a
 * RendezVous, add visits, set the selection fields and read the list back. Dates are built in
 * local time, so the rows about clock changes only meet a real change when the process runs in a
 * zone that had one that day; elsewhere they are ordinary days.
 */
#include "BaseDeTest.h"
#include "bo/RendezVous.h"

#include <QtTest>
#include <algorithm>

using bo::Bornes;
using bo::RendezVous;

namespace {

// Builds a local date-time that defaults to noon, well away from the midnight and early-morning
// hours where clocks change. Tests of an edge pass the hour explicitly.
QDateTime dh(int a, int m, int j, int h = 12, int mi = 0, int s = 0, int ms = 0)
{
    return QDateTime(QDate(a, m, j), QTime(h, mi, s, ms));
}

// Start of a day in the zone the test runs under: its first minute that the
// clocks showed (where clocks jumped at midnight, a later one).
QTime debutDuJour(const QDate &d)
{
    // Where clocks jump from 00:00 to 01:00, the sixty minutes from 00:00 to 00:59 are rejected
    // and 01:00 is returned. The hour limit also ends the loop, because addSecs wraps past
    // midnight and would otherwise go round forever.
    for (QTime t(0, 0); t.isValid() && t.hour() < 12; t = t.addSecs(60))
        if (QDateTime(d, t).isValid())
            return t;
    // A null time matches no valid start, so the comparison in bornesDesPeriodes would fail rather
    // than pass by accident.
    return QTime();
}

// Picks the function under test from the row's period name. Only the week uses fin and
// premierJour, and any name other than "jour" or "semaine" means the month.
Bornes bornes(const QString &periode, const QDateTime &debut, const QDateTime &fin, int premierJour)
{
    if (periode == QLatin1String("jour"))
        return RendezVous::bornesJour(debut);
    if (periode == QLatin1String("semaine"))
        return RendezVous::bornesSemaine(debut, fin, premierJour);
    return RendezVous::bornesMois(debut);
}

} // namespace

// Qt Test runs the private slots as tests and calls the slot with the _data suffix first to fill
// the rows of its namesake.
class TstPeriodes : public QObject
{
    Q_OBJECT
private slots:
    void bornesDesPeriodes_data();
    void bornesDesPeriodes();
    void sansDateMaintenant();
    void visitesAuxBornes_data();
    void visitesAuxBornes();
    void visiteDansLeSautDePrintemps();
    void selectionNonModifiee();
};

// Each row streams its values in the order of the columns, and the types must match those fetched
// in bornesDesPeriodes.
void TstPeriodes::bornesDesPeriodes_data()
{
    QTest::addColumn<QString>("periode");
    QTest::addColumn<QDateTime>("debut");
    QTest::addColumn<QDateTime>("fin");
    QTest::addColumn<int>("premierJour");
    QTest::addColumn<QDate>("jourDebut");
    QTest::addColumn<QDate>("jourFin");

    // Null end for the day and month rows, whose bounds depend on debut alone.
    const QDateTime rien;
    const QDate j17(2015, 6, 17);
    QTest::newRow("jour à minuit") << "jour" << dh(2015, 6, 17, 0) << rien << 1 << j17 << j17;
    QTest::newRow("jour à midi") << "jour" << dh(2015, 6, 17) << rien << 1 << j17 << j17;
    QTest::newRow("jour au dernier instant") << "jour" << dh(2015, 6, 17, 23, 59, 59, 999) << rien << 1 << j17 << j17;
    // Where clocks go from 02:00 to 03:00 on this date, 02:30 never occurs, yet the bounds must
    // still be those of 29 March.
    QTest::newRow("jour du saut de printemps, heure absente")
        << "jour" << dh(2015, 3, 29, 2, 30) << rien << 1 << QDate(2015, 3, 29) << QDate(2015, 3, 29);
    QTest::newRow("jour du retour à l'heure d'hiver")
        << "jour" << dh(2015, 10, 25, 2, 30) << rien << 1 << QDate(2015, 10, 25) << QDate(2015, 10, 25);
    QTest::newRow("jour sans minuit à Sao Paulo 2013")
        << "jour" << dh(2013, 10, 20) << rien << 1 << QDate(2013, 10, 20) << QDate(2013, 10, 20);
    QTest::newRow("jour sans minuit à Sao Paulo 2014, heure absente")
        << "jour" << dh(2014, 10, 19, 0, 30) << rien << 1 << QDate(2014, 10, 19) << QDate(2014, 10, 19);
    // In Sao Paulo clocks went back from midnight to 23:00 that night, so 23:30 happens twice. The
    // end must stay on the 15th.
    QTest::newRow("veille du retour d'heure à Sao Paulo")
        << "jour" << dh(2014, 2, 15, 23, 30) << rien << 1 << QDate(2014, 2, 15) << QDate(2014, 2, 15);

    // premierJour is 1 for Monday and 0 for Sunday. 17 June 2015 is a Wednesday, so the start goes
    // back two days to the 15th, or three days to the 14th in the next row.
    QTest::newRow("semaine du lundi, mercredi") << "semaine" << dh(2015, 6, 17) << dh(2015, 6, 17) << 1
                                                << QDate(2015, 6, 15) << QDate(2015, 6, 21);
    QTest::newRow("semaine du dimanche, mercredi") << "semaine" << dh(2015, 6, 17) << dh(2015, 6, 17) << 0
                                                   << QDate(2015, 6, 14) << QDate(2015, 6, 20);
    // Qt numbers Sunday 7, not 0, so a Sunday-based week must count zero days back here rather
    // than seven.
    QTest::newRow("semaine du dimanche, un dimanche") << "semaine" << dh(2015, 6, 14) << dh(2015, 6, 14) << 0
                                                      << QDate(2015, 6, 14) << QDate(2015, 6, 20);
    QTest::newRow("semaine du lundi, un lundi et un dimanche") << "semaine" << dh(2015, 6, 15, 0) << dh(2015, 6, 21, 23, 59)
                                                              << 1 << QDate(2015, 6, 15) << QDate(2015, 6, 21);
    QTest::newRow("semaine du lundi, un dimanche") << "semaine" << dh(2015, 6, 21) << dh(2015, 6, 21) << 1
                                                   << QDate(2015, 6, 15) << QDate(2015, 6, 21);
    // Whole days must be subtracted, not hours: with a 23-hour Sunday, 24 hours before Monday
    // 00:30 is Saturday 23:30, which would give the week before.
    QTest::newRow("semaine du dimanche, lundi après le saut de printemps")
        << "semaine" << dh(2015, 3, 30, 0, 30) << dh(2015, 4, 4) << 0 << QDate(2015, 3, 29) << QDate(2015, 4, 4);
    QTest::newRow("semaine du lundi, retour à l'heure d'hiver")
        << "semaine" << dh(2015, 10, 21) << dh(2015, 10, 25, 23, 30) << 1 << QDate(2015, 10, 19)
        << QDate(2015, 10, 25);
    // The start comes from the week of debut and the end from the week of fin, so 17 June and 1
    // July span three weeks, 15 June to 5 July.
    QTest::newRow("semaine chacune de son champ") << "semaine" << dh(2015, 6, 17) << dh(2015, 7, 1) << 1
                                                  << QDate(2015, 6, 15) << QDate(2015, 7, 5);
    QTest::newRow("semaine à cheval sur deux années") << "semaine" << dh(2015, 12, 31) << dh(2015, 12, 31) << 1
                                                      << QDate(2015, 12, 28) << QDate(2016, 1, 3);
    QTest::newRow("semaine du dimanche, dimanche sans minuit à Sao Paulo")
        << "semaine" << dh(2013, 10, 22) << dh(2013, 10, 22) << 0 << QDate(2013, 10, 20) << QDate(2013, 10, 26);
    QTest::newRow("semaine du lundi finissant le dimanche sans minuit")
        << "semaine" << dh(2014, 10, 15) << dh(2014, 10, 15) << 1 << QDate(2014, 10, 13) << QDate(2014, 10, 19);

    QTest::newRow("février") << "mois" << dh(2015, 2, 14) << rien << 1 << QDate(2015, 2, 1) << QDate(2015, 2, 28);
    QTest::newRow("février bissextile") << "mois" << dh(2016, 2, 29, 23, 59) << rien << 1 << QDate(2016, 2, 1)
                                        << QDate(2016, 2, 29);
    QTest::newRow("décembre") << "mois" << dh(2015, 12, 31) << rien << 1 << QDate(2015, 12, 1)
                              << QDate(2015, 12, 31);
    // In a zone that lost an hour on 31 March 2013, adding 31 times 24 hours to the start of the
    // month would overshoot to 1 April 01:00. The end has to come from the calendar.
    QTest::newRow("mars 2013 depuis le 1er à 00:30") << "mois" << dh(2013, 3, 1, 0, 30) << rien << 1
                                                     << QDate(2013, 3, 1) << QDate(2013, 3, 31);
    QTest::newRow("mars 2015, changement d'heure en fin de mois") << "mois" << dh(2015, 3, 29, 2, 30) << rien << 1
                                                                  << QDate(2015, 3, 1) << QDate(2015, 3, 31);
    QTest::newRow("octobre 2015, retour à l'heure d'hiver") << "mois" << dh(2015, 10, 25, 2, 30) << rien << 1
                                                            << QDate(2015, 10, 1) << QDate(2015, 10, 31);
    QTest::newRow("octobre 2013 à Sao Paulo") << "mois" << dh(2013, 10, 20) << rien << 1 << QDate(2013, 10, 1)
                                              << QDate(2013, 10, 31);
}

// Checks both bounds of one row. The expected start time is worked out in the running zone, so the
// same row holds where midnight exists and where it does not.
void TstPeriodes::bornesDesPeriodes()
{
    QFETCH(QString, periode);
    QFETCH(QDateTime, debut);
    QFETCH(QDateTime, fin);
    QFETCH(int, premierJour);
    QFETCH(QDate, jourDebut);
    QFETCH(QDate, jourFin);

    const Bornes b = bornes(periode, debut, fin, premierJour);
    QVERIFY(b.first.isValid());
    QCOMPARE(b.first.date(), jourDebut);
    QCOMPARE(b.first.time(), debutDuJour(jourDebut));
    // The start is the day's first existing moment.
    QCOMPARE(b.first.addMSecs(-1).date(), jourDebut.addDays(-1));

    QVERIFY(b.second.isValid());
    QCOMPARE(b.second.date(), jourFin);
    // The end is inclusive: the last millisecond of the day, not the next midnight.
    QCOMPARE(b.second.time(), QTime(23, 59, 59, 999));
}

void TstPeriodes::sansDateMaintenant()
{
    // Null dates stand for the present. The date is read before and after the calls because
    // midnight may pass between them, and either day is then accepted.
    const QDate avant = QDate::currentDate();
    const Bornes jour = RendezVous::bornesJour(QDateTime());
    const Bornes semaine = RendezVous::bornesSemaine(QDateTime(), QDateTime(), 1);
    const Bornes mois = RendezVous::bornesMois(QDateTime());
    const QDate apres = QDate::currentDate();

    QVERIFY(jour.first.date() == avant || jour.first.date() == apres);
    QCOMPARE(semaine.first.date().dayOfWeek(), int(Qt::Monday));
    // The week holding today began at most six days ago, hence strictly later than seven days
    // before.
    QVERIFY(semaine.first.date() <= apres && semaine.first.date() > avant.addDays(-7));
    QCOMPARE(semaine.second.date(), semaine.first.date().addDays(6));
    QCOMPARE(mois.first.date().day(), 1);
    QVERIFY(mois.first.date().month() == avant.month() || mois.first.date().month() == apres.month());
}

// Each row lists visits that must be found (dedans) and visits just beyond the bounds that must
// not (dehors).
void TstPeriodes::visitesAuxBornes_data()
{
    QTest::addColumn<QString>("periode");
    QTest::addColumn<QDateTime>("selection");
    QTest::addColumn<int>("premierJour");
    QTest::addColumn<QList<QDateTime>>("dedans");
    QTest::addColumn<QList<QDateTime>>("dehors");

    QTest::newRow("jour") << "jour" << dh(2015, 6, 17, 8) << 1
                          << QList<QDateTime>{dh(2015, 6, 17, 0), dh(2015, 6, 17, 23, 59),
                                              dh(2015, 6, 17, 23, 59, 59, 999)}
                          << QList<QDateTime>{dh(2015, 6, 16, 23, 59, 59, 999), dh(2015, 6, 18, 0)};
    QTest::newRow("jour du saut de printemps") << "jour" << dh(2015, 3, 29, 10) << 1
                                               << QList<QDateTime>{dh(2015, 3, 29, 2, 30), dh(2015, 3, 29, 0)}
                                               << QList<QDateTime>{dh(2015, 3, 28, 23, 59, 59, 999),
                                                                   dh(2015, 3, 30, 0)};
    // With clocks jumping to 01:00, a visit entered at 00:30 lies before the day's first real
    // moment but must still be listed under that day.
    QTest::newRow("jour sans minuit à Sao Paulo")
        << "jour" << dh(2013, 10, 20, 10) << 1
        << QList<QDateTime>{dh(2013, 10, 20, 0, 30), dh(2013, 10, 20, 1), dh(2013, 10, 20, 23, 59, 59, 999)}
        << QList<QDateTime>{dh(2013, 10, 19, 23, 59, 59, 999), dh(2013, 10, 21, 0)};
    QTest::newRow("semaine du lundi") << "semaine" << dh(2015, 6, 17) << 1
                                      << QList<QDateTime>{dh(2015, 6, 15, 0), dh(2015, 6, 21, 23, 59, 59, 999)}
                                      << QList<QDateTime>{dh(2015, 6, 14, 23, 59, 59, 999), dh(2015, 6, 22, 0)};
    QTest::newRow("semaine du dimanche") << "semaine" << dh(2015, 6, 17) << 0
                                         << QList<QDateTime>{dh(2015, 6, 14, 0), dh(2015, 6, 20, 23, 59, 59, 999)}
                                         << QList<QDateTime>{dh(2015, 6, 13, 23, 59, 59, 999), dh(2015, 6, 21, 0)};
    QTest::newRow("mois de février bissextile")
        << "mois" << dh(2016, 2, 10) << 1
        << QList<QDateTime>{dh(2016, 2, 1, 0), dh(2016, 2, 29, 23, 59, 59, 999)}
        << QList<QDateTime>{dh(2016, 1, 31, 23, 59, 59, 999), dh(2016, 3, 1, 0)};
    // An empty dedans means the list must come back empty, even with visits on either side of the
    // month.
    QTest::newRow("période sans visite") << "mois" << dh(2015, 4, 10) << 1 << QList<QDateTime>{}
                                         << QList<QDateTime>{dh(2015, 3, 31, 23, 59), dh(2015, 5, 1, 0)};
}

void TstPeriodes::visitesAuxBornes()
{
    QFETCH(QString, periode);
    QFETCH(QDateTime, selection);
    QFETCH(int, premierJour);
    QFETCH(QList<QDateTime>, dedans);
    QFETCH(QList<QDateTime>, dehors);

    BaseDeTest base;
    RendezVous rdv;
    QList<qint64> attendus;
    // Only the date varies between visits, so nothing else can explain why one is listed and
    // another is not. The returned id identifies the visit later.
    const auto ajouter = [&rdv](const QDateTime &quand) {
        return rdv.ajouter(quand, 1, false, QVariant(), 0, 0, QVariant(), QVariant(), false, 0, false);
    };
    for (const QDateTime &quand : dedans)
        attendus.append(ajouter(quand));
    // These ids are not kept: if such a visit is listed, its id is an extra one and the final
    // comparison fails.
    for (const QDateTime &quand : dehors)
        ajouter(quand);

    // All the selections are set, whatever the period, and the week gets the same date for its
    // start and end so that it covers a single week.
    rdv.CONFIG_OPTION_JOUR_SELECTION = selection;
    rdv.CONFIG_OPTION_SEMAINE_SELECTION_DEBUT = selection;
    rdv.CONFIG_OPTION_SEMAINE_SELECTION_FIN = selection;
    rdv.CONFIG_OPTION_MOIS_SELECTION = selection;
    QList<std::shared_ptr<dao::RendezVous>> liste;
    if (periode == QLatin1String("jour"))
        liste = rdv.getRendezVousParJour();
    else if (periode == QLatin1String("semaine"))
        liste = rdv.getRendezVousParSemaine(premierJour);
    else
        liste = rdv.getRendezVousParMois();

    QList<qint64> lus;
    for (const auto &r : liste)
        lus.append(r->id().toLongLong());
    // Sorting both lists leaves the order of the results out of the test, while a missing, extra
    // or repeated visit still shows.
    std::sort(attendus.begin(), attendus.end());
    std::sort(lus.begin(), lus.end());
    QCOMPARE(lus, attendus);
}

void TstPeriodes::visiteDansLeSautDePrintemps()
{
    BaseDeTest base;
    RendezVous rdv;
    const qint64 id = rdv.ajouter(dh(2015, 3, 29, 2, 30), 1, false, QVariant(), 0, 0, QVariant(), QVariant(), false,
                                  0, false);
    // The wall-clock time must be stored as entered, not moved to 03:30 because the hour was
    // skipped.
    QCOMPARE(base.valeur(QStringLiteral("SELECT dateHeure FROM RDVMEDICAUX WHERE id=%1").arg(id)),
             QStringLiteral("2015-03-29 02:30:00.000"));
    rdv.CONFIG_OPTION_JOUR_SELECTION = dh(2015, 3, 29, 9);
    const auto liste = rdv.getRendezVousParJour();
    // QCOMPARE leaves the test on failure, so first() below is not reached with an empty list.
    QCOMPARE(liste.size(), 1);
    QCOMPARE(liste.first()->dateHeureJour() + liste.first()->dateHeureMois() + liste.first()->dateHeureAnnee(),
             QStringLiteral("29032015"));
    QCOMPARE(liste.first()->dateHeureHeures() + QLatin1Char(':') + liste.first()->dateHeureMinutes(),
             QStringLiteral("02:30"));
}

// Reading a week must not write its bounds back into the selection. With a Sunday start they fall
// on 14 and 20 June, so a write-back would show against 17 June 09:00. The day selection must also
// stay null.
void TstPeriodes::selectionNonModifiee()
{
    BaseDeTest base;
    RendezVous rdv;
    rdv.CONFIG_OPTION_SEMAINE_SELECTION_DEBUT = dh(2015, 6, 17, 9);
    rdv.CONFIG_OPTION_SEMAINE_SELECTION_FIN = dh(2015, 6, 17, 9);
    rdv.getRendezVousParSemaine(0);
    QCOMPARE(rdv.CONFIG_OPTION_SEMAINE_SELECTION_DEBUT, dh(2015, 6, 17, 9));
    QCOMPARE(rdv.CONFIG_OPTION_SEMAINE_SELECTION_FIN, dh(2015, 6, 17, 9));
    QVERIFY(rdv.CONFIG_OPTION_JOUR_SELECTION.isNull());
}

// Runs the tests without a GUI application. The moc output is included below because the Q_OBJECT
// class is declared in this source file.
QTEST_GUILESS_MAIN(TstPeriodes)
#include "tst_periodes.moc"
