/*
 * Drives the Database singleton's select, insert and modify calls against a test database and
 * checks the stored text, the types read back, the row counts and the errors. Apart from
 * fichierAbsent, the tests create a local BaseDeTest, whose executer and valeur run SQL and read
 * raw text beside the singleton, so a conversion is checked from both sides. A refused or failed
 * call is followed by a further call, which shows that it left no open connection behind. The
 * database path is shared static state: fichierAbsent changes it through setFichier and replaces
 * it again before it ends.
 */
#include "BaseDeTest.h"
#include "dao/Database.h"

#include <QFileInfo>
#include <QtTest>

using dao::Database;
using dao::DatabaseError;
using dao::Parametres;

// Qt Test runs the private slots in declaration order. A slot whose name ends in _data is not a
// test: it fills the table of its twin, which then runs once per row. The class holds no fields,
// so nothing passes from one test to the next through it.
class TstDatabase : public QObject
{
    Q_OBJECT
private slots:
    void selectionSansLigne();
    void allerRetour_data();
    void allerRetour();
    void lectureDesTextesDeDate_data();
    void lectureDesTextesDeDate();
    void appelRefuseSansRienExecuter_data();
    void appelRefuseSansRienExecuter();
    void erreurSqlPasseeEtConnexionFermee();
    void fichierAbsent();
    void suppressionCompteLesLignes();
    void modificationSansParametres();
    void modificationParIdRetourne();
};

// A select that finds no row leaves data without a value instead of giving an empty list, so
// callers must test has_value() before they read it.
void TstDatabase::selectionSansLigne()
{
    BaseDeTest base;
    const auto r = Database::Instance()->selectionDbMultiItems(QStringLiteral("SELECT id FROM PATIENTS"));
    QVERIFY(!r.data.has_value());
}

// A row gives the column written, the value bound, the raw text expected in the file and the value
// expected from a select. An invalid QVariant in relu means that the column must read back as
// NULL.
void TstDatabase::allerRetour_data()
{
    QTest::addColumn<QString>("colonne");
    QTest::addColumn<QVariant>("valeur");
    QTest::addColumn<QString>("stocke"); // raw stored text; null for NULL
    QTest::addColumn<QVariant>("relu");

    const QDateTime matin(QDate(2015, 6, 17), QTime(9, 5, 30, 250));
    QTest::newRow("texte") << "texte" << QVariant(QStringLiteral("Dupont é")) << "Dupont é"
                           << QVariant(QStringLiteral("Dupont é"));
    // Empty and null strings stay apart: "" is stored as empty text and comes back non-null, while
    // QString() in the next row is stored as NULL and comes back invalid.
    QTest::newRow("texte vide") << "texte" << QVariant(QStringLiteral("")) << "" << QVariant(QStringLiteral(""));
    QTest::newRow("texte nul") << "texte" << QVariant(QString()) << QString() << QVariant();
    QTest::newRow("entier") << "entier" << QVariant(qint64(42)) << "42" << QVariant(qlonglong(42));
    // The raw text is 1, yet the value must come back as a bool, whereas the 42 of the INTEGER
    // column above comes back as a number.
    QTest::newRow("booléen vrai") << "bool" << QVariant(true) << "1" << QVariant(true);
    QTest::newRow("booléen faux") << "bool" << QVariant(false) << "0" << QVariant(false);
    QTest::newRow("date-heure") << "quand" << QVariant(matin) << "2015-06-17 09:05:30.250" << QVariant(matin);
    // A bare QDate gains midnight when it is stored and comes back as a QDateTime, not as a QDate.
    QTest::newRow("date seule") << "quand" << QVariant(QDate(2015, 12, 1)) << "2015-12-01 00:00:00.000"
                                << QVariant(QDateTime(QDate(2015, 12, 1), QTime(0, 0)));
    // In central European zones clocks went from 02:00 to 03:00 that night, so 02:30 did not
    // exist. The text must still say 02:30 and not move to 03:30.
    QTest::newRow("heure du saut de printemps")
        << "quand" << QVariant(QDateTime(QDate(2015, 3, 29), QTime(2, 30))) << "2015-03-29 02:30:00.000"
        << QVariant(QDateTime(QDate(2015, 3, 29), QTime(2, 30)));
    // The wall-clock time of that instant in the zone the test runs under.
    const QDateTime utc(QDate(2015, 6, 17), QTime(7, 5), Qt::UTC);
    // In a zone two hours ahead of UTC in June, 07:05 UTC gives 09:05, and the text expected is
    // 2015-06-17 09:05:00.000.
    const QDateTime local = utc.toLocalTime();
    QTest::newRow("date-heure UTC écrite en heure locale")
        << "quand" << QVariant(utc) << local.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"))
        << QVariant(QDateTime(local.date(), local.time()));
    QTest::newRow("rien") << "quand" << QVariant() << QString() << QVariant();
}

// Writes through insertionDb, looks at the raw text through base, then reads through the select.
// The middle look matters: a wrong format that the reader happened to undo would pass a plain
// round trip.
void TstDatabase::allerRetour()
{
    QFETCH(QString, colonne);
    QFETCH(QVariant, valeur);
    QFETCH(QString, stocke);
    QFETCH(QVariant, relu);

    BaseDeTest base;
    base.executer(QStringLiteral("CREATE TABLE essai (id INTEGER PRIMARY KEY, texte TEXT, entier INTEGER, "
                                 "bool BOOLEAN, quand DATETIME)"));
    // A column name cannot be a bound parameter, so arg() puts it into the SQL; the value itself
    // is bound as @v.
    const qint64 id = Database::Instance()->insertionDb(
        QStringLiteral("INSERT INTO essai (%1) VALUES (@v)").arg(colonne), Parametres{{QStringLiteral("@v"), valeur}});
    // The table was just created, so its first row has id 1, which insertionDb must return.
    QCOMPARE(id, 1);

    const QString brut = base.valeur(QStringLiteral("SELECT %1 FROM essai").arg(colonne));
    // QString's equality takes a null and an empty string as equal, so NULL and empty text can be
    // told apart only by comparing isNull() as well.
    QCOMPARE(brut.isNull(), stocke.isNull());
    QCOMPARE(brut, stocke);

    const auto r = Database::Instance()->selectionDbMultiItems(
        QStringLiteral("SELECT %1 FROM essai WHERE id=@id").arg(colonne), Parametres{{QStringLiteral("@id"), id}});
    QVERIFY(r.data.has_value());
    const QVariant lu = r.data->first().value(colonne);
    QCOMPARE(lu.isValid(), relu.isValid());
    if (!relu.isValid())
        return;
    // QVariant's equality converts between numeric types, so without this check a stored 1 could
    // pass for true.
    QCOMPARE(lu.typeId(), relu.typeId());
    if (relu.typeId() == QMetaType::QDateTime) {
        // Compared by fields: a wall-clock time in a gap is an invalid QDateTime.
        QCOMPARE(lu.toDateTime().date(), relu.toDateTime().date());
        QCOMPARE(lu.toDateTime().time(), relu.toDateTime().time());
    } else if (relu.typeId() == QMetaType::QString) {
        QCOMPARE(lu.toString().isNull(), relu.toString().isNull());
        QCOMPARE(lu.toString(), relu.toString());
    } else {
        QCOMPARE(lu, relu);
    }
}

// Texts as they may already lie in a DATETIME column, with the local date and time expected. An
// invalid jour marks a text that must come back unchanged, as a string.
void TstDatabase::lectureDesTextesDeDate_data()
{
    QTest::addColumn<QString>("stocke");
    QTest::addColumn<QDate>("jour");
    QTest::addColumn<QTime>("heure"); // null: the text is not a date and comes back as text

    QTest::newRow("forme stockée") << "2015-06-17 09:05:30.250" << QDate(2015, 6, 17) << QTime(9, 5, 30, 250);
    QTest::newRow("sans millisecondes") << "2015-06-17 09:05:30" << QDate(2015, 6, 17) << QTime(9, 5, 30);
    QTest::newRow("sans secondes") << "2015-06-17 09:05" << QDate(2015, 6, 17) << QTime(9, 5);
    QTest::newRow("date seule") << "2015-06-17" << QDate(2015, 6, 17) << QTime(0, 0);
    QTest::newRow("séparateur T") << "2015-06-17T09:05:00.000" << QDate(2015, 6, 17) << QTime(9, 5);
    // Every form that SQLite's date and time functions read.
    QTest::newRow("six décimales") << "2027-01-05 14:30:00.123456" << QDate(2027, 1, 5) << QTime(14, 30, 0, 123);
    // The digits after the point are a fraction of a second: .5 means 500 ms, not 5.
    QTest::newRow("une décimale") << "2027-01-05 14:30:00.5" << QDate(2027, 1, 5) << QTime(14, 30, 0, 500);
    // .12351 s is 123.51 ms and rounds up to 124, while .123456 in the first row of this group is
    // 123.456 ms and rounds down to 123.
    QTest::newRow("décimales arrondies") << "2027-01-05 14:30:00.12351" << QDate(2027, 1, 5) << QTime(14, 30, 0, 124);
    // 59.9999 s is 59999.9 ms and rounds to 60000, so the carry runs through minute, hour and day
    // to midnight on the 6th.
    QTest::newRow("arrondi au jour suivant") << "2027-01-05 23:59:59.9999" << QDate(2027, 1, 6) << QTime(0, 0);
    QTest::newRow("T sans décimales") << "2027-01-05T14:30:00" << QDate(2027, 1, 5) << QTime(14, 30);
    QTest::newRow("T et minutes") << "2027-01-05T14:30" << QDate(2027, 1, 5) << QTime(14, 30);
    QTest::newRow("blancs et T") << "2027-01-05 T 14:30" << QDate(2027, 1, 5) << QTime(14, 30);
    // Gives the local wall-clock time of a UTC instant in January 2027, so the expected values
    // hold in whatever zone the test runs.
    const auto instant = [](int h, int mi, int s, int ms, int jour = 5) {
        return QDateTime(QDate(2027, 1, jour), QTime(h, mi, s, ms), Qt::UTC).toLocalTime();
    };
    QTest::newRow("Z") << "2027-01-05 14:30:00Z" << instant(14, 30, 0, 0).date() << instant(14, 30, 0, 0).time();
    QTest::newRow("z et décimales") << "2027-01-05T14:30:00.25z" << instant(14, 30, 0, 250).date()
                                    << instant(14, 30, 0, 250).time();
    // The offset is taken away to reach UTC: 14:30 at +01:00 is 13:30 UTC, which is then shown in
    // local time.
    QTest::newRow("décalage +01:00") << "2027-01-05 14:30:00+01:00" << instant(13, 30, 0, 0).date()
                                     << instant(13, 30, 0, 0).time();
    // A negative offset adds: 22:00 plus 5:30 is 27:30, that is 03:30 UTC on the 6th, hence the
    // day given to instant.
    QTest::newRow("décalage -05:30 après un blanc") << "2027-01-05 22:00 -05:30" << instant(3, 30, 0, 0, 6).date()
                                                    << instant(3, 30, 0, 0, 6).time();
    // From this row on the text is not taken as a date. Here the Z follows a day without a time.
    QTest::newRow("Z sans heure") << "2027-01-05Z" << QDate() << QTime();
    QTest::newRow("point sans décimale") << "2027-01-05 14:30:00." << QDate() << QTime();
    QTest::newRow("décalage trop grand") << "2027-01-05 14:30+15:00" << QDate() << QTime();
    // This is not read as midnight of the next day, although 23:59:59.9999 gets there by rounding.
    QTest::newRow("24 heures") << "2027-01-05 24:00:00" << QDate() << QTime();
    QTest::newRow("suite inconnue") << "2027-01-05 14:30:00 demain" << QDate() << QTime();
    // A day that does not exist leaves the text as it is; it does not roll over into March.
    QTest::newRow("jour inexistant") << "2015-02-30 10:00:00.000" << QDate() << QTime();
    QTest::newRow("pas une date") << "demain matin" << QDate() << QTime();
}

void TstDatabase::lectureDesTextesDeDate()
{
    QFETCH(QString, stocke);
    QFETCH(QDate, jour);
    QFETCH(QTime, heure);

    BaseDeTest base;
    // Inserted through base, so that the singleton's own date format does not rewrite the text
    // first. The text is pasted between SQL quotes, so a new row must not contain an apostrophe.
    base.executer(QStringLiteral("INSERT INTO RDVMEDICAUX (dateHeure) VALUES ('%1')").arg(stocke));
    const auto r = Database::Instance()->selectionDbMultiItems(QStringLiteral("SELECT dateHeure FROM RDVMEDICAUX"));
    const QVariant lu = r.data->first().value(QStringLiteral("dateHeure"));
    // The type is compared before the text because toString() on a QDateTime would give a string
    // too.
    if (!jour.isValid()) {
        QCOMPARE(lu.typeId(), int(QMetaType::QString));
        QCOMPARE(lu.toString(), stocke);
        return;
    }
    QCOMPARE(lu.typeId(), int(QMetaType::QDateTime));
    QCOMPARE(lu.toDateTime().date(), jour);
    QCOMPARE(lu.toDateTime().time(), heure);
}

// Four wrong calls, tried through both entry points, make eight rows.
void TstDatabase::appelRefuseSansRienExecuter_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<Parametres>("parametres");
    QTest::addColumn<bool>("parInsertion");

    for (const bool insertion : {true, false}) {
        const char *appel = insertion ? "insertionDb" : "modificationDb";
        QTest::addRow("%s: deux instructions", appel)
            << QStringLiteral("INSERT INTO PATIENTS (nom) VALUES ('a'); INSERT INTO PATIENTS (nom) VALUES ('b')")
            << Parametres() << insertion;
        // The SQL names @prenom but the map has no such key; the next row is the reverse, a key
        // that the SQL does not use.
        QTest::addRow("%s: paramètre sans clé", appel)
            << QStringLiteral("INSERT INTO PATIENTS (nom, prenom) VALUES (@nom, @prenom)")
            << Parametres{{QStringLiteral("@nom"), QStringLiteral("a")}} << insertion;
        QTest::addRow("%s: clé sans paramètre", appel)
            << QStringLiteral("INSERT INTO PATIENTS (nom) VALUES (@nom)")
            << Parametres{{QStringLiteral("@nom"), QStringLiteral("a")}, {QStringLiteral("@prenom"), 1}}
            << insertion;
        QTest::addRow("%s: paramètre anonyme", appel)
            << QStringLiteral("INSERT INTO PATIENTS (nom) VALUES (?)") << Parametres() << insertion;
    }
}

void TstDatabase::appelRefuseSansRienExecuter()
{
    QFETCH(QString, sql);
    QFETCH(Parametres, parametres);
    QFETCH(bool, parInsertion);

    BaseDeTest base;
    try {
        if (parInsertion)
            Database::Instance()->insertionDb(sql, parametres);
        else
            Database::Instance()->modificationDb(sql, parametres);
        QFAIL("no error raised");
    } catch (const DatabaseError &e) {
        QCOMPARE(e.code(), -1);
    }
    // Zero rows, even for the two-statement SQL: its first INSERT must not have run before the
    // call was refused.
    QCOMPARE(base.valeur(QStringLiteral("SELECT COUNT(*) FROM PATIENTS")), QStringLiteral("0"));
    // The connection was closed: the next call works.
    QCOMPARE(Database::Instance()->modificationDb(QStringLiteral("DELETE FROM PATIENTS WHERE 1=1")), 0);
}

void TstDatabase::erreurSqlPasseeEtConnexionFermee()
{
    BaseDeTest base;
    // This select fails on an unknown table. The trigger below lets the insert compile and makes
    // it fail while it runs, so both moments are covered.
    QVERIFY_THROWS_EXCEPTION(DatabaseError,
                             Database::Instance()->selectionDbMultiItems(QStringLiteral("SELECT * FROM INCONNUE")));
    base.executer(QStringLiteral("CREATE TRIGGER refus BEFORE INSERT ON PATIENTS BEGIN SELECT RAISE(ABORT,'x'); END"));
    try {
        Database::Instance()->insertionDb(QStringLiteral("INSERT INTO PATIENTS (nom) VALUES (@nom)"),
                                          Parametres{{QStringLiteral("@nom"), QStringLiteral("a")}});
        QFAIL("no error raised");
    } catch (const DatabaseError &e) {
        // SQLite may report an extended code whose low byte is the primary one: a trigger's RAISE
        // gives 1811, and 1811 & 0xff is 19.
        QCOMPARE(e.code() & 0xff, 19); // SQLITE_CONSTRAINT
        QCOMPARE(e.message(), QStringLiteral("x"));
    }
    // Nothing left open: another connection can take the write lock.
    base.executer(QStringLiteral("DROP TRIGGER refus"));
    QCOMPARE(Database::Instance()->modificationDb(QStringLiteral("INSERT INTO PATIENTS (nom) VALUES ('a')")), 1);
}

void TstDatabase::fichierAbsent()
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("KorvaneRizirira.db"));
    Database::setFichier(chemin);
    QVERIFY_THROWS_EXCEPTION(DatabaseError, Database::Instance()->selectionDbMultiItems(
                                                QStringLiteral("SELECT * FROM CONFIGURATIONAPPLI")));
    QVERIFY_THROWS_EXCEPTION(DatabaseError, Database::Instance()->modificationDb(
                                                QStringLiteral("DELETE FROM PATIENTS WHERE 1=1")));
    // By default SQLite creates a missing file when it opens it for writing. Neither the read nor
    // the write may do so here.
    QVERIFY(!QFileInfo::exists(chemin));
    // The path outlives this test, while the folder it points into is removed with dossier, so it
    // is replaced here.
    Database::setFichier(QString());
}

void TstDatabase::suppressionCompteLesLignes()
{
    BaseDeTest base;
    base.executer(QStringLiteral("INSERT INTO PATIENTS (nom) VALUES ('a'), ('b'), ('c')"));
    QCOMPARE(Database::Instance()->modificationDb(QStringLiteral("DELETE FROM PATIENTS WHERE 1=1")), 3);
    // A delete that matches nothing is not an error; it counts zero rows.
    QCOMPARE(Database::Instance()->modificationDb(QStringLiteral("DELETE FROM PATIENTS WHERE 1=1")), 0);
}

void TstDatabase::modificationSansParametres()
{
    BaseDeTest base;
    QCOMPARE(Database::Instance()->modificationDb(QStringLiteral("INSERT INTO PATIENTS (nom) VALUES ('a')")), 1);
    // Leaving the parameters out, as above, and passing std::nullopt must work alike.
    QCOMPARE(Database::Instance()->modificationDb(QStringLiteral("UPDATE PATIENTS SET nom='b'"), std::nullopt), 1);
    QCOMPARE(base.valeur(QStringLiteral("SELECT nom FROM PATIENTS")), QStringLiteral("b"));
}

void TstDatabase::modificationParIdRetourne()
{
    BaseDeTest base;
    base.executer(QStringLiteral("INSERT INTO PATIENTS (nom) VALUES ('a'), ('b')"));
    const qint64 id = Database::Instance()->insertionDb(QStringLiteral("INSERT INTO PATIENTS (nom) VALUES (@nom)"),
                                                        Parametres{{QStringLiteral("@nom"), QStringLiteral("c")}});
    // Two rows exist already, so the new id is 3. It is then bound as it is in the UPDATE.
    QCOMPARE(id, 3);
    QCOMPARE(Database::Instance()->modificationDb(QStringLiteral("UPDATE PATIENTS SET nom=@nom WHERE id=@id"),
                                                  Parametres{{QStringLiteral("@nom"), QStringLiteral("z")},
                                                             {QStringLiteral("@id"), id}}),
             1);
    // The inner select fixes the order by id, so a,b,z shows that the third row alone changed.
    QCOMPARE(base.valeur(QStringLiteral("SELECT group_concat(nom, ',') FROM (SELECT nom FROM PATIENTS ORDER BY id)")),
             QStringLiteral("a,b,z"));
}

QTEST_GUILESS_MAIN(TstDatabase)
#include "tst_database.moc"
