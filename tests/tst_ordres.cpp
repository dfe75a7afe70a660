/*
 * Runs nine reading methods through one dispatcher, with the sort key, the following keys and the
 * direction given as texts by data rows. A helper turns the outcome into a number: the error's
 * code, or 0 when the read ended without one. The database path is static state of Database, so
 * init sets it before each row and cleanup takes it away. Accepted orders are read twice, first
 * against the absent file and then with a BaseDeTest in place, and that order matters because the
 * first read must fail at opening.
 */
#include "BaseDeTest.h"
#include "bo/CaisseAssMaladie.h"
#include "bo/DonneesAnnexes.h"
#include "bo/Etablissement.h"
#include "bo/Patient.h"
#include "bo/RendezVous.h"
#include "dao/Database.h"

#include <QtTest>

// The ordering texts go through a fixed list; anything else is refused with
// code -1 before any SQL runs (the file does not even exist here, which would
// give SQLite's "cannot open" code if a statement were tried).
class TstOrdres : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void ordreRefuse_data();
    void ordreRefuse();
    void ordresPermisAtteignentLaBase_data();
    void ordresPermisAtteignentLaBase();

private:
    // Nothing here creates absent.db in this folder, so opening it fails. The folder is removed
    // with the test object.
    QTemporaryDir m_dossier;
};

namespace {

// Picks the reader by name. The text b reaches only the three appointment readers, and the week
// reader gets 1 as its first argument. An unknown name falls through to the month reader, so a
// misspelt row would test that one instead.
void lire(const QString &lecteur, const QString &a, const QString &b, const QString &sens)
{
    if (lecteur == QLatin1String("patients"))
        bo::Patient().getPatients(a, sens);
    else if (lecteur == QLatin1String("etablissements"))
        bo::Etablissement().getEtablissements(a, sens);
    else if (lecteur == QLatin1String("types"))
        bo::Etablissement().getTypesEtablissements(a, sens);
    else if (lecteur == QLatin1String("caisses"))
        bo::CaisseAssMaladie().getCaisseAssMaladie(a, sens);
    else if (lecteur == QLatin1String("pathologies"))
        bo::DonneesAnnexes().getTypesPathologies(a, sens);
    else if (lecteur == QLatin1String("paiements"))
        bo::DonneesAnnexes().getMoyensPaiement(a, sens);
    else if (lecteur == QLatin1String("jour"))
        bo::RendezVous().getRendezVousParJour(a, b, sens);
    else if (lecteur == QLatin1String("semaine"))
        bo::RendezVous().getRendezVousParSemaine(1, a, b, sens);
    else
        bo::RendezVous().getRendezVousParMois(a, b, sens);
}

// Returns 0 when nothing was thrown, so callers can tell a refusal (-1), an SQLite failure
// (another code) and a completed read apart. An exception of another type passes through.
int codeDErreur(const QString &lecteur, const QString &a, const QString &b, const QString &sens)
{
    try {
        lire(lecteur, a, b, sens);
    } catch (const dao::DatabaseError &e) {
        return e.code();
    }
    return 0;
}

} // namespace

void TstOrdres::init()
{
    // Qt Test calls init before each data row, so the path is set again after a cleanup.
    dao::Database::setFichier(m_dossier.filePath(QStringLiteral("absent.db")));
}

void TstOrdres::cleanup()
{
    dao::Database::setFichier(QString());
}

void TstOrdres::ordreRefuse_data()
{
    QTest::addColumn<QString>("lecteur");
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("sens");

    const QString injection = QStringLiteral("nom; DROP TABLE PATIENTS");
    // These six readers take a single key, so b stays null in their rows.
    for (const char *l : {"patients", "etablissements", "types", "caisses", "pathologies", "paiements"}) {
        QTest::addRow("%s: injection", l) << l << injection << QString() << "asc";
        QTest::addRow("%s: sens injecté", l) << l << "nom" << QString() << "asc; DELETE FROM PATIENTS";
        QTest::addRow("%s: colonne hors liste", l) << l << "id" << QString() << "asc";
        // Keys are matched exactly: one trailing space is enough for a refusal, and the empty text
        // below gets no default order.
        QTest::addRow("%s: espace en trop", l) << l << "nom " << QString() << "asc";
        QTest::addRow("%s: vide", l) << l << "" << QString() << "asc";
    }
    // The direction is case sensitive: "asc" is accepted further down with this reader, "ASC" is
    // not.
    QTest::newRow("patients: sens en capitales") << "patients" << "nom" << QString() << "ASC";
    for (const char *l : {"jour", "semaine", "mois"}) {
        // The appointment readers take a key and a suite, so the key, the suite and the direction
        // are each spoiled in turn.
        QTest::addRow("%s: clé injectée", l) << l << "dateHeure; DROP TABLE RDVMEDICAUX"
                                            << ",nomPatient, prenomPatient" << "asc";
        QTest::addRow("%s: suite injectée", l) << l << "dateHeure" << ",dateHeure --" << "asc";
        QTest::addRow("%s: sens injecté", l) << l << "dateHeure" << ",dateHeure" << "desc, (SELECT 1)";
        QTest::addRow("%s: clé d'une autre liste", l) << l << "nom" << ",dateHeure" << "asc";
    }
}

void TstOrdres::ordreRefuse()
{
    QFETCH(QString, lecteur);
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, sens);
    QCOMPARE(codeDErreur(lecteur, a, b, sens), -1);
}

void TstOrdres::ordresPermisAtteignentLaBase_data()
{
    QTest::addColumn<QString>("lecteur");
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("sens");
    QTest::newRow("patients nom,prenom") << "patients" << "nom,prenom" << QString() << "asc";
    QTest::newRow("établissements nom,adresse desc") << "etablissements" << "nom,adresse" << QString() << "desc";
    QTest::newRow("types structure") << "types" << "structure" << QString() << "asc";
    QTest::newRow("paiements libelle") << "paiements" << "libelle" << QString() << "asc";
    QTest::newRow("jour adresse") << "jour" << "adresseCompletePatient" << ",nomPatient, prenomPatient" << "asc";
    QTest::newRow("mois nom") << "mois" << "nomPatient, prenomPatient" << ",dateHeure" << "desc";
}

void TstOrdres::ordresPermisAtteignentLaBase()
{
    QFETCH(QString, lecteur);
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, sens);
    // Accepted: the call gets as far as opening the (missing) file.
    const int code = codeDErreur(lecteur, a, b, sens);
    // Both values are excluded because -1 would mean a refusal and 0 a read that succeeded without
    // a file.
    QVERIFY2(code != -1 && code != 0, qPrintable(QString::number(code)));
    BaseDeTest base;
    // The same call now has to finish, which shows that the accepted order also makes valid SQL
    // for the real tables. BaseDeTest must come after the first call for that one to fail.
    QCOMPARE(codeDErreur(lecteur, a, b, sens), 0);
}

QTEST_GUILESS_MAIN(TstOrdres)
#include "tst_ordres.moc"
