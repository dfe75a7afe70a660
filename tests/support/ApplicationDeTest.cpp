/*
 * Drives the whole application from a test: it starts it on a test device and a temporary
 * database, finds items in the live window by name, and sends that window mouse and key events.
 * Taps and picker openings build on the same name search and scrolling, so they act on what is
 * displayed at that moment. Waits and event processing come between the steps, because layout and
 * bindings settle only as the event loop runs.
 */
#include "ApplicationDeTest.h"

#include "gui/AfficherSimpleStageWebView.h"
#include "gui/MultiSelectComponent.h"
#include "gui/MultiSelectList.h"
#include "platform/AlerteNative.h"
#include "platform/ExtensionPublicite.h"

#include <QKeyEvent>
#include <QtTest>

ApplicationDeTest::ApplicationDeTest(QSize ecran, int dpi, const QString &systeme, bool demarrer)
    : m_appareil(new AppareilDeTest(platform::Appareil::Reglages{ecran, dpi, systeme}))
{
    // The map screen's web view: the program of this build.
    gui::AfficherSimpleStageWebView::remplacerProgramme(QStringLiteral(KORVANE_VUE_WEB));
    KorvaneRizirira::Options o;
    o.appareil = m_appareil;
    o.alertes = new platform::AlerteNative;
    o.publicite = new platform::ExtensionPublicite;
    o.fichierDb = m_base.chemin();
    m_app = std::make_unique<KorvaneRizirira>(o);
    if (demarrer) {
        m_app->demarrer();
        if (fenetre())
            QVERIFY(QTest::qWaitForWindowExposed(fenetre()));
    }
}

ApplicationDeTest::~ApplicationDeTest()
{
    // Destroyed here, while the database copy and its folder still exist.
    m_app.reset();
}

QQuickItem *ApplicationDeTest::controle(const QString &objectName) const
{
    if (!m_app->fenetre())
        return nullptr;
    QQuickItem *racine = m_app->fenetre()->contentItem();
    QList<QQuickItem *> file{racine};
    // Breadth first over visual children, so that the live screen's items count too.
    while (!file.isEmpty()) {
        QQuickItem *i = file.takeFirst();
        // A hidden match does not end the search; of several visible ones, the shallowest wins.
        if (i->objectName() == objectName && i->isVisible())
            return i;
        file << i->childItems();
    }
    return nullptr;
}

void ApplicationDeTest::taper(QQuickItem *item)
{
    // A failed check returns from this method only, so the caller carries on.
    QVERIFY2(item, "no such control");
    // Let pending layout settle before aiming.
    QTRY_VERIFY(item->width() > 0 && item->height() > 0);
    QTest::qWait(20);
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(fenetre(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    QCoreApplication::processEvents();
}

bool ApplicationDeTest::toucheRetour(int touche)
{
    envoyerTouche(QEvent::KeyPress, touche);
    // The release alone decides the result; what became of the press is ignored.
    const bool pris = envoyerTouche(QEvent::KeyRelease, touche);
    QCoreApplication::processEvents();
    return pris;
}

bool ApplicationDeTest::envoyerTouche(QEvent::Type type, int touche, bool repetition)
{
    QKeyEvent e(type, touche, Qt::NoModifier, QString(), repetition);
    // Delivery is synchronous, so the event can live on the stack and its accepted flag is final
    // on return.
    QCoreApplication::sendEvent(fenetre(), &e);
    return e.isAccepted();
}

void ApplicationDeTest::enVue(QQuickItem *item)
{
    QQuickItem *scroller = controle(QStringLiteral("scrollerPrincipal"));
    if (!scroller || !item || !scroller->isAncestorOf(item))
        return;
    auto *contenu = scroller->property("contentItem").value<QQuickItem *>();
    if (!contenu)
        return;
    // Measured in the content's own coordinates, so the current scroll position does not matter.
    const qreal y = item->mapToItem(contenu, QPointF(0, 0)).y();
    const qreal max = qMax<qreal>(0, scroller->property("contentHeight").toReal() - scroller->height());
    // Leaves 40 pixels above the item, within the scroll range: with content 1000 high in a 600
    // viewport, max is 400, so y = 700 gives 400 and y = 20 gives 0.
    scroller->setProperty("contentY", qBound<qreal>(0, y - 40, max));
    QCoreApplication::processEvents();
}

QQuickItem *ApplicationDeTest::ouvrirPicker(QQuickItem *picker, int index)
{
    auto *p = qobject_cast<gui::MultiSelectComponent *>(picker);
    if (!p)
        return nullptr;
    enVue(p);
    taper(p->findChild<QQuickItem *>(QStringLiteral("toggleButton")));
    if (!QTest::qWaitFor([&] { return p->isOpen(); }))
        return nullptr;
    QQuickItem *liste = p->derniereListe() ? p->derniereListe()->selectListDisplay() : nullptr;
    if (!liste)
        return nullptr;
    QMetaObject::invokeMethod(liste, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, 0));
    QQuickItem *ligne = nullptr;
    const bool enPlace = QTest::qWaitFor([&] {
        // The row may not be instantiated yet, so it is asked for again on each poll until it has
        // a height.
        QMetaObject::invokeMethod(liste, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, ligne), Q_ARG(int, index));
        return ligne && ligne->height() > 0 && liste->height() > 0;
    });
    return enPlace ? ligne : nullptr;
}

void donneesTelephoneTablette()
{
    QTest::addColumn<bool>("tablette");
    QTest::newRow("téléphone") << false;
    QTest::newRow("tablette") << true;
}
