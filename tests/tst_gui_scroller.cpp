/*
 * Drives a ScrollerMobile with simulated mouse gestures and checks how far its content may travel,
 * with overshoot on and off. A Scene builds the scroller in its own window, and a Suivi connected
 * to its position signals keeps the extremes reached on the way, since a brief overshoot cannot be
 * seen in the final position. A typical test waits for exposure, sets a start position, resets the
 * Suivi, plays a gesture, waits for rest and then compares. The largest position at rest is the
 * content height minus the 400 px viewport.
 */
#include "gui/ScrollerMobileCorrection.h"
#include "gui/TypesQml.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QtTest>
#include <memory>

namespace {

// Records the extremes of a Flickable's positions.
class Suivi : public QObject
{
    Q_OBJECT
public:
    // Not owned; it must be set before remettre() or maj() is called.
    QQuickItem *f = nullptr;
    qreal yMin = 0, yMax = 0, xMin = 0, xMax = 0;
    // Starts a new measurement from the current position, so that moves made while setting up do
    // not count.
    void remettre()
    {
        yMin = yMax = f->property("contentY").toReal();
        xMin = xMax = f->property("contentX").toReal();
    }
public slots:
    // Runs on a change of either coordinate and reads both, so one slot serves both signals.
    void maj()
    {
        const qreal y = f->property("contentY").toReal();
        const qreal x = f->property("contentX").toReal();
        yMin = std::min(yMin, y);
        yMax = std::max(yMax, y);
        xMin = std::min(xMin, x);
        xMax = std::max(xMax, x);
    }
};

// A 300 × 400 window whose scroller holds content of the given height.
struct Scene
{
    // Members are destroyed in reverse order: the recorder first, which drops its connections,
    // then the root item, and the window and engine last.
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> racine;
    QQuickItem *scroller = nullptr;
    Suivi suivi;

    Scene(int hauteurContenu, bool overshoot)
    {
        window.resize(300, 400);
        QQmlComponent c(&engine);
        // %1 stands twice in the text and both places take the content height; %2 takes the
        // overshoot flag as a QML literal.
        c.setData(QStringLiteral("import QtQuick\nItem { width: 300; height: 400\n"
                                 "ScrollerMobile { objectName: \"scrollerPrincipal\"; anchors.fill: parent\n"
                                 "contentWidth: 300; contentHeight: %1; overhsootEnabled: %2\n"
                                 "Rectangle { width: 300; height: %1; color: \"steelblue\" } } }")
                      .arg(hauteurContenu)
                      .arg(overshoot ? "true" : "false")
                      .toUtf8(),
                  QUrl(QStringLiteral("qrc:/gui/Scene.qml")));
        racine.reset(qobject_cast<QQuickItem *>(c.create()));
        // On a QML error scroller stays null and the window is not shown; parDefaut() checks for
        // that null.
        if (!racine) {
            qWarning() << c.errors();
            return;
        }
        racine->setParentItem(window.contentItem());
        scroller = racine->findChild<QQuickItem *>(QStringLiteral("scrollerPrincipal"));
        suivi.f = scroller;
        // The scroller is handled as a plain QQuickItem, which does not declare these signals, so
        // they are connected by name at run time.
        QObject::connect(scroller, SIGNAL(contentYChanged()), &suivi, SLOT(maj()));
        QObject::connect(scroller, SIGNAL(contentXChanged()), &suivi, SLOT(maj()));
        // The recorder takes the scroller's own start position instead of its initial zeros.
        suivi.remettre();
        window.show();
    }

    qreal y() const { return scroller->property("contentY").toReal(); }
    // Either flag counts as motion, so a throw that goes on after the button is released is waited
    // for too.
    bool bouge() const
    {
        return scroller->property("moving").toBool() || scroller->property("flicking").toBool();
    }
};

// A vertical gesture from `de` to `a` in `pas` steps of `ms` milliseconds.
void geste(QQuickWindow *w, QPoint de, QPoint a, int pas, int ms)
{
    // The step length and the delay set the speed: 300 px in 10 steps of 5 ms is 30 px per step,
    // about 6 px per ms. Multiplying before dividing puts the last step exactly on `a`.
    QTest::mousePress(w, Qt::LeftButton, {}, de, 0);
    for (int i = 1; i <= pas; ++i)
        QTest::mouseMove(w, de + (a - de) * i / pas, ms);
    // Released 1 ms after the last move, so the pointer has not come to rest and the gesture can
    // end as a throw.
    QTest::mouseRelease(w, Qt::LeftButton, {}, a, 1);
}

} // namespace

class TestScroller : public QObject
{
    Q_OBJECT

    void attendreArret(Scene &s)
    {
        // Keeps the event loop running while it polls, which the scroller's animation needs in
        // order to finish.
        QTRY_VERIFY(!s.bouge());
    }

private slots:
    void initTestCase() { gui::enregistrerTypesQml(); }

    void parDefaut()
    {
        Scene s(1000, true);
        QVERIFY(s.scroller);
        QCOMPARE(s.scroller->property("overhsootEnabled").toBool(), true);
        // The platform's behaviour stays as it is.
        QCOMPARE(s.scroller->property("boundsBehavior").toInt(), 3); // DragAndOvershootBounds
    }

    void contenuPlusCourt_data()
    {
        QTest::addColumn<QPoint>("de");
        QTest::addColumn<QPoint>("a");
        QTest::addColumn<int>("ms");
        QTest::newRow("slow drag up") << QPoint(150, 300) << QPoint(150, 100) << 40;
        QTest::newRow("slow drag down") << QPoint(150, 100) << QPoint(150, 300) << 40;
        QTest::newRow("throw up") << QPoint(150, 350) << QPoint(150, 50) << 5;
        QTest::newRow("throw down") << QPoint(150, 50) << QPoint(150, 350) << 5;
        QTest::newRow("sideways") << QPoint(250, 200) << QPoint(20, 200) << 5;
    }

    // Content shorter than the viewport: both positions stay at 0.
    void contenuPlusCourt()
    {
        QFETCH(QPoint, de);
        QFETCH(QPoint, a);
        QFETCH(int, ms);
        // The content is 250 px high in a 400 px viewport, so there is nothing to scroll in either
        // direction.
        Scene s(250, false);
        QVERIFY(QTest::qWaitForWindowExposed(&s.window));
        s.suivi.remettre();
        geste(&s.window, de, a, 10, ms);
        attendreArret(s);
        // The extremes are compared as well as the end, because content that moved and came back
        // would also finish at 0.
        QCOMPARE(s.suivi.yMin, 0.0);
        QCOMPARE(s.suivi.yMax, 0.0);
        QCOMPARE(s.suivi.xMin, 0.0);
        QCOMPARE(s.suivi.xMax, 0.0);
        QCOMPARE(s.y(), 0.0);
    }

    // A fast throw towards the end stops at max without passing it; with
    // overshoot on the same throw passes max and springs back.
    void lancerVersLaFin_data()
    {
        QTest::addColumn<bool>("overshoot");
        QTest::newRow("off") << false;
        QTest::newRow("on") << true;
    }

    void lancerVersLaFin()
    {
        QFETCH(bool, overshoot);
        Scene s(1000, overshoot);
        QVERIFY(QTest::qWaitForWindowExposed(&s.window));
        // Content of 1000 px less the 400 px viewport.
        const qreal max = 600;
        // Leaves 150 px before the end, half of what the 300 px gesture covers.
        s.scroller->setProperty("contentY", 450);
        s.suivi.remettre();
        geste(&s.window, QPoint(150, 380), QPoint(150, 80), 10, 5);
        attendreArret(s);
        // Both rows come to rest at the same place; what differs is whether yMax went beyond it.
        QCOMPARE(s.y(), max);
        if (overshoot)
            QVERIFY2(s.suivi.yMax > max, qPrintable(QString::number(s.suivi.yMax)));
        else
            QCOMPARE(s.suivi.yMax, max);
    }

    void tirerAuDela_data()
    {
        QTest::addColumn<bool>("overshoot");
        QTest::newRow("off") << false;
        QTest::newRow("on") << true;
    }

    // A drag from the top pulls the content past 0 only with overshoot on.
    void tirerAuDela()
    {
        QFETCH(bool, overshoot);
        Scene s(1000, overshoot);
        QVERIFY(QTest::qWaitForWindowExposed(&s.window));
        s.suivi.remettre();
        // The gesture is written out instead of using geste() because the position has to be read
        // while the button is still down.
        QTest::mousePress(&s.window, Qt::LeftButton, {}, QPoint(150, 50), 0);
        for (int i = 1; i <= 10; ++i)
            QTest::mouseMove(&s.window, QPoint(150, 50 + 20 * i), 40);
        // Read after ten moves of 20 px, from y = 50 to y = 250, and before the release lets the
        // content spring back.
        const qreal pendant = s.y();
        QTest::mouseRelease(&s.window, Qt::LeftButton, {}, QPoint(150, 250), 40);
        attendreArret(s);
        if (overshoot)
            QVERIFY(pendant < 0);
        else {
            QCOMPARE(pendant, 0.0);
            QCOMPARE(s.suivi.yMin, 0.0);
        }
        QCOMPARE(s.y(), 0.0);
    }

    // A throw that stays inside [0, max] runs as the platform computed it.
    void lancerInterieur()
    {
        qreal fin[2];
        for (int i = 0; i < 2; ++i) {
            // The first pass has overshoot off, the second has it on.
            Scene s(5000, i == 1);
            QVERIFY(QTest::qWaitForWindowExposed(&s.window));
            s.scroller->setProperty("contentY", 1000);
            geste(&s.window, QPoint(150, 300), QPoint(150, 200), 10, 8);
            attendreArret(s);
            fin[i] = s.y();
            // The range runs from the start plus the 100 px drag up to the end, 5000 - 400 = 4600.
            // Above 1100 the throw itself must have carried the content; below 4600 the bound
            // played no part.
            QVERIFY2(fin[i] > 1100 && fin[i] < 4600, qPrintable(QString::number(fin[i])));
        }
        QCOMPARE(fin[0], fin[1]);
    }

    void basculer()
    {
        Scene s(1000, true);
        auto *c = s.scroller->findChild<gui::ScrollerMobileCorrection *>();
        QVERIFY(c);
        QSignalSpy spy(c, &gui::ScrollerMobileCorrection::overhsootEnabledChanged);
        // Switched off past the end: the position comes back within [0, max].
        s.scroller->setProperty("contentY", 700);
        // The position is 100 px past the end of 600, and switching off corrects it at once,
        // without a gesture.
        s.scroller->setProperty("overhsootEnabled", false);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(s.y(), 600.0);
        QCOMPARE(s.scroller->property("boundsBehavior").toInt(), 0); // StopAtBounds
        // Content that shrinks takes the position with it.
        s.scroller->setProperty("contentHeight", 500);
        // The new end is 500 - 400 = 100, so the position of 600 has to follow it down.
        QCOMPARE(s.y(), 100.0);
        s.scroller->setProperty("overhsootEnabled", true);
        QCOMPARE(s.scroller->property("boundsBehavior").toInt(), 3);
        // One signal for each of the two switches; the change of content height added none.
        QCOMPARE(spy.count(), 2);
    }
};

QTEST_MAIN(TestScroller)
#include "tst_gui_scroller.moc"
