// The map page's web view, a program of its own so that the web engine
// leaves the application's memory with it. The application starts it, talks
// to it over its standard input and output, one command per line, and ends it.
//
// Commands read:   url URL | parent WINID | geometrie X Y L H | montrer | cacher | quitter
// Reports written: loading|url|title|offTheRecord|errorPageEnabled VALUE
//                  | chargement STATUS DOMAIN CODE | retour
// URLs and values are percent-encoded: a line never holds a blank or a line
// break of its own text. The program ends when its input closes.
#include "platform/OriginePage.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QQuickItem>
#include <QQuickView>
#include <QSocketNotifier>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <csignal>
#include <unistd.h>

namespace {

bool toucheRetour(int key)
{
    return key == Qt::Key_Escape || key == Qt::Key_Back;
}

class Pilote : public QObject
{
    Q_OBJECT
public:
    explicit Pilote(QQuickView &vue) : m_vue(vue), m_entree(STDIN_FILENO, QSocketNotifier::Read)
    {
        connect(&m_entree, &QSocketNotifier::activated, this, &Pilote::lire);
        m_vue.installEventFilter(this);
    }

    // Main-frame navigations stay on the page's origin.
    Q_INVOKABLE void navigationDemandee(QObject *requete)
    {
        if (requete && requete->property("isMainFrame").toBool()
            && !platform::memeOrigine(m_page, requete->property("url").toUrl()))
            QMetaObject::invokeMethod(requete, "reject");
    }

    Q_INVOKABLE void erreurCertificat(const QVariant &erreur)
    {
        // A value type: its method is called on a copy, which shares the request.
        QVariant copie = erreur;
        const QMetaObject *mo = copie.metaType().metaObject();
        const int i = mo ? mo->indexOfMethod("rejectCertificate()") : -1;
        if (i >= 0)
            mo->method(i).invokeOnGadget(copie.data());
    }

    Q_INVOKABLE void chargement(int statut, int domaine, int code)
    {
        ecrire(QByteArray("chargement ") + QByteArray::number(statut) + ' ' + QByteArray::number(domaine) + ' '
               + QByteArray::number(code));
    }

    Q_INVOKABLE void signaler(const QString &cle, const QVariant &valeur)
    {
        QString texte;
        if (valeur.typeId() == QMetaType::Bool)
            texte = valeur.toBool() ? QStringLiteral("1") : QStringLiteral("0");
        else if (valeur.typeId() == QMetaType::QUrl)
            texte = valeur.toUrl().toString(QUrl::FullyEncoded);
        else
            texte = valeur.toString();
        ecrire(QUrl::toPercentEncoding(cle) + ' ' + QUrl::toPercentEncoding(texte));
    }

protected:
    bool eventFilter(QObject *objet, QEvent *event) override
    {
        // The back key is the application's, whatever the page holds.
        if (objet == &m_vue && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
            auto *k = static_cast<QKeyEvent *>(event);
            if (toucheRetour(k->key())) {
                if (event->type() == QEvent::KeyRelease && !k->isAutoRepeat())
                    ecrire("retour");
                return true;
            }
        }
        return QObject::eventFilter(objet, event);
    }

private:
    static void ecrire(const QByteArray &ligne)
    {
        const QByteArray l = ligne + '\n';
        for (qsizetype fait = 0; fait < l.size();) {
            const ssize_t n = ::write(STDOUT_FILENO, l.constData() + fait, size_t(l.size() - fait));
            if (n <= 0)
                return;
            fait += n;
        }
    }

    void lire()
    {
        char tampon[4096];
        const ssize_t n = ::read(STDIN_FILENO, tampon, sizeof tampon);
        if (n <= 0) {
            // The application is gone or done with the page.
            m_entree.setEnabled(false);
            QCoreApplication::quit();
            return;
        }
        m_recu.append(tampon, n);
        for (qsizetype fin; (fin = m_recu.indexOf('\n')) >= 0;) {
            const QByteArray ligne = m_recu.left(fin);
            m_recu.remove(0, fin + 1);
            executer(ligne.split(' '));
        }
    }

    void executer(const QList<QByteArray> &mots)
    {
        const QByteArray &commande = mots.first();
        if (commande == "url" && mots.size() == 2) {
            m_page = QUrl::fromEncoded(QByteArray::fromPercentEncoding(mots.at(1)), QUrl::StrictMode);
            if (QObject *page = m_vue.rootObject(); page && m_page.isValid())
                page->setProperty("url", m_page);
        } else if (commande == "parent" && mots.size() == 2) {
            bool ok = false;
            const WId id = mots.at(1).toULongLong(&ok);
            if (ok && !m_parent) {
                m_parent = QWindow::fromWinId(id);
                m_vue.setParent(m_parent);
            }
        } else if (commande == "geometrie" && mots.size() == 5) {
            int v[4];
            for (int i = 0; i < 4; ++i)
                v[i] = mots.at(i + 1).toInt();
            m_vue.setGeometry(v[0], v[1], qMax(1, v[2]), qMax(1, v[3]));
        } else if (commande == "montrer") {
            m_vue.show();
        } else if (commande == "cacher") {
            m_vue.hide();
        } else if (commande == "quitter") {
            QCoreApplication::quit();
        }
    }

    QQuickView &m_vue;
    QSocketNotifier m_entree;
    QByteArray m_recu;
    QUrl m_page;
    QWindow *m_parent = nullptr;
};

} // namespace

int main(int argc, char *argv[])
{
    // Window pixels, as the application's.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    // Chromium refuses to start as root with its sandbox.
    if (::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // The application may be gone: its reports are then lost, not fatal.
    std::signal(SIGPIPE, SIG_IGN);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QtWebEngineQuick::initialize();
    QGuiApplication application(argc, argv);

    int code = 0;
    {
        QQuickView vue;
        vue.setFlags(Qt::FramelessWindowHint);
        vue.setResizeMode(QQuickView::SizeRootObjectToView);
        Pilote pilote(vue);
        vue.setInitialProperties({{QStringLiteral("pilote"), QVariant::fromValue<QObject *>(&pilote)}});
        vue.setSource(QUrl(QStringLiteral("qrc:/vueweb/PageWeb.qml")));
        if (vue.status() != QQuickView::Ready)
            return 1;
        code = application.exec();
    }
    return code;
}

#include "KorvaneVueWeb.moc"
