#include "ApplicationDeTest.h"
#include "Doigt.h"
#include "JournalSql.h"

#include "bo/AfficherNativeDialogs.h"
#include "gui/ViewNavigator.h"
#include "views/ContactsView.h"
#include "views/RendezVousAjouterModifierView.h"
#include "views/RendezVousSelectionDatePrecise.h"
#include "views_tablettes/ContactsView.h"
#include "views_tablettes/RendezVousAjouterModifierView.h"
#include "views_tablettes/RendezVousSelectionDatePrecise.h"
#include "platform/AlerteNative.h"

#include <QDate>
#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QtTest>

#include <atomic>
#include <functional>
#include <utility>
#include <cstring>
#include <optional>

// What the window does around its screens: the splash, the view menu's taps
// and the back key's order.
class TstFenetre : public QObject
{
    Q_OBJECT
private slots:
    void splashALaPremiereImage_data();
    void splashALaPremiereImage();
    void repeintPendantLeDemarrage();
    void doubleTapSurLeMenu();
    void unSeulStyleDeControles();
    void toucheRetourAlerteSurMenu();
    void boutonSansMarqueDEtat();
    void textesEntiers_data();
    void textesEntiers();
    void taillesPhysiques_data();
    void taillesPhysiques();
    void champAuFocusVisible_data();
    void champAuFocusVisible();
    void taillesRendezVous_data();
    void taillesRendezVous();
    void libellesEntiers_data();
    void libellesEntiers();
};

namespace {

// Holds the start's read of the first screen's appointments, on its worker
// thread, until let go (or five seconds have passed).
class RetenueLecture
{
public:
    ~RetenueLecture() { lacher(); }
    void lacher()
    {
        if (!m_lachee.exchange(true))
            m_feu.release();
    }
    bool tenue() const { return m_tenue; }

private:
    void retenir(const char *sql)
    {
        if (QThread::currentThread() != qApp->thread() && std::strstr(sql, "FROM RDVMEDICAUX") && !m_lachee) {
            m_tenue = true;
            m_feu.tryAcquire(1, 5000);
        }
    }
    QSemaphore m_feu;
    std::atomic<bool> m_lachee{false};
    std::atomic<bool> m_tenue{false};
    // Last: made once the rest is, gone before it.
    JournalSql m_journal{[this](const char *sql) { retenir(sql); }};
};

} // namespace

void TstFenetre::splashALaPremiereImage_data()
{
    QTest::addColumn<QSize>("taille");
    QTest::addColumn<bool>("lectureEnCours");
    QTest::addRow("téléphone, lignes lues") << QSize(480, 800) << false;
    QTest::addRow("tablette, lignes lues") << QSize(1280, 800) << false;
    QTest::addRow("téléphone, lignes en lecture") << QSize(480, 800) << true;
    QTest::addRow("tablette, lignes en lecture") << QSize(1280, 800) << true;
}

void TstFenetre::splashALaPremiereImage()
{
    QFETCH(QSize, taille);
    QFETCH(bool, lectureEnCours);
    // What each of the start's frames draws, read while the frame is synchronised.
    struct Image
    {
        bool splash, barre, prechauffage;
        int ecrans;
        bool image = false;
        QRectF cadreImage;
    };
    QList<Image> images;
    QMutex garde;
    auto lues = [&] {
        QMutexLocker verrou(&garde);
        return images;
    };
    std::optional<RetenueLecture> retenue;
    if (lectureEnCours)
        retenue.emplace();
    bool luesAvantLaFenetre = true;
    QMetaObject::Connection synchro;
    ApplicationDeTest t(taille, 240, QStringLiteral("TestOS"), false);
    connect(&t.app(), &KorvaneRizirira::fenetreCreee, this, [&](QQuickWindow *f) {
        if (!lectureEnCours) {
            // The rows read before the window shows.
            QDeadlineTimer delai(5000);
            while (!t.app().lectureDemarrageFinie() && !delai.hasExpired())
                QThread::msleep(1);
            luesAvantLaFenetre = t.app().lectureDemarrageFinie();
        }
        synchro = connect(f, &QQuickWindow::beforeSynchronizing, f, [&t, f, &images, &garde, &retenue] {
            auto visible = [f](const char *nom) {
                const auto *item = f->findChild<QQuickItem *>(QLatin1String(nom));
                return item && item->isVisible();
            };
            const auto *image = f->findChild<QQuickItem *>(QStringLiteral("imageSplash"));
            const Image i{visible("splash"), visible("actionBar"), visible("prechauffage"),
                          t.app().navigator()->length(), visible("imageSplash"),
                          image ? image->mapRectToScene(image->boundingRect()) : QRectF()};
            {
                QMutexLocker verrou(&garde);
                images << i;
            }
            // The warm-up's frame is out: the rows can come.
            if (i.prechauffage && retenue)
                retenue->lacher();
        }, Qt::DirectConnection);
    });
    QVERIFY(t.app().demarrer());
    QVERIFY(luesAvantLaFenetre);
    QVERIFY(!retenue || retenue->tenue());
    // The screen is built once the splash is on screen.
    QCOMPARE(t.app().navigator()->length(), 1);
    // Until the screen's frame comes.
    QTRY_VERIFY(!lues().isEmpty() && lues().last().ecrans == 1);
    disconnect(synchro);
    const QList<Image> vues = lues();
    const auto decrire = [&vues] {
        QStringList l;
        for (const Image &i : vues)
            l << QStringLiteral("splash %1 barre %2 préchauffage %3 écrans %4 image %5")
                     .arg(i.splash).arg(i.barre).arg(i.prechauffage).arg(i.ecrans).arg(i.image);
        return l.join(QStringLiteral(" ; ")).toUtf8();
    };
    // Every frame of the splash shows its picture, letterboxed: a square as
    // large as the window's shorter side, in its middle.
    const qreal cote = qMin(taille.width(), taille.height());
    const auto imageEnPlace = [&](const Image &i) {
        return i.image && i.cadreImage.size() == QSizeF(cote, cote)
            && i.cadreImage.center() == QPointF(taille.width() / 2.0, taille.height() / 2.0);
    };
    // First the splash alone (a second expose can draw it twice).
    qsizetype n = 0;
    while (n < vues.size() && vues[n].ecrans == 0 && !vues[n].prechauffage) {
        QVERIFY2(vues[n].splash && !vues[n].barre && imageEnPlace(vues[n]), decrire());
        ++n;
    }
    QVERIFY2(n >= 1 && n < vues.size(), decrire());
    if (lectureEnCours) {
        // While the rows are read, still under the splash, the warm-up
        // drawings, with the bar not shown yet.
        QVERIFY2(vues[n].prechauffage && vues[n].splash && !vues[n].barre && vues[n].ecrans == 0, decrire());
        QVERIFY2(imageEnPlace(vues[n]), decrire());
        ++n;
    }
    // Then the screen, without the splash or the warm-up: with the rows read
    // first, it comes right after the splash.
    for (; n < vues.size(); ++n)
        QVERIFY2(!vues[n].splash && vues[n].barre && !vues[n].prechauffage && vues[n].ecrans == 1, decrire());
    QVERIFY(t.app().navigator()->activeView()->item()->isVisible());
}

namespace {

// Runs `apres` once, just after the window's first exposure has been handled.
class ApresPremiereExposition : public QObject
{
public:
    explicit ApresPremiereExposition(std::function<void()> apres) : m_apres(std::move(apres)) {}
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Expose && m_apres)
            QTimer::singleShot(0, this, std::exchange(m_apres, nullptr));
        return false;
    }

private:
    std::function<void()> m_apres;
};

// What the window does with a paint event, as Qt sends one for the window
// system's repaint of a window already shown: taken, Qt draws no frame of its
// own for it.
bool repeintPris(QWindow *fenetre)
{
    QPaintEvent e(QRect(0, 0, 10, 10));
    QCoreApplication::sendEvent(fenetre, &e);
    return e.isAccepted();
}

} // namespace

void TstFenetre::repeintPendantLeDemarrage()
{
    ApplicationDeTest t(QSize(480, 800), 240, QStringLiteral("TestOS"), false);
    std::optional<bool> prisSousLeSplash;
    bool splashAlors = false, exposeeAlors = false;
    ApresPremiereExposition apres([&] {
        QQuickWindow *f = t.app().fenetre();
        splashAlors = t.app().splashVisible();
        exposeeAlors = f->isExposed();
        prisSousLeSplash = repeintPris(f);
    });
    connect(&t.app(), &KorvaneRizirira::fenetreCreee, this, [&](QQuickWindow *f) { f->installEventFilter(&apres); });
    QVERIFY(t.app().demarrer());
    QTRY_VERIFY(prisSousLeSplash.has_value());
    // Under the splash, the start's next frame serves the repaint.
    QVERIFY(splashAlors && exposeeAlors);
    QVERIFY(*prisSousLeSplash);
    // The first screen drawn, the repaint is Qt's again.
    QTRY_VERIFY(!t.app().splashVisible());
    QVERIFY(t.app().fenetre()->isExposed());
    QVERIFY(!repeintPris(t.app().fenetre()));
}

// Taps the same menu entry twice in a row and expects a single screen to be pushed, on a phone and
// on a tablet size.
void TstFenetre::doubleTapSurLeMenu()
{
    for (const QSize ecran : {QSize(480, 800), QSize(1280, 800)}) {
        ApplicationDeTest t(ecran, 160);
        gui::ViewNavigator *nav = t.app().navigator();
        t.taper(QStringLiteral("btnActionBar_Menu"));
        QVERIFY(t.app().viewMenuOuvert());
        QQuickItem *item = t.controle(QStringLiteral("bouton_vmiContacts"));
        QVERIFY(item);
        // The items are made as the menu opens: aim once it shows them in place.
        auto *menu = t.fenetre()->findChild<QQuickItem *>(QStringLiteral("viewMenu"));
        QPoint centre;
        // True when two polls in a row find the entry at the same place in a fully opaque menu.
        // Each call stores the position it saw for the next one, so a menu still moving or fading
        // keeps the wait going.
        auto enPlace = [&] {
            const QPoint c = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
            const bool stable = menu->isVisible() && menu->opacity() >= 1.0 && item->width() > 0 && c == centre;
            centre = c;
            return stable;
        };
        QTRY_VERIFY(enPlace());
        // Two taps inside the menu's closing fade: the second one at once, so
        // that a loaded machine cannot let the fade end in between.
        QTest::mouseClick(t.fenetre(), Qt::LeftButton, Qt::NoModifier, centre);
        // The menu must still be visible after the first tap, otherwise the second one would not
        // land in the closing fade and the test would prove nothing.
        QVERIFY(menu->isVisible());
        QTest::mouseClick(t.fenetre(), Qt::LeftButton, Qt::NoModifier, centre, 0);
        // Leaves time for the fade to end and for a second push to show up, if there were one. The
        // length of 2 is the starting screen plus one.
        QTest::qWait(400);
        QCOMPARE(nav->length(), 2);
        QVERIFY(!t.app().viewMenuOuvert());
    }
}

// Looks for the style libraries in the list of files mapped into the process, so it relies on
// Linux's /proc.
void TstFenetre::unSeulStyleDeControles()
{
    // The layouts import the Basic style by name: the platform's default style
    // (Fusion here) is never loaded beside it, on any screen of the start.
    ApplicationDeTest t;
    t.taper(QStringLiteral("btnActionBar_Menu"));
    QTRY_VERIFY(t.app().viewMenuOuvert());
    QFile cartes(QStringLiteral("/proc/self/maps"));
    QVERIFY(cartes.open(QIODevice::ReadOnly));
    const QByteArray chargees = cartes.readAll();
    // Finding the Basic library first shows that the map does list style plugins, which gives the
    // absence of Fusion its meaning.
    QVERIFY(chargees.contains("qtquickcontrols2basicstyle"));
    QVERIFY(!chargees.contains("qtquickcontrols2fusionstyle"));
}

// Opens an alert over the open menu and sends two back keys, to check that each key closes the
// topmost thing only.
void TstFenetre::toucheRetourAlerteSurMenu()
{
    ApplicationDeTest t;
    gui::ViewNavigator *nav = t.app().navigator();
    t.taper(QStringLiteral("btnActionBar_Menu"));
    QVERIFY(t.app().viewMenuOuvert());

    bo::AfficherNativeDialogs dialogues;
    auto *reponse = bo::ReponsesDialogue::nouvelle(&dialogues);
    dialogues.resultatNativeDialogEventIndex = reponse;
    dialogues.nativeAlertAffichageSimple(QStringLiteral("Message"), QStringLiteral("Titre"));
    // Waits for the alert to become the current one: a key sent earlier would reach the menu
    // instead.
    QTRY_VERIFY(platform::AlerteNative::instance()->alerteCourante());

    // The alert answers the first key; the menu stays open under it.
    t.toucheRetour();
    QTRY_VERIFY(!platform::AlerteNative::instance()->alerteCourante());
    // The result has moved away from -1, so the key answered the dialog and did not merely hide
    // it.
    QVERIFY(reponse->resultIndex() != -1);
    QVERIFY(t.app().viewMenuOuvert());
    // The next key closes the menu, and only then does a key pop screens.
    t.toucheRetour();
    QVERIFY(!t.app().viewMenuOuvert());
    QCOMPARE(nav->length(), 1);
}

// The view-choice skin changes the opacity only: a selected, enabled or a
// pressed button looks as an idle one, a disabled one is at half opacity.
void TstFenetre::boutonSansMarqueDEtat()
{
    ApplicationDeTest t;
    QQmlComponent c(t.app().engine());
    // The component is compiled from text, and the URL passed with it serves as its base address
    // and its name in error messages.
    c.setData("import QtQuick\nimport Korvane 1.0\n"
              "BoutonVue { text: \"Jour\"; checkable: true; width: 200; height: 60 }",
              QUrl(QStringLiteral("qrc:/test/BoutonVue.qml")));
    std::unique_ptr<QObject> o(c.create());
    QVERIFY2(o, qPrintable(c.errorString()));
    auto *b = qobject_cast<QQuickItem *>(o.get());
    // An object created from a component has no visual parent. It has to be placed in the window's
    // scene to be drawn and to receive the mouse press below.
    b->setParentItem(t.fenetre()->contentItem());
    auto *fill = b->findChild<QQuickItem *>(QStringLiteral("fill"));
    auto *label = b->findChild<QQuickItem *>(QStringLiteral("labelDisplay"));
    QVERIFY(fill && label);
    // Turns the colours and opacities into a list of strings, so that one comparison covers them
    // all and a failure shows the value that differs.
    auto apparence = [&] {
        QStringList a;
        for (const char *p : {"couleurHaut", "couleurBas"})
            a << b->property(p).value<QColor>().name();
        a << fill->property("border").value<QObject *>()->property("color").value<QColor>().name();
        a << label->property("color").value<QColor>().name();
        a << QString::number(fill->opacity()) << QString::number(label->opacity());
        return a;
    };
    const QStringList repos = apparence();
    b->setProperty("checked", true);
    QCOMPARE(apparence(), repos);
    // toggle() unchecks the button and the next line checks it again, so the press that follows is
    // made on a checked button and tests both states at once.
    QMetaObject::invokeMethod(b, "toggle");
    b->setProperty("checked", true);
    // The middle of the 200 x 60 button, converted to window coordinates.
    const QPoint centre = b->mapToScene(QPointF(100, 30)).toPoint();
    QTest::mousePress(t.fenetre(), Qt::LeftButton, Qt::NoModifier, centre);
    QTRY_VERIFY(b->property("pressed").toBool());
    QCOMPARE(apparence(), repos);
    QTest::mouseRelease(t.fenetre(), Qt::LeftButton, Qt::NoModifier, centre);
    b->setEnabled(false);
    // opacity() is an item's own value and does not include its parents', so the background and
    // the label are each checked for 0.5.
    QTRY_COMPARE(fill->opacity(), 0.5);
    QCOMPARE(label->opacity(), 0.5);
}

// Three densities on the phone size, and the tablet size at 160 dpi.
void TstFenetre::textesEntiers_data()
{
    QTest::addColumn<QSize>("ecran");
    QTest::addColumn<int>("dpi");
    for (int dpi : {160, 240, 320})
        QTest::addRow("telephone %d", dpi) << QSize(480, 800) << dpi;
    QTest::newRow("tablette 160") << QSize(1280, 800) << 160;
}

// Every sort label is shown whole; the editor's two-line title with a
// patient's address too where it fits at 12 units.
void TstFenetre::textesEntiers()
{
    QFETCH(QSize, ecran);
    QFETCH(int, dpi);
    ApplicationDeTest t(ecran, dpi);
    gui::View *liste = t.app().navigator()->activeView();
    auto *libelleTri = t.controle(QStringLiteral("libelleTri"));
    auto *curseur = t.controle(QStringLiteral("sldTrierRDV"));
    QVERIFY(libelleTri && curseur);
    for (int i = 0; i <= 3; ++i) {
        curseur->setProperty("value", i);
        QCoreApplication::processEvents();
        QVERIFY2(!libelleTri->property("truncated").toBool(), qPrintable(libelleTri->property("text").toString()));
    }
    // Two buttons of the editor's action bar beside the title, as in modify mode.
    t.app().navigator()->pushView(ecran.width() >= 800 ? views_tablettes::RendezVousAjouterModifierView::classeVue()
                                                       : views::RendezVousAjouterModifierView::classeVue());
    gui::View *e = t.app().navigator()->activeView();
    QVERIFY(e != liste);
    e->setTitle(QStringLiteral("31/12/26 à 14:30\nCharles D'Artagnan-Montesquiou (12 rue des Lilas 75011 Paris)"));
    auto *titre = t.controle(QStringLiteral("titreActionBar"));
    QVERIFY(titre);
    QTRY_VERIFY(titre->width() > 0);
    QCoreApplication::processEvents();
    // Never under 12 units, never over the bar: whole at 160 dpi; where it
    // cannot fit at 12 units, cut at its end.
    const qreal dp = t.app().dp();
    QVERIFY(titre->property("minimumPixelSize").toInt() >= 12 * dp - 0.5);
    QVERIFY(titre->property("contentHeight").toReal() <= titre->height() + 0.5);
    QCOMPARE(titre->property("elide").toInt(), int(Qt::ElideRight));
    if (dpi == 160)
        QVERIFY2(!titre->property("truncated").toBool(), qPrintable(QString::number(titre->width())));
}

void TstFenetre::taillesPhysiques_data()
{
    QTest::addColumn<int>("dpi");
    for (int dpi : {120, 160, 240, 320})
        QTest::addRow("%d dpi", dpi) << dpi;
}

// Text and touch targets keep their size in density-independent units.
void TstFenetre::taillesPhysiques()
{
    QFETCH(int, dpi);
    // boundedTo takes the smaller of each dimension, which gives 720 x 1280 here and keeps the
    // width under the 800 of the tablet views.
    ApplicationDeTest t(QSize(720, 1280).boundedTo(QSize(799, 1280)), dpi);
    const qreal dp = t.app().dp();
    // One unit is one pixel at 160 dpi. At a density of 240, dp is 1.5 and a 16 unit text is 24
    // pixels high.
    QCOMPARE(dp, t.app().densite() / 160.0);
    auto police = [](QQuickItem *i) { return i->property("font").value<QFont>().pixelSize(); };

    // An alert: its message, title and buttons.
    bo::AfficherNativeDialogs dialogues;
    dialogues.resultatNativeDialogEventIndex = bo::ReponsesDialogue::nouvelle(&dialogues);
    dialogues.nativeAlertAffichageSimple(QStringLiteral("Confirmez-vous la suppression ?"), QStringLiteral("Question"),
                                         QStringLiteral("Oui"), QStringLiteral("Non"));
    QQuickItem *message = nullptr, *bouton = nullptr, *titre = nullptr;
    QTRY_VERIFY((message = t.controle(QStringLiteral("messageAlerte"))));
    QTRY_VERIFY((bouton = t.controle(QStringLiteral("boutonAlerte1"))));
    titre = t.controle(QStringLiteral("titreAlerte"));
    // Exact comparison works although pixelSize() is an integer: 16 and 20 units are whole pixels
    // at the four densities, for example 12 and 15 at 120 dpi.
    QCOMPARE(police(message) / dp, 16.0);
    QCOMPARE(police(titre) / dp, 20.0);
    // The 0.01 absorbs floating-point error from the division by dp.
    QVERIFY(bouton->height() / dp >= 48 - 0.01);
    QVERIFY(bouton->width() / dp >= 64 - 0.01);
    QCOMPARE(police(bouton) / dp, 16.0);
    t.taper(bouton);
    // The alert has to be gone before the dialog object and the application are destroyed at the
    // end of the row.
    QTRY_VERIFY(!platform::AlerteNative::instance()->alerteCourante());
}

// Two fields for each density: the fee, which must be unlocked first, and the description, which
// can be tapped directly.
void TstFenetre::champAuFocusVisible_data()
{
    QTest::addColumn<QSize>("ecran");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<QString>("champ");
    for (int dpi : {160, 240, 320}) {
        QTest::addRow("telephone %d, honoraires", dpi) << QSize(480, 800) << dpi << "tiMontantHonoraires";
        QTest::addRow("telephone %d, description", dpi) << QSize(480, 800) << dpi << "taDescription";
    }
}

// A tapped field at the foot of the editor is scrolled above the advert strip.
void TstFenetre::champAuFocusVisible()
{
    QFETCH(QSize, ecran);
    QFETCH(int, dpi);
    QFETCH(QString, champ);
    ApplicationDeTest t(ecran, dpi, QStringLiteral("Linux 6.1"));
    gui::ViewNavigator *nav = t.app().navigator();
    nav->pushView(ecran.width() >= 800 ? views_tablettes::RendezVousAjouterModifierView::classeVue()
                                       : views::RendezVousAjouterModifierView::classeVue());
    QTRY_VERIFY(nav->activeView()->item());
    auto *scroller = t.controle(QStringLiteral("scrollerPrincipal"));
    QVERIFY(scroller);
    const qreal bande = t.fenetre()->height() - 76;
    auto scene = [](QQuickItem *i) { return i->mapRectToScene(QRectF(0, 0, i->width(), i->height())); };
    // Scrolls so that the item's top shows just above the strip, the rest under
    // it, once the layout has settled (a field's caption lays it out anew).
    auto amenerAuBord = [&](QQuickItem *i) {
        QTRY_VERIFY(i->height() > 0);
        for (int essai = 0; essai < 5 && qAbs(scene(i).top() - (bande - 20)) >= 1; ++essai) {
            const qreal y = scroller->property("contentY").toReal() + scene(i).top() - (bande - 20);
            scroller->setProperty("contentY", std::max(0.0, y));
            t.fenetre()->grabWindow();
        }
    };
    if (champ == QLatin1String("tiMontantHonoraires")) {
        // The fee is typed once the visit is paid.
        QQuickItem *paye = t.controle(QStringLiteral("tgbHonorairesStatutPaye"));
        amenerAuBord(paye);
        QTest::mouseClick(t.fenetre(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(int(scene(paye).center().x()), int(scene(paye).top() + 10)));
        QTRY_VERIFY(paye->property("checked").toBool());
    }
    QQuickItem *item = t.controle(champ);
    QVERIFY(item);
    QTRY_VERIFY(item->isEnabled());
    amenerAuBord(item);
    QVERIFY(scene(item).bottom() > bande);
    QTest::mouseClick(t.fenetre(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(int(scene(item).center().x()), int(scene(item).top() + 10)));
    QTRY_VERIFY(item->hasActiveFocus());
    QTRY_VERIFY2(scene(item).bottom() <= bande, qPrintable(QString::number(scene(item).bottom())));
    QVERIFY(scene(item).top() >= scene(scroller).top());
}

void TstFenetre::taillesRendezVous_data()
{
    // The rows come from a shared helper, and the test reads their boolean column "tablette".
    donneesTelephoneTablette();
}

namespace {

using Mesures = QMap<QString, qreal>;

// The list, the editor, a picker and an alert measured in units of the
// density, with a picture of each in $KORVANE_CAPTURE_DIR when it is set.
// `etape` names the step that failed, empty once all went through.
Mesures mesurerRendezVous(QSize ecran, int dpi, QString &etape)
{
    etape = QStringLiteral("demarrage");
    Mesures m;
    const bool tablette = ecran.width() >= 800;
    ApplicationDeTest t(ecran, dpi, QStringLiteral("Linux 6.1"), false);
    const QString jour = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    t.base().executer(QStringLiteral(
        "INSERT INTO PATIENTS (id, prenom, nom, adresse, cp, ville) VALUES "
        "(1, 'Jeanne', 'Martin-Delacroix', '12 rue des Lilas', '69003', 'Lyon'), "
        "(2, 'Marcel', 'Dupont', '4 avenue Jean Jaurès', '69007', 'Lyon');"
        "INSERT INTO RDVMEDICAUX (dateHeure, idPatient, statutFait, description) VALUES "
        "('%1 08:00:00.000', 1, 1, 'Insuline'), ('%1 09:30:00.000', 2, 0, 'Pansement');").arg(jour));
    if (!t.app().demarrer() || !QTest::qWaitForWindowExposed(t.fenetre()))
        return m;
    const qreal dp = t.app().dp();
    const QString dossier = qEnvironmentVariable("KORVANE_CAPTURE_DIR");
    auto photo = [&](const char *quoi) {
        if (dossier.isEmpty())
            return;
        QTest::qWait(300);
        QDir().mkpath(dossier);
        t.fenetre()->grabWindow().save(QStringLiteral("%1/rdv-%2-%3-%4.png")
                                           .arg(dossier, tablette ? "tablette" : "telephone").arg(dpi).arg(quoi));
    };
    auto police = [&](QQuickItem *i) { return i ? i->property("font").value<QFont>().pixelSize() / dp : -1.0; };
    auto hauteur = [&](QQuickItem *i) { return i ? i->height() / dp : -1.0; };

    etape = QStringLiteral("liste");
    QQuickItem *ligne = nullptr;
    if (!QTest::qWaitFor([&] { return (ligne = t.controle(QStringLiteral("irListRendezVous"))) && ligne->height() > 0; }))
        return m;
    QQuickItem *corps = ligne->findChild<QQuickItem *>(QStringLiteral("taLabelCorps"));
    QQuickItem *fait = ligne->findChild<QQuickItem *>(QStringLiteral("tgbtFait"));
    m["ligne texte"] = police(corps);
    m["ligne fait police"] = police(fait);
    m["ligne fait hauteur"] = hauteur(fait);
    m["ligne fait largeur"] = fait ? fait->width() / dp : -1;
    for (const char *nom : {"btnRegrouperParJour", "btnAjouterRendezVous", "libelleTri"})
        m[QStringLiteral("%1 police").arg(nom)] = police(t.controle(QString::fromLatin1(nom)));
    for (const char *nom : {"btnRegrouperParJour", "btnAjouterRendezVous", "sldTrierRDV"})
        m[QStringLiteral("%1 hauteur").arg(nom)] = hauteur(t.controle(QString::fromLatin1(nom)));
    m["navigateur police"] = police(t.controle(QStringLiteral("btnSelectionDatePrecise")));
    QQuickItem *curseur = t.controle(QStringLiteral("sldTrierRDV"));
    QQuickItem *pouce = curseur ? curseur->findChild<QQuickItem *>(QStringLiteral("thumb")) : nullptr;
    m["pouce largeur"] = pouce ? pouce->width() / dp : -1;
    photo("liste");

    // The precise-date picker.
    etape = QStringLiteral("date precise");
    gui::ViewNavigator *nav = t.app().navigator();
    nav->pushView(tablette ? views_tablettes::RendezVousSelectionDatePrecise::classeVue()
                           : views::RendezVousSelectionDatePrecise::classeVue());
    QQuickItem *valider = nullptr;
    if (!QTest::qWaitFor([&] { return (valider = t.controle(QStringLiteral("btnDateSelection"))) && valider->height() > 0; }))
        return m;
    m["btnDateSelection police"] = police(valider);
    m["btnDateSelection hauteur"] = hauteur(valider);
    photo("date");
    nav->popView();

    etape = QStringLiteral("editeur");
    nav->pushView(tablette ? views_tablettes::RendezVousAjouterModifierView::classeVue()
                           : views::RendezVousAjouterModifierView::classeVue());
    if (!QTest::qWaitFor([&] { return nav->length() == 2 && nav->activeView()->item(); }))
        return m;
    QCoreApplication::processEvents();
    const QList<QQuickItem *> titres = Doigt::itemsDeType(nav->activeView()->item(), "TitreRubrique");
    m["rubriques"] = titres.size();
    etape = QStringLiteral("rubriques entieres");
    for (QQuickItem *titre : titres) {
        m["rubrique police"] = police(titre);
        // A heading is never cut.
        if (titre->property("truncated").toBool())
            return m;
    }
    for (const char *nom : {"multiselectPatients", "multiselectTypesPathologies", "multiselectEtablissements",
                            "multiselectMoyensDePaiement", "tiMontantHonoraires", "taDescription", "lbSymbMonnaie",
                            "tgbStatutFait", "tgbHonorairesStatutPaye", "tgbStatutFeuilDeSoinTransmise"}) {
        QQuickItem *i = t.controle(QString::fromLatin1(nom));
        if (QString::fromLatin1(nom).startsWith(QLatin1String("multiselect")) && i)
            i = i->findChild<QQuickItem *>(QStringLiteral("toggleButton"));
        m[QStringLiteral("%1 police").arg(nom)] = police(i);
        m[QStringLiteral("%1 hauteur").arg(nom)] = hauteur(i);
    }
    // The captions kept above the fields, and the title's floor.
    for (const char *nom : {"tiMontantHonoraires", "taDescription"}) {
        QQuickItem *c = t.controle(QString::fromLatin1(nom));
        m[QStringLiteral("%1 legende").arg(nom)] = police(c ? c->findChild<QQuickItem *>(QStringLiteral("legende")) : nullptr);
    }
    QQuickItem *titreBarre = t.controle(QStringLiteral("titreActionBar"));
    m["titre minimum"] = titreBarre ? titreBarre->property("minimumPixelSize").toInt() / dp : -1;
    photo("editeur");

    // The patient picker: its rows are 90 pixels at every density, their text in units.
    etape = QStringLiteral("picker");
    QQuickItem *choix = t.ouvrirPicker(t.controle(QStringLiteral("multiselectPatients")));
    if (!choix || choix->height() != 90)
        return m;
    m["picker libelle"] = police(choix->findChild<QQuickItem *>(QStringLiteral("libelle")));
    m["picker marque"] = police(choix->findChild<QQuickItem *>(QStringLiteral("marque")));
    photo("picker");
    etape = QStringLiteral("picker ferme");
    t.toucheRetour();
    if (!QTest::qWaitFor([&] { return !t.controle(QStringLiteral("selectListDisplay")); }))
        return m;

    etape = QStringLiteral("alerte");
    bo::AfficherNativeDialogs dialogues;
    dialogues.resultatNativeDialogEventIndex = bo::ReponsesDialogue::nouvelle(&dialogues);
    dialogues.nativeAlertAffichageSimple(QStringLiteral("Le rendez-vous n'a pas été enregistré !"),
                                         QStringLiteral("Erreur"), QStringLiteral("OK"));
    QQuickItem *message = nullptr, *bouton = nullptr;
    if (!QTest::qWaitFor([&] { return (message = t.controle(QStringLiteral("messageAlerte")))
                                      && (bouton = t.controle(QStringLiteral("boutonAlerte0"))); }))
        return m;
    m["alerte message"] = police(message);
    m["alerte titre"] = police(t.controle(QStringLiteral("titreAlerte")));
    m["alerte bouton police"] = police(bouton);
    m["alerte bouton hauteur"] = hauteur(bouton);
    m["alerte bouton largeur"] = bouton->width() / dp;
    photo("alerte");
    t.taper(bouton);
    if (QTest::qWaitFor([&] { return !platform::AlerteNative::instance()->alerteCourante(); }))
        etape.clear();
    return m;
}

} // namespace

// The appointment screens, a picker and an alert: text and touch targets have
// the same size in density-independent units at 160, 240 and 320 dpi.
void TstFenetre::taillesRendezVous()
{
    QFETCH(bool, tablette);
    const QSize ecran = tablette ? QSize(1280, 800) : QSize(480, 800);
    Mesures reference;
    for (int dpi : {160, 240, 320}) {
        QString etape;
        const Mesures m = mesurerRendezVous(ecran, dpi, etape);
        QVERIFY2(etape.isEmpty(), qPrintable(QStringLiteral("%1 dpi: %2").arg(dpi).arg(etape)));
        for (auto it = m.cbegin(); it != m.cend(); ++it) {
            QVERIFY2(it.value() > 0, qPrintable(QStringLiteral("%1 at %2 dpi").arg(it.key()).arg(dpi)));
            // Touch targets: 48 units at least.
            if (it.key().endsWith(QLatin1String("hauteur")) && !it.key().startsWith(QLatin1String("lbSymb")))
                QVERIFY2(it.value() >= 48 - 0.01, qPrintable(QStringLiteral("%1 = %2 at %3 dpi")
                                                                 .arg(it.key()).arg(it.value()).arg(dpi)));
        }
        QVERIFY(m.value("ligne fait largeur") >= 48 - 0.01);
        QCOMPARE(m.value("ligne texte"), tablette ? 18.0 : 16.0);
        QCOMPARE(m.value("rubrique police"), 18.0);
        QCOMPARE(m.value("tiMontantHonoraires police"), 16.0);
        QVERIFY(m.value("taDescription legende") >= 12);
        QVERIFY(m.value("titre minimum") >= 12 - 0.01);
        if (reference.isEmpty()) {
            reference = m;
            continue;
        }
        // The same in units, within the rounding of a whole pixel.
        QCOMPARE(m.keys(), reference.keys());
        for (auto it = m.cbegin(); it != m.cend(); ++it)
            QVERIFY2(qAbs(it.value() - reference.value(it.key())) <= 0.5,
                     qPrintable(QStringLiteral("%1: %2 at %3 dpi, %4 at 160")
                                    .arg(it.key()).arg(it.value()).arg(dpi).arg(reference.value(it.key()))));
    }
}

void TstFenetre::libellesEntiers_data()
{
    QTest::addColumn<bool>("tablette");
    QTest::addColumn<int>("dpi");
    for (bool tablette : {false, true})
        for (int dpi : {160, 240, 320})
            QTest::addRow("%s %d", tablette ? "tablette" : "telephone", dpi) << tablette << dpi;
}

// On the list (by day and by week, the view menu open), the hub and the
// editor: no text is drawn under 12 units, and the labels of the view menu,
// of the buttons and the captions show whole.
void TstFenetre::libellesEntiers()
{
    QFETCH(bool, tablette);
    QFETCH(int, dpi);
    ApplicationDeTest t(tablette ? QSize(1280, 800) : QSize(480, 800), dpi, QStringLiteral("Linux 6.1"));
    const qreal dp = t.app().dp();
    gui::ViewNavigator *nav = t.app().navigator();
    QStringList fautes;
    auto verifier = [&](const QString &ecran) {
        t.fenetre()->grabWindow();
        QList<QQuickItem *> file{t.fenetre()->contentItem()};
        while (!file.isEmpty()) {
            QQuickItem *i = file.takeFirst();
            file << i->childItems();
            if (!i->isVisible() || i->opacity() == 0)
                continue;
            const QByteArray classe = i->metaObject()->className();
            const bool texte = classe.startsWith("QQuickText") || classe.startsWith("Label")
                               || classe.startsWith("TexteAjuste") || classe.startsWith("Text_");
            if (!texte || i->property("text").toString().isEmpty())
                continue;
            const QString nom = QStringLiteral("%1: %2 \"%3\"").arg(ecran, i->objectName(), i->property("text").toString());
            if (i->property("font").value<QFont>().pixelSize() < 12 * dp - 0.5)
                fautes << nom + QStringLiteral(" under 12 units");
            const QVariant mode = i->property("fontSizeMode");
            if (mode.isValid() && mode.toInt() != 0 && i->property("minimumPixelSize").toInt() < 12 * dp - 0.5)
                fautes << nom + QStringLiteral(" may shrink under 12 units");
            const QString id = i->objectName();
            QQuickItem *menuVues = t.controle(QStringLiteral("viewMenu"));
            const bool entier = id == QLatin1String("labelDisplay") || id == QLatin1String("legende")
                                || (menuVues && menuVues->isAncestorOf(i));
            if (entier && i->property("truncated").toBool() && i->parentItem()
                && !QByteArray(i->parentItem()->metaObject()->className()).startsWith("BoutonListeDeroulante"))
                fautes << nom + QStringLiteral(" cut (%1 px in %2 x %3)").arg(i->property("font").value<QFont>().pixelSize()).arg(i->width()).arg(i->height());
        }
    };
    verifier(QStringLiteral("liste"));
    t.taper(QStringLiteral("btnRegrouperParSemaine"));
    verifier(QStringLiteral("semaine"));
    // The week's span, on a button that cannot be tapped then, reads at full strength.
    QQuickItem *semaine = t.controle(QStringLiteral("btnSelectionDatePrecise"));
    QVERIFY(semaine && !semaine->isEnabled());
    QCOMPARE(semaine->findChild<QQuickItem *>(QStringLiteral("labelDisplay"))->opacity(), 1.0);
    t.taper(QStringLiteral("btnActionBar_Menu"));
    QTRY_VERIFY(t.app().viewMenuOuvert());
    QQuickItem *menu = t.controle(QStringLiteral("viewMenu"));
    QTRY_VERIFY(menu->isVisible() && menu->opacity() >= 1.0);
    QTRY_VERIFY(t.controle(QStringLiteral("bouton_vmiEditerConfigurationAppliView")));
    verifier(QStringLiteral("menu"));
    t.toucheRetour();
    QTRY_VERIFY(!menu->isVisible());
    nav->pushView(tablette ? views_tablettes::ContactsView::classeVue() : views::ContactsView::classeVue());
    QTRY_VERIFY(t.controle(QStringLiteral("btnCaisseAssMaladie")));
    verifier(QStringLiteral("hub"));
    nav->popView();
    nav->pushView(tablette ? views_tablettes::RendezVousAjouterModifierView::classeVue()
                           : views::RendezVousAjouterModifierView::classeVue());
    QTRY_VERIFY(t.controle(QStringLiteral("taDescription")));
    verifier(QStringLiteral("editeur"));
    QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join(QLatin1Char('\n'))));
}

// Generates the main() that runs the slots above. The .moc file is included after it because a
// class with Q_OBJECT declared in a .cpp needs its generated code in the same translation unit.
QTEST_MAIN(TstFenetre)
#include "tst_fenetre.moc"
