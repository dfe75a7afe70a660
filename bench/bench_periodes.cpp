// Day, week and month queries on a file of 100,000 visits over five years and
// 2,000 patients: through bo::RendezVous (open, prepare, run, close on every
// call, rows mapped to records) against the same SELECT prepared once on a
// connection that stays open (rows read with the same reader).
#include "bo/RendezVous.h"
#include "dao/Database.h"
#include "dao/Valeurs.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

constexpr int NombreVisites = 100000;
constexpr int NombrePatients = 2000;
const QDate PremierJour(2011, 1, 1);
const QDate DernierJour(2015, 12, 31);
const QDateTime Reference(QDate(2013, 6, 12), QTime(10, 0));

QString g_fichier;

void verifier(int rc, sqlite3 *db)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE) {
        std::fprintf(stderr, "sqlite: %s\n", sqlite3_errmsg(db));
        std::exit(1);
    }
}

void lierTexte(sqlite3_stmt *st, int i, const QString &s)
{
    dao::valeurs::lier(st, i, s);
}

void generer(const QString &chemin)
{
    sqlite3 *db = nullptr;
    verifier(sqlite3_open_v2(QFile::encodeName(chemin).constData(), &db, SQLITE_OPEN_READWRITE, nullptr), db);
    verifier(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), db);
    QRandomGenerator alea(20150617);

    sqlite3_stmt *st = nullptr;
    verifier(sqlite3_prepare_v2(db, "INSERT INTO PATIENTS (id, prenom, nom, adresse, cp, ville) VALUES (?, ?, ?, ?, ?, ?)",
                                -1, &st, nullptr), db);
    for (int i = 1; i <= NombrePatients; ++i) {
        sqlite3_bind_int(st, 1, i);
        lierTexte(st, 2, QStringLiteral("Prénom%1").arg(alea.bounded(500)));
        lierTexte(st, 3, QStringLiteral("Nom%1").arg(alea.bounded(1500)));
        lierTexte(st, 4, QStringLiteral("%1 rue des Lilas").arg(alea.bounded(1, 200)));
        if (alea.bounded(20) == 0)
            sqlite3_bind_null(st, 5);
        else
            lierTexte(st, 5, QStringLiteral("750%1").arg(alea.bounded(10, 21)));
        lierTexte(st, 6, QStringLiteral("Paris"));
        verifier(sqlite3_step(st), db);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    verifier(sqlite3_exec(db, "INSERT INTO ETABLISSEMENTS (id, nom) VALUES (1, 'Clinique du Parc'), "
                              "(2, 'Hôpital Nord'), (3, 'EHPAD Les Tilleuls')",
                          nullptr, nullptr, nullptr), db);

    verifier(sqlite3_prepare_v2(db,
                                "INSERT INTO RDVMEDICAUX (dateHeure, idPatient, statutFait, description, "
                                "idTypePathologie, idEtablissement, honorairesMontantLibre, "
                                "honorairesDateEncaissement, honorairesStatutPaye, honorairesMoyenDePaiement, "
                                "statutFeuilleDeSoinsTransmise) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                                -1, &st, nullptr), db);
    const qint64 jours = PremierJour.daysTo(DernierJour) + 1;
    for (int i = 0; i < NombreVisites; ++i) {
        const QDate d = PremierJour.addDays(alea.bounded(jours));
        const QDateTime quand(d, QTime(alea.bounded(7, 20), alea.bounded(4) * 15));
        dao::valeurs::lier(st, 1, quand);
        sqlite3_bind_int(st, 2, alea.bounded(1, NombrePatients + 1));
        sqlite3_bind_int(st, 3, alea.bounded(2));
        lierTexte(st, 4, QStringLiteral("Visite %1").arg(i));
        sqlite3_bind_int(st, 5, alea.bounded(0, 11));
        sqlite3_bind_int(st, 6, alea.bounded(0, 4));
        lierTexte(st, 7, QStringLiteral("%1").arg(alea.bounded(20, 60)));
        dao::valeurs::lier(st, 8, alea.bounded(2) ? QVariant(d) : QVariant());
        sqlite3_bind_int(st, 9, alea.bounded(2));
        sqlite3_bind_int(st, 10, alea.bounded(0, 6));
        sqlite3_bind_int(st, 11, alea.bounded(2));
        verifier(sqlite3_step(st), db);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    verifier(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
    sqlite3_close(db);
}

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
class RapportAvecRatios : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &r : runs)
            if (r.run_type == Run::RT_Iteration && r.error_occurred == false)
                m_temps[r.benchmark_name()] = r.GetAdjustedRealTime();
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\n%-10s %16s %16s %8s\n", "période", "bo (µs)", "préparée (µs)", "ratio");
        for (const char *p : {"Jour", "Semaine", "Mois"}) {
            const auto a = m_temps.find(std::string("ParBusinessObject/") + p);
            const auto b = m_temps.find(std::string("PrepareeUneFois/") + p);
            if (a == m_temps.end() || b == m_temps.end() || b->second <= 0)
                continue;
            std::printf("%-10s %16.1f %16.1f %8.2f\n", p, a->second, b->second, a->second / b->second);
        }
    }

private:
    std::map<std::string, double> m_temps;
};

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir dossier;
    g_fichier = dossier.filePath(QStringLiteral("KorvaneRizirira.db"));
    const QString livre = qEnvironmentVariable("KORVANE_TEST_DB", QStringLiteral(KORVANE_BENCH_DB));
    if (!QFile::copy(livre, g_fichier)) {
        std::fprintf(stderr, "cannot copy %s\n", qPrintable(livre));
        return 1;
    }
    QFile::setPermissions(g_fichier, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    generer(g_fichier);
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
    RapportAvecRatios rapport;
    benchmark::RunSpecifiedBenchmarks(&rapport);
    benchmark::Shutdown();
    return 0;
}
