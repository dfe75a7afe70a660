/*
 * Shows a web page by running a separate program and laying its window over the place this item
 * reserves. Entering a window triggers init(), which builds the QML part, starts the program and
 * sends it its first orders. Orders leave as lines on its standard input, and reports come back as
 * lines on its standard output and are copied to the QML item's properties. Resizes, the menu and
 * alerts later move or hide the foreign window. close() ends it all once and for good, whether the
 * view is deactivated or the holder destroyed.
 */
#include "gui/AfficherSimpleStageWebView.h"

#include "KorvaneRizirira.h"
#include "gui/Garde.h"
#include "gui/ToucheRetour.h"
#include "gui/View.h"
#include "platform/AlerteNative.h"
#include "platform/OriginePage.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTimer>

namespace gui {

namespace {

// How long the program has to end on its own before it is killed.
constexpr int DelaiArretMs = 3000;

// Shared by all holders; empty means the program beside the application. A change affects only
// programs started afterwards.
QString g_programme;

Q_LOGGING_CATEGORY(journalVueWeb, "korvane.vueweb")

} // namespace

AfficherSimpleStageWebView::AfficherSimpleStageWebView(View *ecran, int decalageHaut, const QString &url,
                                                       quint32 reductionHauteur, QQuickItem *parent)
    : QQuickItem(parent), myView(ecran), strMyURL(url), hauteurReduction(reductionHauteur)
{
    setFlag(ItemHasContents, false);
    intStageWebViewPositionY = decalageHaut + 2;
    // The item may not be in a window yet, in which case its own width serves until a resize
    // brings the window's. A width of 400 gives 396.
    if (QQuickItem *item = ecran ? ecran->item() : nullptr)
        intStageWebViewWidth = int(item->window() ? item->window()->width() : item->width()) - 4;
    if (ecran)
        connect(ecran, &View::viewDeactivate, this, [this] { garde([&] { onDesactivateView(); }); });
}

AfficherSimpleStageWebView::~AfficherSimpleStageWebView()
{
    // Must run before the QObject children are destroyed: a QProcess destroyed while running is
    // killed and waited for, and close() first hands it to the application.
    close();
}

QString AfficherSimpleStageWebView::cheminProgramme()
{
    return g_programme.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/KorvaneVueWeb")
                                 : g_programme;
}

void AfficherSimpleStageWebView::remplacerProgramme(const QString &chemin)
{
    g_programme = chemin;
}

QQuickWindow *AfficherSimpleStageWebView::fenetre() const
{
    return window();
}

QProcess *AfficherSimpleStageWebView::programme() const
{
    return m_programme;
}

void AfficherSimpleStageWebView::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    // Leaving a window carries a null window and is ignored, so the program goes on running.
    // Entering another one calls init() again, which returns early.
    if (change == ItemSceneChange && value.window)
        garde([&] { init(); });
}

void AfficherSimpleStageWebView::init()
{
    // `m_ferme` keeps a closed holder from starting a second program when it is put into a scene
    // again.
    if (_webView || m_ferme || !myView || !myView->item())
        return;
    QQuickWindow *w = fenetre();
    QQmlEngine *engine = qmlEngine(myView->item());
    if (!w || !engine)
        return;
    QQmlComponent composant(engine, QUrl(QStringLiteral("qrc:/gui/AfficherSimpleStageWebView.qml")),
                            QQmlComponent::PreferSynchronous);
    if (composant.isError())
        return;
    QQmlContext *ctx = qmlContext(myView->item());
    // Creation is split in two so that `holder` is set before the bindings are first evaluated; a
    // plain create() would run them without it.
    QObject *o = composant.beginCreate(ctx ? ctx : engine->rootContext());
    auto *vue = qobject_cast<QQuickItem *>(o);
    if (!vue) {
        delete o;
        return;
    }
    composant.setInitialProperties(vue, {{QStringLiteral("holder"), QVariant::fromValue<QObject *>(this)}});
    // The two parents do different work: the first one owns and deletes the item, the second one
    // places it in the scene.
    vue->setParent(this);
    vue->setParentItem(this);
    composant.completeCreate();
    _webView = vue;

    // The window neither scales nor centres its content: nothing to align.
    connect(w, &QWindow::widthChanged, this, [this] { garde([&] { onStageResized(); }); });
    connect(w, &QWindow::heightChanged, this, [this] { garde([&] { onStageResized(); }); });
    // The layers that lie over the web view.
    if (KorvaneRizirira *app = myView->app()) {
        connect(app, &KorvaneRizirira::viewMenuOuvertChanged, this, [this] { garde([&] { majVisibilite(); }); });
        if (auto *alertes = qobject_cast<platform::AlerteNative *>(app->alertesObjet()))
            connect(alertes, &platform::AlerteNative::alerteCouranteChanged, this,
                    [this] { garde([&] { majVisibilite(); }); });
    }

    // The signals are connected before start(), so no early report is missed.
    auto *p = new QProcess(this);
    m_programme = p;
    connect(p, &QProcess::readyReadStandardOutput, this, [this] { garde([&] { lireRapports(); }); });
    connect(p, &QProcess::readyReadStandardError, this, [this] { garde([&] { lireErreurs(); }); });
    // Returns without waiting for the program; QProcess keeps the lines written below until they
    // can be sent.
    p->start(cheminProgramme(), QStringList());
    // Its window goes into ours where windows of two programs can share one.
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        envoyer("parent " + QByteArray::number(quint64(w->winId())));
    // The place goes out before the address, and the order to show or hide comes last.
    placer();
    // Encoding keeps the address a single word on a single line: "a b" becomes "a%20b", and a line
    // break cannot start another order.
    envoyer("url " + QUrl::toPercentEncoding(strMyURL));
    majVisibilite();
}

void AfficherSimpleStageWebView::envoyer(const QByteArray &ligne)
{
    // Orders sent before the start or after close() are dropped silently.
    if (m_programme)
        m_programme->write(ligne + '\n');
}

void AfficherSimpleStageWebView::lireRapports()
{
    // A report may close this holder (the back key): the program is then gone.
    while (m_programme && m_programme->canReadLine())
        rapport(m_programme->readLine().trimmed().split(' '));
}

void AfficherSimpleStageWebView::lireErreurs()
{
    if (!m_programme)
        return;
    const QList<QByteArray> lignes = m_programme->readAllStandardError().split('\n');
    for (const QByteArray &l : lignes)
        if (!l.trimmed().isEmpty())
            qCInfo(journalVueWeb, "%s", l.constData());
}

void AfficherSimpleStageWebView::rapport(const QList<QByteArray> &mots)
{
    const QByteArray &cle = mots.first();
    if (cle == "retour") {
        // Nothing of this object may be touched after this call, since the back key can close the
        // holder.
        ToucheRetour::instance()->relachee();
        return;
    }
    if (cle == "chargement" && mots.size() == 4) {
        chargementTermine(mots.at(1).toInt(), mots.at(2).toInt(), mots.at(3).toInt());
        return;
    }
    // The remaining reports are a key and one value; once the view is closed they have nowhere to
    // go and are ignored.
    if (mots.size() != 2 || !_webView)
        return;
    const QByteArray valeur = QByteArray::fromPercentEncoding(mots.at(1));
    // Only the names listed here reach the QML item, so an unknown key sets no property.
    if (cle == "loading" || cle == "offTheRecord" || cle == "errorPageEnabled")
        _webView->setProperty(cle.constData(), valeur == "1");
    else if (cle == "url")
        _webView->setProperty("url", QUrl::fromEncoded(valeur));
    else if (cle == "title")
        _webView->setProperty("title", QString::fromUtf8(valeur));
}

void AfficherSimpleStageWebView::majVisibilite()
{
    if (!_webView)
        return;
    // Elsewhere than on X11 a window of another program cannot be laid into
    // ours; under offscreen the program runs unseen.
    const QString plateforme = QGuiApplication::platformName();
    // The foreign window is not part of the QML scene, so nothing drawn there can lie over it.
    // Whatever must be seen in its place, the error message included, requires hiding it.
    bool couvert = m_injoignable
        || (plateforme != QLatin1String("xcb") && plateforme != QLatin1String("offscreen"));
    if (KorvaneRizirira *app = myView ? myView->app() : nullptr) {
        couvert = couvert || app->viewMenuOuvert();
        if (auto *alertes = qobject_cast<platform::AlerteNative *>(app->alertesObjet()))
            couvert = couvert || alertes->alerteCourante();
    }
    const int visible = couvert ? 0 : 1;
    // Orders go out on a change only: an alert opening over an open menu sends nothing, and
    // closing it keeps the window hidden until the menu closes too.
    if (visible == m_visible)
        return;
    m_visible = visible;
    envoyer(visible ? "montrer" : "cacher");
}

int AfficherSimpleStageWebView::hauteur() const
{
    // From under the action bar to the bottom reserve (the advert strip).
    const QQuickWindow *w = window();
    // With a window 800 high, a top of 62 and a reserve of 50, this gives 688. The cast keeps the
    // sum signed; without it a window too small would give a huge number instead of a negative
    // one, which placer() turns into 0.
    return w ? w->height() - intStageWebViewPositionY - int(hauteurReduction) : 0;
}

void AfficherSimpleStageWebView::placer()
{
    if (!_webView)
        return;
    // Positions are set relative to the holder, so the scene point is converted first; rectangle()
    // converts back, because the program needs coordinates of the window.
    const QPointF origine = mapFromScene(QPointF(0, intStageWebViewPositionY));
    _webView->setPosition(origine);
    _webView->setSize(QSizeF(qMax(0, intStageWebViewWidth), qMax(0, hauteur())));
    const QRect r = rectangle();
    envoyer("geometrie " + QByteArray::number(r.x()) + ' ' + QByteArray::number(r.y()) + ' '
            + QByteArray::number(r.width()) + ' ' + QByteArray::number(r.height()));
}

void AfficherSimpleStageWebView::onStageResized()
{
    QQuickWindow *w = fenetre();
    if (!_webView || !w)
        return;
    intStageWebViewWidth = w->width() - 4;
    placer();
}

void AfficherSimpleStageWebView::onDesactivateView()
{
    close();
}

void AfficherSimpleStageWebView::close()
{
    // Makes a second call harmless: the view's deactivation and the destructor both end up here.
    if (!_webView)
        return;
    m_ferme = true;
    QQuickItem *vue = _webView;
    // Cleared before the teardown, so that a call coming back in meanwhile finds the holder
    // closed.
    _webView = nullptr;
    if (QQuickWindow *w = fenetre())
        disconnect(w, nullptr, this, nullptr);
    if (KorvaneRizirira *app = myView ? myView->app() : nullptr) {
        disconnect(app, nullptr, this, nullptr);
        if (QObject *alertes = app->alertesObjet())
            disconnect(alertes, nullptr, this, nullptr);
    }
    // Hidden and detached at once, because the deletion itself waits for the event loop.
    vue->setVisible(false);
    vue->setParentItem(nullptr);
    // Deferred: a signal of the holder may still be on the stack.
    vue->deleteLater();

    // The program is asked to end, and killed if it has not ended a while
    // later; its process outlives the holder until then.
    QProcess *p = m_programme;
    m_programme = nullptr;
    if (!p)
        return;
    disconnect(p, nullptr, this, nullptr);
    // Without the new parent, the holder's destruction would take the running process with it and
    // block until it ended.
    p->setParent(QCoreApplication::instance());
    // A process that has already ended sends no further finished(), so the deletions connected
    // below would never run.
    if (p->state() == QProcess::NotRunning) {
        p->deleteLater();
        return;
    }
    connect(p, &QProcess::finished, p, &QObject::deleteLater);
    // A failed start is reported by errorOccurred() alone, without finished(), and so needs its
    // own deletion.
    connect(p, &QProcess::errorOccurred, p, [p](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart)
            p->deleteLater();
    });
    // The application ending meanwhile ends it at once.
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, p, [p] {
        p->kill();
        p->waitForFinished(1000);
    });
    // The order is written first; closing the channel takes effect once it has been sent, and the
    // program then also sees the end of its input.
    p->write("quitter\n");
    p->closeWriteChannel();
    // With `p` as context, the timer is dropped if the process has ended and been deleted before
    // the delay is over.
    QTimer::singleShot(DelaiArretMs, p, [p] { p->kill(); });
}

QRect AfficherSimpleStageWebView::rectangle() const
{
    if (!_webView)
        return {};
    const QPointF p = _webView->mapToScene(QPointF(0, 0));
    return QRect(int(p.x()), int(p.y()), int(_webView->width()), int(_webView->height()));
}

bool AfficherSimpleStageWebView::navigationPermise(const QUrl &page, const QUrl &cible)
{
    return platform::memeOrigine(page, cible);
}

void AfficherSimpleStageWebView::chargementTermine(int statut, int domaine, int code)
{
    // Statuses and domains of QWebEngineLoadingInfo.
    enum { Reussi = 2, Echoue = 3 };
    enum { DomaineStatutHttp = 7 };
    constexpr int ABANDON = -3; // a navigation refused or replaced: the page stays
    // Other statuses, such as the start of a load, leave the message as it is.
    if (statut != Reussi && statut != Echoue)
        return;
    // A page the server sent (a 404 included) is shown as it is; a page that
    // cannot be reached gets our message instead of the engine's.
    const bool injoignable = statut == Echoue && domaine != DomaineStatutHttp && code != ABANDON;
    // "chargement 3 7 404" stops here and leaves the message unchanged, as does any failure with
    // code -3. A failure with another domain and code, say 2 and -100, goes on and shows the
    // message; a later success removes it.
    if (statut == Echoue && !injoignable)
        return;
    if (injoignable == m_injoignable)
        return;
    // Set before the signal, because messageErreur() derives its text from this flag and listeners
    // read it during the emit.
    m_injoignable = injoignable;
    emit messageErreurChanged();
    // The message lies where the program's window was.
    majVisibilite();
}

QString AfficherSimpleStageWebView::messageErreur() const
{
    return m_injoignable ? QStringLiteral("La carte n'a pas pu être chargée : le serveur de cartes est "
                                          "injoignable. Vérifiez la connexion à Internet.")
                         : QString();
}

} // namespace gui
