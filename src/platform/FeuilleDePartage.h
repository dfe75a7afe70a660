#pragma once

#include "platform/Installable.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QString>
#include <QStringList>

namespace platform {

// The share sheet: hands a file to another application. On a Linux desktop
// the file goes to the desktop's e-mail portal (org.freedesktop.portal.Email)
// as an attachment, else to `xdg-email --attach`. Where neither takes the
// file (none there, or xdg-email fails), `echec` is sent with the file's
// path. Every call returns at once and never raises.
class FeuilleDePartage : public QObject, public Installable<FeuilleDePartage>
{
    Q_OBJECT
public:
    explicit FeuilleDePartage(QObject *parent = nullptr) : QObject(parent) {}

    static inline const QString SERVICE_PORTAIL = QStringLiteral("org.freedesktop.portal.Desktop");
    static inline const QString CHEMIN_PORTAIL = QStringLiteral("/org/freedesktop/portal/desktop");
    static inline const QString INTERFACE_EMAIL = QStringLiteral("org.freedesktop.portal.Email");

    // `chemin`: the file's full path in the platform's form; `indice`: a text
    // for the receiver (the mail's body). Neither hand-off takes a MIME type:
    // the receiver reads the file's own.
    virtual void partager(const QString &chemin, const QString &indice, const QString &typeMime);

    // The portal call for a file already opened as `descripteur`.
    static QDBusMessage messagePortail(int descripteur, const QString &indice);
    // The arguments of xdg-email, passed as a list (no shell).
    static QStringList argumentsXdgEmail(const QString &chemin, const QString &indice);

signals:
    // Nothing took the file `chemin` (at once, or when xdg-email failed).
    void echec(const QString &chemin);

protected:
    // The bus that may offer the portal (the session bus).
    virtual QDBusConnection bus() const;
    // Starts a program, its output discarded; false when it cannot start.
    // A program that ends in failure calls `lancementEchoue`. Tests override
    // it to record the call.
    virtual bool lancer(const QString &programme, const QStringList &arguments);
    // The program of the last hand-off ended in failure.
    void lancementEchoue();

private:
    // False when no bus is there or the file cannot be opened; a portal that
    // answers with an error falls back on xdg-email later.
    bool parPortail(const QString &chemin, const QString &indice);
    void parXdgEmail(const QString &chemin, const QString &indice);

    QString m_chemin;
};

} // namespace platform
