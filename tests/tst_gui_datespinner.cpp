/*
 * Checks a date and time spinner on two levels. Bare DateSpinner objects are set or turned through
 * their methods, and their date, lists, indices and signals are compared. Other tests load the
 * spinner into a shown window through scene(), act on its wheels with the gestures in roues, then
 * compare both the date it holds and the rows it displays. The data functions feed rows to the
 * test of the same name, and each test builds its own spinner, so no date carries over from one to
 * the next.
 */
#include "HeuresSautees.h"
#include "Roues.h"

#include "gui/DateSpinner.h"
#include "gui/TypesQml.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QtTest>
#include <memory>

using gui::DateSpinner;

namespace {
// Builds a local date-time. Noon is the default, so rows about days alone have equal times on both
// sides and can be compared as whole date-times.
QDateTime dt(int a, int m, int j, int h = 12, int mn = 0)
{
    return QDateTime(QDate(a, m, j), QTime(h, mn));
}

// A spinner in a shown window, with its five wheels.
struct Scene
{
    // Members are destroyed in reverse order, so the declaration order matters: racine goes first,
    // while the window that displays it and the engine that runs its QML are still alive.
    QQmlEngine engine;
    QQuickWindow window;
    // Sole owner of the QML tree. Attaching it to the window sets only its visual parent, which
    // does not take ownership.
    std::unique_ptr<QQuickItem> racine;
    // Borrowed pointer into the tree under racine. It is valid as long as racine is.
    DateSpinner *ds = nullptr;

    // Looks a wheel up by its QML objectName at any depth below the spinner. The result is null
    // when the name matches nothing, so a misspelt wheel name shows up here.
    QQuickItem *roue(const QString &nom) const { return ds->findChild<QQuickItem *>(nom); }

    // A positive row count moves to later values: 3 on the hour wheel takes 15 to 18.
    void glisser(const QString &nom, int lignes) { roues::glisser(&window, roue(nom), lignes); }
    void taper(const QString &nom, int lignes) { roues::taper(&window, roue(nom), lignes); }
    // The sign runs against that of rows: -120 moves one row later, 120 one row earlier.
    void molette(const QString &nom, int angle) { roues::molette(&window, roue(nom), angle); }
};

// Returns null when the QML does not load or the window never gets exposed. Callers therefore test
// the result with QVERIFY before touching ds.
std::unique_ptr<Scene> scene(const QString &mode)
{
    auto s = std::make_unique<Scene>();
    s->window.resize(480, 400);
    QQmlComponent c(&s->engine);
    // The text imports QtQuick alone. The URL places the document in qrc:/gui, the directory QML
    // then searches for types it does not find in the imports.
    c.setData("import QtQuick\nItem { anchors.fill: parent; DateSpinner { objectName: \"ds\"; anchors.centerIn: parent } }",
              QUrl(QStringLiteral("qrc:/gui/Scene.qml")));
    // create() hands ownership to the caller. The cast gives null if creation failed, and the
    // component then holds the reason that is logged below.
    s->racine.reset(qobject_cast<QQuickItem *>(c.create()));
    if (!s->racine) {
        qWarning() << c.errorString();
        return {};
    }
    // Until this line the root has no parent item, so its anchors have nothing to fill. Afterwards
    // it takes the window's size and the spinner is centred in it.
    s->racine->setParentItem(s->window.contentItem());
    s->ds = s->racine->findChild<DateSpinner *>(QStringLiteral("ds"));
    s->ds->setDisplayMode(mode);
    s->window.show();
    // Simulated presses need a window that is really on screen, so the scene is handed over only
    // after exposure.
    if (!QTest::qWaitForWindowExposed(&s->window))
        return {};
    return s;
}

using roues::lecture;

// Reads the rows the wheels display, not the spinner's properties, so a test can catch a wheel
// that lags behind the date. Compare it with lecture(), which builds the expected reading.
QStringList montrees(const Scene &s)
{
    return roues::montrees(s.ds);
}
} // namespace

// QtTest runs the private slots as tests, except that initTestCase runs once before them and a
// slot ending in _data fills the table for its namesake.
class TestDateSpinner : public QObject
{
    Q_OBJECT

private slots:
    // The types must be known before any engine loads QML that names them, hence a step ahead of
    // all tests.
    void initTestCase() { gui::enregistrerTypesQml(); }

    void defauts()
    {
        DateSpinner ds;
        QCOMPARE(ds.displayMode(), QStringLiteral("date"));
        QCOMPARE(ds.locale(), QStringLiteral("fr_FR"));
        // Only the day is compared, because the current time moves on between construction and
        // this check.
        QCOMPARE(ds.selectedDate().date(), QDate::currentDate());
        // An invalid date-time stands for no bound.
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
        // Setting the fields one by one would fail here: with April still shown, day 31 would be
        // cut to 30, and the result would be 30 March.
        QTest::newRow("31 March from 30 April") << dt(2015, 4, 30) << dt(2015, 3, 31) << 31;
        // Both month and year matter: 29 February does not exist in 2015, so the year has to
        // change along with the day.
        QTest::newRow("29 February from 2015") << dt(2015, 6, 15) << dt(2016, 2, 29) << 29;
        QTest::newRow("31 January from February") << dt(2015, 2, 28) << dt(2015, 1, 31) << 31;
        QTest::newRow("December") << dt(2016, 1, 31) << dt(2015, 12, 15) << 31;
        QTest::newRow("31 December from 1 January") << dt(2016, 1, 1) << dt(2015, 12, 31) << 31;
        // Hour 0 and minute 5 check the first row of the hour wheel and the two-digit texts "00"
        // and "05".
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
        // Set before the spies exist, so the counts below cover the second setting alone.
        ds.setSelectedDate(avant);
        QSignalSpy dates(&ds, &DateSpinner::selectedDateChanged);
        QSignalSpy changes(&ds, &DateSpinner::change);
        ds.setSelectedDate(date);
        QCOMPARE(ds.selectedDate(), date);
        // One signal for the whole move. A second one would mean that an intermediate date had
        // been visible to listeners.
        QCOMPARE(dates.count(), 1);
        QCOMPARE(changes.count(), 0); // only the user's turns send "change"
        QCOMPARE(ds.jours().size(), jours);
        // Days and months are numbered from 1, rows from 0: 31 March gives day row 30 and month
        // row 2.
        QCOMPARE(ds.indexJour(), date.date().day() - 1);
        QCOMPARE(ds.indexMois(), date.date().month() - 1);
        // Compared by text, since the row of a year depends on the first year in the list.
        QCOMPARE(ds.annees().at(ds.indexAnnee()), QString::number(date.date().year()));
        QCOMPARE(ds.heures().at(ds.indexHeure()), date.toString(QStringLiteral("HH")));
        QCOMPARE(ds.minutes().at(ds.indexMinute()), date.toString(QStringLiteral("mm")));
    }

    void sansDate()
    {
        DateSpinner ds;
        ds.setSelectedDate(dt(2015, 3, 31));
        // An invalid date-time brings the spinner back to today. It neither keeps 31 March 2015
        // nor leaves the spinner empty.
        ds.setSelectedDate(QDateTime());
        QCOMPARE(ds.selectedDate().date(), QDate::currentDate());
    }

    // A turned wheel keeps the day within the month.
    void tourner_data()
    {
        QTest::addColumn<QDateTime>("avant");
        // The end of a method name: tourner() builds the call from it.
        QTest::addColumn<QString>("roue");
        QTest::addColumn<int>("index");
        QTest::addColumn<QDateTime>("apres");
        QTest::newRow("31 Jan to February") << dt(2015, 1, 31) << "mois" << 1 << dt(2015, 2, 28);
        QTest::newRow("31 Jan to February, leap year") << dt(2016, 1, 31) << "mois" << 1 << dt(2016, 2, 29);
        QTest::newRow("31 March to April") << dt(2015, 3, 31) << "mois" << 3 << dt(2015, 4, 30);
        // With no bounds the year list starts at 1601, so 2015 is row 414.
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
        // Turns "mois" into "tournerMois". The method is then found by name at run time, and
        // invokeMethod returns false if none takes an int, which fails the test.
        const QByteArray methode = "tourner" + roue.left(1).toUpper().toLatin1() + roue.mid(1).toLatin1();
        QVERIFY(QMetaObject::invokeMethod(&ds, methode.constData(), Q_ARG(int, index)));
        QCOMPARE(ds.selectedDate(), apres);
        QCOMPARE(changes.count(), 1);
        // The day list is announced only when its length changes: 31 January to February sends one
        // signal, while a turn from 1 to 28 February sends none.
        QCOMPARE(jours.count(), avant.date().daysInMonth() != apres.date().daysInMonth() ? 1 : 0);
        QCOMPARE(ds.jours().size(), apres.date().daysInMonth());
        // The same place again changes nothing.
        QVERIFY(QMetaObject::invokeMethod(&ds, methode.constData(), Q_ARG(int, index)));
        QCOMPARE(changes.count(), 1);
    }

    void bornes()
    {
        DateSpinner ds;
        // The bounds are inclusive and carry a time, so the first and last minutes of the period
        // can be selected.
        ds.setMinDate(dt(2015, 1, 1, 0, 0));
        ds.setMaxDate(dt(2015, 6, 30, 23, 59));
        // The year list shrinks to the years within the bounds, which also shifts its rows: 2015
        // is now row 0.
        QCOMPARE(ds.annees(), QStringList{QStringLiteral("2015")});
        QCOMPARE(ds.selectedDate(), dt(2015, 6, 30, 23, 59)); // today lies beyond
        ds.setSelectedDate(dt(2015, 3, 31));
        QCOMPARE(ds.selectedDate(), dt(2015, 3, 31));
        // A date before the minimum becomes the minimum itself, time included: noon on 31 March
        // 2014 gives 00:00 on 1 January 2015.
        ds.setSelectedDate(dt(2014, 3, 31));
        QCOMPARE(ds.selectedDate(), dt(2015, 1, 1, 0, 0));
        // A turn past a bound stops at it, and the wheels go back to the date.
        ds.setSelectedDate(dt(2015, 5, 10));
        QSignalSpy positions(&ds, &DateSpinner::positionsChanged);
        QSignalSpy changes(&ds, &DateSpinner::change);
        // Row 11 asks for 10 December, past the maximum, so the date stops at 30 June 23:59.
        ds.tournerMois(11);
        QCOMPARE(ds.selectedDate(), dt(2015, 6, 30, 23, 59));
        QCOMPARE(changes.count(), 1);
        // The date already sits at the bound, so nothing changes and "change" stays silent.
        ds.tournerMois(11);
        QCOMPARE(changes.count(), 1);
        // Positions are announced for both turns, even the one that left the date alone. Without
        // that signal, a wheel left on December would not return to June.
        QCOMPARE(positions.count(), 2);
        QCOMPARE(ds.indexMois(), 5);
    }

    // Every step of a finger, a tap or the mouse wheel moves the date at once,
    // and the wheels show it at once: what a reader gets is what is shown.
    void gestes_data()
    {
        QTest::addColumn<QDateTime>("avant");
        QTest::addColumn<QString>("roue");
        // Steps separated by spaces, each a letter and a number: g drags by that many rows, t taps
        // the row at that offset from the centre, m turns the mouse wheel by that angle, p waits
        // that many milliseconds.
        QTest::addColumn<QString>("gestes");
        QTest::addColumn<QDateTime>("apres");
        const QDateTime juin = dt(2015, 6, 10, 15, 8);
        QTest::newRow("hours 15 to 18, one drag") << juin << "roueHeure" << "g3" << dt(2015, 6, 10, 18, 8);
        QTest::newRow("three one-row drags 0.3 s apart") << juin << "roueHeure" << "g1 p300 g1 p300 g1"
                                                         << dt(2015, 6, 10, 18, 8);
        // With no pause, each drag begins before the previous one could settle, yet no row may be
        // lost.
        QTest::newRow("three one-row drags at once") << juin << "roueHeure" << "g1 g1 g1" << dt(2015, 6, 10, 18, 8);
        QTest::newRow("minutes down") << juin << "roueMinute" << "g-2" << dt(2015, 6, 10, 15, 6);
        // Minutes wrap without carrying into the hour: 58 plus 3 gives 1, and the hour stays 15.
        QTest::newRow("minutes round the wheel") << dt(2015, 6, 10, 15, 58) << "roueMinute" << "g3"
                                                 << dt(2015, 6, 10, 15, 1);
        QTest::newRow("31 January to February") << dt(2015, 1, 31) << "roueMois" << "g1" << dt(2015, 2, 28);
        QTest::newRow("31 March back to February") << dt(2015, 3, 31) << "roueMois" << "g-1" << dt(2015, 2, 28);
        QTest::newRow("28 February to March") << dt(2015, 2, 28) << "roueMois" << "g1" << dt(2015, 3, 28);
        // The day ends at 28, not 31: the first step cuts it to fit February, and the next starts
        // from that shortened date.
        QTest::newRow("31 January, two months at once") << dt(2015, 1, 31) << "roueMois" << "g1 g1"
                                                        << dt(2015, 3, 28);
        QTest::newRow("29 February to a common year") << dt(2016, 2, 29) << "roueAnnee" << "g-1" << dt(2015, 2, 28);
        QTest::newRow("tap on the row below") << juin << "roueJour" << "t1" << dt(2015, 6, 11, 15, 8);
        QTest::newRow("tap on the row above") << juin << "roueMois" << "t-1" << dt(2015, 5, 10, 15, 8);
        QTest::newRow("tap two rows below") << juin << "roueHeure" << "t2" << dt(2015, 6, 10, 17, 8);
        // The centre row is already selected, so this row also expects no "change" signal.
        QTest::newRow("tap on the centre") << juin << "roueHeure" << "t0" << juin;
        QTest::newRow("taps then a drag") << juin << "roueMinute" << "t1 t1 g1" << dt(2015, 6, 10, 15, 11);
        QTest::newRow("mouse wheel towards oneself") << juin << "roueMinute" << "m-120" << dt(2015, 6, 10, 15, 9);
        QTest::newRow("mouse wheel away") << juin << "roueJour" << "m120" << dt(2015, 6, 9, 15, 8);
        // Angles add up across events: two halves of 60 make one notch of 120, hence a single
        // year.
        QTest::newRow("mouse wheel, half notches") << juin << "roueAnnee" << "m-60 m-60" << dt(2016, 6, 10, 15, 8);
        QTest::newRow("mouse wheel, three notches") << juin << "roueHeure" << "m-360" << dt(2015, 6, 10, 18, 8);
        QTest::newRow("mouse wheel on 31 March") << dt(2015, 3, 31) << "roueMois" << "m120" << dt(2015, 2, 28);
    }

    void gestes()
    {
        QFETCH(QDateTime, avant);
        QFETCH(QString, roue);
        QFETCH(QString, gestes);
        QFETCH(QDateTime, apres);
        auto s = scene(QStringLiteral("dateAndTime"));
        QVERIFY(s);
        s->ds->setSelectedDate(avant);
        // Checks the starting display, so that a correct reading at the end can only be due to the
        // gestures.
        QCOMPARE(montrees(*s), lecture(avant.date(), avant.time()));
        QSignalSpy changes(s->ds, &DateSpinner::change);
        for (const QString &g : gestes.split(QLatin1Char(' '))) {
            // The number keeps its sign: "g-2" gives -2.
            const int n = g.mid(1).toInt();
            if (g.startsWith(QLatin1Char('g')))
                s->glisser(roue, n);
            else if (g.startsWith(QLatin1Char('t')))
                s->taper(roue, n);
            else if (g.startsWith(QLatin1Char('m')))
                s->molette(roue, n);
            else
                QTest::qWait(n);
        }
        // Read at once, while nothing has had the time to settle.
        QCOMPARE(s->ds->date(), apres.date());
        QCOMPARE(s->ds->heure(), apres.time());
        QCOMPARE(montrees(*s), lecture(apres.date(), apres.time()));
        QCOMPARE(s->ds->jours().size(), apres.date().daysInMonth());
        // A "change" signal is expected exactly when the date differs from the start.
        QCOMPARE(changes.isEmpty(), avant == apres);
        // And nothing moves afterwards.
        QTest::qWait(400);
        QCOMPARE(s->ds->selectedDate(), apres);
        QCOMPARE(montrees(*s), lecture(apres.date(), apres.time()));
    }

    // While the finger is still down, each row it travels has already turned
    // the spinner and its wheel, both ways; the lift adds nothing.
    void doigtPose_data()
    {
        QTest::addColumn<QDateTime>("avant");
        QTest::addColumn<QString>("roue");
        // Where the finger goes, in rows up from where it was laid.
        QTest::addColumn<QList<int>>("positions");
        QTest::addColumn<QList<QDateTime>>("attendus");
        const QDateTime juin = dt(2015, 6, 10, 15, 8);
        QTest::newRow("hours up, then back one row")
            << juin << "roueHeure" << QList<int>{1, 2, 3, 2}
            << QList<QDateTime>{dt(2015, 6, 10, 16, 8), dt(2015, 6, 10, 17, 8), dt(2015, 6, 10, 18, 8),
                                dt(2015, 6, 10, 17, 8)};
        // From 15:01, one row down gives 15:00 and the next 15:59, since the hour does not follow
        // the minute wheel. Coming back must undo the wrap.
        QTest::newRow("minutes down past the hour")
            << dt(2015, 6, 10, 15, 1) << "roueMinute" << QList<int>{-1, -2, -1}
            << QList<QDateTime>{dt(2015, 6, 10, 15, 0), dt(2015, 6, 10, 15, 59), dt(2015, 6, 10, 15, 0)};
        QTest::newRow("days, back where it started")
            << juin << "roueJour" << QList<int>{1, 2, 0}
            << QList<QDateTime>{dt(2015, 6, 11, 15, 8), dt(2015, 6, 12, 15, 8), juin};
    }

    void doigtPose()
    {
        QFETCH(QDateTime, avant);
        QFETCH(QString, roue);
        QFETCH(QList<int>, positions);
        QFETCH(QList<QDateTime>, attendus);
        auto s = scene(QStringLiteral("dateAndTime"));
        QVERIFY(s);
        s->ds->setSelectedDate(avant);
        QQuickItem *r = s->roue(roue);
        QVERIFY(r);
        // A wheel is five rows high, so one row is a fifth of its height. Rows count upwards while
        // y grows downwards, hence the minus: on a wheel 200 high, row 1 is at y 60. Mouse events
        // take window coordinates, so the point is mapped to the scene.
        const auto point = [r](qreal lignes) {
            return r->mapToScene(QPointF(r->width() / 2, r->height() / 2 - lignes * r->height() / 5)).toPoint();
        };
        QSignalSpy changes(s->ds, &DateSpinner::change);
        QTest::mousePress(&s->window, Qt::LeftButton, Qt::NoModifier, point(0));
        // The row offset where the finger now is; each leg starts from it.
        qreal ici = 0;
        for (qsizetype i = 0; i < positions.size(); ++i) {
            const int la = positions.at(i);
            // Five small moves per leg, as a real finger would make: from 0 to 1 they are 0.2,
            // 0.4, 0.6, 0.8 and 1. A single jump would not test the rows in between.
            for (int pas = 1; pas <= 5; ++pas)
                QTest::mouseMove(&s->window, point(ici + (la - ici) * pas / 5.0), 16);
            ici = la;
            const QDateTime &attendu = attendus.at(i);
            const QByteArray ligne = QByteArray::number(la) + " rows";
            // QVERIFY2 allows a message with the finger's position and the date actually held,
            // which tells the legs of one row apart.
            QVERIFY2(s->ds->date() == attendu.date() && s->ds->heure() == attendu.time(),
                     ligne + ": " + QDateTime(s->ds->date(), s->ds->heure()).toString().toUtf8());
            QCOMPARE(montrees(*s), lecture(attendu.date(), attendu.time()));
        }
        // Checked before the release, which proves that the signals do not wait for the finger to
        // lift.
        QVERIFY(!changes.isEmpty());
        // Released where the finger already is, so any further movement would come from the wheel
        // itself.
        QTest::mouseRelease(&s->window, Qt::LeftButton, Qt::NoModifier, point(ici), 16);
        QCOMPARE(s->ds->date(), attendus.last().date());
        QCOMPARE(s->ds->heure(), attendus.last().time());
        QCOMPARE(montrees(*s), lecture(attendus.last().date(), attendus.last().time()));
    }

    // Given less room than its wheels ask for, the spinner narrows them to fit,
    // and a finger still turns them.
    void placeReduite()
    {
        auto s = scene(QStringLiteral("dateAndTime"));
        QVERIFY(s);
        s->ds->setSelectedDate(dt(2015, 9, 30, 10, 0));
        const qreal largeur = s->ds->implicitWidth() * 0.6;
        s->ds->setWidth(largeur);
        // Rendering a frame forces the pending layout, so the widths read below are those of the
        // narrowed spinner.
        s->window.grabWindow();
        for (const char *nom : {"roueJour", "roueMois", "roueAnnee", "roueHeure", "roueMinute"}) {
            QQuickItem *r = s->roue(QString::fromLatin1(nom));
            // The wheel's rectangle in the spinner's own coordinates, whatever items lie between
            // them. The half pixel on either side allows for rounding.
            const QRectF dans = r->mapRectToItem(s->ds, QRectF(0, 0, r->width(), r->height()));
            QVERIFY2(dans.left() >= -0.5 && dans.right() <= largeur + 0.5, nom);
        }
        // The narrowed wheel must still take input where it is drawn: one row on from September
        // gives October, with day 30 kept.
        s->taper(QStringLiteral("roueMois"), 1);
        QCOMPARE(s->ds->date(), QDate(2015, 10, 30));
        QCOMPARE(montrees(*s), lecture(QDate(2015, 10, 30), QTime(10, 0)));
    }

    // A disabled spinner keeps its date under the finger and the mouse wheel.
    void desactive()
    {
        auto s = scene(QStringLiteral("dateAndTime"));
        QVERIFY(s);
        const QDateTime d = dt(2015, 6, 10, 15, 8);
        s->ds->setSelectedDate(d);
        // Qt Quick delivers no mouse or wheel input to a disabled item or its children, so
        // disabling the spinner has to cover its wheels too.
        s->ds->setEnabled(false);
        s->glisser(QStringLiteral("roueHeure"), 2);
        s->taper(QStringLiteral("roueJour"), 1);
        s->molette(QStringLiteral("roueMinute"), -120);
        QCOMPARE(s->ds->selectedDate(), d);
        QCOMPARE(montrees(*s), lecture(d.date(), d.time()));
    }

    // A date set from outside shows at once on every wheel, the day wheel too
    // when the month's length changes.
    void placementImmediat()
    {
        auto s = scene(QStringLiteral("dateAndTime"));
        QVERIFY(s);
        // The months run 31, 28, 31, 29 and 30 days, so every step changes the length of the day
        // wheel as well as its row.
        for (const QDateTime &d : {dt(2015, 1, 31, 0, 5), dt(2015, 2, 15, 23, 59), dt(2015, 3, 31, 7, 0),
                                   dt(2016, 2, 29, 12, 30), dt(2015, 4, 1, 0, 0)}) {
            s->ds->setSelectedDate(d);
            QCOMPARE(montrees(*s), lecture(d.date(), d.time()));
        }
        s->ds->tournerMois(1); // 1 April to 1 February
        QCOMPARE(montrees(*s), lecture(QDate(2015, 2, 1), QTime(0, 0)));
    }

    // The hours that the local clocks skip are held like any other, from a
    // set date or from the wheels.
    void heuresSautees_data()
    {
        // Day and time are separate columns, as they are compared separately with date() and
        // heure() later.
        QTest::addColumn<QDate>("jour");
        QTest::addColumn<QTime>("heure");
        pourChaqueMinuteSautee([](const QByteArray &nom, const QDate &jour, const QTime &heure) {
            QTest::newRow(nom.constData()) << jour << heure;
        });
    }

    void heuresSautees()
    {
        QFETCH(QDate, jour);
        QFETCH(QTime, heure);
        KORVANE_MINUTE_SAUTEE(jour, heure);
        const QDateTime saute(jour, heure);

        auto s = scene(QStringLiteral("dateAndTime"));
        QVERIFY(s);
        // Set as a date-time, or as a date and a time.
        s->ds->setSelectedDate(saute);
        QCOMPARE(s->ds->date(), jour);
        QCOMPARE(s->ds->heure(), heure);
        QCOMPARE(s->ds->selectedDate().date(), jour);
        QCOMPARE(s->ds->selectedDate().time(), heure);
        QCOMPARE(montrees(*s), lecture(jour, heure));
        // Moves away first, so that the next call has a real change to make and cannot pass on the
        // value already held.
        s->ds->setDateEtHeure(jour.addDays(1), QTime(12, 0));
        s->ds->setDateEtHeure(jour, heure);
        QCOMPARE(s->ds->selectedDate().time(), heure);
        QCOMPARE(montrees(*s), lecture(jour, heure));

        // Turned onto it: from the same minute a day later, then from an hour before.
        s->ds->setDateEtHeure(jour.addDays(1), heure);
        s->glisser(QStringLiteral("roueJour"), -1);
        QCOMPARE(s->ds->date(), jour);
        QCOMPARE(s->ds->heure(), heure);
        // QTime wraps at midnight: an hour before 00:30 is 23:30, which belongs to the previous
        // day. The start date below allows for that.
        const QTime avant = heure.addSecs(-3600);
        s->ds->setDateEtHeure(heure.hour() == 0 ? jour.addDays(-1) : jour, avant);
        // The hour wheel wraps from 23 to 0 without moving the day, so for a skipped hour 0 the
        // day wheel is turned first.
        if (heure.hour() == 0)
            s->glisser(QStringLiteral("roueJour"), 1);
        s->taper(QStringLiteral("roueHeure"), 1);
        QCOMPARE(s->ds->date(), jour);
        QCOMPARE(s->ds->heure(), heure);
        QCOMPARE(montrees(*s), lecture(jour, heure));
        // The time must also survive a moment of event processing, not just the instant of the
        // tap.
        QTest::qWait(100);
        QCOMPARE(s->ds->heure(), heure);
    }

    // A date-time of another zone is taken in local time.
    void autreZone()
    {
        DateSpinner ds;
        // Late in the evening on purpose: two hours east of UTC, this is already 01:30 on 11 June,
        // so the day changes along with the time.
        const QDateTime utc(QDate(2015, 6, 10), QTime(23, 30), Qt::UTC);
        ds.setSelectedDate(utc);
        // The expected value comes from Qt's own conversion, so the test holds in whatever zone
        // the machine uses.
        QCOMPARE(ds.date(), utc.toLocalTime().date());
        QCOMPARE(ds.heure(), utc.toLocalTime().time());
    }

    void mise_en_page()
    {
        QQmlEngine engine;
        QQuickWindow window;
        window.resize(480, 400);
        QQmlComponent c(&engine);
        // Built here and not through scene(), because the mode has to come from the QML text and
        // be in force from the start.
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
        // The lookup finds hidden items too: in "time" mode the day wheel exists but is not
        // visible, so a later change of mode can show it.
        QVERIFY(!roue("roueJour")->isVisible());
        QVERIFY(roue("roueHeure")->isVisible());
        ds->setDisplayMode(QStringLiteral("dateAndTime"));
        QVERIFY(roue("roueJour")->isVisible());
        QVERIFY(roue("roueMinute")->isVisible());

        ds->setSelectedDate(dt(2015, 4, 30, 13, 47));
        // From a 30-day month to day 31: row 30 exists only once the list has grown, so the wheel
        // must get its new count before its new index.
        ds->setSelectedDate(dt(2015, 3, 31, 0, 5));
        QCOMPARE(roue("roueJour")->property("count").toInt(), 31);
        QCOMPARE(roue("roueJour")->property("currentIndex").toInt(), 30);
        QCOMPARE(roue("roueMois")->property("currentIndex").toInt(), 2);
        QCOMPARE(roue("roueAnnee")->property("currentIndex").toInt(), 2015 - 1601);
        QCOMPARE(roue("roueHeure")->property("currentIndex").toInt(), 0);
        QCOMPARE(roue("roueMinute")->property("currentIndex").toInt(), 5);

        // A wheel that a finger turns reports to the spinner: a tap on the row above.
        QSignalSpy changes(ds, &DateSpinner::change);
        QQuickItem *mois = roue("roueMois");
        window.grabWindow(); // the row laid out again for the wheels now shown
        // 0.3 of the height falls within the second of five rows (0.2 to 0.4), just above the
        // centre one. From March that selects February, and the day drops from 31 to 28.
        QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier,
                          mois->mapToScene(QPointF(mois->width() / 2, mois->height() * 0.3)).toPoint());
        QCOMPARE(ds->selectedDate(), dt(2015, 2, 28, 0, 5));
        QCOMPARE(changes.count(), 1);
        QCOMPARE(roue("roueJour")->property("count").toInt(), 28);
        QCOMPARE(roue("roueJour")->property("currentIndex").toInt(), 27);
        QCOMPARE(roue("roueMois")->property("currentIndex").toInt(), 1);
    }
};

// Supplies main() with the application object that windows need. The moc output included after it
// is required because a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TestDateSpinner)
#include "tst_gui_datespinner.moc"
