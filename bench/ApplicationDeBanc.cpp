/*
 * Sets up the Qt environment for in-process benchmarks, builds the application on a given database
 * file with fixed device settings, and blocks until its window swaps a new frame.
 */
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
    // The render thread may emit frameSwapped; with the loop as context object the lambda runs on
    // the caller's thread, so vue needs no lock.
    QObject::connect(fenetre, &QQuickWindow::frameSwapped, &boucle, [&] {
        vue = true;
        boucle.quit();
    });
    fenetre->update();
    // After 10 s without a frame the loop ends with vue still false.
    QTimer::singleShot(10000, &boucle, &QEventLoop::quit);
    boucle.exec();
    return vue;
}

ApplicationDeBanc::ApplicationDeBanc(const QString &fichierDb, QSize ecran)
{
    KorvaneRizirira::Options o;
    o.appareil = new platform::Appareil(platform::Appareil::Reglages{ecran, 240, "BancOS"});
    o.alertes = new platform::AlerteNative;
    o.publicite = new platform::ExtensionPublicite;
    o.fichierDb = fichierDb;
    m_app = std::make_unique<KorvaneRizirira>(o);
}

ApplicationDeBanc::~ApplicationDeBanc() = default;

} // namespace banc
