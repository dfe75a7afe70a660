/*
 * Checks how DateUtils writes dates as text and numbers weeks, against fixed expected values. Two
 * tables feed two short test functions: Qt Test calls the _data slot first, then runs the slot of
 * the same name once per row, and QFETCH finds the columns by name and type. The tables build
 * their dates in local time, so the rows set on a clock change matter in zones that have that
 * change. The last test passes a UTC time and expects local text.
 */
#include "bo/DateUtils.h"

#include <QtTest>

using bo::DateUtils;

namespace {
// Builds a local date and time from year, month and day. The default of noon keeps rows about the
// date alone away from midnight and from hours that a clock change skips or repeats.
QDateTime dh(int a, int m, int j, int h = 12, int mi = 0)
{
    return QDateTime(QDate(a, m, j), QTime(h, mi));
}
} // namespace

class TstDateUtils : public QObject
{
    Q_OBJECT
private slots:
    void formats_data();
    void formats();
    void numeroDeSemaine_data();
    void numeroDeSemaine();
    void heureUtcLueEnLocal();
};

void TstDateUtils::formats_data()
{
    QTest::addColumn<QDateTime>("date");
    QTest::addColumn<QString>("courte");
    QTest::addColumn<QString>("longue");
    QTest::addColumn<QString>("mois");
    QTest::addColumn<QString>("heures");

    QTest::newRow("5 mars 2015, 09:05") << dh(2015, 3, 5, 9, 5) << "05/03/15" << "05/03/2015" << "Mar 2015" << "09:05";
    QTest::newRow("31 décembre 2015, 23:59") << dh(2015, 12, 31, 23, 59) << "31/12/15" << "31/12/2015" << "Dec 2015"
                                            << "23:59";
    QTest::newRow("1er octobre 2015, minuit") << dh(2015, 10, 1, 0, 0) << "01/10/15" << "01/10/2015" << "Oct 2015"
                                             << "00:00";
    // Short month names have three letters, except Juin and Juil, which need the fourth to stay
    // apart.
    QTest::newRow("février, 14:30") << dh(2015, 2, 14, 14, 30) << "14/02/15" << "14/02/2015" << "Fév 2015" << "14:30";
    QTest::newRow("juin") << dh(2015, 6, 1) << "01/06/15" << "01/06/2015" << "Juin 2015" << "12:00";
    QTest::newRow("juillet") << dh(2015, 7, 9) << "09/07/15" << "09/07/2015" << "Juil 2015" << "12:00";
    QTest::newRow("août, année en 2000") << dh(2000, 8, 15) << "15/08/00" << "15/08/2000" << "Aoû 2000" << "12:00";
    QTest::newRow("janvier 2009") << dh(2009, 1, 2) << "02/01/09" << "02/01/2009" << "Jan 2009" << "12:00";
    QTest::newRow("avril") << dh(2015, 4, 1) << "01/04/15" << "01/04/2015" << "Avr 2015"
                                                     << "12:00";
    QTest::newRow("mai") << dh(2015, 5, 1) << "01/05/15" << "01/05/2015" << "Mai 2015" << "12:00";
    QTest::newRow("septembre") << dh(2015, 9, 1) << "01/09/15" << "01/09/2015" << "Sep 2015" << "12:00";
    QTest::newRow("novembre") << dh(2015, 11, 1) << "01/11/15" << "01/11/2015" << "Nov 2015" << "12:00";
    // In Paris the clocks jump from 02:00 to 03:00 on this day, so 02:30 has no instant there. The
    // text must still show the time as given.
    QTest::newRow("heure absente du saut de printemps") << dh(2015, 3, 29, 2, 30) << "29/03/15" << "29/03/2015"
                                                        << "Mar 2015" << "02:30";
}

void TstDateUtils::formats()
{
    QFETCH(QDateTime, date);
    QFETCH(QString, courte);
    QFETCH(QString, longue);
    QFETCH(QString, mois);
    QFETCH(QString, heures);

    // True asks for the year in two digits, false for four: 2015 gives 15 or 2015.
    QCOMPARE(DateUtils::formaterAffichageDeDate(date, true), courte);
    QCOMPARE(DateUtils::formaterAffichageDeDate(date, false), longue);
    QCOMPARE(DateUtils::formaterAffichageDeMois(date), mois);
    QCOMPARE(DateUtils::formaterAffichageHeuresMinutes(date), heures);
}

void TstDateUtils::numeroDeSemaine_data()
{
    QTest::addColumn<QDateTime>("date");
    QTest::addColumn<int>("premierJour");
    QTest::addColumn<int>("semaine");

    // Weeks from Monday.
    QTest::newRow("lun: jeudi 1 jan 2015") << dh(2015, 1, 1) << 1 << 1;
    // A Monday week belongs to the year that holds its Thursday. This Sunday closes week 52; the
    // next day opens the week of Thursday 1 January 2015, hence week 1.
    QTest::newRow("lun: dimanche 28 déc 2014") << dh(2014, 12, 28) << 1 << 52;
    QTest::newRow("lun: lundi 29 déc 2014") << dh(2014, 12, 29) << 1 << 1;
    QTest::newRow("lun: dimanche 29 déc 2024 10:00") << dh(2024, 12, 29, 10) << 1 << 52;
    QTest::newRow("lun: lundi 30 déc 2024") << dh(2024, 12, 30) << 1 << 1;
    // 2015 starts on a Thursday and so has 53 weeks; Friday 1 January 2016 still falls in the last
    // one.
    QTest::newRow("lun: jeudi 31 déc 2015") << dh(2015, 12, 31) << 1 << 53;
    QTest::newRow("lun: vendredi 1 jan 2016") << dh(2016, 1, 1) << 1 << 53;
    QTest::newRow("lun: dimanche 3 jan 2021 10:00") << dh(2021, 1, 3, 10) << 1 << 53;
    // 91 days after Monday 29 December 2014, so 13 full weeks and week 14. In Paris the spring
    // change removes an hour: dividing elapsed hours would give just under 91 days and week 13.
    QTest::newRow("lun: lundi 30 mars 2015 00:30") << dh(2015, 3, 30, 0, 30) << 1 << 14;
    QTest::newRow("lun: dimanche 25 oct 2015 23:30") << dh(2015, 10, 25, 23, 30) << 1 << 43;
    QTest::newRow("lun: même jour à 00:00") << dh(2015, 6, 17, 0, 0) << 1 << 25;
    QTest::newRow("lun: même jour à 23:59") << dh(2015, 6, 17, 23, 59) << 1 << 25;
    // A first day other than 0 or 1 gets the Monday numbering: 52 here, where Sunday weeks give 1.
    QTest::newRow("code inconnu: numéro ISO") << dh(2014, 12, 28) << 7 << 52;

    // Weeks from Sunday.
    QTest::newRow("dim: dimanche 28 déc 2014") << dh(2014, 12, 28) << 0 << 1;
    // A Sunday week takes the ISO number of the Monday inside it. 28 December 2014 therefore
    // counts as week 1, like this Monday.
    QTest::newRow("dim: lundi 29 déc 2014") << dh(2014, 12, 29) << 0 << 1;
    QTest::newRow("dim: samedi 3 jan 2015") << dh(2015, 1, 3) << 0 << 1;
    QTest::newRow("dim: dimanche 27 déc 2015") << dh(2015, 12, 27) << 0 << 53;
    QTest::newRow("dim: lundi 28 déc 2015") << dh(2015, 12, 28) << 0 << 53;
    QTest::newRow("dim: samedi 2 jan 2021") << dh(2021, 1, 2) << 0 << 53;
    QTest::newRow("dim: dimanche 3 jan 2021") << dh(2021, 1, 3) << 0 << 1;
    QTest::newRow("dim: dimanche 5 jan 2025") << dh(2025, 1, 5) << 0 << 2;
    QTest::newRow("dim: dimanche 29 déc 2024 00:00") << dh(2024, 12, 29, 0) << 0 << 1;
    QTest::newRow("dim: dimanche 29 déc 2024 10:00") << dh(2024, 12, 29, 10) << 0 << 1;
    // Sao Paulo skips from 00:00 to 01:00 on this day, so neither midnight nor 00:30 exists there;
    // the week must still come out right.
    QTest::newRow("dim: dimanche sans minuit à Sao Paulo") << dh(2013, 10, 20, 0, 30) << 0 << 43;
}

void TstDateUtils::numeroDeSemaine()
{
    QFETCH(QDateTime, date);
    QFETCH(int, premierJour);
    QFETCH(int, semaine);
    QCOMPARE(DateUtils::weekOfYear(date, premierJour), semaine);
}

void TstDateUtils::heureUtcLueEnLocal()
{
    // 23:30 UTC on 31 December is already 1 January in Paris (and not in Sao Paulo).
    const QDateTime utc(QDate(2015, 12, 31), QTime(23, 30), Qt::UTC);
    // The expected text is derived from the machine's own zone, so the test holds anywhere:
    // 01/01/2016 00:30 in Paris, 31/12/2015 21:30 in Sao Paulo.
    const QDateTime local = utc.toLocalTime();
    QCOMPARE(DateUtils::formaterAffichageDeDate(utc, false), local.date().toString(QStringLiteral("dd/MM/yyyy")));
    QCOMPARE(DateUtils::formaterAffichageHeuresMinutes(utc), local.time().toString(QStringLiteral("HH:mm")));
}

QTEST_GUILESS_MAIN(TstDateUtils)
#include "tst_dateutils.moc"
