/*
 * Tests how the application's configuration is loaded, changed and reset, each test on its own
 * database copy. Raw SQL prepares the rows and reads back what was stored, so a change can be
 * checked in the file as well as through the object. BaseDeTest has to be created before
 * ConfigurationAppli is used, since it sets the file that the database layer opens.
 */
#include "BaseDeTest.h"
#include "bo/ConfigurationAppli.h"
#include "dao/Database.h"

#include <QtTest>

using bo::ConfigurationAppli;

// The slots keep no state in the class, so they can run singly or in any order.
class TstConfiguration : public QObject
{
    Q_OBJECT
private slots:
    void premierJourAuChargement_data();
    void premierJourAuChargement();
    void chargementDuFichierLivre();
    void datesAuMomentDuChargement();
    void monnaieInconnueEtDeuxLignes();
    void tableVide();
    void choixPremierJourSemaine();
    void reinitialisation();
    void reinitialisationEnEchecNeChangeRien();
};

void TstConfiguration::premierJourAuChargement_data()
{
    QTest::addColumn<QString>("stocke");
    QTest::addColumn<int>("premierJour");
    QTest::newRow("0") << "0" << 0;
    QTest::newRow("1") << "1" << 1;
    // The text is pasted unquoted into the UPDATE, so this row stores an SQL NULL, which must load
    // as 1.
    QTest::newRow("NULL") << "NULL" << 1;
}

void TstConfiguration::premierJourAuChargement()
{
    QFETCH(QString, stocke);
    QFETCH(int, premierJour);
    BaseDeTest base;
    base.executer(QStringLiteral("UPDATE CONFIGURATIONAPPLI SET RDVFirstDayOfWeek=%1").arg(stocke));
    const auto liste = ConfigurationAppli().getDataDemarrage();
    // QCOMPARE leaves the test on a mismatch, so first() is not reached with an empty list.
    QCOMPARE(liste.size(), 1);
    QCOMPARE(liste.first()->RDVFirstDayOfWeek(), premierJour);
}

void TstConfiguration::chargementDuFichierLivre()
{
    BaseDeTest base;
    // No fixture runs before this load, so the values below are those of the database file itself.
    const auto liste = ConfigurationAppli().getDataDemarrage();
    QCOMPARE(liste.size(), 1);
    const auto &c = liste.first();
    QVERIFY(c->loaded());
    QCOMPARE(c->typeActifMontantHonoraires(), false);
    QCOMPARE(c->RDVRegrouperPar(), QStringLiteral("jour"));
    QCOMPARE(c->RDVTriSens(), QStringLiteral("asc"));
    QCOMPARE(c->RDVFirstDayOfWeek(), 1);
    QCOMPARE(c->monnaieId(), QStringLiteral("1"));
    // The configuration row holds the currency's id; the name and the symbol must be filled in
    // from it during the load.
    QCOMPARE(c->monnaieNom(), QStringLiteral("Euro"));
    QCOMPARE(c->monnaieSymb(), QStringLiteral("€"));
}

void TstConfiguration::datesAuMomentDuChargement()
{
    BaseDeTest base;
    // Stores dates from 2001, which the load must ignore in favour of the current time.
    base.executer(QStringLiteral(
        "UPDATE CONFIGURATIONAPPLI SET RDVJourSelection='2001-02-03 04:05:06.000', "
        "RDVSemaineSelectionDebut='2001-02-03 04:05:06.000', RDVMoisSelection='2001-02-03 04:05:06.000'"));
    // The clock is read before and after the load, so the expected time needs no arbitrary
    // tolerance.
    const QDateTime avant = QDateTime::currentDateTime();
    const auto c = ConfigurationAppli().getDataDemarrage().first();
    const QDateTime apres = QDateTime::currentDateTime();
    // Also takes in two dates that the UPDATE leaves alone, since they must be set in the same
    // way.
    const QList<QDateTime> dates{c->RDVJourSelection(), c->RDVSemaineSelectionDebut(), c->RDVSemaineSelectionFin(),
                                 c->RDVMoisSelection(), c->RDVSelectionDatePrecise()};
    for (const QDateTime &d : dates) {
        QVERIFY(d >= avant && d <= apres);
        // Equality with the first date requires one shared instant for the whole load, not a clock
        // reading per field.
        QCOMPARE(d, dates.first());
    }
}

void TstConfiguration::monnaieInconnueEtDeuxLignes()
{
    BaseDeTest base;
    // Id 42 matches no currency, while the second row has a valid one and differs from the first
    // in its other fields.
    base.executer(QStringLiteral(
        "UPDATE CONFIGURATIONAPPLI SET monnaieId=42;"
        "INSERT INTO CONFIGURATIONAPPLI (id, typeActifMontantHonoraires, RDVRegrouperPar, RDVTriSens, "
        "RDVFirstDayOfWeek, monnaieId) VALUES (2, 1, 'mois', 'desc', 0, 2)"));
    const auto liste = ConfigurationAppli().getDataDemarrage();
    // A row with an unknown currency must still be loaded, not dropped for want of a match.
    QCOMPARE(liste.size(), 2);
    QCOMPARE(liste.at(0)->monnaieId(), QStringLiteral("42"));
    // Null, not merely empty, marks the missing currency.
    QVERIFY(liste.at(0)->monnaieNom().isNull());
    QVERIFY(liste.at(0)->monnaieSymb().isNull());
    QCOMPARE(liste.at(0)->RDVRegrouperPar(), QStringLiteral("jour"));
    // The second row must carry its own values, with nothing left over from the first.
    QCOMPARE(liste.at(1)->RDVRegrouperPar(), QStringLiteral("mois"));
    QCOMPARE(liste.at(1)->typeActifMontantHonoraires(), true);
    QCOMPARE(liste.at(1)->RDVFirstDayOfWeek(), 0);
    QCOMPARE(liste.at(1)->monnaieSymb(), QStringLiteral("CHF"));
}

void TstConfiguration::tableVide()
{
    BaseDeTest base;
    base.executer(QStringLiteral("DELETE FROM CONFIGURATIONAPPLI"));
    QVERIFY(ConfigurationAppli().getDataDemarrage().isEmpty());
    // With no row to update, the setter reports false instead of creating one.
    QVERIFY(!ConfigurationAppli().setConfig_ChoixPremierJourSemaine(true));
}

void TstConfiguration::choixPremierJourSemaine()
{
    BaseDeTest base;
    ConfigurationAppli config;
    // false is stored as 0 and true as 1. Both directions are tested, so a setter that leaves the
    // shipped value of 1 in place would fail.
    QVERIFY(config.setConfig_ChoixPremierJourSemaine(false));
    QCOMPARE(base.valeur(QStringLiteral("SELECT RDVFirstDayOfWeek FROM CONFIGURATIONAPPLI WHERE id=1")),
             QStringLiteral("0"));
    // Loading again through the same object must show the new value, not one kept from before.
    QCOMPARE(config.getDataDemarrage().first()->RDVFirstDayOfWeek(), 0);
    QVERIFY(config.setConfig_ChoixPremierJourSemaine(true));
    QCOMPARE(base.valeur(QStringLiteral("SELECT RDVFirstDayOfWeek FROM CONFIGURATIONAPPLI WHERE id=1")),
             QStringLiteral("1"));
}

void TstConfiguration::reinitialisation()
{
    BaseDeTest base;
    ConfigurationAppli config;
    // The reference count for a reset before any record is added; the second reset is measured
    // against it.
    QCOMPARE(config.setConfig_ReinitialiserDonneesDeDemarrage(), 2);

    // Moves four settings away from their defaults and adds five records: two patients, an
    // establishment, a fund and an appointment.
    base.executer(QStringLiteral(
        "UPDATE CONFIGURATIONAPPLI SET RDVRegrouperPar='mois', RDVFirstDayOfWeek=0, RDVTriSens='desc', monnaieId=3;"
        "INSERT INTO PATIENTS (nom) VALUES ('a'), ('b');"
        "INSERT INTO ETABLISSEMENTS (nom) VALUES ('e');"
        "INSERT INTO CaissesAssMaladie (nom) VALUES ('c');"
        "INSERT INTO RDVMEDICAUX (dateHeure) VALUES ('2015-06-17 09:00:00.000')"));
    // The 2 of the first reset plus the five added rows make 7.
    QCOMPARE(config.setConfig_ReinitialiserDonneesDeDemarrage(), 7);
    // Counts cannot be negative, so a sum of 0 proves that all four tables are empty.
    QCOMPARE(base.valeur(QStringLiteral("SELECT (SELECT COUNT(*) FROM PATIENTS) + (SELECT COUNT(*) FROM ETABLISSEMENTS)"
                                        " + (SELECT COUNT(*) FROM CaissesAssMaladie) + (SELECT COUNT(*) FROM RDVMEDICAUX)")),
             QStringLiteral("0"));
    // The pathology types must still number ten after the reset, unlike the records above.
    QCOMPARE(base.valeur(QStringLiteral("SELECT COUNT(*) FROM TYPESPATHOLOGIES")), QStringLiteral("10"));
    const auto liste = config.getDataDemarrage();
    // The reset must leave exactly one configuration row, holding the default values again.
    QCOMPARE(liste.size(), 1);
    QCOMPARE(liste.first()->RDVRegrouperPar(), QStringLiteral("jour"));
    QCOMPARE(liste.first()->RDVFirstDayOfWeek(), 1);
    QCOMPARE(liste.first()->RDVTriSens(), QStringLiteral("asc"));
    QCOMPARE(liste.first()->monnaieId(), QStringLiteral("1"));
}

void TstConfiguration::reinitialisationEnEchecNeChangeRien()
{
    BaseDeTest base;
    // The trigger aborts an insertion into the configuration table, which makes the reset fail
    // partway. The patient, the appointment and the changed setting are there to show whether
    // anything was lost.
    base.executer(QStringLiteral(
        "UPDATE CONFIGURATIONAPPLI SET RDVRegrouperPar='semaine';"
        "INSERT INTO PATIENTS (nom) VALUES ('a');"
        "INSERT INTO RDVMEDICAUX (dateHeure) VALUES ('2015-06-17 09:00:00.000');"
        "CREATE TRIGGER refus BEFORE INSERT ON CONFIGURATIONAPPLI BEGIN SELECT RAISE(ABORT,'x'); END"));
    try {
        ConfigurationAppli().setConfig_ReinitialiserDonneesDeDemarrage();
        // Reached when no exception comes; it records the failure and leaves the test.
        QFAIL("no error raised");
    } catch (const dao::DatabaseError &e) {
        // The message must be the bare text given to RAISE in the trigger.
        QCOMPARE(e.message(), QStringLiteral("x"));
    }
    // Whatever the reset had deleted before the error must be back, which requires the whole
    // operation to be one transaction.
    QCOMPARE(base.valeur(QStringLiteral("SELECT COUNT(*) FROM PATIENTS")), QStringLiteral("1"));
    QCOMPARE(base.valeur(QStringLiteral("SELECT COUNT(*) FROM RDVMEDICAUX")), QStringLiteral("1"));
    QCOMPARE(base.valeur(QStringLiteral("SELECT RDVRegrouperPar FROM CONFIGURATIONAPPLI WHERE id=1")),
             QStringLiteral("semaine"));
    // Nothing was left locked: a write goes through.
    QVERIFY(ConfigurationAppli().setConfig_ChoixPremierJourSemaine(false));
}

// Runs with a QCoreApplication, so these tests need no display.
QTEST_GUILESS_MAIN(TstConfiguration)
#include "tst_configuration.moc"
