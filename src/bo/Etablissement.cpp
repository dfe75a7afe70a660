/*
 * Reads, adds, changes and deletes establishments through the shared database object. Both reads
 * of establishments use one SELECT text and one row converter, so they fill the same fields. Both
 * writes take their common parameters from contacts::parametres and add the type, and the update
 * adds the id as well. The class holds no data of its own: each call runs one statement and hands
 * back records, an id or a success flag.
 */
#include "bo/Etablissement.h"

#include "bo/Contacts.h"
#include "bo/Lecture.h"
#include "bo/Ordre.h"
#include "dao/Valeurs.h"

namespace bo {

namespace valeurs = dao::valeurs;

namespace {

// The inner query fetches the name of the type and gives NULL when no type has that id, so the
// establishment is still listed. The text ends after the table name because callers append a sort
// or a condition. recordId is not read.
const QString selection = QStringLiteral(
    "SELECT id, nom, adresse, cp, ville, region, idPays, latLng, telephonePrincipal, telephoneSecondaire, fax, "
    "email, siteInternet, evaluationPerso, note, idTypeEtablissement, "
    "(SELECT structure FROM TYPESDEETABLISSEMENTS "
    "WHERE TYPESDEETABLISSEMENTS.id = ETABLISSEMENTS.idTypeEtablissement) AS nomTypeEtablissement "
    "FROM ETABLISSEMENTS");

// Builds one record from a row. The keys are the column names and aliases of the SELECT above: a
// name changed on one side alone would leave its field without a value, with no error.
std::shared_ptr<dao::Etablissement> versRecord(const dao::Ligne &l)
{
    auto e = std::make_shared<dao::Etablissement>();
    // Stays in scope until the return, so it spans all the setters below, setLoaded included.
    const dao::Record::Remplissage remplissage(*e);
    const auto v = [&l](const char *cle) { return l.value(QLatin1String(cle)); };
    e->setId(lecture::nombreOuRien(v("id")));
    e->setNom(lecture::texte(v("nom")));
    e->setAdresse(lecture::texte(v("adresse")));
    e->setCp(lecture::texte(v("cp")));
    e->setVille(lecture::texte(v("ville")));
    e->setRegion(lecture::texte(v("region")));
    e->setIdPays(lecture::nombreOuRien(v("idPays")));
    e->setLatLng(lecture::texte(v("latLng")));
    // The two phones and the e-mail use texteOuVide where the other texts use texte; keep that
    // difference when adding a field.
    e->setTelephonePrincipal(lecture::texteOuVide(v("telephonePrincipal")));
    e->setTelephoneSecondaire(lecture::texteOuVide(v("telephoneSecondaire")));
    e->setFax(lecture::texte(v("fax")));
    e->setEmail(lecture::texteOuVide(v("email")));
    e->setSiteInternet(lecture::texte(v("siteInternet")));
    e->setEvaluationPerso(valeurs::entierOuZero(v("evaluationPerso")));
    e->setNote(lecture::texte(v("note")));
    e->setIdTypeEtablissement(lecture::nombreOuRien(v("idTypeEtablissement")));
    e->setNomTypeEtablissement(lecture::texte(v("nomTypeEtablissement")));
    e->setLoaded(true);
    return e;
}

// Ends with a comma and a blank, so at least one more assignment must follow it. The placeholders
// are the keys that contacts::parametres fills.
const QString colonnesEcrites = QStringLiteral(
    "nom=@nom, adresse=@adresse, cp=@cp, ville=@ville, region=@region, idPays=@idPays, latLng=@latLng, "
    "telephonePrincipal=@telephonePrincipal, telephoneSecondaire=@telephoneSecondaire, fax=@fax, email=@email, "
    "siteInternet=@siteInternet, evaluationPerso=@evaluationPerso, note=@note, ");

} // namespace

QList<std::shared_ptr<dao::Etablissement>> Etablissement::getEtablissements(const QString &ordre, const QString &sens)
{
    const dao::ResultatSelection r =
        dao::Database::Instance()->selectionDbMultiItems(selection + ordre::clause(ordre, sens));
    return lecture::records<dao::Etablissement>(r, versRecord);
}

std::shared_ptr<dao::Etablissement> Etablissement::getEtablissementParId(quint64 id)
{
    // The id is an unsigned number, so the text appended holds digits only. The inner query of the
    // SELECT names its tables, which leaves this id to mean that of ETABLISSEMENTS.
    const dao::ResultatSelection r = dao::Database::Instance()->selectionDbMultiItems(
        selection + QStringLiteral(" WHERE id=") + QString::number(id));
    return lecture::premier<dao::Etablissement>(r, versRecord);
}

// Returns plain rows and not records, as a type is just an id and a text.
QList<dao::Ligne> Etablissement::getTypesEtablissements(const QString &ordre, const QString &sens)
{
    const dao::ResultatSelection r = dao::Database::Instance()->selectionDbMultiItems(
        QStringLiteral("SELECT id, structure FROM TYPESDEETABLISSEMENTS") + ordre::clause(ordre, sens));
    return r.data.value_or(QList<dao::Ligne>());
}

// The column list and the VALUES list must keep the same order, because SQL pairs them by
// position. A new column needs an entry in both, plus its parameter.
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
    // Added here because the parameters shared with funds have no type.
    p.insert(QStringLiteral("@idTypeEtablissement"), valeurs::entierOuZero(idTypeEtablissement));
    return dao::Database::Instance()->insertionDb(
        QStringLiteral("INSERT INTO ETABLISSEMENTS (nom, adresse, cp, ville, region, idPays, latLng, "
                       "telephonePrincipal, telephoneSecondaire, fax, email, siteInternet, evaluationPerso, note, "
                       "idTypeEtablissement, recordId) VALUES (@nom, @adresse, @cp, @ville, @region, @idPays, "
                       "@latLng, @telephonePrincipal, @telephoneSecondaire, @fax, @email, @siteInternet, "
                       "@evaluationPerso, @note, @idTypeEtablissement, @recordId)"),
        p);
}

// Rewrites every listed column, not just those that changed, so the caller must pass the current
// value of each field. That includes recordId, which the records read above do not carry.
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
    p.insert(QStringLiteral("@id"), valeurs::entierOuZero(id));
    // The call gives a count of rows: an id that matches nothing gives 0 and so false.
    return dao::Database::Instance()->modificationDb(
               QStringLiteral("UPDATE ETABLISSEMENTS SET ") + colonnesEcrites
                   + QStringLiteral("idTypeEtablissement=@idTypeEtablissement, recordId=@recordId Where id=@id"),
               p)
        > 0;
}

// Leaves the binding of @id and the reading of the outcome to the shared helper.
bool Etablissement::supprimer(const QVariant &id)
{
    return lecture::supprimerParId(QStringLiteral("Delete from ETABLISSEMENTS where id=@id"), id);
}

} // namespace bo
