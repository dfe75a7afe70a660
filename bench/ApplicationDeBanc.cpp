#include "ApplicationDeBanc.h"

#include "platform/AlerteNative.h"
#include "platform/Appareil.h"
#include "platform/ExtensionPublicite.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace banc {

void preparerPlateforme()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
}

bool attendreImage(QQuickWindow *fenetre)
{
    QEventLoop boucle;
    bool vue = false;
    QObject::connect(fenetre, &QQuickWindow::frameSwapped, &boucle, [&] {
        vue = true;
        boucle.quit();
    });
    fenetre->update();
    QTimer::singleShot(10000, &boucle, &QEventLoop::quit);
    boucle.exec();
    return vue;
}

ApplicationDeBanc::ApplicationDeBanc(const QString &fichierDb, QSize ecran)
    : m_appareil(new platform::Appareil(platform::Appareil::Reglages{ecran, 240, "BancOS"}))
{
    m_options.appareil = m_appareil;
    m_options.alertes = new platform::AlerteNative;
    m_options.publicite = new platform::ExtensionPublicite;
    m_options.fichierDb = fichierDb;
    m_app = std::make_unique<KorvaneRizirira>(m_options);
}

ApplicationDeBanc::~ApplicationDeBanc()
{
    m_app.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete m_options.alertes;
    delete m_options.publicite;
    platform::AlerteNative::installer(nullptr);
    platform::ExtensionPublicite::installer(nullptr);
    platform::Appareil::installer(nullptr);
    delete m_appareil;
}

} // namespace banc
