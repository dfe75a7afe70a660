/*
 * Runs SQL on the data file, opening it afresh for each call, and puts the shipped file in place
 * when there is none. A call goes through ouvrir, preparer, the stepping of the statement and
 * fermer; errors close the connection before they reach the caller as DatabaseError. The
 * connection and its one current statement are members of the shared instance, so one call must
 * end before the next begins. Installation uses no connection: it sets old journals aside, copies
 * the file and leaves a mark that later tells a vanished file from a first start.
 */
#include "dao/Database.h"
#include "dao/Valeurs.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>
#include <algorithm>
#include <memory>
#include <sqlite3.h>
#include <unistd.h>

namespace dao {

namespace {
// Empty stands for the default path.
QString g_fichier;
std::unique_ptr<Database> g_instance;

// Before SQLite's first use: no memory statistics, which the program never
// reads and which take a global lock on every allocation.
const bool g_reglageSqlite = [] {
    // SQLite accepts this setting only before it is initialized, hence a constant whose
    // initializer runs at program start. The value returned serves only to give that constant
    // something to hold.
    sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    return true;
}();
}

Database *Database::Instance()
{
    if (!g_instance)
        g_instance.reset(new Database(g_fichier.isEmpty() ? fichierParDefaut() : g_fichier));
    return g_instance.get();
}

void Database::setFichier(const QString &chemin)
{
    g_fichier = chemin;
    // An open connection is left alone: the new path counts from the next ouvrir, which reads
    // dbFile each time.
    if (g_instance)
        g_instance->dbFile = chemin.isEmpty() ? fichierParDefaut() : chemin;
}

QString Database::fichierParDefaut()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("KorvaneRizirira.db"));
}

namespace {

// Creates the missing levels of `dossier`, each readable by the user only.
void creerDossierPrive(const QString &dossier)
{
    QStringList aCreer;
    // Climbs from the folder to the first level that exists, putting each missing one in front so
    // that parents are made first. With only /home/u present, /home/u/a/b gives /home/u/a, then
    // /home/u/a/b. The root is its own parent, which ends the climb at the latest.
    for (QString niveau = QDir::cleanPath(QDir(dossier).absolutePath()); !QFileInfo::exists(niveau);) {
        aCreer.prepend(niveau);
        const QString parent = QFileInfo(niveau).path();
        if (parent == niveau)
            break;
        niveau = parent;
    }
    const auto prive = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    for (const QString &niveau : aCreer) {
        // Only a level made here is restricted; a parent that was there keeps its permissions.
        if (QDir().mkdir(niveau))
            QFile::setPermissions(niveau, prive);
    }
    // The data folder is the program's own: one made open before is closed now.
    QFile::setPermissions(dossier, prive);
}

} // namespace

QString Database::marqueInstallation(const QString &dossier)
{
    // The mark is an empty file: its existence is the whole message.
    return QDir(dossier).filePath(QStringLiteral(".KorvaneRizirira.db.installe"));
}

namespace {

// What SQLite left beside a vanished file belongs to that file and would be
// replayed into a new one: set aside, untouched. Returns the new names.
QStringList mettreDeCote(const QString &cible)
{
    // Taken once, so that the files set aside together carry the same ending.
    const QString horodatage = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QStringList misDeCote;
    for (const char *suffixe : {"-journal", "-wal", "-shm"}) {
        const QString reste = cible + QLatin1String(suffixe);
        if (!QFileInfo::exists(reste))
            continue;
        const QString nouveau = reste + QStringLiteral(".mis-de-cote-") + horodatage;
        // The failure must stop the installation: a journal left under its old name would be taken
        // for the new file's own. QFile::rename does not replace an existing file either.
        if (!QFile::rename(reste, nouveau))
            throw DatabaseError(SQLITE_CANTOPEN,
                                QStringLiteral("Le journal %1 n'a pas pu être mis de côté.").arg(reste));
        misDeCote << QFileInfo(nouveau).fileName();
    }
    return misDeCote;
}

// The shipped file copied to `cible` (0600), never over a file there: the
// copy is linked under its name, which fails when the name is taken.
bool copierFichierLivre(const QString &cible)
{
    // The copy is made beside the target because a hard link cannot cross file systems. A .part
    // left by an interrupted run is removed first, since QFile::copy refuses an existing name.
    const QString tmp = cible + QStringLiteral(".part");
    QFile::remove(tmp);
    if (!QFile::copy(QStringLiteral(":/db/KorvaneRizirira.db"), tmp))
        return false;
    // A file copied out of the Qt resources is read-only. The permissions are set before the link,
    // so the file never appears under its final name without them.
    QFile::setPermissions(tmp, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const bool lie = ::link(QFile::encodeName(tmp).constData(), QFile::encodeName(cible).constData()) == 0;
    // After a successful link this drops only the second name and the content stays under `cible`;
    // after a failed one it deletes the copy.
    QFile::remove(tmp);
    return lie;
}

QString avisFichierDisparu(const QString &cible, const QStringList &misDeCote)
{
    // Both values go in through one arg call, so a %1 within a folder's name is not replaced in
    // turn.
    QString texte = QStringLiteral("Le fichier de données %1 a disparu du dossier %2.").arg(
        QFileInfo(cible).fileName(), QDir::toNativeSeparators(QFileInfo(cible).absolutePath()));
    if (!misDeCote.isEmpty())
        texte += QStringLiteral(" Ce qui restait de ses dernières écritures a été mis de côté, intact, dans "
                                "le même dossier : %1.").arg(misDeCote.join(QStringLiteral(", ")));
    texte += QStringLiteral(" Un fichier de données vide vient d'être installé à sa place : les rendez-vous "
                            "et les contacts enregistrés auparavant n'y sont pas. Si vous avez une copie de "
                            "l'ancien fichier, fermez l'application et remettez-la à cet endroit.");
    return texte;
}

} // namespace

QString Database::installerFichierLivre(const QString &dossier, QString *avis)
{
    creerDossierPrive(dossier);
    const QString cible = QDir(dossier).filePath(QStringLiteral("KorvaneRizirira.db"));
    const QString marque = marqueInstallation(dossier);
    if (QFileInfo::exists(cible)) {
        // A file that came without a mark, for instance one put there by hand, gets it now, so
        // that its later disappearance is noticed.
        if (!QFileInfo::exists(marque)) {
            QFile f(marque);
            f.open(QIODevice::WriteOnly);
        }
        return cible;
    }

    const QStringList misDeCote = mettreDeCote(cible);
    // Read before the mark is written below, or every first installation would look like a
    // replacement.
    const bool installeAvant = QFileInfo::exists(marque);
    // The path is returned even without a copy, and no mark is left. If there is still no file,
    // opening it fails, as ouvrir does not create one.
    if (!copierFichierLivre(cible))
        return cible;
    {
        QFile f(marque);
        f.open(QIODevice::WriteOnly);
    }
    // On a first installation neither sign is present and `avis` stays as the caller left it.
    if (avis && (installeAvant || !misDeCote.isEmpty()))
        *avis = avisFichierDisparu(cible, misDeCote);
    return cible;
}

void Database::installerFichierA(const QString &cible, QString *avis)
{
    if (QFileInfo::exists(cible))
        return;
    // No mark is kept for a file named by the user: leftover journals are the only sign that one
    // was there before.
    const QStringList misDeCote = mettreDeCote(cible);
    if (copierFichierLivre(cible) && avis && !misDeCote.isEmpty())
        *avis = avisFichierDisparu(cible, misDeCote);
}

Database::Database(const QString &fichier) : dbFile(fichier) {}

void Database::ouvrir()
{
    fermer();
    const QByteArray chemin = QFile::encodeName(dbFile);
    // On failure SQLite usually still gives a connection, which holds the message; echec reads it
    // there and then closes it.
    const int rc = sqlite3_open_v2(chemin.constData(), &dbCnx, DRAPEAUX_OUVERTURE, nullptr);
    if (rc != SQLITE_OK)
        echec(rc);
    // A connection without its settings does not run the call.
    const int reglage = reglerConnexion(dbCnx);
    if (reglage != SQLITE_OK)
        echec(reglage);
}

namespace {

// The wait of a connection's set-up for another process's lock, counted
// against the call's whole delay.
struct AttenteReglage
{
    QDeadlineTimer echeance;
    // Tells whether the handler ran at all; if not, the statement keeps the full delay.
    bool attendu = false;
};

// SQLite calls this while the file is locked, `essai` counting the earlier calls for the same
// lock. Returning 0 gives up with SQLITE_BUSY, 1 tries again.
int attendreReglage(void *contexte, int essai)
{
    auto *a = static_cast<AttenteReglage *>(contexte);
    a->attendu = true;
    const qint64 reste = a->echeance.remainingTime();
    if (reste <= 0)
        return 0;
    // SQLite's own steps: short at first, then up to 100 ms.
    static constexpr int pas[] = {1, 2, 5, 10, 15, 20, 25, 25, 25, 50, 50, 100};
    const int n = int(sizeof pas / sizeof pas[0]);
    // Attempt 0 sleeps 1 ms, attempt 3 sleeps 10, and attempt 11 and later 100, but never beyond
    // the deadline: with 40 ms left, attempt 12 sleeps 40.
    sqlite3_sleep(int(std::min<qint64>(reste, pas[std::min(essai, n - 1)])));
    return 1;
}

} // namespace

const int Database::DRAPEAUX_OUVERTURE = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX;

int Database::reglerConnexion(sqlite3 *cnx)
{
    // Another process holding the file (a backup, a second window, the
    // sqlite3 shell) is waited for instead of failing at once, at most
    // DELAI_OCCUPE_MS for the whole call: the setting below may wait for it
    // too, and what it waited is taken from the statement's wait.
    AttenteReglage attente{QDeadlineTimer(DELAI_OCCUPE_MS)};
    sqlite3_busy_handler(cnx, attendreReglage, &attente);
    // The folder is synced too after the journal goes: a save reported
    // before a power loss stays.
    const int rc = sqlite3_exec(cnx, "PRAGMA synchronous=EXTRA", nullptr, nullptr, nullptr);
    const qint64 reste = attente.attendu ? attente.echeance.remainingTime() : DELAI_OCCUPE_MS;
    // This also replaces the handler above, which must not outlive `attente`, a local variable.
    // After a wait of 1200 ms the statement has about 3800 left. The floor of 1 matters because 0
    // would turn waiting off.
    sqlite3_busy_timeout(cnx, int(std::max<qint64>(1, reste)));
    return rc;
}

void Database::fermer()
{
    // Statement first, then connection. Both pointers are cleared, so a second call finds nothing
    // to do.
    if (dbRequ) {
        sqlite3_finalize(dbRequ);
        dbRequ = nullptr;
    }
    if (dbCnx) {
        sqlite3_close_v2(dbCnx);
        dbCnx = nullptr;
    }
}

void Database::echec(int code, sqlite3_stmt *)
{
    // Message and extended code belong to the connection and must be read before fermer. The
    // extended code replaces the plain one: 19, a constraint, becomes 2067 when it is a UNIQUE
    // one.
    QString message = dbCnx ? QString::fromUtf8(sqlite3_errmsg(dbCnx)) : QString::fromUtf8(sqlite3_errstr(code));
    if (code != -1 && message.isEmpty())
        message = QString::fromUtf8(sqlite3_errstr(code));
    if (dbCnx && code != -1) {
        const int etendu = sqlite3_extended_errcode(dbCnx);
        if (etendu != SQLITE_OK)
            code = etendu;
    }
    fermer();
    throw DatabaseError(code, message);
}

static bool restePourTexte(const char *reste)
{
    // True when anything but blanks and semicolons follows the first statement.
    for (const char *p = reste; *p; ++p) {
        if (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == ';')
            continue;
        return true;
    }
    return false;
}

// The returned statement is also held in dbRequ and stays owned by this object: callers step it
// and leave its release to fermer. A throw from here has already closed the connection.
sqlite3_stmt *Database::preparer(const QString &sql, const std::optional<Parametres> &parametres)
{
    const QByteArray texte = sql.toUtf8();
    const char *reste = nullptr;
    // The length includes the final zero, which spares SQLite a copy of the text. `reste` points
    // into `texte`, which must therefore live through the checks below.
    int rc = sqlite3_prepare_v2(dbCnx, texte.constData(), int(texte.size()) + 1, &dbRequ, &reste);
    if (rc != SQLITE_OK)
        echec(rc);
    // An empty text, or one of comments alone, prepares without error but yields no statement.
    if (!dbRequ) {
        fermer();
        throw DatabaseError(-1, QStringLiteral("Aucune instruction SQL"));
    }
    if (reste && restePourTexte(reste)) {
        // Comments alone after the statement are harmless; anything that
        // prepares into a statement is a second statement.
        sqlite3_stmt *second = nullptr;
        const int rc2 = sqlite3_prepare_v2(dbCnx, reste, -1, &second, nullptr);
        const bool autre = (rc2 != SQLITE_OK) || second != nullptr;
        if (second)
            sqlite3_finalize(second);
        if (autre) {
            fermer();
            throw DatabaseError(-1, QStringLiteral("Une seule instruction SQL par appel"));
        }
    }

    const int n = sqlite3_bind_parameter_count(dbRequ);
    int lies = 0;
    // Indexes start at 1, and a name used twice in the SQL has a single index. A bare ? has no
    // name and is refused.
    for (int i = 1; i <= n; ++i) {
        const char *nom = sqlite3_bind_parameter_name(dbRequ, i);
        const QString cle = nom ? QString::fromUtf8(nom) : QString();
        if (cle.isEmpty() || !parametres || !parametres->contains(cle)) {
            fermer();
            throw DatabaseError(-1, QStringLiteral("Paramètre sans valeur : %1").arg(cle.isEmpty() ? QStringLiteral("?") : cle));
        }
        rc = valeurs::lier(dbRequ, i, parametres->value(cle));
        if (rc != SQLITE_OK)
            echec(rc);
        ++lies;
    }
    // A name stands for one index: every key was bound when there are as many.
    if (parametres && parametres->size() != lies) {
        // With @id in the SQL and both @id and @nom given, one is bound out of two, and @nom,
        // whose index is 0, is reported.
        for (auto it = parametres->cbegin(); it != parametres->cend(); ++it) {
            if (sqlite3_bind_parameter_index(dbRequ, it.key().toUtf8().constData()) == 0) {
                fermer();
                throw DatabaseError(-1, QStringLiteral("Paramètre absent de la requête : %1").arg(it.key()));
            }
        }
    }
    return dbRequ;
}

void Database::executer(sqlite3_stmt *stmt)
{
    int rc;
    // Rows that the statement may return are stepped over, so that it runs to its end.
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE)
        echec(rc);
}

qint64 Database::insertionDb(const QString &requeteSQL, const std::optional<Parametres> &parametresSQL)
{
    ouvrir();
    executer(preparer(requeteSQL, parametresSQL));
    // Read before closing, as both values belong to the connection. An INSERT OR IGNORE that added
    // nothing gives 0.
    const qint64 id = sqlite3_changes64(dbCnx) > 0 ? sqlite3_last_insert_rowid(dbCnx) : 0;
    fermer();
    return id;
}

qint64 Database::modificationDb(const QString &requeteSQL, const std::optional<Parametres> &parametresSQL)
{
    fermer();
    ouvrir();
    executer(preparer(requeteSQL, parametresSQL.value_or(Parametres())));
    // Counts the rows an UPDATE matched, even those whose values stay the same.
    const qint64 n = sqlite3_changes64(dbCnx);
    fermer();
    return n;
}

// `surLigne` must not use this object: ouvrir would close the connection under the running SELECT.
// If a later step fails, the rows before it have already been handed over.
void Database::selectionDbParLigne(const QString &requeteSQL, const std::optional<Parametres> &parametresSQL,
                                   const std::function<void(const valeurs::Lecteur &)> &surLigne)
{
    ouvrir();
    sqlite3_stmt *stmt = preparer(requeteSQL, parametresSQL);
    const valeurs::Lecteur lecteur(stmt);
    int rc;
    try {
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
            surLigne(lecteur);
    } catch (...) {
        fermer();
        throw;
    }
    if (rc != SQLITE_DONE)
        echec(rc);
    fermer();
}

ResultatSelection Database::selectionDbMultiItems(const QString &requeteSQL, const std::optional<Parametres> &parametresSQL)
{
    ResultatSelection resultat;
    QList<Ligne> lignes;
    QStringList noms;
    selectionDbParLigne(requeteSQL, parametresSQL, [&](const valeurs::Lecteur &lecteur) {
        // Names are read once, at the first row. Columns sharing a name share a key in the row,
        // where the last one stays, so joined tables need aliases.
        if (noms.isEmpty())
            for (int c = 0; c < lecteur.nombreColonnes(); ++c)
                noms << QString::fromUtf8(lecteur.nom(c));
        Ligne ligne;
        for (int c = 0; c < lecteur.nombreColonnes(); ++c)
            ligne.insert(noms[c], lecteur.valeur(c));
        lignes.append(ligne);
    });
    if (!lignes.isEmpty())
        resultat.data = std::move(lignes);
    return resultat;
}

QList<qint64> Database::transactionDb(const QList<Requete> &requetes)
{
    ouvrir();
    char *err = nullptr;
    // IMMEDIATE takes the write lock at once, so waiting for another process happens here and not
    // halfway through the statements.
    int rc = sqlite3_exec(dbCnx, "BEGIN IMMEDIATE", nullptr, nullptr, &err);
    sqlite3_free(err);
    if (rc != SQLITE_OK)
        echec(rc);
    QList<qint64> comptes;
    try {
        for (const Requete &r : requetes) {
            sqlite3_stmt *stmt = preparer(r.sql, r.parametres);
            int pas;
            while ((pas = sqlite3_step(stmt)) == SQLITE_ROW) {
            }
            if (pas != SQLITE_DONE) {
                // Thrown directly instead of through echec, which would close the connection
                // before the ROLLBACK below. The message is copied now because that ROLLBACK
                // replaces it.
                const int etendu = sqlite3_extended_errcode(dbCnx);
                const QString message = QString::fromUtf8(sqlite3_errmsg(dbCnx));
                throw DatabaseError(etendu != SQLITE_OK ? etendu : pas, message);
            }
            comptes.append(sqlite3_changes64(dbCnx));
            // preparer overwrites dbRequ, so each statement is released before the next one.
            sqlite3_finalize(dbRequ);
            dbRequ = nullptr;
        }
        rc = sqlite3_exec(dbCnx, "COMMIT", nullptr, nullptr, &err);
        sqlite3_free(err);
        if (rc != SQLITE_OK)
            throw DatabaseError(rc, QString::fromUtf8(sqlite3_errstr(rc)));
    } catch (const DatabaseError &) {
        // When preparer failed, the connection is usually closed already, and closing it has
        // undone the transaction.
        if (dbCnx) {
            if (dbRequ) {
                sqlite3_finalize(dbRequ);
                dbRequ = nullptr;
            }
            sqlite3_exec(dbCnx, "ROLLBACK", nullptr, nullptr, nullptr);
        }
        fermer();
        throw;
    }
    fermer();
    return comptes;
}

} // namespace dao
