/*
 * Hands a file to the desktop's e-mail portal over D-Bus and falls back on xdg-email. partager()
 * tries parPortail() first: a false return starts parXdgEmail() at once, while an error reply
 * starts it later, from the watcher of the pending call. A failure of xdg-email, at launch or at
 * its end, comes out as the echec signal.
 */
#include "platform/FeuilleDePartage.h"

#include "platform/ProgrammeSilencieux.h"

#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusUnixFileDescriptor>
#include <QFile>
#include <QPointer>
#include <QStandardPaths>
#include <QVariantMap>

#include <fcntl.h>
#include <unistd.h>

namespace platform {

void FeuilleDePartage::partager(const QString &chemin, const QString &indice, const QString &)
{
    try {
        // An empty path is dropped without echec.
        if (chemin.isEmpty())
            return;
        if (!parPortail(chemin, indice))
            parXdgEmail(chemin, indice);
    } catch (...) {
    }
}

QDBusMessage FeuilleDePartage::messagePortail(int descripteur, const QString &indice)
{
    // QtDBus can marshal the list of descriptors only once its type is registered; repeating the
    // call does no harm.
    qDBusRegisterMetaType<QList<QDBusUnixFileDescriptor>>();
    QDBusMessage m = QDBusMessage::createMethodCall(SERVICE_PORTAIL, CHEMIN_PORTAIL, INTERFACE_EMAIL,
                                                    QStringLiteral("ComposeEmail"));
    QVariantMap options;
    options.insert(QStringLiteral("body"), indice);
    // QDBusUnixFileDescriptor keeps its own duplicate of the descriptor.
    options.insert(QStringLiteral("attachment_fds"),
                   QVariant::fromValue(QList<QDBusUnixFileDescriptor>{QDBusUnixFileDescriptor(descripteur)}));
    m << QString() << options;
    return m;
}

QStringList FeuilleDePartage::argumentsXdgEmail(const QString &chemin, const QString &indice)
{
    return {QStringLiteral("--utf8"), QStringLiteral("--body"), indice, QStringLiteral("--attach"), chemin};
}

QDBusConnection FeuilleDePartage::bus() const
{
    return QDBusConnection::sessionBus();
}

bool FeuilleDePartage::lancer(const QString &programme, const QStringList &arguments)
{
    return lancerEnSilence(programme, arguments, this, [this](bool reussi) {
        if (!reussi)
            lancementEchoue();
    });
}

void FeuilleDePartage::lancementEchoue()
{
    emit echec(m_chemin);
}

bool FeuilleDePartage::parPortail(const QString &chemin, const QString &indice)
{
    QDBusConnection connexion = bus();
    // The file travels as a descriptor, so a bus that cannot pass one is treated like no bus.
    if (!connexion.isConnected() || !(connexion.connectionCapabilities() & QDBusConnection::UnixFileDescriptorPassing))
        return false;
    const int fd = ::open(QFile::encodeName(chemin).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const QDBusMessage m = messagePortail(fd, indice);
    ::close(fd);
    auto *attente = new QDBusPendingCallWatcher(connexion.asyncCall(m), this);
    // The reply comes after the caller has returned, hence the copies of chemin and indice. The
    // true returned below means only that the call was sent.
    connect(attente, &QDBusPendingCallWatcher::finished, this, [this, chemin, indice](QDBusPendingCallWatcher *w) {
        const bool erreur = w->isError();
        w->deleteLater();
        if (erreur)
            parXdgEmail(chemin, indice);
    });
    return true;
}

void FeuilleDePartage::parXdgEmail(const QString &chemin, const QString &indice)
{
    // Set before the launch, because lancementEchoue() takes the path from here.
    m_chemin = chemin;
    const QString programme = QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
    if (programme.isEmpty() || !lancer(programme, argumentsXdgEmail(chemin, indice)))
        emit echec(chemin);
}

} // namespace platform
