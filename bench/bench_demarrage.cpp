// Start to the first frame that shows the month's rows: the real executable on
// a file of 100,000 visits and 2,000 patients, against an empty Qt Quick window
// program (a QML engine loading a Window with a Rectangle). Whole processes,
// timed from the spawn to the frame, runs alternated. Run it under
// `xvfb-run -a` with QT_QPA_PLATFORM=xcb.
//   bench_demarrage [--runs N]
#include "BancProcessus.h"
#include "Processus.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr double Objectif = 1.5;
constexpr int DelaiMs = 60000;

double unDemarrage(const std::vector<std::string> &args, const std::vector<std::string> &env)
{
    banc::Processus p(args, env);
    if (!p.demarre())
        return -1;
    return p.attendreLigne("image", DelaiMs);
}

} // namespace

int main(int argc, char **argv)
{
    const banc::BancProcessus banc(argc, argv, 15, KORVANE_EXECUTABLE);
    const int runs = banc.runs;
    const std::vector<std::string> &application = banc.application;
    const std::vector<std::string> reference = {KORVANE_FENETRE_VIDE};
    const std::vector<std::string> env = {"KORVANE_BANC_IMAGE=1"};

    // One start of each, not counted, so that both find the libraries in the cache.
    if (unDemarrage(application, env) < 0 || unDemarrage(reference, env) < 0) {
        std::fprintf(stderr, "no first frame\n");
        return 1;
    }
    std::vector<double> a, r;
    for (int i = 0; i < runs; ++i) {
        const double ta = unDemarrage(application, env);
        const double tr = unDemarrage(reference, env);
        if (ta < 0 || tr < 0) {
            std::fprintf(stderr, "no first frame\n");
            return 1;
        }
        a.push_back(ta);
        r.push_back(tr);
    }
    const double ma = banc::mediane(a), mr = banc::mediane(r);
    std::printf("%-34s %10s %10s %10s   (%d démarrages alternés)\n", "démarrage (ms)", "médiane", "min", "max", runs);
    std::printf("%-34s %10.1f %10.1f %10.1f\n", "application, mois peuplé", ma, *std::min_element(a.begin(), a.end()),
                *std::max_element(a.begin(), a.end()));
    std::printf("%-34s %10.1f %10.1f %10.1f\n", "fenêtre vide", mr, *std::min_element(r.begin(), r.end()),
                *std::max_element(r.begin(), r.end()));
    std::printf("ratio démarrage %.2f objectif %.2f %s\n", ma / mr, Objectif, ma / mr <= Objectif ? "atteint" : "manqué");
    return 0;
}
