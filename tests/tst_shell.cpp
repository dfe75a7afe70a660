/*
 * Runs the application's shell in a test window and checks what surrounds the screens: phone or
 * tablet set, action bar, navigator stack, back key, alerts, banner and start-up. Most tests build
 * an ApplicationDeTest, act on it with taps, keys or device signals, then look at the navigator,
 * the alerts or the exit count. Pushing a screen destroys the one it covers, which is built again
 * when uncovered, so a pointer to a view does not outlast a push. Later effects are awaited with
 * QTRY macros, while deferred deletions and the exit delay are triggered by hand.
 */
#include "ApplicationDeTest.h"

#include "bo/AdMobLib.h"
#include "bo/AfficherNativeDialogs.h"
#include "dao/ConfigurationAppli.h"
#include "dao/Database.h"
#include "gui/Horloge.h"
#include "gui/MultiSelectComponent.h"
#include "gui/ToucheRetour.h"
#include "gui/ViewMenuItem.h"
#include "gui/ViewNavigator.h"
#include "platform/AlerteNative.h"
#include "platform/ExtensionPublicite.h"
#include "views/ContactsView.h"
#include "views/EditerConfigurationAppliView.h"
#include "views/RendezVousAjouterModifierView.h"
#include "views/RendezVousView.h"
#include "views_tablettes/ContactsView.h"
#include "views_tablettes/EditerConfigurationAppliView.h"
#include "views_tablettes/RendezVousView.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using platform::Alerte;
using platform::AlerteNative;

// No slot relies on another having run. The application is a local variable of the test, so it is
// torn down at the end of each test or data row.
class TstShell : public QObject
{
    Q_OBJECT
private slots:
    void choixDesEcrans_data();
    void choixDesEcrans();
    void iconeDuMenu_data();
    void iconeDuMenu();
    void indicateurOccupe_data();
    void indicateurOccupe();
    void publiciteSelonLeSysteme_data();
    void publiciteSelonLeSysteme();
    void banniereEtSortie();
    void sansPubliciteLApplicationSurvit();
    void premierPlan();
    void menuDeVues();
    void pileEtReconstruction();
    void contenuDeLaBarreDActions();
    void toucheRetour_data();
    void toucheRetour();
    void reponsesAuxQuestions();
    void demarrageSansBase();
    void configurationSansLigne();
    void gardeSurErreur();
};

// The rows sit on both sides of the limit: 799 is still a phone, 800 already a tablet.
void TstShell::choixDesEcrans_data()
{
    QTest::addColumn<int>("largeur");
    QTest::addColumn<bool>("tablette");
    QTest::newRow("799 phone") << 799 << false;
    QTest::newRow("800 tablet") << 800 << true;
    QTest::newRow("1280 tablet") << 1280 << true;
    QTest::newRow("480 phone") << 480 << false;
}

// The set of screens is chosen once, from the width at start-up, and must not change afterwards
// even if the window does.
void TstShell::choixDesEcrans()
{
    QFETCH(int, largeur);
    QFETCH(bool, tablette);
    ApplicationDeTest t(QSize(largeur, 800));
    KorvaneRizirira &app = t.app();
    QCOMPARE(app.navigator()->length(), 1);
    const gui::View *v = app.navigator()->activeView();
    QVERIFY(v);
    if (tablette) {
        // Screens are told apart by the address of their ViewClass, so classeVue() has to return
        // the same object at each call. The two sets use the same class names in different
        // namespaces, which is why the qualified names matter here.
        QCOMPARE(&v->classe(), &views_tablettes::RendezVousView::classeVue());
        QCOMPARE(app.myContactsView, &views_tablettes::ContactsView::classeVue());
        QCOMPARE(app.myEditerConfigurationAppliView, &views_tablettes::EditerConfigurationAppliView::classeVue());
    } else {
        QCOMPARE(&v->classe(), &views::RendezVousView::classeVue());
        QCOMPARE(app.myContactsView, &views::ContactsView::classeVue());
        QCOMPARE(app.myEditerConfigurationAppliView, &views::EditerConfigurationAppliView::classeVue());
    }
    QCOMPARE(int(app.capabilities_w), largeur);
    QCOMPARE(app.fenetre()->width(), largeur);
    // Turning the device later keeps the set.
    app.fenetre()->resize(800, largeur);
    // In the phone rows the window is now 800 wide, a width that would select the tablet set at
    // start-up. The screen pushed next must still come from the set chosen at launch.
    QCoreApplication::processEvents();
    app.navigator()->pushView(*app.myRendezVousView);
    QCOMPARE(&app.navigator()->activeView()->classe(), app.myRendezVousView);
    QCOMPARE(app.tablette(), tablette);
}

// The small icons serve up to 260 dpi included, the others from 261. Landscape requires the width
// to exceed the height, so a square counts as portrait.
void TstShell::iconeDuMenu_data()
{
    QTest::addColumn<QSize>("ecran");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<QString>("icone");
    QTest::newRow("portrait 260") << QSize(480, 800) << 260 << "menuActionBar_Vertical_35x35";
    QTest::newRow("portrait 261") << QSize(480, 800) << 261 << "menuActionBarVertical";
    QTest::newRow("landscape 260") << QSize(800, 480) << 260 << "menuActionBarHorizontal_35x35";
    QTest::newRow("landscape 261") << QSize(800, 480) << 261 << "menuActionBarHorizontal";
    QTest::newRow("square is portrait") << QSize(600, 600) << 320 << "menuActionBarVertical";
}

// Checks the icon at start-up, then again after a change of both density and orientation.
void TstShell::iconeDuMenu()
{
    QFETCH(QSize, ecran);
    QFETCH(int, dpi);
    QFETCH(QString, icone);
    ApplicationDeTest t(ecran, dpi);
    QCOMPARE(QFileInfo(t.app().icon_menuActionBar().path()).baseName(), icone);
    auto *bouton = t.controle(QStringLiteral("btnActionBar_Menu"));
    QVERIFY(bouton);

    // A resize re-reads the orientation, and the density afresh.
    QSignalSpy change(&t.app(), &KorvaneRizirira::icon_menuActionBarChanged);
    // The density moves to the other side of 260, and before the resize, because it is the resize
    // that makes the application read it again.
    t.appareil().setDpi(dpi > 260 ? 200 : 300);
    // Swaps the sides and adds 1 to the new width: 480x800 becomes 801x480 and 800x480 becomes
    // 481x800. Without the extra pixel the 600x600 row would stay square; with it, 601x600 turns
    // to landscape.
    t.fenetre()->resize(ecran.height() + 1, ecran.width());
    QTRY_VERIFY(change.count() > 0);
    const bool paysage = ecran.height() + 1 > ecran.width();
    // dpi is still the value of the row, not the current one. Above 260 the density has become
    // 200, so the small icon is expected, and the other way round.
    const QString attendu = paysage ? (dpi > 260 ? "menuActionBarHorizontal_35x35" : "menuActionBarHorizontal")
                                    : (dpi > 260 ? "menuActionBar_Vertical_35x35" : "menuActionBarVertical");
    QCOMPARE(QFileInfo(t.app().icon_menuActionBar().path()).baseName(), attendu);
}

// The group is 120 wide, so x is (480 - 120) / 2 = 180 and (1280 - 120) / 2 = 580. The expected y
// is half the width, 240 and 640, although both screens are 800 high.
void TstShell::indicateurOccupe_data()
{
    QTest::addColumn<QSize>("ecran");
    QTest::addColumn<QPointF>("position");
    QTest::newRow("480 wide") << QSize(480, 800) << QPointF(180, 240);
    QTest::newRow("1280 wide") << QSize(1280, 800) << QPointF(580, 640);
}

void TstShell::indicateurOccupe()
{
    QFETCH(QSize, ecran);
    QFETCH(QPointF, position);
    ApplicationDeTest t(ecran);
    gui::View *v = t.app().navigator()->activeView();
    // Without a view there is nowhere to put the indicator, and with false there is nothing to
    // create: both calls return null.
    QVERIFY(!t.app().afficherCacherSpinnerBitmap(true));
    QVERIFY(!t.app().afficherCacherSpinnerBitmap(false, v));
    QQuickItem *groupe = t.app().afficherCacherSpinnerBitmap(true, v);
    QVERIFY(groupe);
    QCOMPARE(groupe->objectName(), QStringLiteral("hgSpinnerBitmap"));
    QCOMPARE(groupe->parentItem(), v->item());
    QCOMPARE(QPointF(groupe->x(), groupe->y()), position);
    QCOMPARE(groupe->width(), 120.0);
    QCOMPARE(groupe->height(), 125.0);
    // Among siblings with the same z, the last child is painted above the others, so the indicator
    // covers the content of the screen.
    QCOMPARE(v->item()->childItems().last(), groupe);
    // Each call lays one more; show false leaves them where they are.
    QQuickItem *second = t.app().afficherCacherSpinnerBitmap(true, v);
    QVERIFY(second && second != groupe);
    t.app().afficherCacherSpinnerBitmap(false, v);
    QVERIFY(groupe->isVisible() && second->isVisible());
    // It goes away with its screen.
    QPointer<QQuickItem> garde(groupe);
    t.app().navigator()->pushView(*t.app().myContactsView);
    // Objects released with deleteLater go away when this event is delivered. Sending it by hand
    // makes the deletion happen now, before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(garde.isNull());
}

// Case matters, and only some spellings are accepted: Linux and LINUX carry advertising, linux
// does not. A cut name such as Androi is refused, while a version after the name does no harm.
void TstShell::publiciteSelonLeSysteme_data()
{
    QTest::addColumn<QString>("systeme");
    QTest::addColumn<bool>("publicite");
    QTest::newRow("Android") << "Android 13" << true;
    QTest::newRow("ANDROID") << "ANDROID" << true;
    QTest::newRow("Linux") << "Linux 6.1.0" << true;
    QTest::newRow("LINUX") << "LINUX" << true;
    QTest::newRow("linux") << "linux 6.1" << false;
    QTest::newRow("Androi") << "Androi" << false;
    QTest::newRow("Windows") << "Windows 11" << false;
    QTest::newRow("iOS") << "iPhone OS 17" << false;
    QTest::newRow("empty") << "" << false;
}

// The decision is a static function of the system name, so no application or device has to be
// built.
void TstShell::publiciteSelonLeSysteme()
{
    QFETCH(QString, systeme);
    QFETCH(bool, publicite);
    QCOMPARE(bo::AdMobLib::systemeAvecPublicite(systeme), publicite);
}

// Follows the banner from its placement to the exit it causes, for both signals that lead there:
// deactivate and exiting.
void TstShell::banniereEtSortie()
{
    // The exit delay runs on a clock that moves only when told.
    gui::HorlogeManuelle horloge;
    // The clock is replaced before the application is built, so that whatever it starts runs on
    // this one.
    gui::Horloge::definirParDefaut(&horloge);
    // Locals are destroyed in reverse order: the applications first, then this guard, then the
    // clock. The default clock is thus put back before the manual one disappears, also when a
    // failed check returns early.
    const auto retablir = qScopeGuard([] { gui::Horloge::definirParDefaut(nullptr); });
    ApplicationDeTest t(QSize(480, 800), 240, QStringLiteral("Linux 6.1"));
    // The advertising object appears some time after start-up, so the test waits for it.
    QTRY_VERIFY(t.app().myAdMob);
    auto *pub = platform::ExtensionPublicite::instance();
    QVERIFY(pub->visible());
    // A strip as wide as the screen and 75 high, against the bottom edge: 725 + 75 = 800.
    QCOMPARE(pub->rectangle(), QRect(0, 725, 480, 75));
    QCOMPARE(pub->unitId(), QStringLiteral(KORVANE_ADMOB_UNIT_ID));
    QVERIFY(pub->live());
    QVERIFY(t.controle(QStringLiteral("banniere")));

    // A later resize does not move the banner.
    t.fenetre()->resize(800, 480);
    QCoreApplication::processEvents();
    QCOMPARE(pub->rectangle(), QRect(0, 725, 480, 75));

    // Leaving the foreground hides the banner, then ends the application 250 ms later, once.
    double depart = horloge.maintenant();
    emit t.appareil().deactivate();
    QVERIFY(!pub->visible());
    // Just short of the delay: the exit must not have been asked for yet.
    horloge.allerA(depart + 249.9);
    QCoreApplication::processEvents();
    QCOMPARE(t.appareil().sorties, 0);
    // A second signal during the delay must neither restart it nor add another exit. Had it
    // restarted at 249.9, nothing would have happened at 250.
    emit t.appareil().deactivate();
    horloge.allerA(depart + 250);
    QCOMPARE(t.appareil().sorties, 1);
    horloge.avancer(10000);
    // Real time is allowed to pass as well as the manual clock, so an exit planned on an ordinary
    // timer would be caught too.
    QTest::qWait(300);
    QCOMPARE(t.appareil().sorties, 1);

    // The quit notice does the same.
    ApplicationDeTest t2(QSize(480, 800), 240, QStringLiteral("Android 13"));
    QTRY_VERIFY(t2.app().myAdMob);
    depart = horloge.maintenant();
    emit t2.appareil().exiting();
    // The extension is asked for again, as pub was obtained before the second application was
    // built.
    QVERIFY(!platform::ExtensionPublicite::instance()->visible());
    horloge.allerA(depart + 249.9);
    QCOMPARE(t2.appareil().sorties, 0);
    horloge.allerA(depart + 250);
    QCOMPARE(t2.appareil().sorties, 1);
}

// A banner extension that counts the calls it gets.
class ExtensionComptee : public platform::ExtensionPublicite
{
public:
    // None of these overrides calls the base class: a call leaves no trace but the counter. One
    // counter for the five is enough, since the test expects none of them to be called.
    void setUnitId(const QString &) override { ++appels; }
    void setLive(bool) override { ++appels; }
    void initialiserBanniere(const QRect &) override { ++appels; }
    void afficherBanniere(const QRect &) override { ++appels; }
    void desactiverBanniere() override { ++appels; }
    int appels = 0;
};

// On a system without advertising, the signals that would end the application after the banner
// must have no effect.
void TstShell::sansPubliciteLApplicationSurvit()
{
    gui::HorlogeManuelle horloge;
    gui::Horloge::definirParDefaut(&horloge);
    const auto retablir = qScopeGuard([] { gui::Horloge::definirParDefaut(nullptr); });
    ApplicationDeTest t(QSize(480, 800), 240, QStringLiteral("Windows 11"));
    QTRY_VERIFY(t.app().myAdMob);
    // The object exists even here, so its presence alone does not mean that a banner is shown.
    QVERIFY(t.app().myAdMob->sansPublicite());
    QVERIFY(!platform::ExtensionPublicite::instance()->visible());
    emit t.appareil().deactivate();
    emit t.appareil().exiting();
    horloge.avancer(10000);
    QTest::qWait(300);
    QCOMPARE(t.appareil().sorties, 0);

    ExtensionComptee extension;
    AppareilDeTest appareil(platform::Appareil::Reglages{});
    // Built directly, without an application, to count the calls it makes. It is declared after
    // the extension and the device whose addresses it receives, so it is destroyed before them.
    bo::AdMobLib sans(QString(), 0, 0, true, &extension, &appareil);
    emit appareil.deactivate();
    horloge.avancer(10000);
    QTest::qWait(300);
    QCOMPARE(extension.appels, 0);
    QCOMPARE(appareil.sorties, 0);
}

// Covers the device's own watch over a window, from which the deactivate signal tested above
// comes.
void TstShell::premierPlan()
{
    // Hidden or minimised after having been shown: deactivate, once.
    AppareilDeTest appareil(platform::Appareil::Reglages{});
    QSignalSpy desactive(&appareil, &platform::Appareil::deactivate);
    QWindow fenetre;
    fenetre.resize(200, 200);
    // Watching starts before the window is shown, the moment at which a hidden window could be
    // mistaken for one that has just left the foreground.
    appareil.surveiller(&fenetre);
    QCOMPARE(desactive.count(), 0); // not shown yet: no deactivation at launch
    fenetre.show();
    // The window must really have been on screen, otherwise the hide below would not count as
    // leaving it.
    QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
    QCOMPARE(desactive.count(), 0);
    fenetre.hide();
    QTRY_COMPARE(desactive.count(), 1);
    fenetre.hide();
    // Gives a late second signal the chance to arrive before the count is checked.
    QCoreApplication::processEvents();
    QCOMPARE(desactive.count(), 1);
}

// Opens screens from the view menu, checking that a tap adds exactly one level to the stack and
// closes the menu, then goes back down to the first screen.
void TstShell::menuDeVues()
{
    ApplicationDeTest t;
    KorvaneRizirira &app = t.app();
    gui::ViewNavigator *nav = app.navigator();
    QVERIFY(!app.viewMenuOuvert());
    t.taper(QStringLiteral("btnActionBar_Menu"));
    QVERIFY(app.viewMenuOuvert());
    QCOMPARE(nav->activeView()->viewMenuItems().size(), 3);

    // One push per tap, even on the item of the screen shown.
    t.taper(QStringLiteral("bouton_vmiRendezVous"));
    QCOMPARE(nav->length(), 2);
    QVERIFY(!app.viewMenuOuvert());
    QCOMPARE(&nav->activeView()->classe(), &views::RendezVousView::classeVue());

    struct Cas
    {
        const char *item;
        const gui::ViewClass *classe;
    };
    // vmiContacts comes twice, with another screen between, to show that going back to a known
    // screen adds a level instead of returning to the earlier one.
    const Cas cas[] = {{"vmiContacts", &views::ContactsView::classeVue()},
                       {"vmiEditerConfigurationAppliView", &views::EditerConfigurationAppliView::classeVue()},
                       {"vmiContacts", &views::ContactsView::classeVue()},
                       {"vmiRendezVous", &views::RendezVousView::classeVue()}};
    int attendu = 2;
    for (const Cas &c : cas) {
        t.taper(QStringLiteral("btnActionBar_Menu"));
        QVERIFY(app.viewMenuOuvert());
        t.taper(QStringLiteral("bouton_") + QLatin1String(c.item));
        // The stack starts at 2 and grows by one per turn, to reach 6 after the four cases.
        QCOMPARE(nav->length(), ++attendu);
        QVERIFY(!app.viewMenuOuvert());
        QCOMPARE(&nav->activeView()->classe(), c.classe);
        QVERIFY(nav->activeView()->item()->isVisible());
    }
    QCOMPARE(nav->activeView()->scrollerBottom(), 76);

    // Wiring twice makes a tap push twice.
    gui::View *v = nav->activeView();
    // The screen has already wired its menu once. Wiring it again adds a second connection, so the
    // tap below takes the stack from 6 to 8: adapterViewMenu must be called once per screen.
    v->adapterViewMenu();
    t.taper(QStringLiteral("btnActionBar_Menu"));
    t.taper(QStringLiteral("bouton_vmiContacts"));
    QCOMPARE(nav->length(), attendu + 2);

    // The back key pops them one by one.
    for (int n = nav->length(); n > 1; --n) {
        // Seven presses lead from 8 levels to 1. The loop stops there because the first screen
        // does not take the key.
        t.toucheRetour();
        QCOMPARE(nav->length(), n - 1);
    }
}

// A screen that counts its builds and can change its data object.
class EcranCompteur : public gui::View
{
    Q_OBJECT
public:
    // The static local gives one descriptor for the whole program, whose address identifies the
    // screen. The navigator uses its factory whenever it has to build the view again.
    static const gui::ViewClass &classeVue()
    {
        static const gui::ViewClass c{"test::EcranCompteur", [] { return new EcranCompteur; }};
        return c;
    }
    const gui::ViewClass &classe() const override { return classeVue(); }
    // Its own layout, written by the test: an empty screen.
    static QUrl source_()
    {
        // Static, so the folder lasts until the end of the program and the layout can be loaded
        // again when the screen is rebuilt.
        static QTemporaryDir dossier;
        // The lambda runs at the first call only, and its QFile closes as it returns, so the file
        // is complete before anyone receives the URL.
        static const QUrl url = [] {
            QFile f(dossier.filePath(QStringLiteral("EcranCompteur.qml")));
            if (f.open(QIODevice::WriteOnly))
                f.write("import QtQuick\nItem {\n    required property QtObject view\n    anchors.fill: parent\n}\n");
            return QUrl::fromLocalFile(f.fileName());
        }();
        return url;
    }
    QUrl source() const override { return source_(); }
    // The counters belong to the class because each rebuild makes a new object. They are not
    // reset, so the exact values in pileEtReconstruction hold as long as no other test pushes this
    // screen.
    static inline int constructions = 0;
    static inline int creations = 0;
    void view_preinitializeHandler() override { ++constructions; }
    // Counts first, then requires that the layout exists: at this stage a screen may rely on
    // item().
    void view_creationCompleteHandler() override
    {
        ++creations;
        if (!item())
            throw std::runtime_error("no layout");
    }
};

// Shows what outlives a covered screen: its class and its data object. The view itself is
// destroyed and built again.
void TstShell::pileEtReconstruction()
{
    ApplicationDeTest t;
    gui::ViewNavigator *nav = t.app().navigator();
    auto donnee = std::make_shared<QObject>();
    donnee->setObjectName(QStringLiteral("premiere"));
    nav->pushView(EcranCompteur::classeVue(), donnee);
    QCOMPARE(EcranCompteur::constructions, 1);
    QCOMPARE(nav->activeView()->data(), donnee);

    // The screen puts another data object in place of its own: the navigator keeps that one.
    auto remplacante = std::make_shared<QObject>();
    // Done while the screen is on top; the navigator has to pick up the new object when the screen
    // is covered, not hold on to the one given to pushView.
    nav->activeView()->setData(remplacante);
    QPointer<gui::View> couvert(nav->activeView());
    nav->pushView(views::ContactsView::classeVue());
    // Delivers the pending deletion, without which the covered view could still exist at the next
    // check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(couvert.isNull()); // only the top screen exists
    // Index 0 is the start screen and index 1 the counting one, now covered by the contacts.
    QCOMPARE(nav->dataA(1), remplacante);

    nav->popView();
    // Both counters go from 1 to 2: the uncovered screen went through its complete start again,
    // with the replacement as its data.
    QCOMPARE(EcranCompteur::constructions, 2);
    QCOMPARE(EcranCompteur::creations, 2);
    QCOMPARE(nav->activeView()->data(), remplacante);
    // The view now on top is a new object, not the former one brought back.
    QVERIFY(couvert.isNull());
    QVERIFY(nav->activeView()->item() && nav->activeView()->item()->isVisible());
}

// A screen whose layout, written by the test, carries its own action-bar content.
class EcranAvecActions : public gui::View
{
    Q_OBJECT
public:
    static const gui::ViewClass &classeVue()
    {
        static const gui::ViewClass c{"test::EcranAvecActions", [] { return new EcranAvecActions; }};
        return c;
    }
    const gui::ViewClass &classe() const override { return classeVue(); }
    // Set by the test before the screen is pushed, since source() returns whatever it holds at
    // that time.
    static inline QUrl fichier;
    QUrl source() const override { return fichier; }
};

// An item of the layout named actionContent is moved into the action bar while its screen is on
// top.
void TstShell::contenuDeLaBarreDActions()
{
    QTemporaryDir dossier;
    QFile f(dossier.filePath(QStringLiteral("EcranAvecActions.qml")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("import QtQuick\nItem {\n    required property QtObject view\n    anchors.fill: parent\n"
            "    Rectangle { objectName: \"actionContent\"; width: 120; height: 40; color: \"red\" }\n}\n");
    // Closing writes out the buffered text; without it the layout could be read while still empty
    // or cut short.
    f.close();
    EcranAvecActions::fichier = QUrl::fromLocalFile(f.fileName());

    ApplicationDeTest t;
    gui::ViewNavigator *nav = t.app().navigator();
    nav->pushView(EcranAvecActions::classeVue());
    // Checked first, so that a layout that does not load is reported as such rather than as a
    // missing item.
    QVERIFY(nav->erreurs().isEmpty());
    QQuickItem *emplacement = t.controle(QStringLiteral("emplacementActions"));
    QVERIFY(emplacement);
    QQuickItem *actions = t.controle(QStringLiteral("actionContent"));
    QVERIFY(actions);
    // The item was declared inside the layout, so this parent proves that it was moved to the bar.
    QCOMPARE(actions->parentItem(), emplacement);
    // The right edge of the slot stops 4 pixels before the menu button.
    QCOMPARE(emplacement->x() + emplacement->width(), t.controle(QStringLiteral("btnActionBar_Menu"))->x() - 4);

    // Covered, the screen takes its content out of the bar at once.
    QPointer<QQuickItem> garde(actions);
    nav->pushView(*t.app().myContactsView);
    // Looked up before any deferred deletion is delivered: the content must leave the bar when the
    // screen is covered, not when it is destroyed.
    QVERIFY(!t.controle(QStringLiteral("actionContent")));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(garde.isNull());
    nav->popView();
    // Going back builds the screen again, and its new content takes the same place.
    QVERIFY(t.controle(QStringLiteral("actionContent")));
}

// The same scenario runs with the Escape key of a keyboard and the back key of a device.
void TstShell::toucheRetour_data()
{
    QTest::addColumn<int>("touche");
    QTest::newRow("Échap") << int(Qt::Key_Escape);
    QTest::newRow("touche retour") << int(Qt::Key_Back);
}

// Checks who gets the back key first when several could take it: an alert, the open menu, a
// handler of high priority or a picker, and the navigator last. The boolean results tell whether
// the key was taken.
void TstShell::toucheRetour()
{
    QFETCH(int, touche);
    ApplicationDeTest t;
    gui::ViewNavigator *nav = t.app().navigator();
    // The first screen leaves the key to the system, which closes the application.
    QVERIFY(!t.toucheRetour(touche));
    QCOMPARE(nav->length(), 1);

    nav->pushView(*t.app().myContactsView);
    // Acted on at release: neither the press nor the repeats of a held key move.
    QVERIFY(t.envoyerTouche(QEvent::KeyPress, touche));
    QVERIFY(t.envoyerTouche(QEvent::KeyPress, touche, true));
    // Auto-repeat sends releases too while the key is held; acting on them would pop several
    // screens for one long press.
    t.envoyerTouche(QEvent::KeyRelease, touche, true);
    QCOMPARE(nav->length(), 2);
    QVERIFY(t.envoyerTouche(QEvent::KeyRelease, touche));
    QCOMPARE(nav->length(), 1);
    nav->pushView(*t.app().myContactsView);

    // An open alert takes the key before the navigator, and is dismissed.
    bo::AfficherNativeDialogs dialogues;
    auto *reponses = bo::ReponsesDialogue::nouvelle(&dialogues);
    // Tells the dialogues where to write the answer, which is read from this collection further
    // down.
    dialogues.resultatNativeDialogEventIndex = reponses;
    dialogues.nativeAlertAffichageSimple(QStringLiteral("Message"), QStringLiteral("Titre"));
    QCOMPARE(AlerteNative::instance()->alertesOuvertes().size(), 1);
    QVERIFY(t.toucheRetour(touche));
    QCOMPARE(nav->length(), 2);
    QTRY_COMPARE(AlerteNative::instance()->alertesOuvertes().size(), 0);
    // Dismissing is not an answer: the value differs from 0, the first button, and from -1, the
    // value written to reset the collection.
    QVERIFY(reponses->resultIndex() != 0 && reponses->resultIndex() != -1);

    // An open view menu closes first.
    t.taper(QStringLiteral("btnActionBar_Menu"));
    QVERIFY(t.app().viewMenuOuvert());
    QVERIFY(t.toucheRetour(touche));
    QVERIFY(!t.app().viewMenuOuvert());
    QCOMPARE(nav->length(), 2);

    // A handler with a higher priority stops the key.
    const int h = gui::ToucheRetour::instance()->ajouter(1000, [] { return true; });
    QVERIFY(t.toucheRetour(touche));
    QCOMPARE(nav->length(), 2);
    // Without this the handler would go on taking the key, and the next press could not reach the
    // navigator.
    gui::ToucheRetour::instance()->retirer(h);
    QVERIFY(t.toucheRetour(touche));
    QCOMPARE(nav->length(), 1);

    // An open picker closes first, nothing chosen; the next press leaves its screen.
    t.base().executer(QStringLiteral("INSERT INTO PATIENTS (id, prenom, nom) VALUES (1, 'Jean', 'Dupont')"));
    // This screen lists the patients when it is built, so the row is inserted beforehand.
    nav->pushView(views::RendezVousAjouterModifierView::classeVue());
    auto *picker = nav->activeView()->objet<gui::MultiSelectComponent>(QStringLiteral("multiselectPatients"));
    QVERIFY(picker);
    // The menu closed above fades out first; taps meanwhile go to it.
    QTRY_VERIFY(!t.fenetre()->findChild<QQuickItem *>(QStringLiteral("viewMenu"))->isVisible());
    QVERIFY(t.ouvrirPicker(picker));
    QTRY_VERIFY(picker->isOpen());
    // One press closes the picker without leaving the screen: the stack still has 2 levels and
    // nothing is selected.
    QVERIFY(t.toucheRetour(touche));
    QVERIFY(!picker->isOpen());
    QVERIFY(!picker->selectedItem());
    QCOMPARE(nav->length(), 2);
    QVERIFY(t.toucheRetour(touche));
    QCOMPARE(nav->length(), 1);
    // Other keys go their way.
    QVERIFY(!t.envoyerTouche(QEvent::KeyRelease, Qt::Key_Backspace));
}

// A screen that asks questions through the answer protocol.
class Questionneur : public QObject
{
    Q_OBJECT
public:
    // The dialogues write into the collection, the collection signals the change, and the handler
    // connected at that moment reads the answer.
    bo::AfficherNativeDialogs dialogues;
    bo::ReponsesDialogue *reponses = bo::ReponsesDialogue::nouvelle(this);
    QList<int> premieres, secondes;

    // Takes the handler as a member pointer so that two questions can share one collection and
    // still be answered in different places.
    void poser(void (Questionneur::*gestionnaire)())
    {
        dialogues.resultatNativeDialogEventIndex = reponses;
        // Connected before the question is shown, so the answer cannot be missed. UniqueConnection
        // prevents a handler asked for twice from being called twice.
        connect(reponses, &bo::ReponsesDialogue::collectionChange, this, gestionnaire, Qt::UniqueConnection);
        dialogues.nativeAlertAffichageSimple(QStringLiteral("Confirmez-vous la suppression ?"),
                                             QStringLiteral("Question"), QStringLiteral("Oui"),
                                             QStringLiteral("Non"),
                                             bo::AfficherNativeDialogs::ANDROID_HOLO_LIGHT_THEME);
    }
public slots:
    void premiere()
    {
        // Disconnecting comes first because writing item 0 below signals a change again; a handler
        // still connected would then call itself and record -1 as an answer.
        disconnect(reponses, &bo::ReponsesDialogue::collectionChange, this, &Questionneur::premiere);
        premieres << reponses->resultIndex();
        reponses->ecrireItem0(-1);
    }
    void seconde()
    {
        // No reset here, so the collection keeps the value 1 after the second question.
        disconnect(reponses, &bo::ReponsesDialogue::collectionChange, this, &Questionneur::seconde);
        secondes << reponses->resultIndex();
    }
};

// Follows answers from the button to the handler, with one collection serving several questions in
// turn.
void TstShell::reponsesAuxQuestions()
{
    ApplicationDeTest t;
    Questionneur q;
    QSignalSpy notices(q.reponses, &bo::ReponsesDialogue::collectionChange);
    q.poser(&Questionneur::premiere);
    auto ouvertes = AlerteNative::instance()->alertesOuvertes();
    QCOMPARE(ouvertes.size(), 1);
    QCOMPARE(ouvertes[0]->boutons(), (QStringList{"Oui", "Non"}));
    // The number behind the ANDROID_HOLO_LIGHT_THEME that poser passes.
    QCOMPARE(ouvertes[0]->theme(), 3);
    QVERIFY(t.controle(QStringLiteral("boiteAlerte")));
    // "Oui" is the first button; the answer arrives after the call that pressed it.
    t.taper(QStringLiteral("boutonAlerte0"));
    QTRY_COMPARE(q.premieres, QList<int>{0});
    QCOMPARE(notices.count(), 2); // the answer, then the reset nobody hears
    QCOMPARE(q.reponses->resultIndex(), -1);

    // A second question reaches only its own handler.
    q.poser(&Questionneur::seconde);
    // Pressing through the object instead of the screen: index 1 is "Non".
    AlerteNative::instance()->alertesOuvertes()[0]->appuyer(1);
    QTRY_COMPARE(q.secondes, QList<int>{1});
    QCOMPARE(q.premieres, QList<int>{0});

    // A plain message closed while nobody listens only changes item 0.
    q.dialogues.nativeAlertAffichageSimple(QStringLiteral("Le rendez-vous a été ajouté !"), QStringLiteral("Ajout"));
    AlerteNative::instance()->alertesOuvertes()[0]->appuyer(0);
    // The collection held 1 since the second question, so reaching 0 proves that this message
    // wrote its answer.
    QTRY_COMPARE(q.reponses->resultIndex(), 0);
    // Both handlers disconnected themselves, so the totals remain one answer each.
    QCOMPARE(q.premieres.size() + q.secondes.size(), 2);

    // An adapter that was never handed a collection writes into its own.
    bo::AfficherNativeDialogs seul;
    bo::ReponsesDialogue *propre = seul.resultatNativeDialogEventIndex;
    // Empty until the first answer; pressing the button then creates item 0.
    QCOMPARE(propre->length(), 0);
    seul.nativeAlertAffichageSimple(QStringLiteral("x"));
    AlerteNative::instance()->alertesOuvertes()[0]->appuyer(0);
    QTRY_COMPARE(propre->length(), 1);
    QCOMPARE(propre->resultIndex(), 0);
}

// When the database cannot be opened or installed, the application shows an alert instead of a
// screen and ends once the alert is answered.
void TstShell::demarrageSansBase()
{
    QTemporaryDir dossier;
    // A missing file is installed, but only in a folder that exists.
    const QString absent = dossier.filePath(QStringLiteral("dossier-absent/absent.db"));
    // Built by hand rather than with ApplicationDeTest, as the path of the database has to lead
    // nowhere.
    auto *appareil = new AppareilDeTest(platform::Appareil::Reglages{QSize(480, 800), 240, "TestOS"});
    KorvaneRizirira::Options o;
    o.appareil = appareil;
    o.alertes = new AlerteNative;
    o.publicite = new platform::ExtensionPublicite;
    o.fichierDb = absent;
    {
        // The inner block ends the application before the temporary folder is removed.
        KorvaneRizirira app(o);
        QVERIFY(!app.demarrer());
        QVERIFY(!app.erreurDemarrage().isEmpty());
        QCOMPARE(app.navigator()->length(), 0);
        const auto alertes = AlerteNative::instance()->alertesOuvertes();
        QCOMPARE(alertes.size(), 1);
        QVERIFY(alertes[0]->message().startsWith(QStringLiteral("La base de données de l'application n'a pas pu")));
        // The message stays on screen until it is answered: the exit must not come before.
        QCOMPARE(appareil->sorties, 0);
        alertes[0]->appuyer(0);
        QTRY_COMPARE(appareil->sorties, 1);
        // The failed start leaves no file behind at that path.
        QVERIFY(!QFileInfo::exists(absent));
    }
}

// An empty configuration table must not prevent the start: the application works with default
// values.
void TstShell::configurationSansLigne()
{
    // The last argument leaves the application unstarted, which gives time to delete the row
    // before demarrer() reads it.
    ApplicationDeTest t(QSize(480, 800), 240, QStringLiteral("TestOS"), false);
    t.base().executer(QStringLiteral("DELETE FROM CONFIGURATIONAPPLI"));
    QVERIFY(t.app().demarrer());
    QVERIFY(t.app().acConfigurationAppli.isEmpty());
    // The list of rows is empty, yet configuration() gives an object, filled with the defaults
    // checked below.
    dao::ConfigurationAppli *c = t.app().configuration();
    QVERIFY(c);
    QCOMPARE(c->RDVRegrouperPar(), QStringLiteral("jour"));
    QCOMPARE(c->RDVFirstDayOfWeek(), 1);
    QCOMPARE(c->RDVTriSens(), QStringLiteral("asc"));
    QCOMPARE(c->monnaieId(), QStringLiteral("1"));
    QVERIFY(c->RDVJourSelection().isValid());
    QCOMPARE(t.app().navigator()->length(), 1);
    // The defaults stay in memory: starting does not write a row for them.
    QCOMPARE(t.base().valeur(QStringLiteral("SELECT count(*) FROM CONFIGURATIONAPPLI")), QStringLiteral("0"));
}

// An exception thrown inside an action must stop at gui::garde and leave the interface usable,
// even when the database no longer answers at all.
void TstShell::gardeSurErreur()
{
    ApplicationDeTest t(QSize(480, 800), 240, QStringLiteral("TestOS"), false);
    // The check of the file made after the first frame ends before the file is spoilt below.
    QSignalSpy controle(&t.app(), &KorvaneRizirira::integriteControlee);
    QVERIFY(t.app().demarrer());
    QVERIFY(QTest::qWaitForWindowExposed(t.fenetre()));
    // Waiting for the check to finish keeps it from running on the file while it is being
    // overwritten. The wait is extended to 10 seconds because the check reads the file.
    QTRY_COMPARE_WITH_TIMEOUT(controle.size(), 1, 10000);
    QCOMPARE(controle.first().first().toStringList(), QStringList());
    // An error inside an action ends it silently, keeping what ran before.
    int avant = 0;
    // garde returns false when the action throws. The missing table makes the query throw, so the
    // second increment is skipped and avant stays at 1.
    QVERIFY(!gui::garde([&] {
        ++avant;
        dao::Database::Instance()->selectionDbMultiItems(QStringLiteral("SELECT * FROM TABLE_ABSENTE"));
        ++avant;
    }));
    QCOMPARE(avant, 1);
    // The application still answers: a database that fails on every call.
    QFile fichier(t.base().chemin());
    QVERIFY(fichier.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Bytes that do not start with the SQLite header: the file is no longer a database, so even a
    // query on sqlite_master fails.
    fichier.write(QByteArray(8192, 'x'));
    fichier.close();
    QVERIFY(!gui::garde([] {
        dao::Database::Instance()->selectionDbMultiItems(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    }));
    // Both screens are pushed although their data cannot be read, taking the stack from 1 to 3.
    t.taper(QStringLiteral("btnActionBar_Menu"));
    t.taper(QStringLiteral("bouton_vmiContacts"));
    QCOMPARE(t.app().navigator()->length(), 2);
    t.taper(QStringLiteral("btnActionBar_Menu"));
    t.taper(QStringLiteral("bouton_vmiRendezVous"));
    QCOMPARE(t.app().navigator()->length(), 3);
    // Each list that cannot be read says so; the back key answers the alert, then pops.
    auto lectureSignalee = [] {
        // Exactly one alert is required, so an unanswered or repeated message would be noticed
        // too.
        const auto ouvertes = AlerteNative::instance()->alertesOuvertes();
        return ouvertes.size() == 1
            && ouvertes.first()->message().startsWith(QStringLiteral("Les rendez-vous n'ont pas pu être lus."));
    };
    QTRY_VERIFY(lectureSignalee());
    // This press goes to the alert, which is why the stack still has 3 levels just after.
    t.toucheRetour();
    QTRY_VERIFY(AlerteNative::instance()->alertesOuvertes().isEmpty());
    QCOMPARE(t.app().navigator()->length(), 3);
    // With no alert open, two presses bring the stack from 3 levels to 1.
    t.toucheRetour();
    t.toucheRetour();
    QCOMPARE(t.app().navigator()->length(), 1);
    QVERIFY(t.app().navigator()->activeView()->item());
    // The first screen was built again when uncovered, so it tried to read its list once more and
    // reports the failure anew.
    QTRY_VERIFY(lectureSignalee());
}

// These tests open windows and send them input, so they need a graphical application object.
QTEST_MAIN(TstShell)
#include "tst_shell.moc"
