// Start to first frame of the first screen, on a file of 100,000 visits,
// against an empty Qt Quick window started by the same harness.
#include "GenerateurVisites.h"
#include "RapportRatios.h"

#include "KorvaneRizirira.h"
#include "platform/AlerteNative.h"
#include "platform/Appareil.h"
#include "platform/ExtensionPublicite.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTimer>
#include <benchmark/benchmark.h>

namespace {

QString g_fichier;

// Runs the event loop until the window has shown a frame.
bool attendrePremiereImage(QQuickWindow *fenetre)
{
    QEventLoop boucle;
    bool vue = false;
    QObject::connect(fenetre, &QQuickWindow::frameSwapped, &boucle, [&] {
        vue = true;
        boucle.quit();
    });
    QTimer::singleShot(10000, &boucle, &QEventLoop::quit);
    boucle.exec();
    return vue;
}

void Application(benchmark::State &state)
{
    for (auto _ : state) {
        auto *appareil = new platform::Appareil(platform::Appareil::Reglages{QSize(480, 800), 240, "BancOS"});
        KorvaneRizirira::Options o;
        o.appareil = appareil;
        o.alertes = new platform::AlerteNative;
        o.publicite = new platform::ExtensionPublicite;
        o.fichierDb = g_fichier;
        {
            KorvaneRizirira app(o);
            app.demarrer();
            if (!app.fenetre() || !attendrePremiereImage(app.fenetre())) {
                state.SkipWithError("no first frame");
                break;
            }
            state.PauseTiming();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete o.alertes;
        delete o.publicite;
        platform::AlerteNative::installer(nullptr);
        platform::ExtensionPublicite::installer(nullptr);
        platform::Appareil::installer(nullptr);
        delete appareil;
        state.ResumeTiming();
    }
}

void FenetreVide(benchmark::State &state)
{
    for (auto _ : state) {
        {
            QQuickWindow fenetre;
            fenetre.resize(480, 800);
            fenetre.show();
            if (!attendrePremiereImage(&fenetre)) {
                state.SkipWithError("no first frame");
                break;
            }
            state.PauseTiming();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QGuiApplication application(argc, argv);

    QTemporaryDir dossier;
    g_fichier = banc::copierBaseLivree(dossier);
    const QDate aujourdhui = QDate::currentDate();
    banc::genererVisites(g_fichier, 100000, 2000, aujourdhui.addYears(-4), aujourdhui.addYears(1).addDays(-1));

    benchmark::RegisterBenchmark("Demarrage/Application", Application)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Demarrage/FenetreVide", FenetreVide)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    banc::RapportRatios rapport("démarrage", "application (ms)", "fenêtre vide (ms)",
                                {{"1re image", "Demarrage/Application", "Demarrage/FenetreVide"}});
    benchmark::RunSpecifiedBenchmarks(&rapport);
    benchmark::Shutdown();
    return 0;
}
