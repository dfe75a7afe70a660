/*
 * Tests the Spinner's ring geometry, firing schedule, rebuilds and play state, the busy indicator
 * that wraps it, and the system clock. For all but the last, init() installs a manual clock as the
 * default before a spinner exists, so firings happen when a test calls allerA(). Fades and
 * rebuilds do not follow that clock: they need Qt's event loop, and manual time stands still while
 * a test waits for them. scene() creates a spinner and waits for its first rebuild, after which a
 * test moves the clock and looks at ticks, counters and signals.
 */
#include "gui/Horloge.h"
#include "gui/Spinner/Spinner.h"
#include "gui/Spinner/Tick.h"
#include "gui/TypesQml.h"

#include <QPropertyAnimation>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QThread>
#include <QtTest>
#include <cmath>
#include <memory>

using gui::Spinner;
using gui::Tick;

namespace {

// A window holding one object made from QML text.
struct Scene
{
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> racine;

    // The base URL lies in qrc:/gui, so types such as HgSpinnerBitmap are found in that directory
    // without an import.
    explicit Scene(const QByteArray &qml, const QUrl &url = QUrl(QStringLiteral("qrc:/gui/Scene.qml")))
    {
        window.resize(300, 300);
        QQmlComponent c(&engine);
        c.setData(qml, url);
        racine.reset(qobject_cast<QQuickItem *>(c.create()));
        if (!racine)
            qWarning() << c.errors();
        else
            racine->setParentItem(window.contentItem());
        // Shown even after a QML error; objet() then returns null and the tests' own checks report
        // it.
        window.show();
    }
    // findChild() searches below the root and not the root itself, so the object wanted has to be
    // nested inside an outer Item.
    template<class T> T *objet(const char *nom) const
    {
        return racine ? racine->findChild<T *>(QString::fromLatin1(nom)) : nullptr;
    }
};

// Puts every tick back to faint and still, so that the next fade stands out.
void eteindre(Spinner *s)
{
    for (Tick *t : s->ticks()) {
        // The animation is stopped first, as a running one would overwrite the opacity set next.
        t->animation()->stop();
        t->setOpacity(0.1);
    }
}

// Returns the indexes of ticks at exactly full opacity. A fade lowers the value as soon as it
// advances, so this must be called right after allerA(), with no event loop run in between.
QList<int> allumes(Spinner *s)
{
    QList<int> r;
    for (int i = 0; i < s->ticks().size(); ++i)
        if (s->ticks().at(i)->opacity() == 1.0)
            r << i;
    return r;
}

// Gives the direction of the tick's outer end as seen from the centre (c, c), in degrees clockwise
// from twelve o'clock. y grows downwards, hence the minus sign: an offset of (0, -33) gives 0 and
// (33, 0) gives 90. Results lie between -180 and 180, so the left half of the ring comes out
// negative.
double angle(const Tick *t, double c)
{
    const QPointF p = t->exterieur() - QPointF(c, c);
    return std::atan2(p.x(), -p.y()) * 180 / M_PI;
}

} // namespace

// The system clock, noting the due times asked of it.
class HorlogeNotee : public gui::Horloge
{
public:
    double maintenant() const override { return gui::Horloge::systeme()->maintenant(); }
    int programmer(double echeance, QObject *contexte, std::function<void()> rappel) override
    {
        // Noted before the call is passed on, so entry i is the due time of the i-th request,
        // counting from 0.
        echeances << echeance;
        return gui::Horloge::systeme()->programmer(echeance, contexte, std::move(rappel));
    }
    void annuler(int handle) override { gui::Horloge::systeme()->annuler(handle); }
    QList<double> echeances;
};

class TestSpinner : public QObject
{
    Q_OBJECT

    gui::HorlogeManuelle *m_horloge = nullptr;

    // Builds a spinner with extra QML properties. The caller owns the Scene and must keep it as
    // long as it uses the spinner.
    std::unique_ptr<Scene> scene(const QByteArray &proprietes = {})
    {
        auto s = std::make_unique<Scene>("import QtQuick\nimport Korvane 1.0\nItem { Spinner { objectName: \"s\"; "
                                         + proprietes + " } }");
        Spinner *sp = s->objet<Spinner>("s");
        // Waits for exposure and then for the first rebuild, so that the ticks exist when a test
        // looks at them. Both waits are skipped when the QML gave no spinner.
        if (sp && QTest::qWaitForWindowExposed(&s->window))
            (void)QTest::qWaitFor([sp] { return sp->reconstructions() >= 1; });
        return s;
    }

private slots:
    void initTestCase() { gui::enregistrerTypesQml(); }

    void init()
    {
        // A new clock for each test and data row, so due times can be computed from 0.
        m_horloge = new gui::HorlogeManuelle;
        gui::Horloge::definirParDefaut(m_horloge);
    }

    void cleanup()
    {
        // The default is cleared before the delete so that it does not point to a freed clock. The
        // scenes are locals of the tests, so their spinners and timers are already gone.
        gui::Horloge::definirParDefaut(nullptr);
        delete m_horloge;
    }

    void defautsEtAnneau()
    {
        auto s = scene();
        Spinner *sp = s->objet<Spinner>("s");
        QVERIFY(sp);
        QCOMPARE(sp->numTicks(), 15);
        QCOMPARE(sp->spinnerSize(), 90.0);
        QCOMPARE(sp->tickWidth(), 12);
        QCOMPARE(sp->speed(), 1000);
        QCOMPARE(sp->fadeSpeed(), 600);
        QVERIFY(sp->autoPlay());
        QVERIFY(sp->isPlaying());
        QCOMPARE(sp->tickColor(), QColor(Qt::black));
        QCOMPARE(sp->width(), 90.0);
        QCOMPARE(sp->height(), 90.0);
        // Creating the item and setting its initial values costs a single rebuild.
        QCOMPARE(sp->reconstructions(), 1);
        // The ticks are the spinner's only children, in order, all faint.
        QCOMPARE(sp->ticks().size(), 15);
        const QList<QQuickItem *> enfants = sp->childItems();
        QCOMPARE(enfants.size(), 15);
        for (int i = 0; i < 15; ++i) {
            QCOMPARE(enfants.at(i), sp->ticks().at(i));
            QCOMPARE(sp->ticks().at(i)->opacity(), 0.1);
            QCOMPARE(sp->ticks().at(i)->epaisseur(), 12);
            QCOMPARE(sp->ticks().at(i)->couleur(), QColor(Qt::black));
        }
    }

    void coordonnees_data()
    {
        QTest::addColumn<int>("tickWidth");
        QTest::addColumn<int>("i");
        QTest::addColumn<QPointF>("interieur");
        QTest::addColumn<QPointF>("exterieur");
        // Defaults: r0 ≈ 32.47, r1 = 33 (dots). Busy indicator: r0 ≈ 13.53, r1 = 40.
        QTest::newRow("12, twelve o'clock") << 12 << 0 << QPointF(45, 12.532) << QPointF(45, 12);
        // Ticks stand 360 / 15 = 24 degrees apart, clockwise. With centre 45 and r1 = 33, tick 1
        // ends at x = 45 + 33 sin 24° = 58.422 and y = 45 - 33 cos 24° = 14.853.
        QTest::newRow("12, tick 1") << 12 << 1 << QPointF(58.206, 15.339) << QPointF(58.422, 14.853);
        QTest::newRow("12, tick 14") << 12 << 14 << QPointF(31.794, 15.339) << QPointF(31.578, 14.853);
        QTest::newRow("5, twelve o'clock") << 5 << 0 << QPointF(45, 31.472) << QPointF(45, 5);
        QTest::newRow("5, tick 1") << 5 << 1 << QPointF(50.502, 32.641) << QPointF(61.269, 8.458);
        // At 4 × 24 = 96 degrees the tick is just below the horizontal, so its y values are
        // greater than 45.
        QTest::newRow("5, tick 4") << 5 << 4 << QPointF(58.454, 46.414) << QPointF(84.781, 49.181);
        // The last tick mirrors tick 1 about the vertical axis: the y values are the same and each
        // pair of x values adds up to 90.
        QTest::newRow("5, tick 14") << 5 << 14 << QPointF(39.498, 32.641) << QPointF(28.731, 8.458);
    }

    void coordonnees()
    {
        QFETCH(int, tickWidth);
        QFETCH(int, i);
        QFETCH(QPointF, interieur);
        QFETCH(QPointF, exterieur);
        auto s = scene("tickWidth: " + QByteArray::number(tickWidth));
        Spinner *sp = s->objet<Spinner>("s");
        QVERIFY(sp);
        const Tick *t = sp->ticks().at(i);
        // The expected points are rounded to three decimals, so they are compared within 0.001.
        QVERIFY(std::abs(t->interieur().x() - interieur.x()) < 1e-3);
        QVERIFY(std::abs(t->interieur().y() - interieur.y()) < 1e-3);
        QVERIFY(std::abs(t->exterieur().x() - exterieur.x()) < 1e-3);
        QVERIFY(std::abs(t->exterieur().y() - exterieur.y()) < 1e-3);
        QCOMPARE(t->epaisseur(), tickWidth);
        // The item covers the stroke.
        const QRectF boite(t->position(), t->size());
        // The stroke's ends and the item's position share the spinner's coordinates, so they can
        // be compared directly.
        QVERIFY(boite.contains(t->interieur()));
        QVERIFY(boite.contains(t->exterieur()));
    }

    void calendrier_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("tick");
        // Firing n lights tick n modulo 15. The first one lights tick 1; tick 0 has to wait for
        // the 15th.
        QTest::newRow("first firing") << 1 << 1;
        QTest::newRow("14th") << 14 << 14;
        QTest::newRow("15th lights tick 0") << 15 << 0;
        QTest::newRow("16th") << 16 << 1;
        QTest::newRow("second turn ends") << 30 << 0;
    }

    // The n-th firing comes at n × 1000/15 ms, the fraction kept.
    void calendrier()
    {
        QFETCH(int, n);
        QFETCH(int, tick);
        auto s = scene();
        Spinner *sp = s->objet<Spinner>("s");
        QVERIFY(sp && sp->isPlaying());
        const double echeance = n * 1000.0 / 15;
        // Runs the earlier firings and stops just short of the one under test. Their ticks are
        // then dimmed, so whatever is lit afterwards comes from firing n alone.
        m_horloge->allerA(echeance - 1e-3);
        eteindre(sp);
        // Still before the due time: for n = 16 that is 1066.667 ms, and nothing may light up yet.
        m_horloge->allerA(echeance - 1e-6);
        QCOMPARE(allumes(sp), QList<int>());
        // The small excess absorbs floating-point rounding in the due time.
        m_horloge->allerA(echeance + 1e-9);
        QCOMPARE(allumes(sp), QList<int>{tick});
        QPropertyAnimation *a = sp->ticks().at(tick)->animation();
        QCOMPARE(a->state(), QAbstractAnimation::Running);
        QCOMPARE(a->duration(), 600);
        QCOMPARE(a->startValue().toDouble(), 1.0);
        QCOMPARE(a->endValue().toDouble(), 0.1);
    }

    void fondu()
    {
        // fadeSpeed 800: the fade ends 200 ms before the tick is lit again.
        auto s = scene("fadeSpeed: 800");
        Spinner *sp = s->objet<Spinner>("s");
        // Just past the first firing, which lights tick 1. Manual time then stays here, so the
        // tick is not lit again while its fade is awaited.
        m_horloge->allerA(1000.0 / 15 + 1e-9);
        Tick *t = sp->ticks().at(1);
        QCOMPARE(t->animation()->duration(), 800);
        // The fade runs to its end on Qt's animation clock.
        QTRY_COMPARE(t->animation()->state(), QAbstractAnimation::Stopped);
        QCOMPARE(t->opacity(), 0.1);
    }

    void changementDeNumTicksEnJouant()
    {
        auto s = scene();
        Spinner *sp = s->objet<Spinner>("s");
        // Seven firings are past, the last at 466.67 ms, and an eighth would have been due at
        // 533.33 ms.
        m_horloge->allerA(500);
        sp->setNumTicks(10);
        // The wait runs the event loop while the manual clock stays at 500, so the new schedule
        // counts from exactly 500.
        QTRY_COMPARE(sp->reconstructions(), 2);
        QVERIFY(sp->isPlaying());
        QCOMPARE(sp->ticks().size(), 10);
        QCOMPARE(sp->childItems().size(), 10);
        for (int i = 0; i < 10; ++i) {
            // The centre is half of the default size of 90. Angles beyond 180 come back negative
            // and are raised by 360: tick 6 reads -144 and becomes 216. The margin of 1e-9 keeps a
            // rounding error on tick 0 from turning into 360.
            double a = angle(sp->ticks().at(i), 45);
            if (a < -1e-9)
                a += 360;
            QVERIFY2(std::abs(a - 36.0 * i) < 1e-6, qPrintable(QString::number(a)));
        }
        // One step every 100 ms from the rebuild on.
        for (int k = 1; k <= 11; ++k) {
            // Ten ticks over 1000 ms give one step per 100 ms. Lighting starts over after the
            // rebuild: k = 1 lights tick 1, k = 10 lights tick 0 and k = 11 lights tick 1 again.
            m_horloge->allerA(500 + 100.0 * k - 0.01);
            eteindre(sp);
            m_horloge->allerA(500 + 100.0 * k + 1e-9);
            QCOMPARE(allumes(sp), QList<int>{k % 10});
        }
    }

    void plusieursChangementsUneReconstruction()
    {
        auto s = scene();
        Spinner *sp = s->objet<Spinner>("s");
        // Of the four changes below, the one to the size is expected to emit this signal, once.
        QSignalSpy tailles(sp, &Spinner::sizeChanged);
        sp->setNumTicks(8);
        sp->setTickWidth(4);
        sp->setSpinnerSize(60);
        sp->setTickColor(QColor(Qt::red));
        // Re-measured at once, rebuilt at the next update.
        QCOMPARE(tailles.count(), 1);
        QCOMPARE(sp->width(), 60.0);
        // The old ring of 15 stays in place until the update, although numTicks is already 8.
        QCOMPARE(sp->ticks().size(), 15);
        QTRY_COMPARE(sp->reconstructions(), 2);
        // Waits for one more frame, which would reveal a second rebuild left pending by the four
        // changes.
        QSignalSpy images(&s->window, &QQuickWindow::frameSwapped);
        s->window.update();
        QVERIFY(images.wait());
        QCOMPARE(sp->reconstructions(), 2);
        QCOMPARE(sp->ticks().size(), 8);
        QCOMPARE(sp->ticks().at(0)->couleur(), QColor(Qt::red));
        QCOMPARE(sp->ticks().at(0)->epaisseur(), 4);
        // With size 60 the centre is 30, so the twelve o'clock tick ends at y = 30 - 26 = 4.
        QCOMPARE(sp->ticks().at(0)->exterieur(), QPointF(30, 4)); // r1 = 30 - 4
        // Neither speed nor fadeSpeed rebuilds.
        sp->setSpeed(2000);
        sp->setFadeSpeed(100);
        s->window.update();
        QVERIFY(images.wait());
        QCOMPARE(sp->reconstructions(), 2);
    }

    void notifications_data()
    {
        QTest::addColumn<QByteArray>("propriete");
        QTest::addColumn<QVariant>("valeur");
        // The values differ from the defaults, as the first write has to be a real change.
        QTest::newRow("numTicks") << QByteArray("numTicks") << QVariant(12);
        QTest::newRow("size") << QByteArray("size") << QVariant(70.0);
        QTest::newRow("tickWidth") << QByteArray("tickWidth") << QVariant(3);
        QTest::newRow("speed") << QByteArray("speed") << QVariant(500);
        QTest::newRow("fadeSpeed") << QByteArray("fadeSpeed") << QVariant(300);
        QTest::newRow("tickColor") << QByteArray("tickColor") << QVariant(QColor(Qt::blue));
    }

    void notifications()
    {
        QFETCH(QByteArray, propriete);
        QFETCH(QVariant, valeur);
        // The setters must work on a bare spinner, with no window and no QML engine.
        Spinner sp;
        // An unknown name gives index -1 and an invalid property, which the next check rejects.
        const QMetaProperty p = sp.metaObject()->property(sp.metaObject()->indexOfProperty(propriete));
        QVERIFY(p.hasNotifySignal());
        QSignalSpy spy(&sp, p.notifySignal());
        QVERIFY(p.write(&sp, valeur));
        // Writing the same value again must succeed without a second signal.
        QVERIFY(p.write(&sp, valeur));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(p.read(&sp), valeur);
    }

    void playEtStop()
    {
        auto s = scene("autoPlay: false");
        Spinner *sp = s->objet<Spinner>("s");
        QVERIFY(!sp->isPlaying());
        QSignalSpy etat(sp, &Spinner::isPlayingChanged);
        // stop on a spinner that never played does nothing.
        sp->stop();
        // The timer is made by the first play(), so there is none yet.
        QVERIFY(!sp->minuterie());
        QCOMPARE(etat.count(), 0);
        // play twice: one timer.
        sp->play();
        gui::Minuterie *m = sp->minuterie();
        QVERIFY(m && m->actif());
        sp->play();
        QCOMPARE(sp->minuterie(), m);
        QCOMPARE(etat.count(), 1);
        // A second timer, or one scheduled twice, would leave more than one callback waiting on
        // the clock.
        QCOMPARE(m_horloge->enAttente(), 1);
        m_horloge->allerA(1000.0 / 15 + 1e-9);
        QCOMPARE(m->compte(), 1);
        sp->stop();
        QVERIFY(!sp->isPlaying());
        QCOMPARE(etat.count(), 2);
        // About 74 further firings would be due by now; the count stays at 1 because stop()
        // cancelled them. The timer object itself outlives stop(), so it can still be read.
        m_horloge->allerA(5000);
        QCOMPARE(m->compte(), 1);
    }

    void vitesse()
    {
        auto s = scene();
        Spinner *sp = s->objet<Spinner>("s");
        m_horloge->allerA(100); // one firing, at 66.67
        gui::Minuterie *m = sp->minuterie();
        QCOMPARE(m->compte(), 1);
        // Re-timed at once: the next firing comes 500/15 ms after the change.
        sp->setSpeed(500);
        // The timer is adjusted, not replaced, so its count goes on from 1 to 2.
        QCOMPARE(sp->minuterie(), m);
        m_horloge->allerA(100 + 500.0 / 15 - 1e-6);
        QCOMPARE(m->compte(), 1);
        m_horloge->allerA(100 + 500.0 / 15 + 1e-9);
        QCOMPARE(m->compte(), 2);
        // A stopped spinner stays stopped when its speed changes.
        sp->stop();
        sp->setSpeed(1000);
        QVERIFY(!sp->isPlaying());
        QVERIFY(!m->actif());
        // Far past many due times, which shows that setSpeed() did not restart the timer.
        m_horloge->allerA(10000);
        QCOMPARE(m->compte(), 2);
        // and plays again at the new speed.
        sp->play();
        // The timer is fetched again rather than assumed to be the old one, and its count has
        // started over: the first firing after play() reads 1.
        m = sp->minuterie();
        m_horloge->allerA(10000 + 1000.0 / 15 + 1e-9);
        QCOMPARE(m->compte(), 1);
    }

    void valeursLimites_data()
    {
        QTest::addColumn<QByteArray>("proprietes");
        QTest::addColumn<int>("ticks");
        // The step interval is speed / numTicks, so a count of 0 would divide by zero and -3 would
        // make it negative.
        QTest::newRow("no ticks") << QByteArray("numTicks: 0") << 0;
        QTest::newRow("negative count") << QByteArray("numTicks: -3") << 0;
        QTest::newRow("zero size") << QByteArray("size: 0") << 15;
        QTest::newRow("zero speed") << QByteArray("speed: 0") << 15;
        QTest::newRow("zero width") << QByteArray("tickWidth: 0") << 15;
    }

    // Nothing divides by zero, and a timer without a positive interval never fires.
    void valeursLimites()
    {
        QFETCH(QByteArray, proprietes);
        QFETCH(int, ticks);
        auto s = scene(proprietes);
        Spinner *sp = s->objet<Spinner>("s");
        QVERIFY(sp);
        QCOMPARE(sp->ticks().size(), ticks);
        // Playing is a state of its own: it is on even where the timer has nothing to fire.
        QVERIFY(sp->isPlaying());
        m_horloge->allerA(3000);
        // Covers both bad counts and the zero speed. The rows with zero size or zero width keep a
        // valid interval, so their count is left unchecked.
        if (sp->numTicks() <= 0 || sp->speed() <= 0)
            QCOMPARE(sp->minuterie()->compte(), 0);
        // A zero size or width must still give usable coordinates, without NaN or infinity. With
        // no ticks the loop does nothing.
        for (const Tick *t : sp->ticks()) {
            QVERIFY(std::isfinite(t->interieur().x()) && std::isfinite(t->interieur().y()));
            QVERIFY(std::isfinite(t->exterieur().x()) && std::isfinite(t->exterieur().y()));
        }
    }

    void indicateurOccupe()
    {
        auto s = std::make_unique<Scene>(
            "import QtQuick\nItem { HgSpinnerBitmap { objectName: \"groupe\" } }");
        QQuickItem *g = s->objet<QQuickItem>("groupe");
        QVERIFY(g);
        // A name given by the user replaces the component's own, which objectNameDuGroupe()
        // checks.
        QCOMPARE(g->objectName(), QStringLiteral("groupe"));
        QCOMPARE(g->width(), 120.0);
        QCOMPARE(g->height(), 125.0);
        auto *sp = g->findChild<Spinner *>();
        QVERIFY(sp);
        QCOMPARE(sp->tickWidth(), 5);
        QCOMPARE(sp->fadeSpeed(), 800);
        // Centred (to the whole pixel).
        QCOMPARE(sp->x(), 15.0);
        QVERIFY(std::abs(sp->y() - 17.5) <= 0.5);
        QVERIFY(sp->isPlaying());
        QVERIFY(QTest::qWaitForWindowExposed(&s->window));
        QTRY_COMPARE(sp->ticks().size(), 15);
    }

    void objectNameDuGroupe()
    {
        QQmlEngine engine;
        // Loaded straight from its resource with no properties set, so the name read is the
        // component's default.
        QQmlComponent c(&engine, QUrl(QStringLiteral("qrc:/gui/HgSpinnerBitmap.qml")));
        std::unique_ptr<QObject> o(c.create());
        QVERIFY2(o, qPrintable(c.errorString()));
        QCOMPARE(o->objectName(), QStringLiteral("hgSpinnerBitmap"));
    }

    void horlogeSysteme()
    {
        // The system clock calls back from the event loop, in order and never early;
        // the timer keeps its k-th firing due at start + k × interval even when the
        // loop runs late, so that the delay does not add up.
        HorlogeNotee horloge;
        // The clock is passed in explicitly, so this timer does not depend on the manual default
        // set by init().
        gui::Minuterie m(&horloge);
        const double intervalle = 1000.0 / 60;
        m.setIntervalle(intervalle);
        QList<double> instants;
        // The first firing sleeps for about four intervals, 66 ms, which blocks the event loop and
        // makes the next firings late.
        connect(&m, &gui::Minuterie::declenchee, this, [&](int compte) {
            instants << horloge.maintenant();
            if (compte == 1)
                QThread::msleep(4 * intervalle);
        });
        m.demarrer();
        QCOMPARE(horloge.echeances.size(), 1);
        // Starting schedules a callback but does not fire on the spot.
        QVERIFY(instants.isEmpty());
        QTRY_VERIFY(instants.size() >= 6);
        m.arreter();
        // A firing schedules the next one, so there is at least one more due time than there are
        // firings.
        QVERIFY(horloge.echeances.size() > instants.size());
        for (int i = 0; i < instants.size(); ++i) {
            // Request i belongs to firing i, so the two lists can be compared index by index.
            QVERIFY(instants.at(i) >= horloge.echeances.at(i));
            // If the timer counted from the moment of the late firing instead, the sleep would
            // shift the later due times by tens of milliseconds, far beyond this tolerance.
            QVERIFY(std::abs(horloge.echeances.at(i) - horloge.echeances.at(0) - i * intervalle) < 1e-6);
        }
    }
};

QTEST_MAIN(TestSpinner)
#include "tst_gui_spinner.moc"
