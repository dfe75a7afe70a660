#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QRect>
#include <QString>
#include <QUrl>

class QProcess;

namespace gui {

class View;

// Holder of the web view that a screen lays over itself under the action
// bar. The web view is a program of its own (KorvaneVueWeb, the only one
// that loads Qt WebEngine), started by `init` and ended by `close`, whose
// window lies as a native child of the application's window over the
// holder's placeholder item (under the offscreen platform the program runs
// unseen and the placeholder alone holds the place). The holder places it,
// follows the window's size, hides it while a layer of the application lies
// over it (the view menu, an alert, its own message), and closes it when the
// screen stops being the active one. All sizes are window pixels, whole numbers.
//
// The page is health data's neighbour: the program runs it in an
// off-the-record profile, keeps its main frame on the origin of the address
// it was given, denies every permission, ignores new windows, refuses
// certificate errors and drops the page's console messages (they may hold
// the address).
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

    // The placeholder of the web view while it is shown (null before init
    // and after close). It carries what the program reports of the page:
    // `loading`, `url`, `title`, `offTheRecord`, `errorPageEnabled`.
    QQuickItem *webView() const { return _webView; }
    // The program while it runs for this holder (null after close).
    QProcess *programme() const;
    // Its rectangle in window pixels (empty without a web view): from 2
    // pixels under the action bar down to the bottom reserve.
    QRect rectangle() const;

    void init();
    void onStageResized();
    void onDesactivateView();
    // Takes the web view off the screen and ends its program; does nothing
    // without one.
    void close();

    // A load changed state: its status, error domain and error code
    // (QWebEngineLoadingInfo's).
    void chargementTermine(int statut, int domaine, int code);

    QString messageErreur() const;

    // Origin test of a main-frame navigation (scheme, host and port).
    static bool navigationPermise(const QUrl &page, const QUrl &cible);

    // The program: next to the application's executable, unless tests name another.
    static QString cheminProgramme();
    static void remplacerProgramme(const QString &chemin);

signals:
    void messageErreurChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    void placer();
    int hauteur() const;
    QQuickWindow *fenetre() const;
    void envoyer(const QByteArray &ligne);
    void lireRapports();
    void lireErreurs();
    void rapport(const QList<QByteArray> &mots);
    // Shows the program's window unless a layer lies over it.
    void majVisibilite();

    QPointer<QQuickItem> _webView;
    QPointer<QProcess> m_programme;
    bool m_ferme = false;
    bool m_injoignable = false;
    int m_visible = -1; // last state sent: -1 none, 0 hidden, 1 shown
};

} // namespace gui
