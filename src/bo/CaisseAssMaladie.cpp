/*
 * Reads and writes the CaissesAssMaladie table through the shared Database instance. Both reads
 * start from one common SELECT and hand rows back as they come. The insert and the update bind the
 * same fifteen values, built by contacts::parametres, and the update and the delete pick their row
 * by id.
 */
#include "bo/CaisseAssMaladie.h"

#include "bo/Contacts.h"
#include "bo/Lecture.h"
#include "bo/Ordre.h"
#include "dao/Valeurs.h"

namespace bo {

namespace {
// The text ends at the table name, so whatever is appended must begin with its own space, as the
// WHERE below does. recordId is absent from the columns although ajouter and modifier write it, so
// rows read here do not carry it.
const QString selection = QStringLiteral(
    "SELECT id, nom, adresse, cp, ville, region, idPays, latLng, telephonePrincipal, telephoneSecondaire, fax, "
    "email, siteInternet, evaluationPerso, note FROM CaissesAssMaladie");
}

QList<dao::Ligne> CaisseAssMaladie::getCaisseAssMaladie(const QString &ordre, const QString &sens)
{
    // The sort clause is joined to the SQL as text, not bound as a parameter.
    const dao::ResultatSelection r =
        dao::Database::Instance()->selectionDbMultiItems(selection + ordre::clause(ordre, sens));
    // A result without data becomes an empty list, so callers can loop over it without a check.
    return r.data.value_or(QList<dao::Ligne>());
}

std::optional<dao::Ligne> CaisseAssMaladie::getCaisseAssMaladieParId(quint64 id)
{
    // The id is unsigned, so the joined text holds digits only: id 12 gives "WHERE id=12".
    const dao::ResultatSelection r = dao::Database::Instance()->selectionDbMultiItems(
        selection + QStringLiteral(" WHERE id=") + QString::number(id));
    // This test must come before first(), which needs a list with at least one row.
    if (!r.data)
        return std::nullopt;
    return r.data->first();
}

qint64 CaisseAssMaladie::ajouter(const QVariant &nom, const QVariant &adresse, const QVariant &cp,
                                 const QVariant &ville, const QVariant &region, const QVariant &idPays,
                                 const QVariant &latLng, const QVariant &telephonePrincipal,
                                 const QVariant &telephoneSecondaire, const QVariant &fax, const QVariant &email,
                                 const QVariant &siteInternet, const QVariant &evaluationPerso, const QVariant &note,
                                 const QVariant &recordId)
{
    // The values are passed by position and are all QVariant, so two swapped arguments still
    // compile and end up in the wrong columns. Keep the order of contacts::parametres when adding
    // a column.
    return dao::Database::Instance()->insertionDb(
        QStringLiteral("INSERT INTO CaissesAssMaladie (nom, adresse, cp, ville, region, idPays, latLng, "
                       "telephonePrincipal, telephoneSecondaire, fax, email, siteInternet, evaluationPerso, note, "
                       "recordId) VALUES (@nom, @adresse, @cp, @ville, @region, @idPays, @latLng, "
                       "@telephonePrincipal, @telephoneSecondaire, @fax, @email, @siteInternet, @evaluationPerso, "
                       "@note, @recordId)"),
        contacts::parametres(nom, adresse, cp, ville, region, idPays, latLng, telephonePrincipal,
                             telephoneSecondaire, fax, email, siteInternet, evaluationPerso, note, recordId));
}

bool CaisseAssMaladie::modifier(const QVariant &id, const QVariant &nom, const QVariant &adresse,
                                const QVariant &cp, const QVariant &ville, const QVariant &region,
                                const QVariant &idPays, const QVariant &latLng, const QVariant &telephonePrincipal,
                                const QVariant &telephoneSecondaire, const QVariant &fax, const QVariant &email,
                                const QVariant &siteInternet, const QVariant &evaluationPerso, const QVariant &note,
                                const QVariant &recordId)
{
    // The update sets all fifteen columns at once, so a caller changing one field must also pass
    // the current values of the others.
    dao::Parametres p = contacts::parametres(nom, adresse, cp, ville, region, idPays, latLng, telephonePrincipal,
                                             telephoneSecondaire, fax, email, siteInternet, evaluationPerso, note,
                                             recordId);
    // The shared parameters have no @id because the insert does not use one; the WHERE clause of
    // the update does.
    p.insert(QStringLiteral("@id"), dao::valeurs::entierOuZero(id));
    return dao::Database::Instance()->modificationDb(
               QStringLiteral("UPDATE CaissesAssMaladie SET nom=@nom, adresse=@adresse, cp=@cp, ville=@ville, "
                              "region=@region, idPays=@idPays, latLng=@latLng, "
                              "telephonePrincipal=@telephonePrincipal, telephoneSecondaire=@telephoneSecondaire, "
                              "fax=@fax, email=@email, siteInternet=@siteInternet, "
                              "evaluationPerso=@evaluationPerso, note=@note, recordId=@recordId Where id=@id"),
               p)
        > 0;
}

bool CaisseAssMaladie::supprimer(const QVariant &id)
{
    return lecture::supprimerParId(QStringLiteral("Delete from CaissesAssMaladie where id=@id"), id);
}

} // namespace bo
