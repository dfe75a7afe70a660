#include "gui/AfficherSimpleStageWebView.h"

#include "gui/Garde.h"
#include "gui/View.h"

#include <QCoreApplication>
#include <QMetaMethod>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTimer>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace gui {

namespace {

// Chromium frees what the page held on its own tasks after the view goes.
constexpr int DelaiRestitutionMs = 2000;

// The heap that the freed pages leave goes back to the system.
void rendreMemoireLibre()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace

AfficherSimpleStageWebView::AfficherSimpleStageWebView(View *ecran, int decalageHaut, const QString &url,
                                                       quint32 reductionHauteur, QQuickItem *parent)
    : QQuickItem(parent), myView(ecran), strMyURL(url), hauteurReduction(reductionHauteur)
{
    setFlag(ItemHasContents, false);
    intStageWebViewPositionY = decalageHaut + 2;
    if (QQuickItem *item = ecran ? ecran->item() : nullptr)
        intStageWebViewWidth = int(item->window() ? item->window()->width() : item->width()) - 4;
    if (ecran)
        connect(ecran, &View::viewDeactivate, this, [this] { garde([&] { onDesactivateView(); }); });
}

AfficherSimpleStageWebView::~AfficherSimpleStageWebView()
{
    close();
}

QQuickWindow *AfficherSimpleStageWebView::fenetre() const
{
    return window();
}

void AfficherSimpleStageWebView::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange && value.window)
        garde([&] { init(); });
}

void AfficherSimpleStageWebView::init()
{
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
    QObject *o = composant.beginCreate(ctx ? ctx : engine->rootContext());
    auto *vue = qobject_cast<QQuickItem *>(o);
    if (!vue) {
        delete o;
        return;
    }
    composant.setInitialProperties(vue, {{QStringLiteral("holder"), QVariant::fromValue<QObject *>(this)}});
    vue->setParent(this);
    vue->setParentItem(this);
    composant.completeCreate();
    _webView = vue;

    // The window neither scales nor centres its content: nothing to align.
    connect(w, &QWindow::widthChanged, this, [this] { garde([&] { onStageResized(); }); });
    connect(w, &QWindow::heightChanged, this, [this] { garde([&] { onStageResized(); }); });
    // Load errors are left to the page: the view shows what it shows.

    placer();
    vue->setProperty("url", QUrl(strMyURL));
}

int AfficherSimpleStageWebView::hauteur() const
{
    // From under the action bar to the bottom reserve (the advert strip).
    const QQuickWindow *w = window();
    return w ? w->height() - intStageWebViewPositionY - int(hauteurReduction) : 0;
}

void AfficherSimpleStageWebView::placer()
{
    if (!_webView)
        return;
    const QPointF origine = mapFromScene(QPointF(0, intStageWebViewPositionY));
    _webView->setPosition(origine);
    _webView->setSize(QSizeF(qMax(0, intStageWebViewWidth), qMax(0, hauteur())));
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
    if (!_webView)
        return;
    m_ferme = true;
    QQuickItem *vue = _webView;
    _webView = nullptr;
    if (QQuickWindow *w = fenetre())
        disconnect(w, nullptr, this, nullptr);
    vue->setVisible(false);
    vue->setParentItem(nullptr);
    // Deferred: a signal of the view may still be on the stack. The view takes
    // its profile with it; a while later the freed heap is given back.
    connect(vue, &QObject::destroyed, QCoreApplication::instance(), [] {
        QTimer::singleShot(DelaiRestitutionMs, QCoreApplication::instance(), [] { rendreMemoireLibre(); });
    });
    vue->deleteLater();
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
    // The page's origin: scheme, host and port.
    const auto port = [](const QUrl &u) { return u.port(u.scheme() == QLatin1String("https") ? 443 : 80); };
    const QString hote = page.host();
    return !hote.isEmpty() && cible.host().compare(hote, Qt::CaseInsensitive) == 0
        && (cible.scheme() == QLatin1String("http") || cible.scheme() == QLatin1String("https"))
        && cible.scheme() == page.scheme() && port(cible) == port(page);
}

void AfficherSimpleStageWebView::navigationDemandee(QObject *requete)
{
    garde([&] {
        if (!requete)
            return;
        const bool principal = requete->property("isMainFrame").toBool();
        const QUrl cible = requete->property("url").toUrl();
        if (principal && !navigationPermise(QUrl(strMyURL), cible))
            QMetaObject::invokeMethod(requete, "reject");
    });
}

bool AfficherSimpleStageWebView::permissionAccordee(const QUrl &, int) const
{
    return false;
}

void AfficherSimpleStageWebView::erreurCertificat(const QVariant &erreur)
{
    garde([&] {
        // A value type: its method is called on a copy, which shares the request.
        QVariant copie = erreur;
        const QMetaObject *mo = copie.metaType().metaObject();
        if (!mo)
            return;
        const int i = mo->indexOfMethod("rejectCertificate()");
        if (i >= 0)
            mo->method(i).invokeOnGadget(copie.data());
    });
}

void AfficherSimpleStageWebView::chargementTermine(int statut, int domaine, int code)
{
    // Statuses and domains of QWebEngineLoadingInfo.
    enum { Reussi = 2, Echoue = 3 };
    enum { DomaineStatutHttp = 7 };
    constexpr int ABANDON = -3; // a navigation refused or replaced: the page stays
    if (statut != Reussi && statut != Echoue)
        return;
    // A page the server sent (a 404 included) is shown as it is; a page that
    // cannot be reached gets our message instead of the engine's.
    const bool injoignable = statut == Echoue && domaine != DomaineStatutHttp && code != ABANDON;
    if (statut == Echoue && !injoignable)
        return;
    if (injoignable == m_injoignable)
        return;
    m_injoignable = injoignable;
    emit messageErreurChanged();
}

QString AfficherSimpleStageWebView::messageErreur() const
{
    return m_injoignable ? QStringLiteral("La carte n'a pas pu être chargée : le serveur de cartes est "
                                          "injoignable. Vérifiez la connexion à Internet.")
                         : QString();
}

void AfficherSimpleStageWebView::nouvelleFenetreDemandee(QObject *)
{
    // Ignored: the page opens no other window.
}

} // namespace gui
