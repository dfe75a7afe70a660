/*
 * Builds the benchmarks' database file: copies the shipped one, fills it with patients and visits
 * inside one transaction, then sets the list's grouping. Each step opens its own connection and
 * closes it before the next begins. SQLite and copy failures end the process, so callers get no
 * error code to test. The random draws come from one generator with a fixed seed, so their order
 * is part of the data: adding or moving a draw changes the values drawn after it.
 */
#include "GenerateurVisites.h"

#include "dao/Database.h"
#include "dao/Valeurs.h"

#include <QFile>
#include <QRandomGenerator>
#include <QVariant>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>

namespace banc {

namespace {

void lierTexte(sqlite3_stmt *st, int i, const QString &s)
{
    dao::valeurs::lier(st, i, s);
}

// Patients get the ids 1 to NombrePatients explicitly, because the visits then draw idPatient from
// that same range. A patient id already present in the file makes the insert fail and ends the
// process.
void genererImpl(const QString &chemin, int NombreVisites, int NombrePatients, QDate PremierJour, QDate DernierJour)
{
    sqlite3 *db = ouvrir(chemin);
    // One transaction for all the rows: without it each insert would be a commit of its own, far
    // slower over 100,000 visits.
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
        // About one patient in twenty has no postcode. The null must be bound explicitly, since
        // resetting a statement keeps its bindings and the previous patient's postcode would
        // remain. The others run from 75010 to 75020, as the upper bound 21 is excluded.
        if (alea.bounded(20) == 0)
            sqlite3_bind_null(st, 5);
        else
            lierTexte(st, 5, QStringLiteral("750%1").arg(alea.bounded(10, 21)));
        lierTexte(st, 6, QStringLiteral("Paris"));
        inserer(st, db);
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
    // Both end days count: from 1 to 3 January daysTo gives 2, so jours is 3 and the offsets drawn
    // are 0, 1 or 2.
    const qint64 jours = PremierJour.daysTo(DernierJour) + 1;
    for (int i = 0; i < NombreVisites; ++i) {
        const QDate d = PremierJour.addDays(alea.bounded(jours));
        // Times fall on quarter hours from 7:00 to 19:45.
        const QDateTime quand(d, QTime(alea.bounded(7, 20), alea.bounded(4) * 15));
        dao::valeurs::lier(st, 1, quand);
        sqlite3_bind_int(st, 2, alea.bounded(1, NombrePatients + 1));
        sqlite3_bind_int(st, 3, alea.bounded(2));
        lierTexte(st, 4, QStringLiteral("Visite %1").arg(i));
        sqlite3_bind_int(st, 5, alea.bounded(0, 11));
        // Draws 0 to 3, where 0 is none of the three establishments inserted above.
        sqlite3_bind_int(st, 6, alea.bounded(0, 4));
        lierTexte(st, 7, QStringLiteral("%1").arg(alea.bounded(20, 60)));
        dao::valeurs::lier(st, 8, alea.bounded(2) ? QVariant(d) : QVariant());
        sqlite3_bind_int(st, 9, alea.bounded(2));
        sqlite3_bind_int(st, 10, alea.bounded(0, 6));
        sqlite3_bind_int(st, 11, alea.bounded(2));
        inserer(st, db);
    }
    sqlite3_finalize(st);
    verifier(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
    sqlite3_close(db);
}

} // namespace

// Only SQLITE_OK and SQLITE_DONE pass: a step that returns a row also ends the process.
void verifier(int rc, sqlite3 *db)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE) {
        std::fprintf(stderr, "sqlite: %s\n", sqlite3_errmsg(db));
        std::exit(1);
    }
}

sqlite3 *ouvrir(const QString &chemin)
{
    sqlite3 *db = nullptr;
    // As the program opens the file: a limit that took a mutex per column
    // read would be slower than the work it bounds.
    verifier(sqlite3_open_v2(QFile::encodeName(chemin).constData(), &db, dao::Database::DRAPEAUX_OUVERTURE, nullptr), db);
    return db;
}

void lierOctets(sqlite3_stmt *st, int i, const QByteArray &texte)
{
    sqlite3_bind_text(st, i, texte.constData(), int(texte.size()), SQLITE_TRANSIENT);
}

// The reset keeps the bound values, so callers bind every parameter again for each row.
void inserer(sqlite3_stmt *st, sqlite3 *db)
{
    if (sqlite3_step(st) != SQLITE_DONE)
        verifier(sqlite3_errcode(db), db);
    sqlite3_reset(st);
}

QString copierBaseLivree(const QTemporaryDir &dossier)
{
    const QString fichier = dossier.filePath(QStringLiteral("KorvaneRizirira.db"));
    const QString livre = qEnvironmentVariable("KORVANE_TEST_DB", QStringLiteral(KORVANE_BENCH_DB));
    // QFile::copy doesn't overwrite, so a second call on the same folder ends the process.
    if (!QFile::copy(livre, fichier)) {
        std::fprintf(stderr, "cannot copy %s\n", qPrintable(livre));
        std::exit(1);
    }
    // The copy takes the permissions of its source, which may be read-only, and the inserts need
    // to write.
    QFile::setPermissions(fichier, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return fichier;
}

void genererVisites(const QString &chemin, int visites, int patients, QDate premier, QDate dernier)
{
    genererImpl(chemin, visites, patients, premier, dernier);
}

void regrouperPar(const QString &chemin, const QString &regroupement)
{
    sqlite3 *db = ouvrir(chemin);
    sqlite3_stmt *st = nullptr;
    verifier(sqlite3_prepare_v2(db, "UPDATE CONFIGURATIONAPPLI SET RDVRegrouperPar = ?", -1, &st, nullptr), db);
    lierTexte(st, 1, regroupement);
    verifier(sqlite3_step(st), db);
    sqlite3_finalize(st);
    sqlite3_close(db);
}

QString fichierMoisPeuple(const QTemporaryDir &dossier, int visites)
{
    const QString fichier = copierBaseLivree(dossier);
    const QDate aujourdhui = QDate::currentDate();
    // The last day stops short of the anniversary: on 10 March 2025 the range is 10 March 2021 to
    // 9 March 2026, 1826 days, or about 55 visits a day by default.
    genererVisites(fichier, visites, 2000, aujourdhui.addYears(-4), aujourdhui.addYears(1).addDays(-1));
    regrouperPar(fichier, QStringLiteral("mois"));
    return fichier;
}

} // namespace banc
