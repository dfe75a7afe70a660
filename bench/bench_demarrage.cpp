// Start to the first frame that shows the month's rows: the real executable on
// a file of 100,000 visits and 2,000 patients, and on one of 1,000,000 visits,
// against an empty Qt Quick window program (a QML engine loading a Window with
// a Rectangle). Whole processes, timed from the spawn to the frame, runs
// alternated. Besides the time on the wall, the processor time that each
// process has used up to that frame, every thread counted: the threads hide
// work that a device with fewer cores would wait for. Run it under
// `xvfb-run -a` with QT_QPA_PLATFORM=xcb.
//   bench_demarrage [--runs N]
#include "BancProcessus.h"
#include "GenerateurVisites.h"
#include "Processus.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr double ObjectifMur = 1.3;
constexpr double ObjectifProcesseur = 1.8;
constexpr double ObjectifMillion = 1.6;
constexpr int VisitesMillion = 1000000;
constexpr int DelaiMs = 60000;

struct Demarrage
{
    double mur = -1;
    double processeur = -1;
};

Demarrage unDemarrage(const std::vector<std::string> &args, const std::vector<std::string> &env)
{
    banc::Processus p(args, env);
    if (!p.demarre())
        return {};
    Demarrage d;
    d.mur = p.attendreLigne("image", DelaiMs);
    if (d.mur >= 0)
        d.processeur = banc::tempsProcesseur(p.ligneTrouvee());
    return d;
}

struct Serie
{
    std::vector<double> mur, processeur;
    bool ajouter(const Demarrage &d)
    {
        if (d.mur < 0 || d.processeur < 0)
            return false;
        mur.push_back(d.mur);
        processeur.push_back(d.processeur);
        return true;
    }
};

void ligne(const char *nom, const std::vector<double> &v)
{
    std::printf("%-34s %10.1f %10.1f %10.1f\n", nom, banc::mediane(v), *std::min_element(v.begin(), v.end()),
                *std::max_element(v.begin(), v.end()));
}

void ratio(const char *nom, double r, double objectif)
{
    std::printf("ratio %s %.2f objectif %.2f %s\n", nom, r, objectif, r <= objectif ? "atteint" : "manqué");
}

} // namespace

int main(int argc, char **argv)
{
    const banc::BancProcessus banc(argc, argv, 15, KORVANE_EXECUTABLE);
    const int runs = banc.runs;
    const std::vector<std::string> &application = banc.application;
    const std::vector<std::string> reference = {KORVANE_FENETRE_VIDE};
    const std::vector<std::string> env = {"KORVANE_BANC_IMAGE=1"};

    QTemporaryDir dossierMillion;
    const QString fichierMillion = banc::fichierMoisPeuple(dossierMillion, VisitesMillion);
    banc::chaufferFichier(fichierMillion.toStdString());
    std::vector<std::string> applicationMillion = application;
    applicationMillion.back() = fichierMillion.toStdString();

    // One start of each, not counted, so that all find the libraries in the cache.
    Serie a, m, r;
    if (!Serie().ajouter(unDemarrage(application, env)) || !Serie().ajouter(unDemarrage(reference, env))
        || !Serie().ajouter(unDemarrage(applicationMillion, env))) {
        std::fprintf(stderr, "no first frame\n");
        return 1;
    }
    for (int i = 0; i < runs; ++i) {
        if (!a.ajouter(unDemarrage(application, env)) || !r.ajouter(unDemarrage(reference, env))
            || !m.ajouter(unDemarrage(applicationMillion, env))) {
            std::fprintf(stderr, "no first frame\n");
            return 1;
        }
    }
    std::printf("%-34s %10s %10s %10s   (%d démarrages alternés)\n", "démarrage (ms)", "médiane", "min", "max", runs);
    ligne("application, mois peuplé", a.mur);
    ligne("application, 1 M de visites", m.mur);
    ligne("fenêtre vide", r.mur);
    std::printf("%-34s %10s %10s %10s\n", "temps processeur (ms)", "médiane", "min", "max");
    ligne("application, mois peuplé", a.processeur);
    ligne("fenêtre vide", r.processeur);
    std::printf("charge moyenne (1, 5, 15 min) : %s\n", banc::chargeMoyenne().c_str());
    const double mr = banc::mediane(r.mur);
    ratio("démarrage", banc::mediane(a.mur) / mr, ObjectifMur);
    ratio("démarrage-processeur", banc::mediane(a.processeur) / banc::mediane(r.processeur), ObjectifProcesseur);
    ratio("démarrage-1M", banc::mediane(m.mur) / mr, ObjectifMillion);
    return 0;
}
