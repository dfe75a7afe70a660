#include "gui/DateSpinner.h"
#include "gui/TypesQml.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QtTest>
#include <memory>

using gui::DateSpinner;

namespace {
QDateTime dt(int a, int m, int j, int h = 12, int mn = 0)
{
    return QDateTime(QDate(a, m, j), QTime(h, mn));
}
} // namespace

class TestDateSpinner : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { gui::enregistrerTypesQml(); }

    void defauts()
    {
        DateSpinner ds;
        QCOMPARE(ds.displayMode(), QStringLiteral("date"));
        QCOMPARE(ds.locale(), QStringLiteral("fr_FR"));
        QCOMPARE(ds.selectedDate().date(), QDate::currentDate());
        QVERIFY(!ds.minDate().isValid());
        QVERIFY(!ds.maxDate().isValid());
        QVERIFY(ds.afficheDate());
        QVERIFY(!ds.afficheHeure());
        QCOMPARE(ds.mois().size(), 12);
        QCOMPARE(ds.mois().at(0), QStringLiteral("janvier"));
        QCOMPARE(ds.mois().at(1), QStringLiteral("février"));
        QCOMPARE(ds.mois().at(11), QStringLiteral("décembre"));
        QCOMPARE(ds.heures().size(), 24);
        QCOMPARE(ds.minutes().at(5), QStringLiteral("05"));
    }

    // The date is set in one step, whatever the month shown before.
    void unSeulPas_data()
    {
        QTest::addColumn<QDateTime>("avant");
        QTest::addColumn<QDateTime>("date");
        QTest::addColumn<int>("jours");
        QTest::newRow("31 March from 30 April") << dt(2015, 4, 30) << dt(2015, 3, 31) << 31;
        QTest::newRow("29 February from 2015") << dt(2015, 6, 15) << dt(2016, 2, 29) << 29;
        QTest::newRow("31 January from February") << dt(2015, 2, 28) << dt(2015, 1, 31) << 31;
        QTest::newRow("December") << dt(2016, 1, 31) << dt(2015, 12, 15) << 31;
        QTest::newRow("31 December from 1 January") << dt(2016, 1, 1) << dt(2015, 12, 31) << 31;
        QTest::newRow("00:05") << dt(2015, 4, 30, 13, 47) << dt(2015, 3, 31, 0, 5) << 31;
        QTest::newRow("23:59 on the 30th") << dt(2015, 3, 31, 0, 0) << dt(2015, 6, 30, 23, 59) << 30;
    }

    void unSeulPas()
    {
        QFETCH(QDateTime, avant);
        QFETCH(QDateTime, date);
        QFETCH(int, jours);
        DateSpinner ds;
        ds.setDisplayMode(QStringLiteral("dateAndTime"));
        ds.setSelectedDate(avant);
        QSignalSpy dates(&ds, &DateSpinner::selectedDateChanged);
        QSignalSpy changes(&ds, &DateSpinner::change);
        ds.setSelectedDate(date);
        QCOMPARE(ds.selectedDate(), date);
        QCOMPARE(dates.count(), 1);
        QCOMPARE(changes.count(), 0); // only the user's turns send "change"
        QCOMPARE(ds.jours().size(), jours);
        QCOMPARE(ds.indexJour(), date.date().day() - 1);
        QCOMPARE(ds.indexMois(), date.date().month() - 1);
        QCOMPARE(ds.annees().at(ds.indexAnnee()), QString::number(date.date().year()));
        QCOMPARE(ds.heures().at(ds.indexHeure()), date.toString(QStringLiteral("HH")));
        QCOMPARE(ds.minutes().at(ds.indexMinute()), date.toString(QStringLiteral("mm")));
    }

    void sansDate()
    {
        DateSpinner ds;
        ds.setSelectedDate(dt(2015, 3, 31));
        ds.setSelectedDate(QDateTime());
        QCOMPARE(ds.selectedDate().date(), QDate::currentDate());
    }

    // A turned wheel keeps the day within the month.
    void tourner_data()
    {
        QTest::addColumn<QDateTime>("avant");
        QTest::addColumn<QString>("roue");
        QTest::addColumn<int>("index");
        QTest::addColumn<QDateTime>("apres");
        QTest::newRow("31 Jan to February") << dt(2015, 1, 31) << "mois" << 1 << dt(2015, 2, 28);
        QTest::newRow("31 Jan to February, leap year") << dt(2016, 1, 31) << "mois" << 1 << dt(2016, 2, 29);
        QTest::newRow("31 March to April") << dt(2015, 3, 31) << "mois" << 3 << dt(2015, 4, 30);
        QTest::newRow("29 Feb to a common year") << dt(2016, 2, 29) << "annee" << 2015 - 1601 << dt(2015, 2, 28);
        QTest::newRow("day") << dt(2015, 2, 1) << "jour" << 27 << dt(2015, 2, 28);
        QTest::newRow("hours") << dt(2015, 2, 1, 12, 30) << "heure" << 0 << dt(2015, 2, 1, 0, 30);
        QTest::newRow("minutes") << dt(2015, 2, 1, 0, 30) << "minute" << 5 << dt(2015, 2, 1, 0, 5);
    }

    void tourner()
    {
        QFETCH(QDateTime, avant);
        QFETCH(QString, roue);
        QFETCH(int, index);
        QFETCH(QDateTime, apres);
        DateSpinner ds;
        ds.setSelectedDate(avant);
        QSignalSpy changes(&ds, &DateSpinner::change);
        QSignalSpy jours(&ds, &DateSpinner::joursChanged);
        const QByteArray methode = "tourner" + roue.left(1).toUpper().toLatin1() + roue.mid(1).toLatin1();
        QVERIFY(QMetaObject::invokeMethod(&ds, methode.constData(), Q_ARG(int, index)));
        QCOMPARE(ds.selectedDate(), apres);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(jours.count(), avant.date().daysInMonth() != apres.date().daysInMonth() ? 1 : 0);
        QCOMPARE(ds.jours().size(), apres.date().daysInMonth());
        // The same place again changes nothing.
        QVERIFY(QMetaObject::invokeMethod(&ds, methode.constData(), Q_ARG(int, index)));
        QCOMPARE(changes.count(), 1);
    }

    void bornes()
    {
        DateSpinner ds;
        ds.setMinDate(dt(2015, 1, 1, 0, 0));
        ds.setMaxDate(dt(2015, 6, 30, 23, 59));
        QCOMPARE(ds.annees(), QStringList{QStringLiteral("2015")});
        QCOMPARE(ds.selectedDate(), dt(2015, 6, 30, 23, 59)); // today lies beyond
        ds.setSelectedDate(dt(2015, 3, 31));
        QCOMPARE(ds.selectedDate(), dt(2015, 3, 31));
        ds.setSelectedDate(dt(2014, 3, 31));
        QCOMPARE(ds.selectedDate(), dt(2015, 1, 1, 0, 0));
        // A turn past a bound stops at it, and the wheels go back to the date.
        ds.setSelectedDate(dt(2015, 5, 10));
        QSignalSpy positions(&ds, &DateSpinner::positionsChanged);
        QSignalSpy changes(&ds, &DateSpinner::change);
        ds.tournerMois(11);
        QCOMPARE(ds.selectedDate(), dt(2015, 6, 30, 23, 59));
        QCOMPARE(changes.count(), 1);
        ds.tournerMois(11);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(positions.count(), 2);
        QCOMPARE(ds.indexMois(), 5);
    }

    void mise_en_page()
    {
        QQmlEngine engine;
        QQuickWindow window;
        window.resize(480, 400);
        QQmlComponent c(&engine);
        c.setData("import QtQuick\nItem { DateSpinner { objectName: \"dsRDVHeure\"; displayMode: \"time\" } }",
                  QUrl(QStringLiteral("qrc:/gui/Scene.qml")));
        std::unique_ptr<QQuickItem> racine(qobject_cast<QQuickItem *>(c.create()));
        QVERIFY2(racine, qPrintable(c.errorString()));
        racine->setParentItem(window.contentItem());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *ds = racine->findChild<DateSpinner *>(QStringLiteral("dsRDVHeure"));
        QVERIFY(ds);
        auto roue = [&](const char *nom) { return ds->findChild<QQuickItem *>(QString::fromLatin1(nom)); };
        QVERIFY(!roue("roueJour")->isVisible());
        QVERIFY(roue("roueHeure")->isVisible());
        ds->setDisplayMode(QStringLiteral("dateAndTime"));
        QVERIFY(roue("roueJour")->isVisible());
        QVERIFY(roue("roueMinute")->isVisible());

        ds->setSelectedDate(dt(2015, 4, 30, 13, 47));
        ds->setSelectedDate(dt(2015, 3, 31, 0, 5));
        QCOMPARE(roue("roueJour")->property("count").toInt(), 31);
        QCOMPARE(roue("roueJour")->property("currentIndex").toInt(), 30);
        QCOMPARE(roue("roueMois")->property("currentIndex").toInt(), 2);
        QCOMPARE(roue("roueAnnee")->property("currentIndex").toInt(), 2015 - 1601);
        QCOMPARE(roue("roueHeure")->property("currentIndex").toInt(), 0);
        QCOMPARE(roue("roueMinute")->property("currentIndex").toInt(), 5);

        // A wheel that comes to rest reports to the spinner.
        QSignalSpy changes(ds, &DateSpinner::change);
        QVERIFY(QMetaObject::invokeMethod(roue("roueMois"), "tournee", Q_ARG(int, 1)));
        QCOMPARE(ds->selectedDate(), dt(2015, 2, 28, 0, 5));
        QCOMPARE(changes.count(), 1);
        QCOMPARE(roue("roueJour")->property("count").toInt(), 28);
        QCOMPARE(roue("roueJour")->property("currentIndex").toInt(), 27);
        QCOMPARE(roue("roueMois")->property("currentIndex").toInt(), 1);
    }
};

QTEST_MAIN(TestDateSpinner)
#include "tst_gui_datespinner.moc"
