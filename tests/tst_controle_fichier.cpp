/*
 * Holds the start-up check, verifierFichier, to the statements that the data layer really runs. A
 * journal first records them while the data classes are exercised on a test database. Each table
 * and column of the shipped file is then taken away in a copy, and where a recorded statement no
 * longer prepares, a test row demands that the check refuse such a copy and name what is missing.
 * The data function relies on the list filled by initTestCase, which QtTest runs first.
 */
#include "BaseDeTest.h"
#include "JournalSql.h"

#include "bo/CaisseAssMaladie.h"
#include "bo/ConfigurationAppli.h"
#include "bo/ContactsDuRepertoire.h"
#include "bo/DonneesAnnexes.h"
#include "bo/Etablissement.h"
#include "bo/Patient.h"
#include "bo/RendezVous.h"
#include "dao/ControleFichier.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <sqlite3.h>
#include <utility>

namespace {

// Calls `f` with `N` empty values.
template <class F, std::size_t... I>
auto avecVides(F f, std::index_sequence<I...>)
{
    // The comma drops the index and leaves an empty QVariant, so the pack expands to one argument
    // per index: N = 3 gives f(QVariant(), QVariant(), QVariant()).
    return f(((void)I, QVariant())...);
}
// N stands first so that a call can name it and leave F to be deduced, as in vides<23>(...).
template <std::size_t N, class F>
auto vides(F f)
{
    return avecVides(f, std::make_index_sequence<N>());
}

// Every statement that the data layer runs: each read in each order, each
// write, the import's and the reset's, as SQLite was handed them.
QStringList requetesDuProgramme()
{
    // Must be declared before the database: only connections opened during the journal's life are
    // traced.
    JournalSql journal;
    BaseDeTest base;
    const QString asc = QStringLiteral("asc");
    const QString desc = QStringLiteral("desc");

    bo::Patient patients;
    // The number must fit the parameters of ajouter, or the call does not compile. The id returned
    // feeds the calls below.
    const qint64 patient = vides<23>([&](auto... v) { return patients.ajouter(v...); });
    vides<23>([&](auto... v) { return patients.modifier(patient, v...); });
    // SQL cannot bind a column name or a direction as a parameter, so each pairing can give a
    // statement of its own.
    for (const char *ordre : {"nom", "nom,prenom"})
        for (const QString &sens : {asc, desc})
            patients.getPatients(QString::fromLatin1(ordre), sens);
    patients.getPatientParId(patient);

    bo::Etablissement etablissements;
    const qint64 etablissement = vides<16>([&](auto... v) { return etablissements.ajouter(v...); });
    vides<16>([&](auto... v) { return etablissements.modifier(etablissement, v...); });
    for (const char *ordre : {"nom", "nom,adresse"})
        etablissements.getEtablissements(QString::fromLatin1(ordre));
    etablissements.getEtablissementParId(etablissement);
    etablissements.getTypesEtablissements();

    bo::CaisseAssMaladie caisses;
    const qint64 caisse = vides<15>([&](auto... v) { return caisses.ajouter(v...); });
    vides<15>([&](auto... v) { return caisses.modifier(caisse, v...); });
    for (const char *ordre : {"nom", "nom,adresse"})
        caisses.getCaisseAssMaladie(QString::fromLatin1(ordre));
    caisses.getCaisseAssMaladieParId(caisse);

    bo::DonneesAnnexes annexes;
    annexes.getTypesPathologies(QStringLiteral("libelle"));
    annexes.getMoyensPaiement(QStringLiteral("libelle"));

    bo::RendezVous rdv;
    const QVariant maintenant = QDateTime::currentDateTime();
    const qint64 visite =
        rdv.ajouter(maintenant, patient, false, {}, {}, etablissement, {}, maintenant, false, {}, false);
    rdv.modifier(visite, maintenant, patient, true, {}, {}, etablissement, {}, maintenant, false, {}, false);
    rdv.modifierStatutFait(visite, false);
    rdv.getPatientSimple(QString::number(patient));
    // Four keys by two suffixes by three periods make 24 reads.
    for (const char *cle : {"dateHeure", "nomPatient, prenomPatient", "statutFait", "adresseCompletePatient"})
        for (const char *suite : {",nomPatient, prenomPatient", ",dateHeure"}) {
            const QString c = QString::fromLatin1(cle);
            const QString s = QString::fromLatin1(suite);
            rdv.getRendezVousParJour(c, s);
            rdv.getRendezVousParSemaine(0, c, s);
            rdv.getRendezVousParMois(c, s);
        }

    bo::ConfigurationAppli configuration;
    configuration.getDataDemarrage();
    configuration.setConfig_ChoixPremierJourSemaine(true);

    // The visit goes first, since it was made with the ids of the patient and the establishment.
    rdv.supprimer(visite);
    caisses.supprimer(caisse);
    etablissements.supprimer(etablissement);
    patients.supprimer(patient);
    configuration.setConfig_ReinitialiserDonneesDeDemarrage();

    QStringList requetes = journal.requetes();
    // The contacts import is not run here, so its two statements are added from their constants.
    requetes << bo::ContactsDuRepertoire::INSERTION << bo::ContactsDuRepertoire::SELECTION_PATIENTS;
    // Each text is prepared again for every table and column tried, so repeats would only cost
    // time.
    requetes.removeDuplicates();
    return requetes;
}

// A copy of the shipped file changed by one statement.
struct Copie
{
    // Must stay ahead of chemin, whose initialiser uses it. The directory and the copy in it are
    // deleted with this object.
    QTemporaryDir dossier;
    QString chemin = dossier.filePath(QStringLiteral("copie.db"));

    explicit Copie(const QString &sql)
    {
        // QFile::copy carries the permissions over, so a read-only source would give a copy that
        // the statement could not change.
        if (!QFile::copy(fichierLivre(), chemin)
            || !QFile::setPermissions(chemin, QFile::ReadOwner | QFile::WriteOwner))
            qFatal("copie du fichier livré impossible");
        sqlite3 *db = nullptr;
        sqlite3_open(QFile::encodeName(chemin).constData(), &db);
        char *erreur = nullptr;
        // Stops the whole program, because a copy left unchanged would make the later results
        // meaningless.
        if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &erreur) != SQLITE_OK)
            qFatal("%s : %s", qPrintable(sql), erreur);
        sqlite3_close(db);
    }
};

// The statements that SQLite cannot prepare on the file.
QStringList refusees(const QString &chemin, const QStringList &requetes)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(chemin).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    QStringList l;
    for (const QString &sql : requetes) {
        sqlite3_stmt *stmt = nullptr;
        // SQLite resolves table and column names while preparing, so nothing has to run, and a
        // read-only connection is enough even for writes.
        if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &stmt, nullptr) != SQLITE_OK)
            l << sql;
        // After a failed prepare stmt is null, which finalize accepts.
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return l;
}

// Each table of the shipped file and its columns.
QList<std::pair<QString, QStringList>> tablesLivrees()
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(fichierLivre()).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *stmt = nullptr;
    // Gives one row per column. SQLite's internal tables, such as sqlite_sequence, are left out,
    // as they cannot be dropped.
    sqlite3_prepare_v2(db,
                       "SELECT m.name, p.name FROM sqlite_schema AS m JOIN pragma_table_info(m.name) AS p "
                       "WHERE m.type = 'table' AND m.name NOT LIKE 'sqlite_%' ORDER BY m.rowid, p.cid",
                       -1, &stmt, nullptr);
    QList<std::pair<QString, QStringList>> tables;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        const QString table = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0)));
        // The sort keeps a table's rows together, so a new name opens a new entry: (a, x), (a, y),
        // (b, z) become a with x and y, then b with z.
        if (tables.isEmpty() || tables.last().first != table)
            tables.append({table, {}});
        tables.last().second << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 1)));
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return tables;
}

// Lets a name that is an SQL keyword or holds a space stand in a statement; the name itself must
// hold no double quote.
QString entreGuillemets(const QString &nom)
{
    return QLatin1Char('"') + nom + QLatin1Char('"');
}

} // namespace

// The start-up check against what the program's statements need of the file.
class TstControleFichier : public QObject
{
    Q_OBJECT

    QStringList m_requetes;

private slots:
    void initTestCase();
    void absenceRefusee_data();
    void absenceRefusee();
};

void TstControleFichier::initTestCase()
{
    m_requetes = requetesDuProgramme();
    // With an empty or very short recording, hardly any loss would be noticed and the test would
    // prove little.
    QVERIFY(m_requetes.size() > 20);
    // All statements must prepare on the untouched file. One refused here would also be refused on
    // the copies, and every table and column would then seem to be needed.
    QCOMPARE(refusees(fichierLivre(), m_requetes), QStringList());
    QCOMPARE(dao::controle::verifierFichier(fichierLivre()), QStringList());
}

// Without a table or a column that one of the statements names (found by
// taking it away from a copy and preparing every statement there), the file
// is refused, and the refusal names it.
void TstControleFichier::absenceRefusee_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("nom");
    // Counts the rows added; more than 10 + 20 + 15 + 15 + 10 = 70 are demanded at the end.
    int lignes = 0;
    for (const auto &[table, colonnes] : tablesLivrees()) {
        const QString t = entreGuillemets(table);
        const QString sansTable = QStringLiteral("DROP TABLE %1").arg(t);
        // The temporary Copie lives until the end of this whole expression, so its file still
        // exists while refusees reads it.
        if (!refusees(Copie(sansTable).chemin, m_requetes).isEmpty()) {
            QTest::newRow(qPrintable(table)) << sansTable << table;
            ++lignes;
        }
        for (const QString &colonne : colonnes) {
            // A rename stands in for a removal: SQLite refuses to drop a column that is, for
            // instance, a primary key, while a rename makes the old name just as unknown.
            const QString sansColonne = QStringLiteral("ALTER TABLE %1 RENAME COLUMN %2 TO %3")
                                            .arg(t, entreGuillemets(colonne), entreGuillemets(colonne + "_ailleurs"));
            if (!refusees(Copie(sansColonne).chemin, m_requetes).isEmpty()) {
                QTest::newRow(qPrintable(table + '.' + colonne)) << sansColonne << colonne;
                ++lignes;
            }
        }
    }
    // The visits', patients', establishments', funds' and configuration's columns at least.
    QVERIFY(lignes > 10 + 20 + 15 + 15 + 10);
}

void TstControleFichier::absenceRefusee()
{
    QFETCH(QString, sql);
    QFETCH(QString, nom);
    // Kept in a variable, since the file must last until the check has read it.
    Copie copie(sql);
    const QStringList problemes = dao::controle::verifierFichier(copie.chemin);
    // The name must appear as a whole word: a message about prenom does not count for nom.
    QVERIFY2(!problemes.filter(QRegularExpression(QStringLiteral("\\b%1\\b").arg(nom))).isEmpty(),
             qPrintable(problemes.join(QStringLiteral(" ; "))));
}

QTEST_MAIN(TstControleFichier)
#include "tst_controle_fichier.moc"
