// Day, week and month queries on a file of 100,000 visits over five years and
// 2,000 patients: through bo::RendezVous (open, prepare, run, close on every
// call, rows made into records) against the typed limit: the same statement
// prepared once on a connection kept open, every column read into a plain C++
// value of its type. Each side runs its calls in a block (a user's repeated
// calls run one after the other), the blocks in turn within each round; zone
// pinned, file in the page cache.
// The floor column is that typed read with the open, set-up, prepare and close
// of every call: what the per-call open and close cost before any record is made.
//   bench_periodes [--tours N]
#include "bo/Ordre.h"
#include "bo/RendezVous.h"
#include "dao/Database.h"
#include "CellulesTypees.h"
#include "GenerateurVisites.h"
#include "Processus.h"

#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <sqlite3.h>
#include <vector>

namespace {

using banc::chiffres;
using banc::texte;
using banc::verifier;

constexpr int NombreVisites = 100000;
constexpr int NombrePatients = 2000;
// 1,826 days with 2012 a leap year, so about 55 visits a day, 383 a week and 1,640 in a 30-day
// month.
const QDate PremierJour(2011, 1, 1);
const QDate DernierJour(2015, 12, 31);
// A Wednesday well inside the generated range, so its day, week and month all lie within the
// populated dates.
const QDateTime Reference(QDate(2013, 6, 12), QTime(10, 0));

enum class Periode { Jour, Semaine, Mois };

struct DefinitionPeriode
{
    const char *nom;
    Periode periode;
    // Names of the two SQL parameters. lireVisites binds by number, so debut has to appear first
    // in the statement.
    const char *debut;
    const char *fin;
    // Shorter periods are called more often: 30 rounds give 600 timings for the day, 180 for the
    // week and 90 for the month.
    int appelsParTour;
    double objectif; // 0: no goal
};

const DefinitionPeriode Periodes[] = {
    {"Jour", Periode::Jour, "@dateJourDebut", "@dateJourFin", 20, 2.2},
    {"Semaine", Periode::Semaine, "@dateDebutSemaine", "@dateFinSemaine", 6, 0},
    {"Mois", Periode::Mois, "@dateMinMoisSelectionne", "@dateMaxMoisSelectionne", 3, 1.5},
};

// Gives Limite and Plancher the bounds for the same reference date that parBusinessObject uses;
// the week's last argument, 1, has to match the one passed to getRendezVousParSemaine.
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

// One row, every column in a value of its type.
struct Visite
{
    qint64 id = 0;
    QDate jour;
    QTime heure;
    qint64 idPatient = 0;
    QString nomPatient, prenomPatient, adresseCompletePatient;
    bool statutFait = false;
    QString description;
    qint64 idTypePathologie = 0;
    QString nomTypePathologie;
    qint64 idEtablissement = 0;
    QString nomEtablissement;
    QString honorairesMontantLibre;
    QDate honorairesDateEncaissement;
    bool honorairesStatutPaye = false;
    qint64 honorairesMoyenDePaiement = 0;
    bool statutFeuilleDeSoinsTransmise = false;
};

// "yyyy-MM-dd HH:mm:ss.zzz" into a date and a time.
void dateHeure(sqlite3_stmt *st, int c, QDate &jour, QTime *heure)
{
    const unsigned char *p = sqlite3_column_text(st, c);
    // The fields sit at fixed offsets: in 2013-06-12 10:05:30.250 the month is at 5, the hour at
    // 11 and the milliseconds at 20. Anything under 23 bytes would be read past its end, so it
    // leaves the outputs untouched.
    if (!p || sqlite3_column_bytes(st, c) < 23)
        return;
    jour = QDate(chiffres(p, 4), chiffres(p + 5, 2), chiffres(p + 8, 2));
    if (heure)
        *heure = QTime(chiffres(p + 11, 2), chiffres(p + 14, 2), chiffres(p + 17, 2), chiffres(p + 20, 3));
}

// Binds the period and reads every row into typed values.
std::vector<Visite> lireVisites(sqlite3_stmt *st, const QByteArray &debut, const QByteArray &fin)
{
    // SQLITE_STATIC makes SQLite keep the pointers without a copy, so both arrays have to outlive
    // the stepping below. The callers hold them as members.
    sqlite3_bind_text(st, 1, debut.constData(), int(debut.size()), SQLITE_STATIC);
    sqlite3_bind_text(st, 2, fin.constData(), int(fin.size()), SQLITE_STATIC);
    std::vector<Visite> l;
    while (sqlite3_step(st) == SQLITE_ROW) {
        Visite v;
        // Columns are read by position, so these indexes follow the select list of
        // texteRequetePeriode; a column added or moved there shifts them here.
        v.id = sqlite3_column_int64(st, 0);
        dateHeure(st, 1, v.jour, &v.heure);
        v.idPatient = sqlite3_column_int64(st, 2);
        v.nomPatient = texte(st, 3);
        v.prenomPatient = texte(st, 4);
        v.adresseCompletePatient = texte(st, 5);
        v.statutFait = sqlite3_column_int(st, 6) != 0;
        v.description = texte(st, 7);
        v.idTypePathologie = sqlite3_column_int64(st, 8);
        v.nomTypePathologie = texte(st, 9);
        v.idEtablissement = sqlite3_column_int64(st, 10);
        v.nomEtablissement = texte(st, 11);
        v.honorairesMontantLibre = texte(st, 12);
        dateHeure(st, 13, v.honorairesDateEncaissement, nullptr);
        v.honorairesStatutPaye = sqlite3_column_int(st, 14) != 0;
        v.honorairesMoyenDePaiement = sqlite3_column_int64(st, 15);
        v.statutFeuilleDeSoinsTransmise = sqlite3_column_int(st, 16) != 0;
        l.push_back(std::move(v));
    }
    return l;
}

// Built from the bo layer's own text and order clause, so a change to the query there reaches both
// typed reads too.
QByteArray requete(const DefinitionPeriode &d)
{
    return (bo::RendezVous::texteRequetePeriode(QString::fromLatin1(d.debut), QString::fromLatin1(d.fin))
            + bo::ordre::clauseRendezVous(QStringLiteral("dateHeure"), QStringLiteral(",nomPatient, prenomPatient"),
                                          QStringLiteral("asc")))
        .toUtf8();
}

QByteArray texteBorne(const QDateTime &dt)
{
    return dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toUtf8();
}

class Limite
{
public:
    Limite(const QString &fichier, const DefinitionPeriode &d)
    {
        m_db = banc::ouvrir(fichier);
        verifier(sqlite3_prepare_v2(m_db, requete(d).constData(), -1, &m_st, nullptr), m_db);
        const bo::Bornes b = bornes(d.periode);
        m_debut = texteBorne(QDateTime(b.first.date(), QTime(0, 0)));
        m_fin = texteBorne(b.second);
    }
    ~Limite()
    {
        sqlite3_finalize(m_st);
        sqlite3_close(m_db);
    }

    std::vector<Visite> lire()
    {
        // Needed before binding again: a statement that has been stepped rejects new values until
        // it is reset. Before the first read it does nothing.
        sqlite3_reset(m_st);
        return lireVisites(m_st, m_debut, m_fin);
    }

private:
    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_st = nullptr;
    QByteArray m_debut, m_fin;
};

// The floor that the open and close per call set: the limit's typed read on a
// connection opened and set as the program's are, the statement prepared, then
// everything closed, on every call.
class Plancher
{
public:
    // Text, path and bounds are prepared here, outside the timed part, so lire pays for the SQLite
    // calls and the reading alone.
    Plancher(const QString &fichier, const DefinitionPeriode &d)
        : m_fichier(QFile::encodeName(fichier)), m_sql(requete(d))
    {
        const bo::Bornes b = bornes(d.periode);
        m_debut = texteBorne(QDateTime(b.first.date(), QTime(0, 0)));
        m_fin = texteBorne(b.second);
    }

    std::vector<Visite> lire()
    {
        sqlite3 *db = nullptr;
        verifier(sqlite3_open_v2(m_fichier.constData(), &db, dao::Database::DRAPEAUX_OUVERTURE, nullptr), db);
        dao::Database::reglerConnexion(db);
        sqlite3_stmt *st = nullptr;
        verifier(sqlite3_prepare_v2(db, m_sql.constData(), -1, &st, nullptr), db);
        std::vector<Visite> l = lireVisites(st, m_debut, m_fin);
        sqlite3_finalize(st);
        sqlite3_close(db);
        return l;
    }

private:
    QByteArray m_fichier, m_sql, m_debut, m_fin;
};

// Takes its dates from the CONFIG_OPTION fields that main sets. Only the count comes back, so the
// list of records is also destroyed within the timed call.
qsizetype parBusinessObject(bo::RendezVous &rdv, Periode p)
{
    if (p == Periode::Jour)
        return rdv.getRendezVousParJour().size();
    if (p == Periode::Semaine)
        return rdv.getRendezVousParSemaine(1).size();
    return rdv.getRendezVousParMois().size();
}

// Microseconds for one call of f, including the destruction of what f holds locally.
template <class F>
double chronometrer(F &&f)
{
    const auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
}

} // namespace

int main(int argc, char **argv)
{
    const int tours = banc::tours(argc, argv, 30);
    // One zone for the whole run, read once.
    banc::fixerZone();

    QTemporaryDir dossier;
    const QString fichier = banc::copierBaseLivree(dossier);
    banc::genererVisites(fichier, NombreVisites, NombrePatients, PremierJour, DernierJour);
    dao::Database::setFichier(fichier);
    banc::chaufferFichier(fichier.toStdString());

    bo::RendezVous rdv;
    rdv.CONFIG_OPTION_JOUR_SELECTION = Reference;
    rdv.CONFIG_OPTION_SEMAINE_SELECTION_DEBUT = Reference;
    rdv.CONFIG_OPTION_SEMAINE_SELECTION_FIN = Reference;
    rdv.CONFIG_OPTION_MOIS_SELECTION = Reference;

    const int n = int(std::size(Periodes));
    std::vector<std::unique_ptr<Limite>> limites;
    std::vector<std::unique_ptr<Plancher>> planchers;
    std::vector<std::vector<double>> tempsBo(n), tempsLimite(n), tempsPlancher(n);
    std::vector<qsizetype> lignes(n);
    for (int i = 0; i < n; ++i) {
        limites.push_back(std::make_unique<Limite>(fichier, Periodes[i]));
        planchers.push_back(std::make_unique<Plancher>(fichier, Periodes[i]));
        // Both sides once before timing; the same rows on both.
        lignes[i] = parBusinessObject(rdv, Periodes[i].periode);
        if (qsizetype(limites[i]->lire().size()) != lignes[i] || qsizetype(planchers[i]->lire().size()) != lignes[i]) {
            std::fprintf(stderr, "%s: row counts differ\n", Periodes[i].nom);
            return 1;
        }
    }
    // Each side runs in blocks of the period's calls, one after the other, as
    // a user's repeated calls would run; the blocks' order turns each round.
    for (int t = 0; t < tours; ++t) {
        for (int i = 0; i < n; ++i) {
            const int appels = Periodes[i].appelsParTour;
            const auto blocBo = [&] {
                for (int k = 0; k < appels; ++k)
                    tempsBo[i].push_back(chronometrer([&] { parBusinessObject(rdv, Periodes[i].periode); }));
            };
            const auto blocLimite = [&] {
                for (int k = 0; k < appels; ++k)
                    tempsLimite[i].push_back(chronometrer([&] {
                        const std::vector<Visite> l = limites[i]->lire();
                        if (l.empty())
                            std::abort();
                    }));
            };
            const auto blocPlancher = [&] {
                for (int k = 0; k < appels; ++k)
                    tempsPlancher[i].push_back(chronometrer([&] {
                        if (planchers[i]->lire().empty())
                            std::abort();
                    }));
            };
            switch (t % 3) {
            case 0:
                blocBo();
                blocLimite();
                blocPlancher();
                break;
            case 1:
                blocLimite();
                blocPlancher();
                blocBo();
                break;
            default:
                blocPlancher();
                blocBo();
                blocLimite();
            }
        }
    }
    std::printf("%-10s %8s %16s %16s %8s %9s %16s %10s   (médianes ; %d tours, chaque côté par blocs)\n", "période", "lignes",
                "bo (µs)", "limite (µs)", "ratio", "objectif", "plancher (µs)", "plancher/l", tours);
    for (int i = 0; i < n; ++i) {
        const double b = banc::mediane(tempsBo[i]), l = banc::mediane(tempsLimite[i]),
                     p = banc::mediane(tempsPlancher[i]);
        std::printf("%-10s %8lld %16.1f %16.1f %8.2f %9s %16.1f %10.2f\n", Periodes[i].nom, (long long)lignes[i], b, l,
                    b / l, Periodes[i].objectif > 0 ? QByteArray::number(Periodes[i].objectif, 'f', 2).constData() : "-",
                    p, p / l);
    }
    for (int i = 0; i < n; ++i) {
        if (Periodes[i].objectif <= 0)
            continue;
        const double r = banc::mediane(tempsBo[i]) / banc::mediane(tempsLimite[i]);
        std::printf("ratio periodes-%s %.2f objectif %.2f %s\n", Periodes[i].nom, r, Periodes[i].objectif,
                    r <= Periodes[i].objectif ? "atteint" : "manqué");
    }
    return 0;
}
