/*
 * Reads and writes the rows of PATIENTS, with one shared column list for reading and one shared
 * parameter set for writing. The reads append an order or an id filter to the same SELECT and pass
 * the rows to versRecord, which fills a dao::Patient. The insert and the update both bind through
 * parametres, so a value is converted the same way in either. A new column therefore has to be
 * added to the SELECT, versRecord, parametres and both write statements.
 */
#include "bo/Patient.h"

#include "bo/Lecture.h"
#include "bo/Ordre.h"
#include "dao/Database.h"
#include "dao/Valeurs.h"

namespace bo {

namespace valeurs = dao::valeurs;

namespace {

// Ends right after the table name, so whatever is appended must start with a space. The column
// names are also the keys that versRecord looks up.
const QString selection = QStringLiteral(
    "SELECT id, sexe, prenom, nom, dateNaissance, adresse, cp, ville, region, idPays, latLng, telephoneFixe, "
    "telephoneMobile, email, symptomes, antecedents, hospitalisations, traitement, allergies, regime, note, "
    "date1ereVisite, idCaisseAssMaladie, recordId FROM PATIENTS");

// Builds one record from one row, finding the values by column name, so the order of the SELECT
// does not matter here.
std::shared_ptr<dao::Patient> versRecord(const dao::Ligne &l)
{
    auto p = std::make_shared<dao::Patient>();
    // Stays alive until the function returns, so it spans all the setters below, setLoaded
    // included.
    const dao::Record::Remplissage remplissage(*p);
    // A key absent from the row gives an invalid QVariant, which the conversions treat like NULL;
    // a misspelt name therefore raises no error and just leaves the field without a value.
    const auto v = [&l](const char *cle) { return l.value(QLatin1String(cle)); };
    // Numbers keep the difference between NULL, left unset, and a stored 0.
    p->setId(lecture::nombreOuRien(v("id")));
    p->setSexe(valeurs::booleen(v("sexe")));
    p->setPrenom(lecture::texte(v("prenom")));
    p->setNom(lecture::texte(v("nom")));
    // The record holds a date as three texts: 7 March 1980 becomes "07", "03" and "1980".
    const lecture::TextesDate naissance = lecture::textesDate(v("dateNaissance"));
    p->setDateNaissanceJour(naissance.jour);
    p->setDateNaissanceMois(naissance.mois);
    p->setDateNaissanceAnnee(naissance.annee);
    p->setAdresse(lecture::texte(v("adresse")));
    p->setCp(lecture::texte(v("cp")));
    p->setVille(lecture::texte(v("ville")));
    p->setRegion(lecture::texte(v("region")));
    p->setIdPays(lecture::nombreOuRien(v("idPays")));
    p->setLatLng(lecture::texte(v("latLng")));
    // The two telephone numbers go through texteOuVide, so NULL does not reach the record as a
    // null text; the other text columns keep it as one.
    p->setTelephoneFixe(lecture::texteOuVide(v("telephoneFixe")));
    p->setTelephoneMobile(lecture::texteOuVide(v("telephoneMobile")));
    p->setEmail(lecture::texte(v("email")));
    p->setSymptomes(lecture::texte(v("symptomes")));
    p->setAntecedents(lecture::texte(v("antecedents")));
    p->setHospitalisations(lecture::texte(v("hospitalisations")));
    p->setTraitement(lecture::texte(v("traitement")));
    p->setAllergies(lecture::texte(v("allergies")));
    p->setRegime(lecture::texte(v("regime")));
    p->setNote(lecture::texte(v("note")));
    const lecture::TextesDate visite = lecture::textesDate(v("date1ereVisite"));
    p->setDate1ereVisiteJour(visite.jour);
    p->setDate1ereVisiteMois(visite.mois);
    p->setDate1ereVisiteAnnee(visite.annee);
    // NULL is read as unset, but the writes below store 0 for an absent number, so a record read
    // with NULL and saved again comes back with 0.
    p->setIdCaisseAssMaladie(lecture::nombreOuRien(v("idCaisseAssMaladie")));
    p->setRecordId(lecture::nombreOuRien(v("recordId")));
    p->setLoaded(true);
    return p;
}

// Makes the bound values common to ajouter and modifier. All the arguments have the same type, so
// the compiler cannot notice two of them swapped: the order here must match both calls. The id is
// left out because the insert has no such placeholder.
dao::Parametres parametres(const QVariant &sexe, const QVariant &prenom, const QVariant &nom,
                           const QVariant &dateNaissance, const QVariant &adresse, const QVariant &cp,
                           const QVariant &ville, const QVariant &region, const QVariant &idPays,
                           const QVariant &latLng, const QVariant &telephoneFixe, const QVariant &telephoneMobile,
                           const QVariant &email, const QVariant &symptomes, const QVariant &antecedents,
                           const QVariant &hospitalisations, const QVariant &traitement, const QVariant &allergies,
                           const QVariant &regime, const QVariant &note, const QVariant &date1ereVisite,
                           const QVariant &idCaisseAssMaladie, const QVariant &recordId)
{
    // The keys must be spelled exactly like the placeholders in both statements. Numbers go
    // through entierOuZero and the two dates through dateOuNull, so the callers pass their values
    // unconverted.
    return dao::Parametres{
        {QStringLiteral("@sexe"), valeurs::booleen(sexe)},
        {QStringLiteral("@prenom"), valeurs::texteOuNull(prenom)},
        {QStringLiteral("@nom"), valeurs::texteOuNull(nom)},
        {QStringLiteral("@dateNaissance"), valeurs::dateOuNull(dateNaissance)},
        {QStringLiteral("@adresse"), valeurs::texteOuNull(adresse)},
        {QStringLiteral("@cp"), valeurs::texteOuNull(cp)},
        {QStringLiteral("@ville"), valeurs::texteOuNull(ville)},
        {QStringLiteral("@region"), valeurs::texteOuNull(region)},
        {QStringLiteral("@idPays"), valeurs::entierOuZero(idPays)},
        {QStringLiteral("@latLng"), valeurs::texteOuNull(latLng)},
        {QStringLiteral("@telephoneFixe"), valeurs::texteOuNull(telephoneFixe)},
        {QStringLiteral("@telephoneMobile"), valeurs::texteOuNull(telephoneMobile)},
        {QStringLiteral("@email"), valeurs::texteOuNull(email)},
        {QStringLiteral("@symptomes"), valeurs::texteOuNull(symptomes)},
        {QStringLiteral("@antecedents"), valeurs::texteOuNull(antecedents)},
        {QStringLiteral("@hospitalisations"), valeurs::texteOuNull(hospitalisations)},
        {QStringLiteral("@traitement"), valeurs::texteOuNull(traitement)},
        {QStringLiteral("@allergies"), valeurs::texteOuNull(allergies)},
        {QStringLiteral("@regime"), valeurs::texteOuNull(regime)},
        {QStringLiteral("@note"), valeurs::texteOuNull(note)},
        {QStringLiteral("@date1ereVisite"), valeurs::dateOuNull(date1ereVisite)},
        {QStringLiteral("@idCaisseAssMaladie"), valeurs::entierOuZero(idCaisseAssMaladie)},
        {QStringLiteral("@recordId"), valeurs::entierOuZero(recordId)},
    };
}

} // namespace

QList<std::shared_ptr<dao::Patient>> Patient::getPatients(const QString &ordre, const QString &sens)
{
    // The clause is built before the database is asked for anything, so a refused order leaves
    // this method as an exception and no query runs.
    const QString sql = selection + ordre::clause(ordre, sens);
    const dao::ResultatSelection r = dao::Database::Instance()->selectionDbMultiItems(sql);
    return lecture::records<dao::Patient>(r, versRecord);
}

// Uses the same SELECT as the list, so a patient read alone has the same fields filled as one from
// getPatients.
std::shared_ptr<dao::Patient> Patient::getPatientParId(quint64 id)
{
    // The id is written into the SQL as text; being an unsigned integer it can only add digits, as
    // in " WHERE id =12".
    const dao::ResultatSelection r = dao::Database::Instance()->selectionDbMultiItems(
        selection + QStringLiteral(" WHERE id =") + QString::number(id));
    // A result without data means that no row matched and gives a null pointer, which the caller
    // must test before use.
    return lecture::premier<dao::Patient>(r, versRecord);
}

// The column list has no id: the value returned is the one insertionDb reports for the new row.
qint64 Patient::ajouter(const QVariant &sexe, const QVariant &prenom, const QVariant &nom,
                        const QVariant &dateNaissance, const QVariant &adresse, const QVariant &cp,
                        const QVariant &ville, const QVariant &region, const QVariant &idPays, const QVariant &latLng,
                        const QVariant &telephoneFixe, const QVariant &telephoneMobile, const QVariant &email,
                        const QVariant &symptomes, const QVariant &antecedents, const QVariant &hospitalisations,
                        const QVariant &traitement, const QVariant &allergies, const QVariant &regime,
                        const QVariant &note, const QVariant &date1ereVisite, const QVariant &idCaisseAssMaladie,
                        const QVariant &recordId)
{
    // Columns and placeholders are paired by position, so both lists must keep the same order;
    // placeholders and bound values are paired by name.
    return dao::Database::Instance()->insertionDb(
        QStringLiteral("INSERT INTO PATIENTS (sexe, prenom, nom, dateNaissance, adresse, cp, ville, region, idPays, "
                       "latLng, telephoneFixe, telephoneMobile, email, symptomes, antecedents, hospitalisations, "
                       "traitement, allergies, regime, note, date1ereVisite, idCaisseAssMaladie, recordId) "
                       "VALUES (@sexe, @prenom, @nom, @dateNaissance, @adresse, @cp, @ville, @region, @idPays, "
                       "@latLng, @telephoneFixe, @telephoneMobile, @email, @symptomes, @antecedents, "
                       "@hospitalisations, @traitement, @allergies, @regime, @note, @date1ereVisite, "
                       "@idCaisseAssMaladie, @recordId)"),
        parametres(sexe, prenom, nom, dateNaissance, adresse, cp, ville, region, idPays, latLng, telephoneFixe,
                   telephoneMobile, email, symptomes, antecedents, hospitalisations, traitement, allergies, regime,
                   note, date1ereVisite, idCaisseAssMaladie, recordId));
}

// Rewrites all the columns except id from the arguments. There is no "leave unchanged" value, so a
// caller that edits one field must also pass the current values of the others.
bool Patient::modifier(const QVariant &id, const QVariant &sexe, const QVariant &prenom, const QVariant &nom,
                       const QVariant &dateNaissance, const QVariant &adresse, const QVariant &cp,
                       const QVariant &ville, const QVariant &region, const QVariant &idPays, const QVariant &latLng,
                       const QVariant &telephoneFixe, const QVariant &telephoneMobile, const QVariant &email,
                       const QVariant &symptomes, const QVariant &antecedents, const QVariant &hospitalisations,
                       const QVariant &traitement, const QVariant &allergies, const QVariant &regime,
                       const QVariant &note, const QVariant &date1ereVisite, const QVariant &idCaisseAssMaladie,
                       const QVariant &recordId)
{
    dao::Parametres p = parametres(sexe, prenom, nom, dateNaissance, adresse, cp, ville, region, idPays, latLng,
                                   telephoneFixe, telephoneMobile, email, symptomes, antecedents, hospitalisations,
                                   traitement, allergies, regime, note, date1ereVisite, idCaisseAssMaladie, recordId);
    // Added only here, for the WHERE clause. An absent id is bound as 0, so the update then looks
    // for a row numbered 0 and does not touch the others.
    p.insert(QStringLiteral("@id"), valeurs::entierOuZero(id));
    const qint64 n = dao::Database::Instance()->modificationDb(
        QStringLiteral("UPDATE PATIENTS SET sexe=@sexe, prenom=@prenom, nom=@nom, dateNaissance=@dateNaissance, "
                       "adresse=@adresse, cp=@cp, ville=@ville, region=@region, idPays=@idPays, latLng=@latLng, "
                       "telephoneFixe=@telephoneFixe, telephoneMobile=@telephoneMobile, email=@email, "
                       "symptomes=@symptomes, antecedents=@antecedents, hospitalisations=@hospitalisations, "
                       "traitement=@traitement, allergies=@allergies, regime=@regime, note=@note, "
                       "date1ereVisite=@date1ereVisite, idCaisseAssMaladie=@idCaisseAssMaladie, "
                       "recordId=@recordId Where id=@id"),
        p);
    // An id that matches no row gives a count of 0 and so false, without an exception from this
    // method.
    return n > 0;
}

bool Patient::supprimer(const QVariant &id)
{
    // The placeholder has to be named @id, the only name that supprimerParId binds.
    return lecture::supprimerParId(QStringLiteral("Delete from PATIENTS where id=@id"), id);
}

} // namespace bo
