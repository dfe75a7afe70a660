#pragma once

#include <QDate>
#include <QString>
#include <QTemporaryDir>

// Benchmark fixtures: a copy of the shipped database file filled with visits.
struct sqlite3;
struct sqlite3_stmt;

namespace banc {

// Ends the process with SQLite's message when rc is an error.
void verifier(int rc, sqlite3 *db);

// The file, opened as the program opens it (exits on failure).
sqlite3 *ouvrir(const QString &chemin);
// Binds bytes as a text, copied.
void lierOctets(sqlite3_stmt *st, int i, const QByteArray &texte);
// Runs the bound insert and resets it for the next row (exits on failure).
void inserer(sqlite3_stmt *st, sqlite3 *db);

// Copies the shipped file into `dossier`; returns its path (exits on failure).
QString copierBaseLivree(const QTemporaryDir &dossier);

// Adds `patients` patients, three establishments and `visites` visits spread
// at random (fixed seed) over the days from `premier` to `dernier`.
void genererVisites(const QString &chemin, int visites, int patients, QDate premier, QDate dernier);

// The configuration's grouping of the list ("jour", "semaine" or "mois").
void regrouperPar(const QString &chemin, const QString &regroupement);

// The file of the start-up and memory benchmarks, in `dossier`: 100,000 visits
// (or `visites`) from four years back to a year ahead, 2,000 patients, the
// list on the month.
QString fichierMoisPeuple(const QTemporaryDir &dossier, int visites = 100000);

} // namespace banc
