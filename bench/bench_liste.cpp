// Rebuild of the appointment list screen in month grouping on a month of
// 1,700 visits: the query alone, query and model, and the whole screen up to
// the first frame of its rows.
#include "ApplicationDeBanc.h"
#include "GenerateurVisites.h"

#include "KorvaneRizirira.h"
#include "bo/RendezVous.h"
#include "dao/ConfigurationAppli.h"
#include "gui/ListeObjets.h"
#include "gui/ViewNavigator.h"
#include "views/RendezVousView.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <benchmark/benchmark.h>

namespace {

// The benchmark functions receive only a State, so main lends the running application here and
// clears the pointer before it is destroyed.
KorvaneRizirira *g_app = nullptr;
// Falls in March 2025, the month main fills.
const QDate g_mois(2025, 3, 14);

void Requete(benchmark::State &state)
{
    bo::RendezVous r;
    r.CONFIG_OPTION_MOIS_SELECTION = g_mois.startOfDay();
    qsizetype n = 0;
    for (auto _ : state)
        n = r.getRendezVousParMois().size();
    state.counters["visites"] = double(n);
}

void RequeteEtModele(benchmark::State &state)
{
    bo::RendezVous r;
    r.CONFIG_OPTION_MOIS_SELECTION = g_mois.startOfDay();
    // One model serves the whole run, so after the first iteration the time includes replacing the
    // previous rows.
    gui::ListeObjets modele;
    for (auto _ : state)
        modele.remplacer(r.getRendezVousParMois());
    state.counters["visites"] = double(modele.count());
}

// The timed part runs from pushView to the new frame; going back and deleting the screen happen
// with the clock paused.
void Ecran(benchmark::State &state)
{
    gui::ViewNavigator *nav = g_app->navigator();
    for (auto _ : state) {
        nav->pushView(*g_app->myRendezVousView);
        if (!banc::attendreImage(g_app->fenetre())) {
            state.SkipWithError("no frame");
            // SkipWithError does not leave the loop by itself.
            break;
        }
        state.PauseTiming();
        auto *v = qobject_cast<views::RendezVousView *>(nav->activeView());
        // 0 marks a run in which the active view was not the list.
        state.counters["visites"] = v ? double(v->acRdvMedicaux->count()) : 0;
        nav->popToFirstView();
        // Deletes now what deleteLater has queued; left alone, it would wait for an event loop to
        // run, inside the timed part.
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
    const QString fichier = banc::copierBaseLivree(dossier);
    banc::genererVisites(fichier, 1700, 300, QDate(2025, 3, 1), QDate(2025, 3, 31));

    {
        banc::ApplicationDeBanc banc(fichier);
        KorvaneRizirira &app = banc.app();
        g_app = &app;
        app.demarrer();
        // The first frame is waited for here, so the cost of starting up stays out of the timings.
        if (!app.fenetre() || !banc::attendreImage(app.fenetre()))
            return 1;
        // These settings select the month filled above for Ecran; the other two benchmarks set
        // their own month on bo::RendezVous.
        app.configuration()->setRDVRegrouperPar(QStringLiteral("mois"));
        app.configuration()->setRDVMoisSelection(g_mois.startOfDay());
        app.configuration()->setRDVSelectionDatePrecise(QDateTime());

        benchmark::RegisterBenchmark("Liste/Requete", Requete)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("Liste/RequeteEtModele", RequeteEtModele)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("Liste/EcranPremiereImage", Ecran)->Unit(benchmark::kMillisecond);
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        g_app = nullptr;
    }
    return 0;
}
