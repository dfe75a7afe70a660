#pragma once

#include <QString>
#include <QStringList>

namespace dao {

// Checks of the data file, made on a read-only connection of their own: they
// never change the file.
namespace controle {

// The tables and columns that the program's statements name, against what
// the program expects. Returns a
// French description of each problem; none when the file is as expected.
// Throws DatabaseError when the file cannot be opened or read.
QStringList verifierFichier(const QString &chemin);

// SQLite's quick check of the whole file: none when it reports "ok", else its
// findings (the first few; a file too damaged to check gives SQLite's error).
// Throws DatabaseError when the file cannot be read for another reason.
QStringList verifierIntegrite(const QString &chemin);

// A French account of an error of the data store, for the user (SQLite's own
// words are added by the callers that show the detail).
QString raisonEnFrancais(int code);

} // namespace controle
} // namespace dao
