/*
 * Reads two reference lists from the database, each by one query whose sort comes from
 * ordre::clause. A selection without data gives an empty list, so callers cannot tell it from an
 * empty table.
 */
#include "bo/DonneesAnnexes.h"

#include "bo/Ordre.h"

namespace bo {

QList<dao::Ligne> DonneesAnnexes::getTypesPathologies(const QString &ordre, const QString &sens)
{
    const dao::ResultatSelection r = dao::Database::Instance()->selectionDbMultiItems(
        QStringLiteral("SELECT id, libelle FROM TYPESPATHOLOGIES") + ordre::clause(ordre, sens));
    return r.data.value_or(QList<dao::Ligne>());
}

QList<dao::Ligne> DonneesAnnexes::getMoyensPaiement(const QString &ordre, const QString &sens)
{
    const dao::ResultatSelection r = dao::Database::Instance()->selectionDbMultiItems(
        QStringLiteral("SELECT id, libelle FROM MOYENSDEPAIEMENTHONORAIRES") + ordre::clause(ordre, sens));
    return r.data.value_or(QList<dao::Ligne>());
}

} // namespace bo
