#pragma once

#include <QString>
#include <QTemporaryDir>

#include <string>
#include <vector>

namespace banc {

// Set-up shared by the whole-process benchmarks: `--runs N`, the platform
// (xcb under a display, else offscreen, printed), the populated file on the
// month in the page cache, and the executable's command line on it.
struct BancProcessus
{
    BancProcessus(int argc, char **argv, int runsParDefaut, const char *executable);

    int runs;
    QTemporaryDir dossier;
    QString fichier;
    std::vector<std::string> application;
};

} // namespace banc
