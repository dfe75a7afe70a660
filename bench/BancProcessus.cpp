/*
 * Turns the command line and environment into a ready set-up: the platform is exported first
 * because child processes inherit it, then the database is generated, read once and named in the
 * arguments.
 */
#include "BancProcessus.h"

#include "GenerateurVisites.h"
#include "Processus.h"

#include <QtGlobal>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace banc {

BancProcessus::BancProcessus(int argc, char **argv, int runsParDefaut, const char *executable)
    : runs(runsParDefaut)
{
    // The bound keeps argv[i + 1] valid, so a final --runs without a number is ignored; --runs 0
    // gives 1.
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--runs") == 0)
            runs = std::max(1, std::atoi(argv[i + 1]));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsEmpty("DISPLAY") ? "offscreen" : "xcb");
    std::printf("plateforme : %s\n", qgetenv("QT_QPA_PLATFORM").constData());
    fichier = fichierMoisPeuple(dossier);
    chaufferFichier(fichier.toStdString());
    application = {executable, "--screen", "480x800", "--dpi", "240", "--os", "Linux 6.1", "--db", fichier.toStdString()};
}

} // namespace banc
