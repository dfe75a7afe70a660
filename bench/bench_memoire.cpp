// Memory at rest: RSS and PSS of the real executable 5 s after it has shown
// the month's rows (100,000 visits, 2,000 patients), against a Qt Quick window
// showing five rows like the list's. Runs alternated; run it under
// `xvfb-run -a` with QT_QPA_PLATFORM=xcb.
//   bench_memoire [--runs N]
#include "BancProcessus.h"
#include "Processus.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr double Objectif = 1.3;

bool mesurer(const std::vector<std::string> &args, std::vector<double> &rss, std::vector<double> &pss)
{
    banc::Processus p(args, {"KORVANE_BANC_IMAGE=1"});
    if (!p.demarre() || p.attendreLigne("image", 60000) < 0)
        return false;
    std::this_thread::sleep_for(std::chrono::seconds(5));
    const banc::Memoire m = banc::memoire(p.pid());
    if (m.rssKio < 0 || m.pssKio < 0)
        return false;
    rss.push_back(m.rssKio / 1024.0);
    pss.push_back(m.pssKio / 1024.0);
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    const banc::BancProcessus banc(argc, argv, 3, KORVANE_EXECUTABLE);
    const int runs = banc.runs;
    const std::vector<std::string> &application = banc.application;
    const std::vector<std::string> reference = {KORVANE_FENETRE_VIDE, "--lignes"};

    std::vector<double> rssA, pssA, rssR, pssR;
    for (int i = 0; i < runs; ++i) {
        if (!mesurer(application, rssA, pssA) || !mesurer(reference, rssR, pssR)) {
            std::fprintf(stderr, "no first frame or no memory figures\n");
            return 1;
        }
    }
    const double ra = banc::mediane(rssA), pa = banc::mediane(pssA);
    const double rr = banc::mediane(rssR), pr = banc::mediane(pssR);
    std::printf("%-34s %10s %10s   (médianes de %d mesures alternées, 5 s après la 1re image)\n", "mémoire (Mio)", "RSS",
                "PSS", runs);
    std::printf("%-34s %10.1f %10.1f\n", "application, mois peuplé", ra, pa);
    std::printf("%-34s %10.1f %10.1f\n", "fenêtre, cinq lignes", rr, pr);
    std::printf("ratio mémoire-RSS %.2f objectif %.2f %s\n", ra / rr, Objectif, ra / rr <= Objectif ? "atteint" : "manqué");
    std::printf("ratio mémoire-PSS %.2f objectif %.2f %s\n", pa / pr, Objectif, pa / pr <= Objectif ? "atteint" : "manqué");
    return 0;
}
