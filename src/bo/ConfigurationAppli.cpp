/*
 * Reads and writes the application's settings row through the shared dao::Database. The start-up
 * read turns each CONFIGURATIONAPPLI row into a dao::ConfigurationAppli object, while the two
 * setters go straight to the table and leave objects already loaded as they were. Both setters
 * rely on the settings row having id 1: the reset inserts it under that id, and the first-day
 * update looks for it there.
 */
#include "bo/ConfigurationAppli.h"

#include "bo/Lecture.h"
#include "dao/Database.h"
#include "dao/Valeurs.h"

#include <QDateTime>

namespace bo {

QList<std::shared_ptr<dao::ConfigurationAppli>> ConfigurationAppli::getDataDemarrage()
{
    // The currency name and symbol come from scalar subqueries, so a row whose monnaieId matches
    // no currency is still returned, with both of them null.
    const QString sql = QStringLiteral(
        "SELECT typeActifMontantHonoraires, RDVRegrouperPar, RDVJourSelection, RDVSemaineSelectionDebut, "
        "RDVSemaineSelectionFin, RDVMoisSelection, RDVSelectionDatePrecise, RDVTriSens, RDVFirstDayOfWeek, "
        "(SELECT monnaieNom FROM InternationalisationMonnaies "
        "WHERE InternationalisationMonnaies.id = CONFIGURATIONAPPLI.monnaieId) AS monnaieNom, "
        "(SELECT monnaieSymb FROM InternationalisationMonnaies "
        "WHERE InternationalisationMonnaies.id = CONFIGURATIONAPPLI.monnaieId) AS monnaieSymb, "
        "monnaieId FROM CONFIGURATIONAPPLI");
    // The stored period references are not read: the screens start from now.
    const QDateTime maintenant = QDateTime::currentDateTime();
    // Stays empty when the table has no row; the application object then falls back on its
    // in-memory default.
    QList<std::shared_ptr<dao::ConfigurationAppli>> liste;
    // Column positions are looked up on the first row and kept outside the lambda, so later rows
    // skip the search by name.
    int typeActif = -1, regrouper = -1, triSens = -1, premierJour = -1, monnaieNom = -1, monnaieSymb = -1,
        monnaieId = -1;
    bool colonnes = false;
    dao::Database::Instance()->selectionDbParLigne(sql, dao::Parametres(), [&](const dao::valeurs::Lecteur &l) {
        if (!colonnes) {
            typeActif = l.colonne("typeActifMontantHonoraires");
            regrouper = l.colonne("RDVRegrouperPar");
            triSens = l.colonne("RDVTriSens");
            premierJour = l.colonne("RDVFirstDayOfWeek");
            monnaieNom = l.colonne("monnaieNom");
            monnaieSymb = l.colonne("monnaieSymb");
            monnaieId = l.colonne("monnaieId");
            colonnes = true;
        }
        auto c = std::make_shared<dao::ConfigurationAppli>();
        const dao::Record::Remplissage remplissage(*c);
        c->setTypeActifMontantHonoraires(l.booleen(typeActif));
        c->setRDVRegrouperPar(l.texte(regrouper));
        c->setRDVJourSelection(maintenant);
        c->setRDVSemaineSelectionDebut(maintenant);
        c->setRDVSemaineSelectionFin(maintenant);
        c->setRDVMoisSelection(maintenant);
        c->setRDVSelectionDatePrecise(maintenant);
        c->setRDVTriSens(l.texte(triSens));
        const QVariant premier = l.valeur(premierJour);
        // Only a valid value that reads as false gives 0; an invalid one counts as 1, the value
        // the reset also stores.
        c->setRDVFirstDayOfWeek(premier.isValid() && !dao::valeurs::booleen(premier) ? 0 : 1);
        c->setMonnaieNom(l.texte(monnaieNom));
        c->setMonnaieSymb(l.texte(monnaieSymb));
        c->setMonnaieId(l.texte(monnaieId));
        c->setLoaded(true);
        liste.append(c);
    });
    return liste;
}

bool ConfigurationAppli::setConfig_ChoixPremierJourSemaine(bool lundi)
{
    const qint64 n = dao::Database::Instance()->modificationDb(
        QStringLiteral("UPDATE CONFIGURATIONAPPLI SET RDVFirstDayOfWeek=@PremierJourSemaine WHERE id=1"),
        dao::Parametres{{QStringLiteral("@PremierJourSemaine"), lundi}});
    // False when no row has id 1, since the update then changes nothing.
    return n > 0;
}

qint64 ConfigurationAppli::setConfig_ReinitialiserDonneesDeDemarrage()
{
    // The settings are deleted before the insert, so the table ends with the default row alone.
    // InternationalisationMonnaies is not emptied, as the new row's monnaieId 1 refers to it.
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
    // The total takes in the settings delete and the insert, so it is not a count of erased
    // records alone; an empty result list gives 0.
    qint64 somme = 0;
    for (const qint64 n : dao::Database::Instance()->transactionDb(requetes))
        somme += n;
    return somme;
}

} // namespace bo
