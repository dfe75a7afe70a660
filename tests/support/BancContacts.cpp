/*
 * Starts the application at phone or tablet window size, with optional SQL fixtures, a finger and
 * an address opener that records. The fixtures run before the start, so the application finds them
 * when it loads. The helpers push screens, wait for them to show, and read texts, styles, list
 * rows and table counts. A control that can't be found reads as "<absent>", which sets it apart
 * from an empty text.
 */
#include "BancContacts.h"

#include "gui/ViewNavigator.h"

#include <QtTest>
#include <cmath>

BancContacts::BancContacts(bool tablette, const QString &fixtures, int dpi, const QString &systeme)
    : m_tablette(tablette),
      m_app(std::make_unique<ApplicationDeTest>(tablette ? QSize(1280, 800) : QSize(480, 800), dpi,
                                                systeme, false))
{
    // The database copy exists once ApplicationDeTest is built, while the start is still held back
    // by the false argument above.
    if (!fixtures.isEmpty())
        m_app->base().executer(fixtures);
    QVERIFY(m_app->app().demarrer());
    QVERIFY(QTest::qWaitForWindowExposed(m_app->fenetre()));
    // Being exposed is not enough for typing: a control gains active focus when its window is
    // active.
    m_app->fenetre()->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(m_app->fenetre()));
    m_doigt = std::make_unique<Doigt>(*m_app);
    m_ouvreur = new OuvreurEnregistreur;
    platform::OuvreurAdresses::installer(m_ouvreur);
}

BancContacts::~BancContacts()
{
    // The finger holds a reference to the application, so it goes first. The opener is uninstalled
    // before it is deleted, so that the platform layer keeps no dangling pointer.
    m_doigt.reset();
    m_app.reset();
    platform::OuvreurAdresses::installer(nullptr);
    delete m_ouvreur;
}

gui::View *BancContacts::active() const
{
    return m_app->app().navigator()->activeView();
}

void BancContacts::attendreActive(const char *classe)
{
    // Compares the end of the name, so "RendezVousView" accepts "views_tablettes::RendezVousView"
    // and one test can serve both screen sets. active() is read afresh on each try, as the view
    // may change meanwhile.
    QTRY_VERIFY2(active() && QString::fromLatin1(active()->classe().nom).endsWith(QLatin1String(classe)),
                 active() ? active()->classe().nom : "none");
    QTRY_VERIFY(active()->item() && active()->item()->isVisible());
}

void BancContacts::pousser(const gui::ViewClass &classe, std::shared_ptr<QObject> data)
{
    m_app->app().navigator()->pushView(classe, std::move(data));
    QCoreApplication::processEvents();
}

QString BancContacts::texte(const QString &id) const
{
    QQuickItem *c = m_doigt->ctl(id);
    return c ? c->property("text").toString() : QStringLiteral("<absent>");
}

QString BancContacts::style(const QString &id) const
{
    QQuickItem *c = m_doigt->ctl(id);
    return c ? c->property("styleName").toString() : QStringLiteral("<absent>");
}

QList<QQuickItem *> BancContacts::affichages(const QString &liste) const
{
    QList<QQuickItem *> trouves;
    QQuickItem *vue = m_doigt->ctl(liste);
    if (!vue)
        return trouves;
    QList<QQuickItem *> file{vue};
    while (!file.isEmpty()) {
        QQuickItem *i = file.takeFirst();
        // Each match is one displayed row; items without that name are still walked through to
        // reach those below them.
        if (i->objectName() == QLatin1String("taLabelCorps") && i->isVisible())
            trouves << i;
        file << i->childItems();
    }
    return trouves;
}

int BancContacts::nombre(const QString &table) const
{
    // valeur() gives an empty string when the query fails, so an unknown table counts as 0.
    return m_app->base().valeur(QStringLiteral("SELECT count(*) FROM ") + table).toInt();
}

void BancContacts::capturer(const QString &dossier, const QString &nom)
{
    QQuickItem *scroller = m_doigt->ctl(QStringLiteral("scrollerPrincipal"));
    const qreal max = scroller && scroller->property("contentHeight").isValid()
        ? qMax<qreal>(0, scroller->property("contentHeight").toReal() - scroller->height())
        : 0;
    // Steps cover at most 80% of the visible height, so neighbouring pictures overlap. With
    // content 2000 high in a scroller of 800, max is 1200 and 1200 / 640 rounds up to 2, giving
    // pictures at 0, 600 and 1200. Without anything to scroll, pas is 0 and a single picture is
    // taken.
    const int pas = max > 0 ? qMax(1, int(std::ceil(max / (scroller->height() * 0.8)))) : 0;
    for (int i = 0; i <= pas; ++i) {
        if (pas > 0)
            scroller->setProperty("contentY", max * i / pas);
        // The wheels come to rest on their dates.
        QTest::qWait(i == 0 ? 1500 : 300);
        QVERIFY(m_app->fenetre()->grabWindow().save(
            QStringLiteral("%1/%2-%3-%4.png").arg(dossier, nom, QTest::currentDataTag()).arg(i)));
    }
}

void BancContacts::donneesCaptures()
{
    QTest::addColumn<bool>("tablette");
    QTest::addColumn<int>("dpi");
    // Yields telephone-160, tablette-160, telephone-320 and tablette-320; capturer() puts these
    // tags in the picture names.
    for (int dpi : {160, 320})
        for (bool tablette : {false, true})
            QTest::addRow("%s-%d", tablette ? "tablette" : "telephone", dpi) << tablette << dpi;
}
