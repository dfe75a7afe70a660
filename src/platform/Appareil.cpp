/*
 * Answers questions about the device from the given settings first, then from the running system;
 * density and resolution end in fixed values when there is no screen. It also turns window
 * visibility and application state into one deactivate signal per departure from the foreground:
 * surveiller connects the sources, and verifierPremierPlan compares each change with the state it
 * last kept.
 */
#include "platform/Appareil.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSysInfo>

namespace platform {

Appareil::Appareil(const Reglages &reglages, QObject *parent) : QObject(parent), m_reglages(reglages) {}

Appareil::Reglages Appareil::lireArguments(const QStringList &arguments)
{
    Reglages r;
    // Every neighbouring pair is tried; the bound leaves out a last option that has no value after
    // it.
    for (int i = 0; i + 1 < arguments.size(); ++i) {
        const QString &a = arguments.at(i);
        const QString &v = arguments.at(i + 1);
        if (a == QLatin1String("--screen")) {
            const QStringList wh = v.split(QLatin1Char('x'));
            // "640x960" gives a size of 640 by 960; "640" or "0x960" leaves ecran empty, so
            // resolution() asks the screen.
            if (wh.size() == 2 && wh[0].toInt() > 0 && wh[1].toInt() > 0)
                r.ecran = QSize(wh[0].toInt(), wh[1].toInt());
        } else if (a == QLatin1String("--dpi")) {
            // Text that is not a number reads as 0 and a negative number is raised to 0; both mean
            // the screen's own density.
            r.dpi = qMax(0, v.toInt());
        } else if (a == QLatin1String("--os")) {
            r.systeme = v;
        }
    }
    return r;
}

int Appareil::dpi() const
{
    if (m_reglages.dpi > 0)
        return m_reglages.dpi;
    if (QScreen *s = QGuiApplication::primaryScreen())
        return qRound(s->physicalDotsPerInch());
    return 160;
}

QSize Appareil::resolution() const
{
    if (!m_reglages.ecran.isEmpty())
        return m_reglages.ecran;
    // QScreen's size is in device-independent pixels, hence the factor: 400 by 300 at a ratio of 2
    // gives 800 by 600.
    if (QScreen *s = QGuiApplication::primaryScreen())
        return s->size() * s->devicePixelRatio();
    return QSize(480, 800);
}

QString Appareil::nomSysteme() const
{
    if (!m_reglages.systeme.isEmpty())
        return m_reglages.systeme;
    const QString type = QSysInfo::productType();
    if (type == QLatin1String("android"))
        return QStringLiteral("Android ") + QSysInfo::productVersion();
    if (QSysInfo::kernelType() == QLatin1String("linux"))
        return QStringLiteral("Linux ") + QSysInfo::kernelVersion();
    return QSysInfo::prettyProductName();
}

void Appareil::quitter()
{
    QCoreApplication::exit(0);
}

void Appareil::surveiller(QWindow *fenetre)
{
    m_fenetre = fenetre;
    if (fenetre) {
        // The unique connection lets surveiller run again for the same window without doubling the
        // notices.
        connect(fenetre, &QWindow::visibilityChanged, this, &Appareil::verifierPremierPlan, Qt::UniqueConnection);
    }
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::applicationStateChanged, this, &Appareil::verifierPremierPlan,
                Qt::UniqueConnection);
        connect(app, &QCoreApplication::aboutToQuit, this, &Appareil::exiting, Qt::UniqueConnection);
    }
    // Records a window that is already visible, for which no change signal would come.
    verifierPremierPlan();
}

void Appareil::verifierPremierPlan()
{
    // Losing the keyboard focus keeps the application in the foreground; the
    // window being hidden or minimised, or the system suspending it, does not.
    bool visible = true;
    // Without a window, the application state alone decides.
    if (m_fenetre) {
        const QWindow::Visibility v = m_fenetre->visibility();
        visible = v != QWindow::Hidden && v != QWindow::Minimized;
    }
    const Qt::ApplicationState etat = QGuiApplication::applicationState();
    const bool suspendu = etat == Qt::ApplicationSuspended || etat == Qt::ApplicationHidden;
    const bool premierPlan = visible && !suspendu;
    if (premierPlan) {
        m_aEteAffichee = true;
        m_auPremierPlan = true;
        return;
    }
    // A window still hidden at start emits nothing, and one minimised and then hidden emits once,
    // since the first departure clears m_auPremierPlan.
    if (m_aEteAffichee && m_auPremierPlan) {
        m_auPremierPlan = false;
        emit deactivate();
    }
}

} // namespace platform
