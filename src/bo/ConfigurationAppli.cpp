/*
 * Loads the configuration rows into record objects, saves the first day of the week and puts the
 * data back to its starting state. The row with id 1 links the two writers: the reset creates it
 * and the weekday setting updates it.
 */
#include "bo/ConfigurationAppli.h"

#include "bo/Lecture.h"
#include "dao/Database.h"
#include "dao/Valeurs.h"

#include <QDateTime>

namespace bo {

QList<std::shared_ptr<dao::ConfigurationAppli>> ConfigurationAppli::getDataDemarrage()
{
    // The currency name and symbol come from subqueries, so a monnaieId without a match yields
    // NULL for both and the configuration row is still returned.
    const QString sql = QStringLiteral(
        "SELECT typeActifMontantHonoraires, RDVRegrouperPar, RDVJourSelection, RDVSemaineSelectionDebut, "
        "RDVSemaineSelectionFin, RDVMoisSelection, RDVSelectionDatePrecise, RDVTriSens, RDVFirstDayOfWeek, "
        "(SELECT monnaieNom FROM InternationalisationMonnaies "
        "WHERE InternationalisationMonnaies.id = CONFIGURATIONAPPLI.monnaieId) AS monnaieNom, "
        "(SELECT monnaieSymb FROM InternationalisationMonnaies "
        "WHERE InternationalisationMonnaies.id = CONFIGURATIONAPPLI.monnaieId) AS monnaieSymb, "
        "monnaieId FROM CONFIGURATIONAPPLI");
    const dao::ResultatSelection r = dao::Database::Instance()->selectionDbMultiItems(sql, dao::Parametres());
    QList<std::shared_ptr<dao::ConfigurationAppli>> liste;
    if (!r.data)
        return liste;
    // Read once before the loop, so the five date fields of every record hold the same instant.
    // They are set from it and not from the date columns of the row.
    const QDateTime maintenant = QDateTime::currentDateTime();
    for (const dao::Ligne &l : *r.data) {
        auto c = std::make_shared<dao::ConfigurationAppli>();
        const dao::Record::Remplissage remplissage(*c);
        c->setTypeActifMontantHonoraires(dao::valeurs::booleen(l.value(QStringLiteral("typeActifMontantHonoraires"))));
        c->setRDVRegrouperPar(lecture::texte(l.value(QStringLiteral("RDVRegrouperPar"))));
        c->setRDVJourSelection(maintenant);
        c->setRDVSemaineSelectionDebut(maintenant);
        c->setRDVSemaineSelectionFin(maintenant);
        c->setRDVMoisSelection(maintenant);
        c->setRDVSelectionDatePrecise(maintenant);
        c->setRDVTriSens(lecture::texte(l.value(QStringLiteral("RDVTriSens"))));
        const QVariant premier = l.value(QStringLiteral("RDVFirstDayOfWeek"));
        // Only a valid value that reads as false gives 0; true gives 1, and so does an invalid
        // QVariant, for instance when the row has no such column.
        c->setRDVFirstDayOfWeek(premier.isValid() && !dao::valeurs::booleen(premier) ? 0 : 1);
        c->setMonnaieNom(lecture::texte(l.value(QStringLiteral("monnaieNom"))));
        c->setMonnaieSymb(lecture::texte(l.value(QStringLiteral("monnaieSymb"))));
        c->setMonnaieId(lecture::texte(l.value(QStringLiteral("monnaieId"))));
        c->setLoaded(true);
        liste.append(c);
    }
    return liste;
}

bool ConfigurationAppli::setConfig_ChoixPremierJourSemaine(bool lundi)
{
    // Changes the stored row only: records already returned by getDataDemarrage keep their old
    // value. Without a row of id 1 nothing is updated and the result is false.
    const qint64 n = dao::Database::Instance()->modificationDb(
        QStringLiteral("UPDATE CONFIGURATIONAPPLI SET RDVFirstDayOfWeek=@PremierJourSemaine WHERE id=1"),
        dao::Parametres{{QStringLiteral("@PremierJourSemaine"), lundi}});
    return n > 0;
}

qint64 ConfigurationAppli::setConfig_ReinitialiserDonneesDeDemarrage()
{
    // The old configuration rows are deleted before the new one goes in, which leaves exactly one,
    // with id 1. Its date columns can stay NULL because getDataDemarrage fills those fields with
    // the current time.
    const QList<dao::Requete> requetes{
        {QStringLiteral("DELETE FROM CaissesAssMaladie WHERE 1=1;"), {}},
        {QStringLiteral("DELETE FROM Etablissements WHERE 1=1;"), {}},
        {QStringLiteral("DELETE FROM Patients WHERE 1=1;"), {}},
        {QStringLiteral("DELETE FROM RdvMedicaux WHERE 1=1;"), {}},
        {QStringLiteral("DELETE FROM CONFIGURATIONAPPLI WHERE 1=1;"), {}},
        {QStringLiteral("INSERT INTO [ConfigurationAppli] (id, typeActifMontantHonoraires, RDVRegrouperPar, "
                        "RDVJourSelection, RDVSemaineSelectionDebut, RDVSemaineSelectionFin, RDVMoisSelection, "
                        "RDVSelectionDatePrecise, RDVTriSens, RDVFirstDayOfWeek, monnaieId) "
                        "VALUES (1, 0, 'jour', NULL, NULL, NULL, NULL, NULL, 'asc', 1, 1);"),
         {}},
    };
    qint64 somme = 0;
    // Adds up the counts returned for the requests, the final insert included: 3, 2, 10, 20, 1 and
    // 1 give 37. An empty list gives 0.
    for (const qint64 n : dao::Database::Instance()->transactionDb(requetes))
        somme += n;
    return somme;
}

} // namespace bo
