#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QRect>
#include <QString>
#include <QUrl>
#include <QVariant>

namespace gui {

class View;

// Holder of the web view that a screen lays over itself under the action
// bar. It has no content of its own: added to the screen's layout it creates
// the web view (Qt WebEngine, whose layout is loaded only here), places it,
// follows the window's size, and closes it when the screen stops being the
// active one. All sizes are window pixels, whole numbers.
//
// The page is health data's neighbour: the view runs in an off-the-record
// profile, keeps its main frame on the origin of the address it was given,
// denies every permission and ignores new windows; certificate errors are
// refused; the page's console messages are dropped (they may hold the
// address).
class AfficherSimpleStageWebView : public QQuickItem
{
    Q_OBJECT
    // The French message shown over the view while the page cannot be reached.
    Q_PROPERTY(QString messageErreur READ messageErreur NOTIFY messageErreurChanged)
public:
    AfficherSimpleStageWebView(View *ecran, int decalageHaut, const QString &url, quint32 reductionHauteur = 0,
                               QQuickItem *parent = nullptr);
    ~AfficherSimpleStageWebView() override;

    QPointer<View> myView;
    QString strMyURL;
    qint32 intStageWebViewPositionY = 0;
    qint32 intStageWebViewWidth = 0;
    quint32 hauteurReduction = 0;

    // The web view while it is shown (null before init and after close).
    QQuickItem *webView() const { return _webView; }
    // Its rectangle in window pixels (empty without a web view): from 2
    // pixels under the action bar down to the bottom reserve.
    QRect rectangle() const;

    void init();
    void onStageResized();
    void onDesactivateView();
    // Takes the web view off the screen and disposes of it; does nothing
    // without one.
    void close();

    // Called by the web view's layout.
    // Main-frame navigations stay on the page's host.
    Q_INVOKABLE void navigationDemandee(QObject *requete);
    // Every permission is denied.
    Q_INVOKABLE bool permissionAccordee(const QUrl &origine, int fonction) const;
    Q_INVOKABLE void erreurCertificat(const QVariant &erreur);
    Q_INVOKABLE void nouvelleFenetreDemandee(QObject *requete);
    // A load changed state: its status, error domain and error code
    // (QWebEngineLoadingInfo's).
    Q_INVOKABLE void chargementTermine(int statut, int domaine, int code);

    QString messageErreur() const;

    // Origin test of a main-frame navigation (scheme, host and port).
    static bool navigationPermise(const QUrl &page, const QUrl &cible);

signals:
    void messageErreurChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    void placer();
    int hauteur() const;
    QQuickWindow *fenetre() const;

    QPointer<QQuickItem> _webView;
    bool m_ferme = false;
    bool m_injoignable = false;
};

} // namespace gui
