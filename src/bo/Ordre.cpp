/*
 * Builds ORDER BY clauses by looking each requested part up in a fixed list and joining the
 * entries found. Both public functions go through choisir, which throws on the first part that is
 * not listed.
 */
#include "bo/Ordre.h"

#include "dao/DatabaseError.h"

#include <QStringList>

namespace bo::ordre {

namespace {

const QStringList &colonnesPermises()
{
    static const QStringList l{QStringLiteral("libelle"), QStringLiteral("nom"), QStringLiteral("nom,prenom"),
                               QStringLiteral("nom,adresse"), QStringLiteral("structure")};
    return l;
}

const QStringList &clesRendezVous()
{
    static const QStringList l{QStringLiteral("dateHeure"), QStringLiteral("nomPatient, prenomPatient"),
                               QStringLiteral("statutFait"), QStringLiteral("adresseCompletePatient")};
    return l;
}

const QStringList &suitesRendezVous()
{
    // Each entry brings its own leading comma, because clauseRendezVous puts only a space after
    // the key.
    static const QStringList l{QStringLiteral(",nomPatient, prenomPatient"), QStringLiteral(",dateHeure")};
    return l;
}

const QStringList &sensPermis()
{
    static const QStringList l{QStringLiteral("asc"), QStringLiteral("desc")};
    return l;
}

// The list's own text, so that no caller's text reaches the SQL.
QString choisir(const QStringList &liste, const QString &texte)
{
    // The match is exact: "nom, prenom" with a space or "ASC" in capitals is refused.
    const qsizetype i = liste.indexOf(texte);
    if (i < 0)
        throw dao::DatabaseError(-1, QStringLiteral("Ordre de tri refusé : %1").arg(texte));
    return liste.at(i);
}

} // namespace

QString clause(const QString &colonnes, const QString &sens)
{
    // "nom,prenom" with "desc" gives " ORDER BY nom,prenom desc"; in SQL the direction applies to
    // prenom alone, and nom stays ascending.
    return QStringLiteral(" ORDER BY ") + choisir(colonnesPermises(), colonnes) + QLatin1Char(' ')
        + choisir(sensPermis(), sens);
}

QString clauseRendezVous(const QString &cle, const QString &suite, const QString &sens)
{
    return QStringLiteral(" ORDER BY ") + choisir(clesRendezVous(), cle) + QLatin1Char(' ')
        + choisir(suitesRendezVous(), suite) + QLatin1Char(' ') + choisir(sensPermis(), sens);
}

} // namespace bo::ordre
