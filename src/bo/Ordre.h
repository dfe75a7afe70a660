#pragma once

#include <QString>

// ORDER BY clauses made only of the fixed orders that the screens use.
// Any other text throws dao::DatabaseError (code -1) before any SQL runs.
namespace bo::ordre {

// " ORDER BY " + colonnes + " " + sens, for the contact and reference lists
// ("libelle", "nom", "nom,prenom", "nom,adresse", "structure"; "asc" or "desc").
QString clause(const QString &colonnes, const QString &sens);

// " ORDER BY " + cle + " " + suite + " " + sens, for the appointment queries.
QString clauseRendezVous(const QString &cle, const QString &suite, const QString &sens);

} // namespace bo::ordre
