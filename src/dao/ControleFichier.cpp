/*
 * Checks a SQLite data file without changing it and words SQLite's errors in French. Both checks
 * make a Lecture, which owns a read-only connection and its current statement; they prepare, step
 * with ligne() and read texte() only after ligne() has returned true. One compares the schema with
 * the list in tablesAttendues, the other collects what quick_check reports. SQLite failures leave
 * Lecture as DatabaseError, whose code raisonEnFrancais can turn into a sentence for the user.
 */
#include "dao/ControleFichier.h"

#include "dao/Database.h"
#include "dao/DatabaseError.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <sqlite3.h>

namespace dao::controle {

namespace {

struct Table
{
    const char *nom;
    QStringList colonnes;
};

// Only what is listed here is looked for: a table or column the file has in addition goes
// unreported. A column newly named in a statement must be added here for its absence to be seen.
// The list is built at the first call and lives until the program ends, so the returned reference
// stays valid.
const QList<Table> &tablesAttendues()
{
    static const QList<Table> t{
        {"RDVMEDICAUX",
         {"id", "dateHeure", "idPatient", "statutFait", "description", "idTypePathologie", "idEtablissement",
          "honorairesMontantLibre", "honorairesDateEncaissement", "honorairesStatutPaye",
          "honorairesMoyenDePaiement", "statutFeuilleDeSoinsTransmise"}},
        {"PATIENTS",
         {"id", "sexe", "prenom", "nom", "dateNaissance", "adresse", "cp", "ville", "region", "idPays", "latLng",
          "telephoneFixe", "telephoneMobile", "email", "symptomes", "antecedents", "hospitalisations",
          "traitement", "allergies", "regime", "note", "date1ereVisite", "idCaisseAssMaladie", "recordId"}},
        {"ETABLISSEMENTS",
         {"id", "nom", "adresse", "cp", "ville", "region", "idPays", "latLng", "telephonePrincipal",
          "telephoneSecondaire", "fax", "email", "siteInternet", "evaluationPerso", "note", "idTypeEtablissement",
          "recordId"}},
        {"CaissesAssMaladie",
         {"id", "nom", "adresse", "cp", "ville", "region", "idPays", "latLng", "telephonePrincipal",
          "telephoneSecondaire", "fax", "email", "siteInternet", "evaluationPerso", "note", "recordId"}},
        {"CONFIGURATIONAPPLI",
         {"id", "typeActifMontantHonoraires", "RDVRegrouperPar", "RDVJourSelection", "RDVSemaineSelectionDebut",
          "RDVSemaineSelectionFin", "RDVMoisSelection", "RDVSelectionDatePrecise", "RDVTriSens",
          "RDVFirstDayOfWeek", "monnaieId"}},
        {"InternationalisationMonnaies", {"id", "monnaieNom", "monnaieSymb"}},
        {"TYPESPATHOLOGIES", {"id", "libelle"}},
        {"MOYENSDEPAIEMENTHONORAIRES", {"id", "libelle"}},
        {"TYPESDEETABLISSEMENTS", {"id", "structure"}},
    };
    return t;
}

// A read-only connection, closed when it goes.
class Lecture
{
public:
    explicit Lecture(const QString &chemin)
    {
        // Without SQLITE_OPEN_CREATE a missing file is an error, not a new empty database. SQLite
        // reads the content only later, so a file that is no database usually passes here and
        // fails at the first statement.
        const int rc = sqlite3_open_v2(QFile::encodeName(chemin).constData(), &m_cnx, SQLITE_OPEN_READONLY, nullptr);
        if (rc != SQLITE_OK)
            echouer(rc);
        sqlite3_busy_timeout(m_cnx, Database::DELAI_OCCUPE_MS);
    }
    ~Lecture()
    {
        // The statement goes before its connection: close_v2 would otherwise keep the connection
        // alive until the statement is finalized.
        sqlite3_finalize(m_stmt);
        sqlite3_close_v2(m_cnx);
    }
    void preparer(const char *sql)
    {
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
        const int rc = sqlite3_prepare_v2(m_cnx, sql, -1, &m_stmt, nullptr);
        if (rc != SQLITE_OK)
            echouer(rc);
    }
    bool ligne()
    {
        const int rc = sqlite3_step(m_stmt);
        if (rc == SQLITE_ROW)
            return true;
        if (rc != SQLITE_DONE)
            echouer(rc);
        return false;
    }
    sqlite3_stmt *stmt() const { return m_stmt; }
    QString texte(int c) const
    {
        // The bytes belong to the statement and last until its next step; fromUtf8 copies them. An
        // SQL NULL gives a null QString.
        return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, c)));
    }

private:
    [[noreturn]] void echouer(int rc)
    {
        // The connection knows the extended code, finer than rc; without a connection rc is all
        // there is.
        const int code = m_cnx ? sqlite3_extended_errcode(m_cnx) : rc;
        const QString message =
            QString::fromUtf8(m_cnx ? sqlite3_errmsg(m_cnx) : sqlite3_errstr(rc));
        throw DatabaseError(code != SQLITE_OK ? code : rc, message);
    }
    sqlite3 *m_cnx = nullptr;
    sqlite3_stmt *m_stmt = nullptr;
};

} // namespace

QStringList verifierFichier(const QString &chemin)
{
    Lecture l(chemin);
    // Every column of every table in one read of the schema tables.
    l.preparer("SELECT m.name, p.name FROM sqlite_schema AS m JOIN pragma_table_info(m.name) AS p "
               "WHERE m.type = 'table'");
    // Names are lowered on both sides because SQLite ignores their case: a table created as
    // patients meets the expected PATIENTS. A view of that name is not in the map, as the query
    // keeps type 'table' alone.
    QHash<QString, QSet<QString>> presentes;
    while (l.ligne())
        presentes[l.texte(0).toLower()].insert(l.texte(1).toLower());

    QStringList problemes;
    for (const Table &t : tablesAttendues()) {
        const QString nom = QString::fromLatin1(t.nom);
        const auto it = presentes.constFind(nom.toLower());
        if (it == presentes.constEnd()) {
            problemes << QStringLiteral("la table %1 est absente").arg(nom);
            continue;
        }
        // Missing columns are gathered into one line per table: without cp and ville, the line for
        // PATIENTS ends in "les colonnes cp, ville".
        QStringList manquantes;
        for (const QString &c : t.colonnes)
            if (!it->contains(c.toLower()))
                manquantes << c;
        if (!manquantes.isEmpty())
            problemes << QStringLiteral("la table %1 n'a pas %2 %3")
                             .arg(nom, manquantes.size() > 1 ? QStringLiteral("les colonnes")
                                                              : QStringLiteral("la colonne"),
                                  manquantes.join(QStringLiteral(", ")));
    }
    // The configuration's values, and a table without a row, are read as the
    // screens read them: nothing more is checked.
    return problemes;
}

QStringList verifierIntegrite(const QString &chemin)
{
    // Declared outside the try so that findings read before an error are kept, with the error's
    // message after them.
    QStringList constats;
    try {
        Lecture l(chemin);
        l.preparer("PRAGMA quick_check(10)");
        while (l.ligne()) {
            const QString t = l.texte(0);
            if (t != QLatin1String("ok"))
                constats << t;
        }
    } catch (const DatabaseError &e) {
        // The low byte is the primary code: SQLITE_CORRUPT_INDEX, 779, is 3 * 256 + 11 and gives
        // 11, SQLITE_CORRUPT. Damage is a finding here; another error, such as a busy file, says
        // nothing about the content and is passed on.
        const int code = e.code() & 0xff;
        if (code != SQLITE_CORRUPT && code != SQLITE_NOTADB)
            throw;
        constats << e.message();
    }
    return constats;
}

QString raisonEnFrancais(int code)
{
    // Extended codes fall in with their primary one: 2067, a broken UNIQUE constraint, gives 19,
    // SQLITE_CONSTRAINT. The program's own -1 gives 255, which no case names, and gets the general
    // sentence.
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return QStringLiteral("le fichier de données est occupé par un autre programme");
    case SQLITE_READONLY:
    case SQLITE_PERM:
        return QStringLiteral("le fichier de données ne peut pas être modifié (lecture seule)");
    case SQLITE_FULL:
        return QStringLiteral("le disque est plein");
    case SQLITE_IOERR:
        return QStringLiteral("le fichier de données n'a pas pu être lu ou écrit sur le disque");
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return QStringLiteral("le fichier de données est endommagé");
    case SQLITE_CANTOPEN:
        return QStringLiteral("le fichier de données n'a pas pu être ouvert");
    case SQLITE_CONSTRAINT:
        return QStringLiteral("la base de données a refusé la modification");
    default:
        return QStringLiteral("erreur de la base de données");
    }
}

} // namespace dao::controle
