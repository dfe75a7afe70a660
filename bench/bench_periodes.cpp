// Day, week and month queries on a file of 100,000 visits over five years and
// 2,000 patients: through bo::RendezVous (open, prepare, run, close on every
// call, rows mapped to records) against the same SELECT prepared once on a
// connection that stays open (rows read with the same reader).
#include "bo/RendezVous.h"
#include "dao/Database.h"
#include "dao/Valeurs.h"
#include "GenerateurVisites.h"
#include "RapportRatios.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

using banc::verifier;

constexpr int NombreVisites = 100000;
constexpr int NombrePatients = 2000;
const QDate PremierJour(2011, 1, 1);
const QDate DernierJour(2015, 12, 31);
const QDateTime Reference(QDate(2013, 6, 12), QTime(10, 0));

QString g_fichier;

enum class Periode { Jour, Semaine, Mois };

bo::Bornes bornes(Periode p)
{
    switch (p) {
    case Periode::Jour:
        return bo::RendezVous::bornesJour(Reference);
    case Periode::Semaine:
        return bo::RendezVous::bornesSemaine(Reference, Reference, 1);
    default:
        return bo::RendezVous::bornesMois(Reference);
    }
}

void ParBusinessObject(benchmark::State &state, Periode p)
{
    bo::RendezVous rdv;
    rdv.CONFIG_OPTION_JOUR_SELECTION = Reference;
    rdv.CONFIG_OPTION_SEMAINE_SELECTION_DEBUT = Reference;
    rdv.CONFIG_OPTION_SEMAINE_SELECTION_FIN = Reference;
    rdv.CONFIG_OPTION_MOIS_SELECTION = Reference;
    qsizetype lignes = 0;
    for (auto _ : state) {
        QList<std::shared_ptr<dao::RendezVous>> l;
        if (p == Periode::Jour)
            l = rdv.getRendezVousParJour();
        else if (p == Periode::Semaine)
            l = rdv.getRendezVousParSemaine(1);
        else
            l = rdv.getRendezVousParMois();
        lignes = l.size();
        benchmark::DoNotOptimize(l);
    }
    state.counters["lignes"] = double(lignes);
}

void PrepareeUneFois(benchmark::State &state, Periode p)
{
    sqlite3 *db = nullptr;
    verifier(sqlite3_open_v2(QFile::encodeName(g_fichier).constData(), &db, SQLITE_OPEN_READWRITE, nullptr), db);
    const QByteArray sql = (bo::RendezVous::texteRequetePeriode(QStringLiteral("@debut"), QStringLiteral("@fin"))
                            + QStringLiteral(" ORDER BY dateHeure ,nomPatient, prenomPatient asc"))
                               .toUtf8();
    sqlite3_stmt *st = nullptr;
    verifier(sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr), db);
    const bo::Bornes b = bornes(p);
    const QDateTime debut(b.first.date(), QTime(0, 0));
    qsizetype lignes = 0;
    for (auto _ : state) {
        sqlite3_reset(st);
        dao::valeurs::lier(st, 1, debut);
        dao::valeurs::lier(st, 2, b.second);
        QList<dao::Ligne> l;
        const int colonnes = sqlite3_column_count(st);
        while (sqlite3_step(st) == SQLITE_ROW) {
            dao::Ligne ligne;
            for (int c = 0; c < colonnes; ++c)
                ligne.insert(QString::fromUtf8(sqlite3_column_name(st, c)), dao::valeurs::lire(st, c));
            l.append(ligne);
        }
        lignes = l.size();
        benchmark::DoNotOptimize(l);
    }
    state.counters["lignes"] = double(lignes);
    sqlite3_finalize(st);
    sqlite3_close(db);
}

// Console output plus, at the end, the ratio of each pair.

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir dossier;
    g_fichier = banc::copierBaseLivree(dossier);
    banc::genererVisites(g_fichier, NombreVisites, NombrePatients, PremierJour, DernierJour);
    dao::Database::setFichier(g_fichier);

    const std::pair<const char *, Periode> periodes[] = {
        {"Jour", Periode::Jour}, {"Semaine", Periode::Semaine}, {"Mois", Periode::Mois}};
    for (const auto &[nom, p] : periodes) {
        benchmark::RegisterBenchmark((std::string("ParBusinessObject/") + nom).c_str(), ParBusinessObject, p)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((std::string("PrepareeUneFois/") + nom).c_str(), PrepareeUneFois, p)
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::Initialize(&argc, argv);
    banc::RapportRatios rapport("période", "bo (µs)", "préparée (µs)",
                                {{"Jour", "ParBusinessObject/Jour", "PrepareeUneFois/Jour"},
                                 {"Semaine", "ParBusinessObject/Semaine", "PrepareeUneFois/Semaine"},
                                 {"Mois", "ParBusinessObject/Mois", "PrepareeUneFois/Mois"}});
    benchmark::RunSpecifiedBenchmarks(&rapport);
    benchmark::Shutdown();
    return 0;
}
