// The row reader: what each typed read gives, column by column, is what the
// generic value read gives once converted, whatever the declared type and the
// stored value.
#include "BaseDeTest.h"

#include "bo/ConfigurationAppli.h"
#include "bo/Etablissement.h"
#include "bo/Lecture.h"
#include "bo/Patient.h"
#include "dao/ConfigurationAppli.h"
#include "dao/Database.h"
#include "dao/Etablissement.h"
#include "dao/Patient.h"
#include "dao/Valeurs.h"

#include <QTest>

// Checks that typed column reads and filled records agree with the generic QVariant read once it
// is passed through the conversion helpers. Each test builds its own BaseDeTest, writes SQL
// literals into it and reads them back through dao::Database::Instance(). The reader tests work
// inside the row callback, column by column, while the record test compares the properties of bo
// results with the same rows read into maps. The expected side is computed by the helpers, not
// written out, so these tests prove agreement between two paths. Only the date texts and column
// lookups are held against fixed answers.
class TestLecteur : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test pairs a slot with its _data slot by name and runs it once per row of that table, so
    // the two must be renamed together.
    void lecturesTypees_data();
    void lecturesTypees();
    void colonnesParNom();
    void erreurDansLaLecture();
    void textesDesDates_data();
    void textesDesDates();
    void recordsDesContacts_data();
    void recordsDesContacts();
};

namespace {

// Each entry is an SQL literal with its own quotes, pasted unescaped into the statements: 0 is
// stored from a number and '0' from a text.
const char *const valeursHostiles[] = {"NULL", "0", "1", "42", "-7", "2.5", "0.0", "'abc'", "''", "'false'", "'0'",
                                       "' 1 '", "'2015-02-07 09:05:00.000'", "'2015-02-07 09:05:00.5'", "'2015-02-07'",
                                       "'2015-02-07 09:05'", "'  2015-02-07 09:05:00 '", "'2015-02-30 09:05:00.000'",
                                       "'2014-10-19 00:30:00.000'", "'pas une date'", "'Hélène'", "x'00ff'",
                                       "'2027-01-05T14:30:00'", "'2027-01-05 14:30:00Z'", "'2027-01-05 14:30+01:00'"};

// Same value: same type, same null-ness, same contents.
void comparer(const QObject &record, const char *champ, const QVariant &attendu)
{
    // The property name must match the column name exactly, since property() gives an invalid
    // QVariant for a name it doesn't know. A failed check leaves only this function, so the caller
    // still goes on to its next field.
    const QVariant lu = record.property(champ);
    QVERIFY2(lu.isValid() == attendu.isValid() && lu.isNull() == attendu.isNull(), champ);
    if (!attendu.isValid())
        return;
    // The type is checked before the value because QVariant equality can hold across numeric
    // types: an int 1 equals a qlonglong 1.
    QVERIFY2(lu.metaType() == attendu.metaType(), champ);
    QVERIFY2(lu == attendu, qPrintable(QStringLiteral("%1: %2 au lieu de %3")
                                            .arg(QLatin1String(champ), lu.toString(), attendu.toString())));
}

// What the rows read into maps gave once converted, field by field.
void commeLesLignes(const QObject &record, const dao::Ligne &ligne, const QStringList &nombres,
                    const QStringList &textesOuVides, const QStringList &dates)
{
    // The map's keys drive the comparison, so a column is checked only if the reference SELECT
    // names it. The branches go from the special cases to plain text, which is where any unlisted
    // column ends up.
    for (auto it = ligne.cbegin(); it != ligne.cend(); ++it) {
        const QByteArray champ = it.key().toLatin1();
        const QVariant &v = it.value();
        if (dates.contains(it.key())) {
            // One date column stands for three text properties: dateNaissance is compared with
            // dateNaissanceJour, dateNaissanceMois and dateNaissanceAnnee.
            const bo::lecture::TextesDate t = bo::lecture::textesDate(v);
            comparer(record, champ + "Jour", t.jour);
            comparer(record, champ + "Mois", t.mois);
            comparer(record, champ + "Annee", t.annee);
        } else if (champ == "sexe") {
            comparer(record, champ, dao::valeurs::booleen(v));
        } else if (champ == "evaluationPerso") {
            comparer(record, champ, dao::valeurs::entierOuZero(v));
        } else if (nombres.contains(it.key())) {
            comparer(record, champ, bo::lecture::nombreOuRien(v));
        } else if (textesOuVides.contains(it.key())) {
            comparer(record, champ, bo::lecture::texteOuVide(v));
        } else {
            comparer(record, champ, bo::lecture::texte(v));
        }
    }
}

} // namespace

void TestLecteur::lecturesTypees_data()
{
    QTest::addColumn<QString>("valeur");
    // The literal also serves as the row's name, so a failure report shows which stored value
    // caused it.
    for (const char *v : {"NULL", "0", "1", "42", "-7", "2.5", "0.0", "'abc'", "''", "'false'", "'0'", "' 1 '",
                          "'2015-02-07 09:05:00.000'", "'2015-02-07 09:05:00.5'", "'2015-02-07'", "'2015-02-07 09:05'",
                          "'  2015-02-07 09:05:00 '", "'2015-02-30 09:05:00.000'", "'2014-10-19 00:30:00.000'",
                          "'pas une date'", "'Hélène'", "x'00ff'", "'2027-01-05T14:30:00'",
                          "'2027-01-05 14:30:00.123456'", "'2027-01-05 14:30:00Z'", "'2027-01-05 14:30+01:00'",
                          "'2027-01-05 23:59:59.9999'", "'2027-01-05 14:30:00.'", "'2027-01-05 24:00'"})
        QTest::newRow(v) << QString::fromLatin1(v);
}

void TestLecteur::lecturesTypees()
{
    QFETCH(QString, valeur);
    BaseDeTest base;
    // The same literal goes into six columns because SQLite converts by declared type. With '0',
    // the INTEGER column holds the number 0, while the TEXT column and the untyped one keep the
    // text.
    base.executer(QStringLiteral("CREATE TABLE LECTURES (d DATETIME, j DATE, b BOOLEAN, i INTEGER, t TEXT, n);"
                                 "INSERT INTO LECTURES VALUES (%1, %1, %1, %1, %1, %1)")
                      .arg(valeur));
    // Counts the calls of the handler. Without it, a query that gave no row would skip all the
    // checks below and still pass.
    int lignes = 0;
    dao::Database::Instance()->selectionDbParLigne(
        QStringLiteral("SELECT d, j, b, i, t, n, n || '' AS e FROM LECTURES"), std::nullopt,
        [&](const dao::valeurs::Lecteur &l) {
            ++lignes;
            // Six stored columns plus e, an expression that has no declared type.
            QCOMPARE(l.nombreColonnes(), 7);
            // Starts at -1, the index that colonne() gives for an unknown name, so the typed reads
            // of an absent column are also held to what an invalid value converts to. nom() isn't
            // called for that index.
            for (int c = -1; c < l.nombreColonnes(); ++c) {
                const QVariant v = l.valeur(c);
                const QByteArray ou = c < 0 ? QByteArray("absente") : l.nom(c);
                // Null-ness is compared separately because a null QString equals an empty one.
                QVERIFY2(l.texte(c) == bo::lecture::texte(v) && l.texte(c).isNull() == bo::lecture::texte(v).isNull(),
                         ou.constData());
                QVERIFY2(l.booleen(c) == dao::valeurs::booleen(v), ou.constData());
                QDate jour;
                QTime heure;
                const bool date = l.dateHeure(c, jour, heure);
                const QDate attendu = bo::lecture::jour(v);
                // dateHeure must report success exactly when the converted value has a valid day.
                // The two output variables are looked at only in that case.
                QVERIFY2(date == attendu.isValid(), ou.constData());
                if (date) {
                    QCOMPARE(jour, attendu);
                    // The expected time depends on what the generic read returned: a QDateTime
                    // already carries it, and anything else is parsed from its text.
                    const QTime h = v.typeId() == QMetaType::QDateTime
                        ? v.toDateTime().time()
                        : dao::valeurs::lireDateHeure(v.toString()).time();
                    QCOMPARE(heure, h);
                }
            }
        });
    QCOMPARE(lignes, 1);
}

void TestLecteur::colonnesParNom()
{
    BaseDeTest base;
    dao::Database::Instance()->selectionDbParLigne(
        QStringLiteral("SELECT 1 AS un, 2 AS deux, 3 AS un"), std::nullopt, [](const dao::valeurs::Lecteur &l) {
            // Two columns are named "un", at indexes 0 and 2, and the first must win.
            QCOMPARE(l.colonne("un"), 0);
            QCOMPARE(l.colonne("deux"), 1);
            QCOMPARE(l.colonne("trois"), -1);
            // An unknown name can be looked up and read without a test in between: -1 gives an
            // invalid value.
            QVERIFY(!l.valeur(-1).isValid());
        });
}

void TestLecteur::erreurDansLaLecture()
{
    // An exception from the row handler leaves the file closed and passes on.
    BaseDeTest base;
    bool leve = false;
    try {
        // The handler throws on its first row, so this relies on a new test base already holding a
        // configuration row. With an empty table leve would stay false.
        dao::Database::Instance()->selectionDbParLigne(
            QStringLiteral("SELECT id FROM CONFIGURATIONAPPLI"), std::nullopt,
            [](const dao::valeurs::Lecteur &) { throw dao::DatabaseError(-1, QStringLiteral("arrêt")); });
    } catch (const dao::DatabaseError &) {
        leve = true;
    }
    QVERIFY(leve);
    // The next call opens the file anew and reads.
    const dao::ResultatSelection r =
        dao::Database::Instance()->selectionDbMultiItems(QStringLiteral("SELECT id FROM CONFIGURATIONAPPLI"));
    QVERIFY(r.data);
}

void TestLecteur::textesDesDates_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("jour");
    QTest::addColumn<QString>("mois");
    QTest::addColumn<QString>("annee");
    QTest::newRow("2015") << QDate(2015, 2, 7) << "07" << "02" << "2015";
    QTest::newRow("31/12") << QDate(2013, 12, 31) << "31" << "12" << "2013";
    // The pairs 1899/1900 and 2199/2200 are neighbouring years that must come out in the same
    // form.
    QTest::newRow("1900") << QDate(1900, 1, 1) << "01" << "01" << "1900";
    QTest::newRow("1899") << QDate(1899, 12, 31) << "31" << "12" << "1899";
    QTest::newRow("2199") << QDate(2199, 12, 31) << "31" << "12" << "2199";
    QTest::newRow("2200") << QDate(2200, 1, 1) << "01" << "01" << "2200";
    // Day and month are padded to two digits, but the year isn't padded to four: 850 stays "850".
    QTest::newRow("850") << QDate(850, 6, 15) << "15" << "06" << "850";
    // An invalid date gives three empty texts, which the test also requires to be non-null.
    QTest::newRow("invalide") << QDate() << "" << "" << "";
}

// The day, month and year texts of the records, from the shared tables or not.
void TestLecteur::textesDesDates()
{
    QFETCH(QDate, date);
    const bo::lecture::TextesDate t = bo::lecture::textesDate(date);
    QTEST(t.jour, "jour");
    QTEST(t.mois, "mois");
    QTEST(t.annee, "annee");
    // QTEST can't tell null from empty, so this is what pins down the invalid date's texts.
    QVERIFY(!t.jour.isNull() && !t.mois.isNull() && !t.annee.isNull());
    QCOMPARE(bo::lecture::deuxChiffres(0), QStringLiteral("00"));
    QCOMPARE(bo::lecture::deuxChiffres(99), QStringLiteral("99"));
    // Two digits is a minimum width: 100 is neither cut nor refused.
    QCOMPARE(bo::lecture::deuxChiffres(100), QStringLiteral("100"));
}

void TestLecteur::recordsDesContacts_data()
{
    QTest::addColumn<QString>("valeur");
    for (const char *v : valeursHostiles)
        QTest::newRow(v) << QString::fromLatin1(v);
}

// The patients, establishments and configuration read straight from the
// statement are what their rows read into maps gave, whatever is stored.
void TestLecteur::recordsDesContacts()
{
    QFETCH(QString, valeur);
    BaseDeTest base;
    // Writes one row with id 7 and the same literal in n columns. n must equal the number of names
    // in colonnes, or SQLite refuses the INSERT: three names with 42 need VALUES (7, 42,42,42).
    const auto tout = [&](const char *table, const char *colonnes, int n) {
        QStringList v;
        for (int i = 0; i < n; ++i)
            v << valeur;
        base.executer(QStringLiteral("INSERT INTO %1 (id, %2) VALUES (7, %3)")
                          .arg(QLatin1String(table), QLatin1String(colonnes), v.join(QLatin1Char(','))));
    };
    tout("PATIENTS",
         "sexe, prenom, nom, dateNaissance, adresse, cp, ville, region, idPays, latLng, telephoneFixe, "
         "telephoneMobile, email, symptomes, antecedents, hospitalisations, traitement, allergies, regime, note, "
         "date1ereVisite, idCaisseAssMaladie, recordId",
         23);
    tout("ETABLISSEMENTS",
         "nom, adresse, cp, ville, region, idPays, latLng, telephonePrincipal, telephoneSecondaire, fax, email, "
         "siteInternet, evaluationPerso, note, idTypeEtablissement, recordId",
         16);
    // The type's name is joined when the stored link is 42.
    base.executer(QStringLiteral("INSERT INTO TYPESDEETABLISSEMENTS (id, structure) VALUES (42, 'Clinique')"));
    // An UPDATE, since the configuration row already exists. monnaieId is left as it was.
    base.executer(QStringLiteral("UPDATE CONFIGURATIONAPPLI SET typeActifMontantHonoraires = %1, RDVRegrouperPar = %1, "
                                 "RDVJourSelection = %1, RDVTriSens = %1, RDVFirstDayOfWeek = %1")
                      .arg(valeur));

    // A failed read becomes an empty list, which the size checks below then report.
    const auto lignes = [](const QString &sql) {
        return dao::Database::Instance()->selectionDbMultiItems(sql).data.value_or(QList<dao::Ligne>());
    };
    // Shared by both tables: a name that a row lacks is simply never looked up.
    const QStringList nombres{QStringLiteral("id"), QStringLiteral("idPays"), QStringLiteral("idCaisseAssMaladie"),
                              QStringLiteral("recordId"), QStringLiteral("idTypeEtablissement")};

    const auto patients = bo::Patient().getPatients(QStringLiteral("nom"));
    const QList<dao::Ligne> lp = lignes(QStringLiteral(
        "SELECT id, sexe, prenom, nom, dateNaissance, adresse, cp, ville, region, idPays, latLng, telephoneFixe, "
        "telephoneMobile, email, symptomes, antecedents, hospitalisations, traitement, allergies, regime, note, "
        "date1ereVisite, idCaisseAssMaladie, recordId FROM PATIENTS"));
    // Must come before first(), which needs a non-empty list.
    QCOMPARE(patients.size(), 1);
    QCOMPARE(lp.size(), 1);
    commeLesLignes(*patients.first(), lp.first(), nombres,
                   {QStringLiteral("telephoneFixe"), QStringLiteral("telephoneMobile")},
                   {QStringLiteral("dateNaissance"), QStringLiteral("date1ereVisite")});
    // Reading by id must fill the record just as the list does, so it is held against the same
    // reference row.
    const auto parId = bo::Patient().getPatientParId(7);
    QVERIFY(parId);
    commeLesLignes(*parId, lp.first(), nombres, {QStringLiteral("telephoneFixe"), QStringLiteral("telephoneMobile")},
                   {QStringLiteral("dateNaissance"), QStringLiteral("date1ereVisite")});
    // Id 8 was never inserted, so the result must be empty.
    QVERIFY(!bo::Patient().getPatientParId(8));

    const auto etablissements = bo::Etablissement().getEtablissements(QStringLiteral("nom"));
    const QList<dao::Ligne> le = lignes(QStringLiteral(
        "SELECT id, nom, adresse, cp, ville, region, idPays, latLng, telephonePrincipal, telephoneSecondaire, fax, "
        "email, siteInternet, evaluationPerso, note, idTypeEtablissement, "
        "(SELECT structure FROM TYPESDEETABLISSEMENTS "
        "WHERE TYPESDEETABLISSEMENTS.id = ETABLISSEMENTS.idTypeEtablissement) AS nomTypeEtablissement "
        "FROM ETABLISSEMENTS"));
    QCOMPARE(etablissements.size(), 1);
    QCOMPARE(le.size(), 1);
    // The email is in this list for establishments but not for patients, whose email goes through
    // texte() instead.
    const QStringList textesOuVides{QStringLiteral("telephonePrincipal"), QStringLiteral("telephoneSecondaire"),
                                    QStringLiteral("email")};
    commeLesLignes(*etablissements.first(), le.first(), nombres, textesOuVides, {});
    const auto etablissement = bo::Etablissement().getEtablissementParId(7);
    QVERIFY(etablissement);
    commeLesLignes(*etablissement, le.first(), nombres, textesOuVides, {});
    QVERIFY(!bo::Etablissement().getEtablissementParId(8));

    const auto configurations = bo::ConfigurationAppli().getDataDemarrage();
    const QList<dao::Ligne> lc = lignes(QStringLiteral(
        "SELECT typeActifMontantHonoraires, RDVRegrouperPar, RDVTriSens, RDVFirstDayOfWeek, "
        "(SELECT monnaieNom FROM InternationalisationMonnaies "
        "WHERE InternationalisationMonnaies.id = CONFIGURATIONAPPLI.monnaieId) AS monnaieNom, "
        "(SELECT monnaieSymb FROM InternationalisationMonnaies "
        "WHERE InternationalisationMonnaies.id = CONFIGURATIONAPPLI.monnaieId) AS monnaieSymb, "
        "monnaieId FROM CONFIGURATIONAPPLI"));
    QCOMPARE(configurations.size(), lc.size());
    QVERIFY(!lc.isEmpty());
    const dao::ConfigurationAppli &c = *configurations.first();
    const dao::Ligne &l = lc.first();
    comparer(c, "typeActifMontantHonoraires", dao::valeurs::booleen(l.value(QStringLiteral("typeActifMontantHonoraires"))));
    // Here monnaieId is expected as text, unlike the id columns of the other two records.
    for (const char *champ : {"RDVRegrouperPar", "RDVTriSens", "monnaieNom", "monnaieSymb", "monnaieId"})
        comparer(c, champ, bo::lecture::texte(l.value(QLatin1String(champ))));
    const QVariant premier = l.value(QStringLiteral("RDVFirstDayOfWeek"));
    // The expected value is an int: 0 only when the column has a valid value that booleen() reads
    // as false, otherwise 1, including when the value is invalid.
    comparer(c, "RDVFirstDayOfWeek", premier.isValid() && !dao::valeurs::booleen(premier) ? 0 : 1);
    // The reference SELECT leaves this column out. The record has to give something valid whatever
    // was stored.
    QVERIFY(c.RDVJourSelection().isValid());
    QVERIFY(c.loaded());
}

// Runs the tests under a QCoreApplication, without a GUI. The .moc include below is needed because
// the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(TestLecteur)
#include "tst_lecteur.moc"
