#pragma once

#include "dao/DatabaseError.h"

#include <QList>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <optional>
#include <utility>

struct sqlite3;
struct sqlite3_stmt;

namespace dao {

namespace valeurs {
class Lecteur;
}

// Named parameters: keys carry their "@" prefix, as written in the SQL text.
using Parametres = QVariantMap;
// One row: column name or alias, as written in the SELECT, to its value.
using Ligne = QVariantMap;

struct ResultatSelection
{
    // No row list at all when the statement matched no row.
    std::optional<QList<Ligne>> data;
};

// One statement of a transaction.
struct Requete
{
    QString sql;
    Parametres parametres;
};

// The single access object: every call opens the file, runs one statement
// with its named parameters and closes the file, in every case.
class Database
{
public:
    static Database *Instance();

    // The file used by the instance; read when the instance is created.
    // Setting it again (tests, the --db option) points the instance at the new file.
    static void setFichier(const QString &chemin);
    static QString fichierParDefaut();

    // Installs the shipped file in the user's data folder when none is there
    // yet (file 0600, the folders it makes 0700); an existing file is never
    // overwritten. Returns its path. A journal left by a vanished file is moved
    // aside first; when a file installed before has vanished, `avis` gets a
    // French notice for the user.
    static QString installerFichierLivre(const QString &dossier, QString *avis = nullptr);
    // The same for a file named by the user (--db) that does not exist: the
    // shipped file installed there (0600), never over a file; its folder must exist.
    static void installerFichierA(const QString &cible, QString *avis = nullptr);
    // The mark left beside an installed file.
    static QString marqueInstallation(const QString &dossier);

    qint64 insertionDb(const QString &requeteSQL, const std::optional<Parametres> &parametresSQL = std::nullopt);
    qint64 modificationDb(const QString &requeteSQL, const std::optional<Parametres> &parametresSQL = std::nullopt);
    ResultatSelection selectionDbMultiItems(const QString &requeteSQL, const std::optional<Parametres> &parametresSQL = std::nullopt);
    // The same SELECT, each row handed to `surLigne` as it is stepped, through
    // one reader made once for the statement. The file is closed on return,
    // and when `surLigne` throws.
    void selectionDbParLigne(const QString &requeteSQL, const std::optional<Parametres> &parametresSQL,
                             const std::function<void(const valeurs::Lecteur &)> &surLigne);

    // Runs the statements in one transaction on one opening of the file and
    // returns the count of rows changed by each; on an error everything is
    // rolled back and the error passed on.
    QList<qint64> transactionDb(const QList<Requete> &requetes);

    QString dbFile;

    // How a call opens the file: for reading and writing, without the
    // connection's own mutex (SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX),
    // since a connection lives within one call on one thread.
    static const int DRAPEAUX_OUVERTURE;
    // How long a call waits for another process's lock on the file.
    static constexpr int DELAI_OCCUPE_MS = 5000;
    // Settings of every connection to the file: busy timeout, durable commits.
    // Returns SQLite's result code of the settings (SQLITE_BUSY when another
    // process held the file for the whole delay).
    static int reglerConnexion(sqlite3 *cnx);

private:
    explicit Database(const QString &fichier);
    void ouvrir();
    void fermer();
    sqlite3_stmt *preparer(const QString &sql, const std::optional<Parametres> &parametres);
    void executer(sqlite3_stmt *stmt);
    [[noreturn]] void echec(int code, sqlite3_stmt *stmt = nullptr);

    sqlite3 *dbCnx = nullptr;
    sqlite3_stmt *dbRequ = nullptr;
};

} // namespace dao
