// Start to first frame of the first screen, on a file of 100,000 visits,
// against an empty Qt Quick window started by the same harness.
#include "ApplicationDeBanc.h"
#include "GenerateurVisites.h"
#include "RapportRatios.h"


#include <QGuiApplication>
#include <QQuickWindow>
#include <memory>
#include <benchmark/benchmark.h>

namespace {

QString g_fichier;

void Application(benchmark::State &state)
{
    for (auto _ : state) {
        auto banc = std::make_unique<banc::ApplicationDeBanc>(g_fichier);
        banc->app().demarrer();
        if (!banc->app().fenetre() || !banc::attendreImage(banc->app().fenetre())) {
            state.SkipWithError("no first frame");
            break;
        }
        state.PauseTiming();
        banc.reset();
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
            if (!banc::attendreImage(&fenetre)) {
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
    banc::preparerPlateforme();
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
