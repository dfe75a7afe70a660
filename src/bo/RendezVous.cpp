/*
 * Reads the visits of RDVMEDICAUX over a day, a week or a month and writes single visits back. The
 * caller sets the CONFIG_OPTION_ dates first; a period getter turns them into bounds, builds a
 * sort clause and hands both to periode, which either returns the records or starts a read-ahead.
 * The column aliases of the SELECT are the contract between the query text and
 * ConstructeurRendezVous, which looks them up by name. Inserts and full updates share one
 * parameter builder, so both convert their values in the same way.
 */
#include "bo/RendezVous.h"

#include "bo/Lecture.h"
#include "bo/Ordre.h"
#include "dao/Valeurs.h"

#include <QStringBuilder>

namespace bo {

namespace valeurs = dao::valeurs;

namespace {

// The result is a valid date in either case, which the callers rely on: dayOfWeek of an invalid
// QDate is 0, and the loops of bornesSemaine would never reach their target day. The conversion to
// local time comes before the date is taken, since the day can differ between time zones.
QDate jourOuAujourdhui(const QDateTime &dt)
{
    const QDate d = valeurs::heureLocale(dt).date();
    return d.isValid() ? d : QDate::currentDate();
}

// Qt's day of the week (Monday 1 ... Sunday 7) of the first day of a week.
int premierJourQt(int premierJour)
{
    // Only 0 selects Sunday; any other value means Monday. bornesSemaine makes the same test for
    // the last day, so the two must stay in step.
    return premierJour == 0 ? Qt::Sunday : Qt::Monday;
}

// The text stops after BETWEEN so that texteRequetePeriode can add the two placeholders. Names and
// labels come from scalar subqueries rather than joins: a visit whose patient, pathology or
// establishment no longer exists still gives a row, with NULL in those columns. The joined address
// is NULL as soon as one of its three parts is NULL. Renaming an alias here requires the same
// change in ConstructeurRendezVous, and sort keys such as nomPatient name these aliases too.
const QString colonnesRendezVous = QStringLiteral(
    "SELECT id, dateHeure, idPatient, "
    "(SELECT nom FROM PATIENTS WHERE PATIENTS.id = RDVMEDICAUX.idPatient) AS nomPatient, "
    "(SELECT prenom FROM PATIENTS WHERE PATIENTS.id = RDVMEDICAUX.idPatient) AS prenomPatient, "
    "(SELECT adresse || ' ' || cp || ' ' || ville FROM PATIENTS WHERE PATIENTS.id = RDVMEDICAUX.idPatient) "
    "AS adresseCompletePatient, "
    "statutFait, description, idTypePathologie, "
    "(SELECT libelle FROM TYPESPATHOLOGIES WHERE TYPESPATHOLOGIES.id = RDVMEDICAUX.idTypePathologie) "
    "AS nomTypePathologie, "
    "idEtablissement, "
    "(SELECT nom FROM ETABLISSEMENTS WHERE ETABLISSEMENTS.id = RDVMEDICAUX.idEtablissement) AS nomEtablissement, "
    "honorairesMontantLibre, honorairesDateEncaissement, honorairesStatutPaye, honorairesMoyenDePaiement, "
    "statutFeuilleDeSoinsTransmise "
    "FROM RDVMEDICAUX WHERE dateHeure BETWEEN ");

// Builds the records of the period queries; the columns are found once per statement.
class ConstructeurRendezVous
{
public:
    // Resolves each alias to its index up front, so that record does no lookup by name for each
    // row.
    explicit ConstructeurRendezVous(const valeurs::Lecteur &l)
        : id(l.colonne("id")), dateHeure(l.colonne("dateHeure")), idPatient(l.colonne("idPatient")),
          prenomPatient(l.colonne("prenomPatient")), nomPatient(l.colonne("nomPatient")),
          adresseCompletePatient(l.colonne("adresseCompletePatient")), statutFait(l.colonne("statutFait")),
          description(l.colonne("description")), idTypePathologie(l.colonne("idTypePathologie")),
          nomTypePathologie(l.colonne("nomTypePathologie")), idEtablissement(l.colonne("idEtablissement")),
          nomEtablissement(l.colonne("nomEtablissement")), honorairesMontantLibre(l.colonne("honorairesMontantLibre")),
          honorairesDateEncaissement(l.colonne("honorairesDateEncaissement")),
          honorairesStatutPaye(l.colonne("honorairesStatutPaye")),
          honorairesMoyenDePaiement(l.colonne("honorairesMoyenDePaiement")),
          statutFeuilleDeSoinsTransmise(l.colonne("statutFeuilleDeSoinsTransmise"))
    {
    }

    // Turns the current row of the reader into one record. The reader must belong to a statement
    // with the same column order as the one given to the constructor, because only indexes are
    // kept.
    std::shared_ptr<dao::RendezVous> record(const valeurs::Lecteur &l) const
    {
        auto r = lecture::ReserveRecords<dao::RendezVous>::nouveau();
        // Lives until the function returns and so spans all the setter calls below. Setters made
        // by KORVANE_CHAMP skip their changed signal while enRemplissage() is true.
        const dao::Record::Remplissage remplissage(*r);
        r->setId(l.valeur(id));
        QDate jour;
        QTime heure;
        // When the date can't be read, an invalid QDate goes to textesDate and the hour and minute
        // become empty texts, so a failed read never shows as 00:00.
        const bool date = l.dateHeure(dateHeure, jour, heure);
        const lecture::TextesDate d = lecture::textesDate(date ? jour : QDate());
        r->setDateHeureJour(d.jour);
        r->setDateHeureMois(d.mois);
        r->setDateHeureAnnee(d.annee);
        r->setDateHeureHeures(date ? lecture::deuxChiffres(heure.hour()) : QStringLiteral(""));
        r->setDateHeureMinutes(date ? lecture::deuxChiffres(heure.minute()) : QStringLiteral(""));
        r->setIdPatient(l.valeur(idPatient));
        r->setPrenomPatient(l.texte(prenomPatient));
        r->setNomPatient(l.texte(nomPatient));
        // Goes through texteOuVide because the SQL concatenation yields NULL when the street,
        // postcode or town is missing.
        r->setAdresseCompletePatient(lecture::texteOuVide(l.texte(adresseCompletePatient)));
        r->setStatutFait(l.booleen(statutFait));
        r->setDescription(l.texte(description));
        r->setIdTypePathologie(l.valeur(idTypePathologie));
        r->setNomTypePathologie(l.texte(nomTypePathologie));
        r->setIdEtablissement(l.texte(idEtablissement));
        r->setNomEtablissement(l.texte(nomEtablissement));
        r->setHonorairesMontantLibre(lecture::texteOuVide(l.texte(honorairesMontantLibre)));
        QDate encaissement;
        QTime sansHeure;
        // The condition runs before the chosen branch is evaluated, so encaissement is already
        // filled when it is read. The time part is discarded, as only the day of payment is kept.
        const lecture::TextesDate e =
            lecture::textesDate(l.dateHeure(honorairesDateEncaissement, encaissement, sansHeure) ? encaissement : QDate());
        r->setHonorDateEncaisJour(e.jour);
        r->setHonorDateEncaisMois(e.mois);
        r->setHonorDateEncaisAnnee(e.annee);
        // An empty day text means that no payment date was read. If the column still holds
        // something that dateIlisible can return, that stored value is kept as a property on the
        // record, since the three date texts can't carry it.
        if (e.jour.isEmpty())
            if (const QVariant stockee = l.dateIlisible(honorairesDateEncaissement); stockee.isValid())
                r->setProperty(dao::RendezVous::ENCAISSEMENT_STOCKE, stockee);
        r->setHonorairesStatutPaye(l.vrai(honorairesStatutPaye));
        r->setHonorairesMoyenDePaiement(l.valeur(honorairesMoyenDePaiement));
        r->setStatutFeuilleDeSoinsTransmise(l.booleen(statutFeuilleDeSoinsTransmise));
        r->setLoaded(true);
        return r;
    }

private:
    // Column indexes within the result set, not values of a visit.
    const int id, dateHeure, idPatient, prenomPatient, nomPatient, adresseCompletePatient, statutFait, description,
        idTypePathologie, nomTypePathologie, idEtablissement, nomEtablissement, honorairesMontantLibre,
        honorairesDateEncaissement, honorairesStatutPaye, honorairesMoyenDePaiement, statutFeuilleDeSoinsTransmise;
};

// The keys must match the placeholders of both ajouter and modifier, so a new column has to be
// added here and in the two statements. The id is left out because an insert has none; modifier
// adds it.
dao::Parametres parametresEcriture(const QVariant &dateHeure, const QVariant &idPatient, const QVariant &statutFait,
                                   const QVariant &description, const QVariant &idTypePathologie,
                                   const QVariant &idEtablissement, const QVariant &honorairesMontantLibre,
                                   const QVariant &honorairesDateEncaissement, const QVariant &honorairesStatutPaye,
                                   const QVariant &honorairesMoyenDePaiement,
                                   const QVariant &statutFeuilleDeSoinsTransmise)
{
    return dao::Parametres{
        {QStringLiteral("@dateHeure"), valeurs::dateOuNull(dateHeure)},
        {QStringLiteral("@idPatient"), valeurs::entierOuZero(idPatient)},
        {QStringLiteral("@statutFait"), valeurs::booleen(statutFait)},
        {QStringLiteral("@description"), valeurs::texteOuNull(description)},
        {QStringLiteral("@idTypePathologie"), valeurs::entierOuZero(idTypePathologie)},
        {QStringLiteral("@idEtablissement"), valeurs::entierOuZero(idEtablissement)},
        {QStringLiteral("@honorairesMontantLibre"), valeurs::texteOuNull(honorairesMontantLibre)},
        {QStringLiteral("@honorairesDateEncaissement"), valeurs::dateOuNull(honorairesDateEncaissement)},
        {QStringLiteral("@honorairesStatutPaye"), valeurs::booleen(honorairesStatutPaye)},
        {QStringLiteral("@honorairesMoyenDePaiement"), valeurs::entierOuZero(honorairesMoyenDePaiement)},
        {QStringLiteral("@statutFeuilleDeSoinsTransmise"), valeurs::booleen(statutFeuilleDeSoinsTransmise)},
    };
}

} // namespace

Bornes RendezVous::bornesJour(const QDateTime &jour)
{
    const QDate d = jourOuAujourdhui(jour);
    // startOfDay can be later than 00:00 on a day when the clocks skip midnight; periode corrects
    // this before binding.
    return {d.startOfDay(), d.endOfDay()};
}

// With premierJour 1 and both dates on Wednesday the 15th, the loops go back to Monday the 13th
// and forward to Sunday the 19th; with 0 they give Sunday the 12th to Saturday the 18th. Each end
// moves by at most six days, and a day already on the limit stays put. Dates in different weeks
// give a range of several whole weeks.
Bornes RendezVous::bornesSemaine(const QDateTime &debut, const QDateTime &fin, int premierJour)
{
    const int premier = premierJourQt(premierJour);
    const int dernier = premierJour == 0 ? Qt::Saturday : Qt::Sunday;
    QDate d = jourOuAujourdhui(debut);
    while (d.dayOfWeek() != premier)
        d = d.addDays(-1);
    QDate f = jourOuAujourdhui(fin);
    while (f.dayOfWeek() != dernier)
        f = f.addDays(1);
    return {d.startOfDay(), f.endOfDay()};
}

Bornes RendezVous::bornesMois(const QDateTime &mois)
{
    const QDate m = jourOuAujourdhui(mois);
    const QDate premier(m.year(), m.month(), 1);
    // Steps from the 1st to the next 1st and back one day, which finds the month's length without
    // a table: from 1 February to 1 March, then to the 28th or 29th. December passes into January
    // of the next year in the same way.
    return {premier.startOfDay(), premier.addMonths(1).addDays(-1).endOfDay()};
}

QString RendezVous::texteRequetePeriode(const QString &debutParam, const QString &finParam)
{
    // The arguments are pasted into the SQL, so they must be placeholder names, never values. For
    // the day query the text ends in "BETWEEN @dateJourDebut AND @dateJourFin", and BETWEEN
    // includes both ends.
    return colonnesRendezVous % debutParam % u" AND " % finParam;
}

// Common end of the three period getters. The sort clause is appended with no separator, so it
// must bring its own leading space, or it would merge with the name of the last placeholder.
QList<std::shared_ptr<dao::RendezVous>> RendezVous::periode(const QString &debutParam, const QString &finParam,
                                                            const Bornes &bornes, const QString &ordre)
{
    // Visits are stored as wall-clock texts: the start is bound as the day's
    // 00:00:00.000 even where midnight does not exist, so that no visit of
    // that day is missed.
    const QDateTime debut(bornes.first.date(), QTime(0, 0));
    // The keys are the same names that go into the query text, so text and bound values can't
    // drift apart. Only the start is rebuilt; the end is bound as computed.
    const dao::Parametres p{{debutParam, debut}, {finParam, bornes.second}};
    const QString requete = texteRequetePeriode(debutParam, finParam) + ordre;
    // An empty list from this branch says nothing about whether the period has visits. Query,
    // parameters and record builder are the same in both branches, so the read-ahead covers
    // exactly what a direct call would read.
    if (lectureAnticipeePour) {
        lecture::LectureAnticipee::lire<dao::RendezVous, ConstructeurRendezVous>(requete, p, lectureAnticipeePour);
        return {};
    }
    return lecture::records<dao::RendezVous, ConstructeurRendezVous>(requete, p);
}

// Uses the day in CONFIG_OPTION_JOUR_SELECTION at the time of the call, so it must be set
// beforehand; without a valid date the current day is read.
QList<std::shared_ptr<dao::RendezVous>> RendezVous::getRendezVousParJour(const QString &cle, const QString &suite,
                                                                         const QString &sens)
{
    const QString tri = ordre::clauseRendezVous(cle, suite, sens);
    return periode(QStringLiteral("@dateJourDebut"), QStringLiteral("@dateJourFin"),
                   bornesJour(CONFIG_OPTION_JOUR_SELECTION), tri);
}

// The two selection dates need not be week limits, as bornesSemaine widens them to whole weeks.
QList<std::shared_ptr<dao::RendezVous>> RendezVous::getRendezVousParSemaine(int premierJour, const QString &cle,
                                                                            const QString &suite, const QString &sens)
{
    const QString tri = ordre::clauseRendezVous(cle, suite, sens);
    return periode(QStringLiteral("@dateDebutSemaine"), QStringLiteral("@dateFinSemaine"),
                   bornesSemaine(CONFIG_OPTION_SEMAINE_SELECTION_DEBUT, CONFIG_OPTION_SEMAINE_SELECTION_FIN, premierJour),
                   tri);
}

// Any day within the wanted month will do as the selection, since bornesMois uses only its year
// and month.
QList<std::shared_ptr<dao::RendezVous>> RendezVous::getRendezVousParMois(const QString &cle, const QString &suite,
                                                                         const QString &sens)
{
    const QString tri = ordre::clauseRendezVous(cle, suite, sens);
    return periode(QStringLiteral("@dateMinMoisSelectionne"), QStringLiteral("@dateMaxMoisSelectionne"),
                   bornesMois(CONFIG_OPTION_MOIS_SELECTION), tri);
}

QList<dao::Ligne> RendezVous::getPatientSimple(const QString &idPatient)
{
    const dao::ResultatSelection r = dao::Database::Instance()->selectionDbMultiItems(
        QStringLiteral("SELECT prenom, nom, adresse || ' ' || cp || ' ' || ville AS adresseCompletePatient "
                       "FROM PATIENTS WHERE id=@idPatient"),
        dao::Parametres{{QStringLiteral("@idPatient"), idPatient}});
    // A result without data becomes an empty list, the same answer as for an unknown patient.
    return r.data.value_or(QList<dao::Ligne>());
}

qint64 RendezVous::ajouter(const QVariant &dateHeure, const QVariant &idPatient, const QVariant &statutFait,
                           const QVariant &description, const QVariant &idTypePathologie,
                           const QVariant &idEtablissement, const QVariant &honorairesMontantLibre,
                           const QVariant &honorairesDateEncaissement, const QVariant &honorairesStatutPaye,
                           const QVariant &honorairesMoyenDePaiement, const QVariant &statutFeuilleDeSoinsTransmise)
{
    return dao::Database::Instance()->insertionDb(
        QStringLiteral("INSERT INTO RDVMEDICAUX (dateHeure, idPatient, statutFait, description, idTypePathologie, "
                       "idEtablissement, honorairesMontantLibre, honorairesDateEncaissement, honorairesStatutPaye, "
                       "honorairesMoyenDePaiement, statutFeuilleDeSoinsTransmise) VALUES (@dateHeure, @idPatient, "
                       "@statutFait, @description, @idTypePathologie, @idEtablissement, @honorairesMontantLibre, "
                       "@honorairesDateEncaissement, @honorairesStatutPaye, @honorairesMoyenDePaiement, "
                       "@statutFeuilleDeSoinsTransmise)"),
        parametresEcriture(dateHeure, idPatient, statutFait, description, idTypePathologie, idEtablissement,
                           honorairesMontantLibre, honorairesDateEncaissement, honorairesStatutPaye,
                           honorairesMoyenDePaiement, statutFeuilleDeSoinsTransmise));
}

// Rewrites every column that parametresEcriture supplies, so the caller must pass the unchanged
// values as well; an omitted one would replace what is stored.
bool RendezVous::modifier(const QVariant &id, const QVariant &dateHeure, const QVariant &idPatient,
                          const QVariant &statutFait, const QVariant &description, const QVariant &idTypePathologie,
                          const QVariant &idEtablissement, const QVariant &honorairesMontantLibre,
                          const QVariant &honorairesDateEncaissement, const QVariant &honorairesStatutPaye,
                          const QVariant &honorairesMoyenDePaiement, const QVariant &statutFeuilleDeSoinsTransmise)
{
    dao::Parametres p = parametresEcriture(dateHeure, idPatient, statutFait, description, idTypePathologie,
                                           idEtablissement, honorairesMontantLibre, honorairesDateEncaissement,
                                           honorairesStatutPaye, honorairesMoyenDePaiement,
                                           statutFeuilleDeSoinsTransmise);
    // Added after the shared parameters, for the WHERE clause alone.
    p.insert(QStringLiteral("@id"), valeurs::entierOuZero(id));
    const qint64 n = dao::Database::Instance()->modificationDb(
        QStringLiteral("UPDATE RDVMEDICAUX SET dateHeure=@dateHeure, idPatient=@idPatient, statutFait=@statutFait, "
                       "description=@description, idTypePathologie=@idTypePathologie, "
                       "idEtablissement=@idEtablissement, honorairesMontantLibre=@honorairesMontantLibre, "
                       "honorairesDateEncaissement=@honorairesDateEncaissement, "
                       "honorairesStatutPaye=@honorairesStatutPaye, "
                       "honorairesMoyenDePaiement=@honorairesMoyenDePaiement, "
                       "statutFeuilleDeSoinsTransmise=@statutFeuilleDeSoinsTransmise WHERE id=@id"),
        p);
    return n > 0;
}

// Touches a single column, so a visit can be ticked off without loading the rest of its fields and
// sending them back through modifier.
bool RendezVous::modifierStatutFait(const QVariant &id, const QVariant &statutFait)
{
    const qint64 n = dao::Database::Instance()->modificationDb(
        QStringLiteral("UPDATE RDVMEDICAUX SET statutFait=@statutFait WHERE id=@id"),
        dao::Parametres{{QStringLiteral("@statutFait"), valeurs::booleen(statutFait)},
                        {QStringLiteral("@id"), valeurs::entierOuZero(id)}});
    return n > 0;
}

bool RendezVous::supprimer(const QVariant &id)
{
    // The placeholder is called @id, as in the updates above; the helper receives the id
    // unconverted.
    return lecture::supprimerParId(QStringLiteral("Delete from RDVMEDICAUX where id=@id"), id);
}

} // namespace bo
