/*
 * Reads, inserts, updates and deletes rows of ETABLISSEMENTS and lists their types. Both
 * establishment reads share one SELECT and one row builder, so a single record carries the same
 * fields as one from the list. The insert and the update start from the parameters of
 * contacts::parametres and add the type, plus the id for the update. A new column has to be added
 * to the SELECT, the builder and both write statements together.
 */
#include "bo/Etablissement.h"

#include "bo/Contacts.h"
#include "bo/Lecture.h"
#include "bo/Ordre.h"
#include "dao/Valeurs.h"

namespace bo {

namespace valeurs = dao::valeurs;

namespace {

// The type name comes from a subquery, so an establishment whose type has no row is still
// returned, with a NULL name; an inner join would drop it. The text stops at the table name
// because callers append their own WHERE or ORDER BY. recordId is not selected, so the records do
// not receive it.
const QString selection = QStringLiteral(
    "SELECT id, nom, adresse, cp, ville, region, idPays, latLng, telephonePrincipal, telephoneSecondaire, fax, "
    "email, siteInternet, evaluationPerso, note, idTypeEtablissement, "
    "(SELECT structure FROM TYPESDEETABLISSEMENTS "
    "WHERE TYPESDEETABLISSEMENTS.id = ETABLISSEMENTS.idTypeEtablissement) AS nomTypeEtablissement "
    "FROM ETABLISSEMENTS");

// Builds the establishments of a read; the columns are found once per statement.
class ConstructeurEtablissement
{
public:
    // Columns are found by name, so their order in the SELECT may change but their names may not,
    // including the alias nomTypeEtablissement. The reader itself is not kept; record receives it
    // for each row.
    explicit ConstructeurEtablissement(const valeurs::Lecteur &l)
        : id(l.colonne("id")), nom(l.colonne("nom")), adresse(l.colonne("adresse")), cp(l.colonne("cp")),
          ville(l.colonne("ville")), region(l.colonne("region")), idPays(l.colonne("idPays")),
          latLng(l.colonne("latLng")), telephonePrincipal(l.colonne("telephonePrincipal")),
          telephoneSecondaire(l.colonne("telephoneSecondaire")), fax(l.colonne("fax")), email(l.colonne("email")),
          siteInternet(l.colonne("siteInternet")), evaluationPerso(l.colonne("evaluationPerso")),
          note(l.colonne("note")), idTypeEtablissement(l.colonne("idTypeEtablissement")),
          nomTypeEtablissement(l.colonne("nomTypeEtablissement"))
    {
    }

    std::shared_ptr<dao::Etablissement> record(const valeurs::Lecteur &l) const
    {
        auto e = std::make_shared<dao::Etablissement>();
        // Must stay a named local: it then lives until the method returns and spans all the
        // setters below, whereas an unnamed temporary would end on this line.
        const dao::Record::Remplissage remplissage(*e);
        e->setId(l.valeur(id));
        e->setNom(l.texte(nom));
        e->setAdresse(l.texte(adresse));
        e->setCp(l.texte(cp));
        e->setVille(l.texte(ville));
        e->setRegion(l.texte(region));
        e->setIdPays(l.valeur(idPays));
        e->setLatLng(l.texte(latLng));
        // The two telephone numbers and the e-mail go through texteOuVide; the other texts are set
        // just as the reader gives them.
        e->setTelephonePrincipal(lecture::texteOuVide(l.texte(telephonePrincipal)));
        e->setTelephoneSecondaire(lecture::texteOuVide(l.texte(telephoneSecondaire)));
        e->setFax(l.texte(fax));
        e->setEmail(lecture::texteOuVide(l.texte(email)));
        e->setSiteInternet(l.texte(siteInternet));
        e->setEvaluationPerso(valeurs::entierOuZero(l.valeur(evaluationPerso)));
        e->setNote(l.texte(note));
        e->setIdTypeEtablissement(l.valeur(idTypeEtablissement));
        e->setNomTypeEtablissement(l.texte(nomTypeEtablissement));
        e->setLoaded(true);
        return e;
    }

private:
    // Members are initialised in this order, whatever the order of the constructor's list, so keep
    // the two alike when adding a column.
    const int id, nom, adresse, cp, ville, region, idPays, latLng, telephonePrincipal, telephoneSecondaire, fax,
        email, siteInternet, evaluationPerso, note, idTypeEtablissement, nomTypeEtablissement;
};

// Ends with a comma, so another assignment must follow it, as in modifier. The @ names must match
// the keys that contacts::parametres fills in.
const QString colonnesEcrites = QStringLiteral(
    "nom=@nom, adresse=@adresse, cp=@cp, ville=@ville, region=@region, idPays=@idPays, latLng=@latLng, "
    "telephonePrincipal=@telephonePrincipal, telephoneSecondaire=@telephoneSecondaire, fax=@fax, email=@email, "
    "siteInternet=@siteInternet, evaluationPerso=@evaluationPerso, note=@note, ");

} // namespace

QList<std::shared_ptr<dao::Etablissement>> Etablissement::getEtablissements(const QString &ordre, const QString &sens)
{
    // The parameter ordre does not hide the namespace of the same name, because a name before ::
    // is looked up only among namespaces and types.
    return lecture::records<dao::Etablissement, ConstructeurEtablissement>(selection + ordre::clause(ordre, sens),
                                                                         std::nullopt);
}

std::shared_ptr<dao::Etablissement> Etablissement::getEtablissementParId(quint64 id)
{
    // The id is an unsigned number, so the appended text is digits only: 42 gives "WHERE id=42".
    // The unqualified id is that of ETABLISSEMENTS, as the types table is visible only inside the
    // subquery.
    const auto liste = lecture::records<dao::Etablissement, ConstructeurEtablissement>(
        selection + QStringLiteral(" WHERE id=") + QString::number(id), std::nullopt);
    return liste.isEmpty() ? nullptr : liste.first();
}

QList<dao::Ligne> Etablissement::getTypesEtablissements(const QString &ordre, const QString &sens)
{
    const dao::ResultatSelection r = dao::Database::Instance()->selectionDbMultiItems(
        QStringLiteral("SELECT id, structure FROM TYPESDEETABLISSEMENTS") + ordre::clause(ordre, sens));
    // A result without data becomes an empty list, so the caller cannot tell it from a table with
    // no rows.
    return r.data.value_or(QList<dao::Ligne>());
}

// The arguments all have the same type, so two swapped ones still compile and end up in each
// other's columns; keep the order in step with contacts::parametres.
qint64 Etablissement::ajouter(const QVariant &nom, const QVariant &adresse, const QVariant &cp,
                              const QVariant &ville, const QVariant &region, const QVariant &idPays,
                              const QVariant &latLng, const QVariant &telephonePrincipal,
                              const QVariant &telephoneSecondaire, const QVariant &fax, const QVariant &email,
                              const QVariant &siteInternet, const QVariant &evaluationPerso, const QVariant &note,
                              const QVariant &idTypeEtablissement, const QVariant &recordId)
{
    dao::Parametres p = contacts::parametres(nom, adresse, cp, ville, region, idPays, latLng, telephonePrincipal,
                                             telephoneSecondaire, fax, email, siteInternet, evaluationPerso, note,
                                             recordId);
    // Added here because contacts::parametres also serves the fund writes and takes no
    // establishment type.
    p.insert(QStringLiteral("@idTypeEtablissement"), valeurs::entierOuZero(idTypeEtablissement));
    return dao::Database::Instance()->insertionDb(
        QStringLiteral("INSERT INTO ETABLISSEMENTS (nom, adresse, cp, ville, region, idPays, latLng, "
                       "telephonePrincipal, telephoneSecondaire, fax, email, siteInternet, evaluationPerso, note, "
                       "idTypeEtablissement, recordId) VALUES (@nom, @adresse, @cp, @ville, @region, @idPays, "
                       "@latLng, @telephonePrincipal, @telephoneSecondaire, @fax, @email, @siteInternet, "
                       "@evaluationPerso, @note, @idTypeEtablissement, @recordId)"),
        p);
}

// Writes all the listed columns, recordId included, not just those that changed: the caller must
// pass the current value of each field it wants to keep.
bool Etablissement::modifier(const QVariant &id, const QVariant &nom, const QVariant &adresse, const QVariant &cp,
                             const QVariant &ville, const QVariant &region, const QVariant &idPays,
                             const QVariant &latLng, const QVariant &telephonePrincipal,
                             const QVariant &telephoneSecondaire, const QVariant &fax, const QVariant &email,
                             const QVariant &siteInternet, const QVariant &evaluationPerso, const QVariant &note,
                             const QVariant &idTypeEtablissement, const QVariant &recordId)
{
    dao::Parametres p = contacts::parametres(nom, adresse, cp, ville, region, idPays, latLng, telephonePrincipal,
                                             telephoneSecondaire, fax, email, siteInternet, evaluationPerso, note,
                                             recordId);
    p.insert(QStringLiteral("@idTypeEtablissement"), valeurs::entierOuZero(idTypeEtablissement));
    // The id serves only in the WHERE clause, which is why the insert has no such parameter.
    p.insert(QStringLiteral("@id"), valeurs::entierOuZero(id));
    // The comparison at the end turns the returned count into the result: 1 gives true, 0 gives
    // false.
    return dao::Database::Instance()->modificationDb(
               QStringLiteral("UPDATE ETABLISSEMENTS SET ") + colonnesEcrites
                   + QStringLiteral("idTypeEtablissement=@idTypeEtablissement, recordId=@recordId Where id=@id"),
               p)
        > 0;
}

bool Etablissement::supprimer(const QVariant &id)
{
    // The statement leaves @id open and the id is handed over beside it, so the value never
    // becomes part of the SQL text here.
    return lecture::supprimerParId(QStringLiteral("Delete from ETABLISSEMENTS where id=@id"), id);
}

} // namespace bo
