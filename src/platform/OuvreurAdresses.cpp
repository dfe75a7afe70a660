/*
 * Turns a stored phone number, e-mail address or web address into a URL and hands it to xdg-open,
 * or to the desktop portal over D-Bus when that program is not found. The three open methods meet
 * in transmettre, which parks the outcome callback in m_aboutissement and calls remettre. Code
 * that takes the callback out of that member takes over the duty to report a failure; if it is
 * still there when the hand-off returns false, transmettre reports it.
 */
#include "platform/OuvreurAdresses.h"

#include "platform/ProgrammeSilencieux.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QStandardPaths>
#include <QVariantMap>

namespace platform {

// For example "tel" and "12#3" give tel:12%233 once fully encoded.
QUrl OuvreurAdresses::urlChemin(const QString &schema, const QString &chemin)
{
    QUrl url;
    url.setScheme(schema);
    // Decoded mode: "?", "#" and "%" are encoded, never parsed.
    url.setPath(chemin, QUrl::DecodedMode);
    return url;
}

QUrl OuvreurAdresses::urlWeb(const QString &adresse)
{
    const QUrl url(adresse, QUrl::TolerantMode);
    const QString schema = url.scheme();
    if (!url.isValid() || url.host().isEmpty() || (schema != QLatin1String("http") && schema != QLatin1String("https")))
        return QUrl();
    return url;
}

QString OuvreurAdresses::premiereLigne(const QString &texte)
{
    // With "0102\r\n03" the loop stops at index 4 and gives "0102"; a text that begins with a line
    // break gives an empty one.
    qsizetype fin = 0;
    while (fin < texte.size() && texte.at(fin) != QLatin1Char('\n') && texte.at(fin) != QLatin1Char('\r'))
        ++fin;
    return texte.left(fin);
}

bool OuvreurAdresses::ouvrirTelephone(const QString &numero, Aboutissement aboutissement)
{
    const QString ligne = premiereLigne(numero);
    return transmettre(QStringLiteral("tel:") + ligne, urlChemin(QStringLiteral("tel"), ligne), std::move(aboutissement));
}

bool OuvreurAdresses::ouvrirEmail(const QString &adresse, Aboutissement aboutissement)
{
    const QString ligne = premiereLigne(adresse);
    return transmettre(QStringLiteral("mailto:") + ligne, urlChemin(QStringLiteral("mailto"), ligne),
                       std::move(aboutissement));
}

bool OuvreurAdresses::ouvrirPageWeb(const QString &adresse, Aboutissement aboutissement)
{
    return transmettre(adresse, urlWeb(adresse), std::move(aboutissement));
}

OuvreurAdresses::Aboutissement OuvreurAdresses::aboutissementEnCours()
{
    // The member is emptied as it is read, so a second call gets an empty callback.
    return std::exchange(m_aboutissement, Aboutissement());
}

bool OuvreurAdresses::transmettre(const QString &texteJoint, const QUrl &url, Aboutissement aboutissement)
{
    m_aboutissement = std::move(aboutissement);
    bool pris = false;
    // An exception from remettre leaves pris false and so counts as a refusal.
    try {
        pris = remettre(texteJoint, url);
    } catch (...) {
    }
    // Taken out even on success, so that no callback lingers in the member.
    const Aboutissement reste = aboutissementEnCours();
    if (!pris && reste)
        reste(false);
    return pris;
}

bool OuvreurAdresses::remettre(const QString &, const QUrl &url)
{
    if (!url.isValid())
        return false;
    const QString programme = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (programme.isEmpty())
        return parPortail(url);
    // The outcome is taken once the program runs: a start that fails is told by the caller.
    auto suite = std::make_shared<Aboutissement>();
    // The shared box is filled only after a successful start; until then the callback stays in
    // m_aboutissement for transmettre.
    if (!lancerEnSilence(programme, {url.toString(QUrl::FullyEncoded)}, this, [suite](bool reussi) {
            if (const Aboutissement s = std::exchange(*suite, Aboutissement()); s && !reussi)
                s(false);
        }))
        return false;
    *suite = aboutissementEnCours();
    return true;
}

bool OuvreurAdresses::parPortail(const QUrl &url)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    // Taken only once the bus is known to be connected: the return above leaves it to transmettre,
    // while from here the reply handler reports.
    const Aboutissement suite = aboutissementEnCours();
    QDBusMessage m = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.portal.Desktop"), QStringLiteral("/org/freedesktop/portal/desktop"),
        QStringLiteral("org.freedesktop.portal.OpenURI"), QStringLiteral("OpenURI"));
    m << QString() << url.toString(QUrl::FullyEncoded) << QVariantMap();
    auto *attente = new QDBusPendingCallWatcher(bus.asyncCall(m), this);
    connect(attente, &QDBusPendingCallWatcher::finished, this, [suite](QDBusPendingCallWatcher *w) {
        const bool erreur = w->isError();
        w->deleteLater();
        if (erreur && suite)
            suite(false);
    });
    return true;
}

} // namespace platform
