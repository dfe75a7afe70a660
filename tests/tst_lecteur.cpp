// The row reader: what each typed read gives, column by column, is what the
// generic value read gives once converted, whatever the declared type and the
// stored value.
#include "BaseDeTest.h"

#include "bo/Lecture.h"
#include "dao/Database.h"
#include "dao/Valeurs.h"

#include <QTest>

// Qt Test calls a slot once per row added by the slot of the same name ending in _data, so a new
// case is one more row. Each test that reads the database declares its own BaseDeTest before its
// first query.
class TestLecteur : public QObject
{
    Q_OBJECT
private slots:
    void lecturesTypees_data();
    void lecturesTypees();
    void colonnesParNom();
    void erreurDansLaLecture();
    void textesDesDates_data();
    void textesDesDates();
};

void TestLecteur::lecturesTypees_data()
{
    QTest::addColumn<QString>("valeur");
    // These are SQL literals, quotes included, because they are pasted into the INSERT as they
    // stand: 0 is a number, '0' a text and x'00ff' a blob.
    for (const char *v : {"NULL", "0", "1", "42", "-7", "2.5", "0.0", "'abc'", "''", "'false'", "'0'", "' 1 '",
                          "'2015-02-07 09:05:00.000'", "'2015-02-07 09:05:00.5'", "'2015-02-07'", "'2015-02-07 09:05'",
                          "'  2015-02-07 09:05:00 '", "'2015-02-30 09:05:00.000'", "'2014-10-19 00:30:00.000'",
                          "'pas une date'", "'Hélène'", "x'00ff'"})
        QTest::newRow(v) << QString::fromLatin1(v);
}

void TestLecteur::lecturesTypees()
{
    QFETCH(QString, valeur);
    BaseDeTest base;
    // One literal goes into six columns, and SQLite converts it by declared type: '0' becomes the
    // integer 0 in column i but stays text in t and in the untyped n. Each replaced %1 holds the
    // same text.
    base.executer(QStringLiteral("CREATE TABLE LECTURES (d DATETIME, j DATE, b BOOLEAN, i INTEGER, t TEXT, n);"
                                 "INSERT INTO LECTURES VALUES (%1, %1, %1, %1, %1, %1)")
                      .arg(valeur));
    // Counts handler calls, since a SELECT without rows would skip every check in the handler and
    // still pass.
    int lignes = 0;
    dao::Database::Instance()->selectionDbParLigne(
        QStringLiteral("SELECT d, j, b, i, t, n, n || '' AS e FROM LECTURES"), std::nullopt,
        [&](const dao::valeurs::Lecteur &l) {
            ++lignes;
            QCOMPARE(l.nombreColonnes(), 7);
            // Starts at -1, the index colonne gives for an unknown name, so the typed reads are
            // also held to what valeur(-1) gives.
            for (int c = -1; c < l.nombreColonnes(); ++c) {
                const QVariant v = l.valeur(c);
                const QByteArray ou = c < 0 ? QByteArray("absente") : l.nom(c);
                // A null QString equals an empty one under ==, so NULL and '' are told apart by
                // the separate isNull comparison.
                QVERIFY2(l.texte(c) == bo::lecture::texte(v) && l.texte(c).isNull() == bo::lecture::texte(v).isNull(),
                         ou.constData());
                QVERIFY2(l.booleen(c) == dao::valeurs::booleen(v), ou.constData());
                QDate jour;
                QTime heure;
                // The return value says whether a date was read; jour and heure are compared only
                // when it is true.
                const bool date = l.dateHeure(c, jour, heure);
                const QDate attendu = bo::lecture::jour(v);
                QVERIFY2(date == attendu.isValid(), ou.constData());
                if (date) {
                    QCOMPARE(jour, attendu);
                    // The expected time depends on the type the generic read gave: a QDateTime
                    // holds it already, any other type goes through its text and lireDateHeure.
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
            // The name un stands at positions 0 and 2, and the first one wins.
            QCOMPARE(l.colonne("un"), 0);
            QCOMPARE(l.colonne("deux"), 1);
            QCOMPARE(l.colonne("trois"), -1);
            QVERIFY(!l.valeur(-1).isValid());
        });
}

void TestLecteur::erreurDansLaLecture()
{
    // An exception from the row handler leaves the file closed and passes on.
    BaseDeTest base;
    // Without this flag, a select that threw nothing would pass unnoticed. The table must hold a
    // row, or the handler never runs.
    bool leve = false;
    try {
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
    // 1900 and 2199 are tested with their outer neighbours 1899 and 2200, which must give texts of
    // the same form.
    QTest::newRow("1900") << QDate(1900, 1, 1) << "01" << "01" << "1900";
    QTest::newRow("1899") << QDate(1899, 12, 31) << "31" << "12" << "1899";
    QTest::newRow("2199") << QDate(2199, 12, 31) << "31" << "12" << "2199";
    QTest::newRow("2200") << QDate(2200, 1, 1) << "01" << "01" << "2200";
    // The year is not padded to four digits: 850 gives "850", while its month 6 gives "06".
    QTest::newRow("850") << QDate(850, 6, 15) << "15" << "06" << "850";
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
    // QTEST cannot tell null from empty, so this holds even the invalid date to texts that are
    // empty but not null.
    QVERIFY(!t.jour.isNull() && !t.mois.isNull() && !t.annee.isNull());
    QCOMPARE(bo::lecture::deuxChiffres(0), QStringLiteral("00"));
    QCOMPARE(bo::lecture::deuxChiffres(99), QStringLiteral("99"));
    // Two digits is a minimum width: 0 is padded to "00", 100 comes out whole.
    QCOMPARE(bo::lecture::deuxChiffres(100), QStringLiteral("100"));
}

QTEST_GUILESS_MAIN(TestLecteur)
#include "tst_lecteur.moc"
