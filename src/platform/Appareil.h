#pragma once

#include "platform/Installable.h"

#include <QObject>
#include <QPointer>
#include <QSize>
#include <QStringList>
#include <QWindow>

namespace platform {

// What the application knows of the device: screen density and resolution,
// system name, the lifecycle notices and the exit call. Values given in the
// settings (command-line options) override what the screen reports.
struct ReglagesAppareil
{
    QSize ecran;        // empty: the primary screen's resolution
    int dpi = 0;        // 0: the primary screen's physical density
    QString systeme;    // empty: built from the running system
};

class Appareil : public QObject, public Installable<Appareil>
{
    Q_OBJECT
public:
    using Reglages = ReglagesAppareil;

    Appareil() : Appareil(Reglages()) {}
    explicit Appareil(const Reglages &reglages, QObject *parent = nullptr);

    // Reads --screen WxH, --dpi N and --os NAME from the arguments.
    static Reglages lireArguments(const QStringList &arguments);

    virtual int dpi() const;
    virtual QSize resolution() const;
    virtual QString nomSysteme() const;
    void setDpi(int dpi) { m_reglages.dpi = dpi; }

    // Ends the application.
    virtual void quitter();

    // Watches the window and the application for leaving the foreground
    // ("deactivate": hidden, minimised, suspended) and for the quit notice ("exiting").
    void surveiller(QWindow *fenetre);

signals:
    void deactivate();
    void exiting();

protected:
    Reglages m_reglages;

private slots:
    void verifierPremierPlan();

private:
    QPointer<QWindow> m_fenetre;
    bool m_aEteAffichee = false;
    bool m_auPremierPlan = false;
};

} // namespace platform
