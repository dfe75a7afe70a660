// vCard export of 10,000 contacts (9,800 patients, 150 establishments, 50
// funds), from the call to the file written and committed, against a plain
// in-process dump of the same columns: the same three tables read on a
// connection kept open, each cell's text appended to one buffer, written to
// a file and synced (fsync) before it is closed. Whole rounds of the two
// sides alternate; the file is removed between rounds.
//   bench_export_vcard [--tours N]
#include "GenerateurVisites.h"
#include "Processus.h"

#include "bo/ExporterVCard.h"
#include "dao/Database.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sqlite3.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using banc::verifier;
using banc::Horloge;
using banc::ms;

// The three counts add up to 10,000, the number of rows the dump must return and of cards the
// export must hold before any timing starts.
constexpr int NombrePatients = 9800;
constexpr int NombreEtablissements = 150;
constexpr int NombreCaisses = 50;
// Highest accepted ratio of the export's median time to the dump's, and 3.00 itself still passes.
constexpr double Objectif = 3.0;

// Fills the three contact tables inside one transaction. Without the explicit BEGIN, SQLite would
// commit each of the 10,000 inserts on its own and the setup would be far slower.
void peupler(const QString &chemin)
{
    sqlite3 *db = banc::ouvrir(chemin);
    verifier(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), db);
    sqlite3_stmt *st = nullptr;
    // Six columns vary and are bound in the order first name, name, address, landline, mobile,
    // email; the others are literals shared by all patients.
    verifier(sqlite3_prepare_v2(db,
                                "INSERT INTO PATIENTS (sexe, prenom, nom, dateNaissance, adresse, cp, ville, region, "
                                "telephoneFixe, telephoneMobile, email, note, recordId) VALUES (0, ?, ?, "
                                "'1950-01-01 00:00:00.000', ?, '75011', 'Paris', 'Île-de-France', ?, ?, ?, "
                                "'Suivi hebdomadaire', 0)",
                                -1, &st, nullptr),
             db);
    // The accented letters take several bytes in UTF-8, so the text handled by both sides is not
    // plain ASCII.
    const char *prenoms[] = {"Élodie", "Jean-Noël", "Zoé", "André", "Hélène", "Lucas", "Chloé", "Œdipe"};
    // A fixed seed gives the same family names on each run with the same C library, so runs
    // compare like with like.
    std::srand(11);
    for (int i = 0; i < NombrePatients; ++i) {
        // The two remainders vary separately: patient 301 takes entry 301 % 8 = 5 and suffix 301 %
        // 300 = 1, which gives "Lucas1".
        const QByteArray prenom = QByteArray(prenoms[i % 8]) + QByteArray::number(i % 300);
        const QByteArray nom = "Lefèvre" + QByteArray::number(std::rand() % 100000);
        const QByteArray adresse = QByteArray::number(i % 90) + ", rue de la République";
        // Patients 0, 3, 6 and so on have no landline. The empty array is only a marker, turned
        // into an SQL NULL at the bind below.
        const QByteArray fixe = i % 3 ? QByteArray("01 43 00 00 00") : QByteArray();
        // The middle group keeps two digits: 10 for i = 0, 99 for i = 89, then 10 again for i =
        // 90.
        const QByteArray mobile = "06 12 34 " + QByteArray::number(10 + i % 90) + " 78";
        const QByteArray email = "patient" + QByteArray::number(i) + "@exemple.fr";
        banc::lierOctets(st, 1, prenom);
        banc::lierOctets(st, 2, nom);
        banc::lierOctets(st, 3, adresse);
        if (fixe.isEmpty())
            sqlite3_bind_null(st, 4);
        else
            banc::lierOctets(st, 4, fixe);
        banc::lierOctets(st, 5, mobile);
        banc::lierOctets(st, 6, email);
        banc::inserer(st, db);
    }
    // Has to come before the loop below, which prepares new statements into the same variable and
    // would otherwise leak this one.
    sqlite3_finalize(st);
    for (const char *table : {"ETABLISSEMENTS", "CaissesAssMaladie"}) {
        const int n = std::strcmp(table, "ETABLISSEMENTS") == 0 ? NombreEtablissements : NombreCaisses;
        // SQLite can't bind a table name as a parameter, so it is joined into the text; it comes
        // from the two literals of the loop. Both tables share these column names, so one
        // statement text serves them.
        const QByteArray sql = QByteArray("INSERT INTO ") + table
            + " (nom, adresse, cp, ville, region, telephonePrincipal, fax, email) VALUES (?, '8 avenue Foch', "
              "'69006', 'Lyon', 'Rhône', '04 72 00 00 00', '04 72 00 00 01', 'accueil@exemple.fr')";
        verifier(sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr), db);
        for (int i = 0; i < n; ++i) {
            const QByteArray nom = QByteArray(table) + " Saint-Éloi " + QByteArray::number(i);
            banc::lierOctets(st, 1, nom);
            banc::inserer(st, db);
        }
        sqlite3_finalize(st);
    }
    verifier(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
    sqlite3_close(db);
}

// The reference side. It opens the file and prepares its queries once, so that a timed call to
// ecrire pays only for stepping the rows, building the text and writing it out.
class Limite
{
public:
    explicit Limite(const QString &fichier)
    {
        m_db = banc::ouvrir(fichier);
        // Patients give nine columns and the two other tables seven; ecrire asks each statement
        // for its column count, so the lists may differ in length.
        const char *sql[] = {
            "SELECT nom, prenom, telephoneFixe, telephoneMobile, email, adresse, cp, ville, region FROM PATIENTS",
            "SELECT nom, telephonePrincipal, email, adresse, cp, ville, region FROM ETABLISSEMENTS",
            "SELECT nom, telephonePrincipal, email, adresse, cp, ville, region FROM CaissesAssMaladie"};
        for (const char *s : sql) {
            sqlite3_stmt *st = nullptr;
            verifier(sqlite3_prepare_v2(m_db, s, -1, &st, nullptr), m_db);
            m_requetes.push_back(st);
        }
    }
    ~Limite()
    {
        // Statements go before the connection, because sqlite3_close refuses to close while one is
        // still open.
        for (sqlite3_stmt *st : m_requetes)
            sqlite3_finalize(st);
        sqlite3_close(m_db);
    }

    // Writes one line per row, with a semicolon after each cell, and returns the number of rows.
    // An I/O failure ends the program, since a round without a complete file has no meaningful
    // time.
    size_t ecrire(const std::string &chemin)
    {
        std::string t;
        // Reserves 2 MiB (2 << 20 = 2,097,152 bytes) up front to limit reallocations; the string
        // can still grow past it.
        t.reserve(2 << 20);
        size_t lignes = 0;
        for (sqlite3_stmt *st : m_requetes) {
            // Rewinds the statement that the previous round ran to its end, so each call reads the
            // whole table again.
            sqlite3_reset(st);
            const int n = sqlite3_column_count(st);
            while (sqlite3_step(st) == SQLITE_ROW) {
                for (int c = 0; c < n; ++c) {
                    // The text is fetched before its length: sqlite3_column_text may convert the
                    // cell, and sqlite3_column_bytes then gives the size of that UTF-8 text.
                    const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(st, c));
                    // A NULL cell adds no text but keeps its separator, so a patient without a
                    // landline reads "name;first name;;mobile;" and the columns stay aligned.
                    if (p)
                        t.append(p, size_t(sqlite3_column_bytes(st, c)));
                    t += ';';
                }
                t += '\n';
                ++lignes;
            }
        }
        const int fd = ::open(chemin.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        // A short write counts as a failure too. The sync belongs to the measured work, as the
        // time runs until the data is handed to the disk.
        if (fd < 0 || ::write(fd, t.data(), t.size()) != ssize_t(t.size()) || ::fsync(fd) != 0) {
            std::perror("dump");
            std::exit(1);
        }
        ::close(fd);
        return lignes;
    }

private:
    sqlite3 *m_db = nullptr;
    std::vector<sqlite3_stmt *> m_requetes;
};

// One export, up to its file committed.
bool exporter(bo::ExporterVCard &e)
{
    // A true result is taken as a refusal to start, and there is then nothing to wait for.
    if (e.vCard_ExporterContacts_VCF(QStringLiteral("tous")))
        return false;
    // The export reports its end through these two members while events are processed, so the loop
    // must keep the event queue running. WaitForMoreEvents sleeps between events instead of
    // spinning.
    while (!e.flagFileVCFCreated && e.textIOError.isEmpty())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return e.flagFileVCFCreated && e.textIOError.isEmpty();
}

} // namespace

int main(int argc, char **argv)
{
    const int tours = banc::tours(argc, argv, 21);
    banc::fixerZone();
    QTemporaryDir maison;
    // The documents folder of the export: $HOME/Documents.
    qputenv("HOME", QFile::encodeName(maison.path()));
    // Qt looks up the user's folder settings under this variable first. Left set, it could send
    // Documents to a place outside the temporary home.
    qunsetenv("XDG_CONFIG_HOME");
    QDir(maison.path()).mkdir(QStringLiteral("Documents"));
    QCoreApplication application(argc, argv);

    QTemporaryDir dossier;
    const QString fichier = banc::copierBaseLivree(dossier);
    peupler(fichier);
    // Points the export's data layer at the same file that Limite opens, so both sides read
    // identical rows.
    dao::Database::setFichier(fichier);
    banc::chaufferFichier(fichier.toStdString());
    const std::string dump = QFile::encodeName(QDir(maison.path()).filePath(QStringLiteral("dump.txt"))).toStdString();

    Limite limite(fichier);
    bo::ExporterVCard e;
    // One uncounted pass of each side warms them up and checks that the dump returns all 10,000
    // rows.
    if (!exporter(e) || limite.ecrire(dump) != size_t(NombrePatients + NombreEtablissements + NombreCaisses)) {
        std::fprintf(stderr, "export failed: %s\n", qPrintable(e.textIOError));
        return 1;
    }
    QFile f(e.nativePathFichier);
    f.open(QIODevice::ReadOnly);
    // Counts the cards in the file itself, so an export that reports success but drops contacts
    // stops the benchmark.
    const qsizetype cartes = f.readAll().count("BEGIN:VCARD");
    f.close();
    QFile::remove(e.nativePathFichier);
    if (cartes != NombrePatients + NombreEtablissements + NombreCaisses) {
        std::fprintf(stderr, "cards: %lld\n", (long long)cartes);
        return 1;
    }

    // Whole rounds alternated, which side first alternating too: both end in
    // a sync whose cost drifts with the machine's load.
    std::vector<double> tempsExport, tempsLimite;
    // The clock stops before the file is removed, so deletion is not charged to the export. The
    // next round then has to create its file anew.
    auto unExport = [&] {
        const auto t0 = Horloge::now();
        if (!exporter(e))
            std::exit(1);
        tempsExport.push_back(ms(t0, Horloge::now()));
        QFile::remove(e.nativePathFichier);
    };
    auto uneLimite = [&] {
        const auto t0 = Horloge::now();
        limite.ecrire(dump);
        tempsLimite.push_back(ms(t0, Horloge::now()));
        std::remove(dump.c_str());
    };
    for (int t = 0; t < tours; ++t) {
        // Even rounds start with the export and odd ones with the dump. With 21 rounds the export
        // goes first 11 times and the dump 10.
        if (t % 2 == 0) {
            unExport();
            uneLimite();
        } else {
            uneLimite();
            unExport();
        }
    }
    const double x = banc::mediane(tempsExport), l = banc::mediane(tempsLimite);
    std::printf("export vCard de %lld contacts, médianes de %d tours alternés\n%-28s %10.1f ms\n%-28s %10.1f ms\n",
                (long long)cartes, tours, "export", x, "vidage simple avec fsync", l);
    // Lower is better: an export of 30 ms against a dump of 12 ms gives 2.50, within the objective
    // of 3.00.
    const double r = x / l;
    std::printf("ratio export-vcard %.2f objectif %.2f %s\n", r, Objectif, r <= Objectif ? "atteint" : "manqué");
    return 0;
}
