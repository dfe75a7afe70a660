/*
 * Reads and writes the rows of PATIENTS. The two reads share one SELECT text and go through
 * lecture::records, which hands over a matching read made ahead when there is one and otherwise
 * steps the statement, ConstructeurPatient turning each row into a dao::Patient. Insert and update
 * bind their columns through one shared parameter map, so a column added to the table's use has to
 * be added to the SELECT, the builder, the map and both write statements. Nothing is kept here
 * between calls.
 */
#include "bo/Patient.h"

#include "bo/Lecture.h"
#include "bo/Ordre.h"
#include "dao/Database.h"
#include "dao/Valeurs.h"

namespace bo {

namespace valeurs = dao::valeurs;

namespace {

// Ends right after the table name so that a read can append its own ORDER BY or WHERE, each
// starting with a blank. The builder looks columns up by name, so their order here is free, but
// each name it asks for has to be in the list.
const QString selection = QStringLiteral(
    "SELECT id, sexe, prenom, nom, dateNaissance, adresse, cp, ville, region, idPays, latLng, telephoneFixe, "
    "telephoneMobile, email, symptomes, antecedents, hospitalisations, traitement, allergies, regime, note, "
    "date1ereVisite, idCaisseAssMaladie, recordId FROM PATIENTS");

// Builds the patients of a read; the columns are found once per statement.
class ConstructeurPatient
{
public:
    // Runs on the first row of a read, since lireRecords makes the builder only then; a read
    // without rows never gets here. The names are resolved once and the rows that follow use the
    // indexes alone.
    explicit ConstructeurPatient(const valeurs::Lecteur &l)
        : id(l.colonne("id")), sexe(l.colonne("sexe")), prenom(l.colonne("prenom")), nom(l.colonne("nom")),
          dateNaissance(l.colonne("dateNaissance")), adresse(l.colonne("adresse")), cp(l.colonne("cp")),
          ville(l.colonne("ville")), region(l.colonne("region")), idPays(l.colonne("idPays")),
          latLng(l.colonne("latLng")), telephoneFixe(l.colonne("telephoneFixe")),
          telephoneMobile(l.colonne("telephoneMobile")), email(l.colonne("email")),
          symptomes(l.colonne("symptomes")), antecedents(l.colonne("antecedents")),
          hospitalisations(l.colonne("hospitalisations")), traitement(l.colonne("traitement")),
          allergies(l.colonne("allergies")), regime(l.colonne("regime")), note(l.colonne("note")),
          date1ereVisite(l.colonne("date1ereVisite")), idCaisseAssMaladie(l.colonne("idCaisseAssMaladie")),
          recordId(l.colonne("recordId"))
    {
    }

    // The patient is made on whichever thread runs the read; for a read ahead,
    // LectureAnticipee::lire moves it to its target thread afterwards. The reader has to be on a
    // row of the statement the builder was made from, as the indexes belong to that statement.
    std::shared_ptr<dao::Patient> record(const valeurs::Lecteur &l) const
    {
        auto p = std::make_shared<dao::Patient>();
        // Lives until the function returns, so that all the setters below, and the property that
        // textesDate may set, run within its scope.
        const dao::Record::Remplissage remplissage(*p);
        p->setId(l.valeur(id));
        p->setSexe(l.booleen(sexe));
        p->setPrenom(l.texte(prenom));
        p->setNom(l.texte(nom));
        // One column fills three text fields: 14 March 1980 gives "14", "03" and "1980", and a
        // column without a readable date gives three "".
        const lecture::TextesDate naissance = textesDate(l, dateNaissance, *p, dao::Patient::NAISSANCE_STOCKEE);
        p->setDateNaissanceJour(naissance.jour);
        p->setDateNaissanceMois(naissance.mois);
        p->setDateNaissanceAnnee(naissance.annee);
        p->setAdresse(l.texte(adresse));
        p->setCp(l.texte(cp));
        p->setVille(l.texte(ville));
        p->setRegion(l.texte(region));
        p->setIdPays(l.valeur(idPays));
        p->setLatLng(l.texte(latLng));
        // The two phone numbers go through texteOuVide, so a NULL column becomes "" here; the
        // other texts are set just as the reader returns them.
        p->setTelephoneFixe(lecture::texteOuVide(l.texte(telephoneFixe)));
        p->setTelephoneMobile(lecture::texteOuVide(l.texte(telephoneMobile)));
        p->setEmail(l.texte(email));
        p->setSymptomes(l.texte(symptomes));
        p->setAntecedents(l.texte(antecedents));
        p->setHospitalisations(l.texte(hospitalisations));
        p->setTraitement(l.texte(traitement));
        p->setAllergies(l.texte(allergies));
        p->setRegime(l.texte(regime));
        p->setNote(l.texte(note));
        // Has its own property name, so that an unreadable first visit and an unreadable birth
        // date can both be kept on the same record.
        const lecture::TextesDate visite = textesDate(l, date1ereVisite, *p, dao::Patient::PREMIERE_VISITE_STOCKEE);
        p->setDate1ereVisiteJour(visite.jour);
        p->setDate1ereVisiteMois(visite.mois);
        p->setDate1ereVisiteAnnee(visite.annee);
        p->setIdCaisseAssMaladie(l.valeur(idCaisseAssMaladie));
        p->setRecordId(l.valeur(recordId));
        // Comes last, once every field holds its column's value.
        p->setLoaded(true);
        return p;
    }

private:
    // The day's texts of a date column; a value that is not a readable date
    // is kept on the record as stored.
    static lecture::TextesDate textesDate(const valeurs::Lecteur &l, int colonne, dao::Patient &p,
                                          const char *stockee)
    {
        // The reader gives day and time together; the time is required by the call and then
        // dropped.
        QDate jour;
        QTime heure;
        if (l.dateHeure(colonne, jour, heure))
            return lecture::textesDate(jour);
        // The three texts cannot show such a value, so without this property the record would look
        // the same as one with no date at all. An invalid variant means there is nothing to keep,
        // and the property is left alone.
        if (const QVariant garde = l.dateIlisible(colonne); garde.isValid())
            p.setProperty(stockee, garde);
        return lecture::textesDate(QDate());
    }

    // Column indexes in the result, not values. Members are initialised in this order, whatever
    // the order of the constructor's list, so keep the two alike.
    const int id, sexe, prenom, nom, dateNaissance, adresse, cp, ville, region, idPays, latLng, telephoneFixe,
        telephoneMobile, email, symptomes, antecedents, hospitalisations, traitement, allergies, regime, note,
        date1ereVisite, idCaisseAssMaladie, recordId;
};

// Takes 23 values of one type: two arguments swapped in a call still compile and end up in each
// other's column. The order is that of ajouter, and of modifier after its id.
dao::Parametres parametres(const QVariant &sexe, const QVariant &prenom, const QVariant &nom,
                           const QVariant &dateNaissance, const QVariant &adresse, const QVariant &cp,
                           const QVariant &ville, const QVariant &region, const QVariant &idPays,
                           const QVariant &latLng, const QVariant &telephoneFixe, const QVariant &telephoneMobile,
                           const QVariant &email, const QVariant &symptomes, const QVariant &antecedents,
                           const QVariant &hospitalisations, const QVariant &traitement, const QVariant &allergies,
                           const QVariant &regime, const QVariant &note, const QVariant &date1ereVisite,
                           const QVariant &idCaisseAssMaladie, const QVariant &recordId)
{
    // Each key is the placeholder's full name, "@" included, as both write statements spell it.
    // "@id" is left out because the insert has no such placeholder; modifier adds its own.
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

// The two texts become part of the SQL, which is acceptable only because ordre::clause throws
// dao::DatabaseError for anything but its fixed orders, before a statement runs. "nom,prenom" with
// "asc" appends " ORDER BY nom,prenom asc".
QList<std::shared_ptr<dao::Patient>> Patient::getPatients(const QString &ordre, const QString &sens)
{
    // A read made ahead is matched on this exact text: one prepared for "nom,prenom" does not
    // serve a call for "nom", which runs its own statement.
    const QString sql = selection + ordre::clause(ordre, sens);
    // Records read ahead are given out once; a second identical call queries the database again.
    return lecture::records<dao::Patient, ConstructeurPatient>(sql, std::nullopt);
}

// The id is written into the statement instead of being bound; being an unsigned integer it can
// only add digits, as in " WHERE id =42".
std::shared_ptr<dao::Patient> Patient::getPatientParId(quint64 id)
{
    const auto liste = lecture::records<dao::Patient, ConstructeurPatient>(
        selection + QStringLiteral(" WHERE id =") + QString::number(id), std::nullopt);
    // An id without a row gives a null pointer, which the caller has to test.
    return liste.isEmpty() ? nullptr : liste.first();
}

// The row's own id is not among the arguments or the columns written. What insertionDb returns is
// passed on unchanged.
qint64 Patient::ajouter(const QVariant &sexe, const QVariant &prenom, const QVariant &nom,
                        const QVariant &dateNaissance, const QVariant &adresse, const QVariant &cp,
                        const QVariant &ville, const QVariant &region, const QVariant &idPays, const QVariant &latLng,
                        const QVariant &telephoneFixe, const QVariant &telephoneMobile, const QVariant &email,
                        const QVariant &symptomes, const QVariant &antecedents, const QVariant &hospitalisations,
                        const QVariant &traitement, const QVariant &allergies, const QVariant &regime,
                        const QVariant &note, const QVariant &date1ereVisite, const QVariant &idCaisseAssMaladie,
                        const QVariant &recordId)
{
    // Columns and placeholders pair up by position within this text, while the values reach the
    // placeholders by name; a new column needs the same place in both lists.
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

// Writes the whole row, not just what changed: to alter only the note, a caller still has to pass
// the other 22 values as they should stay, or they are overwritten.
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
    // An id that is absent is bound like the other integers, through entierOuZero, and not left
    // without a value.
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
    // A count of 0 means no row was updated and gives false, so a patient deleted in the meantime
    // is reported to the caller and not created again.
    return n > 0;
}

// False when no row went, as on a second delete of the same id. Only PATIENTS is named in the
// statement; rows of other tables that refer to the patient are not handled here.
bool Patient::supprimer(const QVariant &id)
{
    return lecture::supprimerParId(QStringLiteral("Delete from PATIENTS where id=@id"), id);
}

} // namespace bo
