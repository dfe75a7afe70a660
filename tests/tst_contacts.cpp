/*
 * Runs the patient, establishment and insurance fund classes of bo against a database and checks
 * what they list, look up, add, change and delete. Each test creates its own BaseDeTest before its
 * first bo call and expects to find no patients, establishments or funds in it. Rows go in either
 * through ajouter or as raw SQL through executer, the second when a test needs NULLs or ids of its
 * own choosing. Results are read back through the bo getters, or with base.valeur when the stored
 * form itself matters. Patients and establishments come back as objects with accessors, funds as
 * plain dao::Ligne rows.
 */
#include "BaseDeTest.h"
#include "bo/CaisseAssMaladie.h"
#include "bo/Etablissement.h"
#include "bo/Patient.h"

#include <QtTest>

namespace {

// Flattens each patient to "nom prenom", so that a whole ordering can be compared as one string
// list: nom A with prenom Z becomes "A Z".
QStringList noms(const QList<std::shared_ptr<dao::Patient>> &l)
{
    QStringList r;
    for (const auto &p : l)
        r << p->nom() + QLatin1Char(' ') + p->prenom();
    return r;
}

QStringList noms(const QList<std::shared_ptr<dao::Etablissement>> &l)
{
    QStringList r;
    for (const auto &e : l)
        r << e->nom() + QLatin1Char(' ') + e->adresse();
    return r;
}

// Funds have no object type here, so the two columns are fetched by key from each row. The output
// has the same shape as the other overloads, which lets ordresDesListes compare any of the three
// tables with the same expected lists.
QStringList noms(const QList<dao::Ligne> &l)
{
    QStringList r;
    for (const auto &c : l)
        r << c.value(QStringLiteral("nom")).toString() + QLatin1Char(' ') + c.value(QStringLiteral("adresse")).toString();
    return r;
}

// Fills the long positional argument list of ajouter with fixed values and leaves open just the
// name, birth date, fund and recordId. The fixed part mixes texts, one empty string and null
// variants on purpose of coverage: the caller later checks that "toux" comes back as the symptoms
// and that region is stored as NULL. Returns the id given by ajouter.
qint64 ajouterPatient(bo::Patient &bo, const QVariant &nom, const QVariant &naissance, const QVariant &caisse,
                      const QVariant &recordId)
{
    return bo.ajouter(true, QStringLiteral("Anne"), nom, naissance, QStringLiteral("1 rue A"), QStringLiteral("75001"),
                      QStringLiteral("Paris"), QVariant(), QVariant(), QStringLiteral(""), QVariant(),
                      QStringLiteral("0600000000"), QVariant(), QStringLiteral("toux"), QVariant(), QVariant(),
                      QVariant(), QVariant(), QVariant(), QStringLiteral("note"), QDate(2015, 12, 1), caisse,
                      recordId);
}

} // namespace

class TstContacts : public QObject
{
    Q_OBJECT
private slots:
    void listesVides();
    // QtTest pairs this slot with ordresDesListes by the _data suffix: it runs first to build the
    // table, and the test then runs once per row. Renaming one without the other breaks the link.
    void ordresDesListes_data();
    void ordresDesListes();
    void lecturePatient();
    void patientAjoutLectureModificationSuppression();
    void lectureEtablissement();
    void etablissementAjoutLectureModificationSuppression();
    void typesEtablissements();
    void caissesSansConversion();
    void caisseAjoutLectureModificationSuppression();
};

void TstContacts::listesVides()
{
    BaseDeTest base;
    // The type table is already filled in a new base, as typesEtablissements shows, so it has to
    // be emptied before its list can be expected empty.
    base.executer(QStringLiteral("DELETE FROM TYPESDEETABLISSEMENTS"));
    QVERIFY(bo::Patient().getPatients(QStringLiteral("nom")).isEmpty());
    QVERIFY(bo::Etablissement().getEtablissements(QStringLiteral("nom")).isEmpty());
    QVERIFY(bo::Etablissement().getTypesEtablissements().isEmpty());
    QVERIFY(bo::CaisseAssMaladie().getCaisseAssMaladie(QStringLiteral("nom")).isEmpty());
    // Looking up an id that has no row gives a result that tests false; it does not throw.
    QVERIFY(!bo::Patient().getPatientParId(1));
    QVERIFY(!bo::Etablissement().getEtablissementParId(1));
    QVERIFY(!bo::CaisseAssMaladie().getCaisseAssMaladieParId(1));
}

void TstContacts::ordresDesListes_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("ordre");
    QTest::addColumn<QString>("sens");
    QTest::addColumn<QStringList>("attendu");

    QTest::newRow("patients nom,prenom") << "patients" << "nom,prenom" << "asc" << QStringList{"A B", "A Z", "B A"};
    // The direction follows the last column only, as in ORDER BY nom, prenom desc. Names therefore
    // stay ascending, A before B, while the two A rows are reversed: Z, then B.
    QTest::newRow("patients nom,prenom desc: le sens porte sur le prénom")
        << "patients" << "nom,prenom" << "desc" << QStringList{"A Z", "A B", "B A"};
    QTest::newRow("établissements nom,adresse") << "etablissements" << "nom,adresse" << "asc"
                                                << QStringList{"A B", "A Z", "B A"};
    QTest::newRow("caisses nom,adresse") << "caisses" << "nom,adresse" << "asc" << QStringList{"A B", "A Z", "B A"};
    // A list of one entry tells the test to compare the first result alone. Sorting by nom desc
    // puts B first, but the two A rows tie and may come in either order.
    QTest::newRow("caisses nom desc") << "caisses" << "nom" << "desc" << QStringList{"B A"};
}

void TstContacts::ordresDesListes()
{
    QFETCH(QString, table);
    QFETCH(QString, ordre);
    QFETCH(QString, sens);
    QFETCH(QStringList, attendu);

    BaseDeTest base;
    // The same three pairs go into each table, in the order B A, A Z, A B. That order equals none
    // of the three-entry expected lists, so a getter that ignored its sort argument would fail
    // those rows.
    base.executer(QStringLiteral(
        "INSERT INTO PATIENTS (nom, prenom) VALUES ('B', 'A'), ('A', 'Z'), ('A', 'B');"
        "INSERT INTO ETABLISSEMENTS (nom, adresse) VALUES ('B', 'A'), ('A', 'Z'), ('A', 'B');"
        "INSERT INTO CaissesAssMaladie (nom, adresse) VALUES ('B', 'A'), ('A', 'Z'), ('A', 'B');"));
    QStringList lus;
    if (table == QLatin1String("patients"))
        lus = noms(bo::Patient().getPatients(ordre, sens));
    else if (table == QLatin1String("etablissements"))
        lus = noms(bo::Etablissement().getEtablissements(ordre, sens));
    else
        lus = noms(bo::CaisseAssMaladie().getCaisseAssMaladie(ordre, sens));
    if (attendu.size() == 1) // ordre "nom": only the first name is fixed
        QCOMPARE(lus.first(), attendu.first());
    else
        QCOMPARE(lus, attendu);
}

void TstContacts::lecturePatient()
{
    BaseDeTest base;
    // Raw SQL is used because ajouter turns some nulls into 0, as the next test shows, and this
    // test needs real NULLs. The first row is nearly all NULL, the second filled in; the names a
    // and b make the sort by nom return them in that order.
    base.executer(QStringLiteral(
        "INSERT INTO PATIENTS (id, sexe, nom, dateNaissance, telephoneFixe, telephoneMobile, email, date1ereVisite, "
        "idPays, idCaisseAssMaladie, recordId) VALUES "
        "(1, NULL, 'a', '1950-03-05 00:00:00.000', NULL, NULL, NULL, NULL, NULL, NULL, NULL),"
        "(2, 1, 'b', '1948-11-25 00:00:00.000', '0100000000', '', 'b@x.fr', '2015-12-01 00:00:00.000', 0, 3, 7)"));
    const auto liste = bo::Patient().getPatients(QStringLiteral("nom"));
    QCOMPARE(liste.size(), 2);
    const auto &a = liste.at(0);
    const auto &b = liste.at(1);
    QVERIFY(a->loaded());
    QCOMPARE(a->id(), QVariant(qlonglong(1)));
    // A NULL sexe reads as false, so the accessor cannot tell it from a stored 0.
    QCOMPARE(a->sexe(), false);
    QCOMPARE(a->dateNaissanceJour(), QStringLiteral("05"));
    QCOMPARE(a->dateNaissanceMois(), QStringLiteral("03"));
    QCOMPARE(a->dateNaissanceAnnee(), QStringLiteral("1950"));
    // An absent date gives empty strings that are not null, for day, month and year alike. Present
    // dates are split into zero-padded parts, as in "05" and "03" above.
    QVERIFY(a->date1ereVisiteJour().isEmpty() && !a->date1ereVisiteJour().isNull());
    QVERIFY(a->date1ereVisiteMois().isEmpty() && a->date1ereVisiteAnnee().isEmpty());
    // Null handling differs by column: NULL phone numbers become empty strings, while email stays
    // a null string, as does prenom, which the INSERT never set.
    QVERIFY(!a->telephoneFixe().isNull() && a->telephoneFixe().isEmpty());
    QVERIFY(!a->telephoneMobile().isNull());
    QVERIFY(a->email().isNull());
    QVERIFY(a->prenom().isNull());
    // NULL ids and recordId stay invalid variants. This keeps "no value" apart from a stored 0,
    // which the second patient returns as a valid 0 for idPays.
    QVERIFY(!a->idPays().isValid());
    QVERIFY(!a->idCaisseAssMaladie().isValid());
    QVERIFY(!a->recordId().isValid());

    QCOMPARE(b->sexe(), true);
    // Day, month and year are joined to check the three in one comparison: 1948-11-25 gives "25" +
    // "11" + "1948".
    QCOMPARE(b->dateNaissanceJour() + b->dateNaissanceMois() + b->dateNaissanceAnnee(), QStringLiteral("25111948"));
    QCOMPARE(b->date1ereVisiteJour() + b->date1ereVisiteMois() + b->date1ereVisiteAnnee(), QStringLiteral("01122015"));
    QCOMPARE(b->telephoneFixe(), QStringLiteral("0100000000"));
    QCOMPARE(b->idPays(), QVariant(qlonglong(0)));
    QCOMPARE(b->idCaisseAssMaladie(), QVariant(qlonglong(3)));
    QCOMPARE(b->recordId(), QVariant(qlonglong(7)));
}

void TstContacts::patientAjoutLectureModificationSuppression()
{
    BaseDeTest base;
    bo::Patient patients;
    const qint64 id = ajouterPatient(patients, QStringLiteral("Durand"), QDate(1950, 3, 5), QVariant(), 12);
    QVERIFY(id > 0);
    // A QDate without a time is stored as a full date-time text at midnight, with milliseconds.
    QCOMPARE(base.valeur(QStringLiteral("SELECT dateNaissance FROM PATIENTS WHERE id=%1").arg(id)),
             QStringLiteral("1950-03-05 00:00:00.000"));
    // A null fund id is written as 0, not NULL, whereas the null region below stays NULL. After
    // ajouter, "no fund" is therefore a valid 0 and not an invalid variant.
    QCOMPARE(base.valeur(QStringLiteral("SELECT idCaisseAssMaladie FROM PATIENTS WHERE id=%1").arg(id)),
             QStringLiteral("0"));
    QVERIFY(base.valeur(QStringLiteral("SELECT region FROM PATIENTS WHERE id=%1").arg(id)).isNull());

    const auto lu = patients.getPatientParId(quint64(id));
    QVERIFY(lu);
    QCOMPARE(lu->id().toLongLong(), id);
    QCOMPARE(lu->recordId(), QVariant(qlonglong(12)));
    QCOMPARE(lu->idCaisseAssMaladie(), QVariant(qlonglong(0)));
    QCOMPARE(lu->nom(), QStringLiteral("Durand"));
    QCOMPARE(lu->symptomes(), QStringLiteral("toux"));
    // A repeated lookup of the same id must yield the same data as the first.
    const auto deNouveau = patients.getPatientParId(quint64(id));
    QCOMPARE(deNouveau->nom(), lu->nom());
    QCOMPARE(deNouveau->recordId(), lu->recordId());

    // modifier replaces the whole record, not just the fields that changed: the null birth date
    // erases the saved one and the null country becomes 0. To keep recordId at 12, the caller has
    // to hand back the value it read. The fund is given as the text "4" and comes back as the
    // integer 4.
    QVERIFY(patients.modifier(id, false, QStringLiteral("Anne"), QStringLiteral("Martin"), QVariant(),
                              QVariant(), QVariant(), QVariant(), QVariant(), QStringLiteral("x"), QVariant(),
                              QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
                              QVariant(), QVariant(), QVariant(), QVariant(), QStringLiteral("4"), lu->recordId()));
    const auto modifie = patients.getPatientParId(quint64(id));
    QCOMPARE(modifie->nom(), QStringLiteral("Martin"));
    QCOMPARE(modifie->dateNaissanceJour(), QStringLiteral(""));
    QCOMPARE(modifie->idPays(), QVariant(qlonglong(0)));
    QCOMPARE(modifie->idCaisseAssMaladie(), QVariant(qlonglong(4)));
    QCOMPARE(modifie->recordId(), QVariant(qlonglong(12)));

    // Gives the patient an appointment, so that the count at the end shows what deleting the
    // patient does to rows that refer to it.
    base.executer(QStringLiteral("INSERT INTO RDVMEDICAUX (dateHeure, idPatient) VALUES ('2015-06-17 09:00:00.000', %1)")
                      .arg(id));
    // supprimer reports whether a row was removed, so the second call on the same id returns
    // false. modifier likewise returns false for an id that no longer exists, and the lookup after
    // it shows that it did not create the row again.
    QVERIFY(patients.supprimer(id));
    QVERIFY(!patients.supprimer(id));
    QVERIFY(!patients.modifier(id, false, QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
                               QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
                               QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
                               QVariant(), QVariant()));
    QVERIFY(!patients.getPatientParId(quint64(id)));
    // The appointment survives: deleting a patient neither cascades to RDVMEDICAUX nor is blocked
    // by it.
    QCOMPARE(base.valeur(QStringLiteral("SELECT COUNT(*) FROM RDVMEDICAUX")), QStringLiteral("1"));
}

void TstContacts::lectureEtablissement()
{
    BaseDeTest base;
    // Three cases side by side: a has NULL in its optional columns, b has values but a type id,
    // 77, that matches no type, and c has empty strings and the known type 2.
    base.executer(QStringLiteral(
        "INSERT INTO ETABLISSEMENTS (id, nom, telephonePrincipal, telephoneSecondaire, email, fax, evaluationPerso, "
        "idTypeEtablissement, idPays, recordId) VALUES "
        "(1, 'a', NULL, NULL, NULL, NULL, NULL, NULL, NULL, 9),"
        "(2, 'b', '01', '02', 'b@x.fr', '03', 4, 77, 0, 0),"
        "(3, 'c', '', '', '', '', 0, 2, 0, 0)"));
    const auto liste = bo::Etablissement().getEtablissements(QStringLiteral("nom"));
    QCOMPARE(liste.size(), 3);
    const auto &a = liste.at(0);
    QVERIFY(a->loaded());
    // Unlike a patient's, an establishment's NULL email becomes an empty string, along with the
    // two phone numbers. Fax alone of these four stays null.
    QVERIFY(!a->telephonePrincipal().isNull() && a->telephonePrincipal().isEmpty());
    QVERIFY(!a->telephoneSecondaire().isNull() && a->telephoneSecondaire().isEmpty());
    QVERIFY(!a->email().isNull() && a->email().isEmpty());
    QVERIFY(a->fax().isNull());
    // A NULL rating reads as 0, while NULL type and country ids stay invalid.
    QCOMPARE(a->evaluationPerso(), 0);
    QVERIFY(!a->idTypeEtablissement().isValid());
    QVERIFY(!a->idPays().isValid());
    // The row stores 9 in recordId, yet the object read from the list reports no value, so it
    // cannot be used to carry recordId back into modifier.
    QVERIFY(!a->recordId().isValid());
    QVERIFY(a->nomTypeEtablissement().isNull());

    const auto &b = liste.at(1);
    QCOMPARE(b->evaluationPerso(), 4);
    // An unknown type does not drop the establishment from the list: id 77 is kept and only the
    // type name is null.
    QCOMPARE(b->idTypeEtablissement(), QVariant(qlonglong(77)));
    QVERIFY(b->nomTypeEtablissement().isNull());
    QCOMPARE(b->fax(), QStringLiteral("03"));
    QCOMPARE(liste.at(2)->nomTypeEtablissement(), QStringLiteral("Clinique"));
}

void TstContacts::etablissementAjoutLectureModificationSuppression()
{
    BaseDeTest base;
    bo::Etablissement etabs;
    // The rating is passed as the text "3.9" and stored as 3, so it is cut off, not rounded. The
    // type is 2, which the type table names Clinique.
    const qint64 id = etabs.ajouter(QStringLiteral("Clinique du Parc"), QStringLiteral("1 rue A"), QVariant(),
                                    QStringLiteral("Paris"), QVariant(), QStringLiteral(""), QStringLiteral(""),
                                    QStringLiteral("01"), QVariant(), QVariant(), QVariant(),
                                    QStringLiteral("parc.fr"), QStringLiteral("3.9"), QVariant(), 2, QVariant());
    QVERIFY(id > 0);
    // Joining the columns with || also rules out NULLs, since a single NULL operand would make the
    // whole result NULL. "3/0/0" thus shows that the null country and recordId were written as 0.
    QCOMPARE(base.valeur(QStringLiteral("SELECT evaluationPerso || '/' || idPays || '/' || recordId "
                                        "FROM ETABLISSEMENTS WHERE id=%1").arg(id)),
             QStringLiteral("3/0/0"));
    QVERIFY(base.valeur(QStringLiteral("SELECT cp FROM ETABLISSEMENTS WHERE id=%1").arg(id)).isNull());

    const auto lu = etabs.getEtablissementParId(quint64(id));
    QVERIFY(lu);
    QCOMPARE(lu->id().toLongLong(), id);
    QCOMPARE(lu->nomTypeEtablissement(), QStringLiteral("Clinique"));
    QCOMPARE(lu->evaluationPerso(), 3);
    QCOMPARE(etabs.getEtablissements(QStringLiteral("nom")).first()->id(), lu->id());

    // An empty string for the type id is stored as 0, the same as a null one would be for a fund
    // or country.
    QVERIFY(etabs.modifier(id, QStringLiteral("Clinique des Lilas"), QVariant(), QVariant(), QVariant(), QVariant(),
                           QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), 5,
                           QVariant(), QStringLiteral(""), QVariant()));
    const auto modifie = etabs.getEtablissementParId(quint64(id));
    QCOMPARE(modifie->nom(), QStringLiteral("Clinique des Lilas"));
    QCOMPARE(modifie->evaluationPerso(), 5);
    QCOMPARE(modifie->idTypeEtablissement(), QVariant(qlonglong(0)));

    QVERIFY(etabs.supprimer(id));
    QVERIFY(!etabs.supprimer(id));
    QVERIFY(!etabs.modifier(id, QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
                            QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
                            QVariant(), QVariant()));
    QVERIFY(!etabs.getEtablissementParId(quint64(id)));
}

void TstContacts::typesEtablissements()
{
    BaseDeTest base;
    const auto types = bo::Etablissement().getTypesEtablissements();
    QStringList libelles;
    for (const auto &t : types) {
        // Each row must hold exactly these two keys, so adding a column to the query breaks the
        // test.
        QCOMPARE(t.keys(), (QStringList{"id", "structure"}));
        libelles << t.value(QStringLiteral("structure")).toString();
    }
    // Without arguments the types come sorted by structure, ascending. The labels are the ones a
    // new base holds, so a change to them has to be repeated here.
    QCOMPARE(libelles, (QStringList{"Autre", "Cabinet médical", "Centre de rééducation", "Clinique", "EHPAD",
                                    "Hôpital", "Laboratoire d'analyses", "Maison de retraite", "Pharmacie"}));
    QCOMPARE(bo::Etablissement().getTypesEtablissements(QStringLiteral("structure"), QStringLiteral("desc"))
                 .first()
                 .value(QStringLiteral("structure"))
                 .toString(),
             QStringLiteral("Pharmacie"));
}

void TstContacts::caissesSansConversion()
{
    BaseDeTest base;
    base.executer(QStringLiteral(
        "INSERT INTO CaissesAssMaladie (id, nom, telephonePrincipal, telephoneSecondaire, email, evaluationPerso, "
        "recordId) VALUES (1, 'CPAM', NULL, NULL, NULL, NULL, 5)"));
    const auto liste = bo::CaisseAssMaladie().getCaisseAssMaladie(QStringLiteral("nom"));
    QCOMPARE(liste.size(), 1);
    const dao::Ligne &c = liste.first();
    // Rows have 15 keys and leave recordId out, although the table has that column and the row
    // stores 5 in it.
    QCOMPARE(c.keys().size(), 15);
    QVERIFY(!c.contains(QStringLiteral("recordId")));
    // value() gives an invalid variant both for an absent key and for a NULL column, hence the
    // contains() check first. Fund rows keep NULL as it is, where establishments turn these same
    // columns into "" or 0. The key is passed as the message so that a failure names the column.
    for (const char *cle : {"telephonePrincipal", "telephoneSecondaire", "email", "evaluationPerso"})
        QVERIFY2(c.contains(QLatin1String(cle)) && !c.value(QLatin1String(cle)).isValid(), cle);
    QCOMPARE(c.value(QStringLiteral("id")), QVariant(qlonglong(1)));
}

void TstContacts::caisseAjoutLectureModificationSuppression()
{
    BaseDeTest base;
    bo::CaisseAssMaladie caisses;
    const qint64 id = caisses.ajouter(QStringLiteral("CPAM de Paris"), QStringLiteral("1 rue A"), QVariant(),
                                      QVariant(), QVariant(), QStringLiteral("abc"), QVariant(), QStringLiteral("36 46"),
                                      QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), 8);
    QVERIFY(id > 0);
    // Null country and rating are written as 0, and recordId 8 is stored even though the rows
    // returned by the list do not show it.
    QCOMPARE(base.valeur(QStringLiteral("SELECT idPays || '/' || evaluationPerso || '/' || recordId "
                                        "FROM CaissesAssMaladie WHERE id=%1").arg(id)),
             QStringLiteral("0/0/8"));
    const auto lu = caisses.getCaisseAssMaladieParId(quint64(id));
    QVERIFY(lu.has_value());
    QCOMPARE(lu->value(QStringLiteral("id")).toLongLong(), id);
    QCOMPARE(lu->value(QStringLiteral("telephonePrincipal")).toString(), QStringLiteral("36 46"));
    QVERIFY(!lu->value(QStringLiteral("cp")).isValid());

    // The last argument is null, so the stored recordId goes from 8 to 0, as the raw query below
    // confirms; modifier does not keep the old value.
    QVERIFY(caisses.modifier(id, QStringLiteral("CPAM de Lyon"), QVariant(), QVariant(), QVariant(), QVariant(),
                             QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), 2,
                             QVariant(), QVariant()));
    QCOMPARE(caisses.getCaisseAssMaladieParId(quint64(id))->value(QStringLiteral("nom")).toString(),
             QStringLiteral("CPAM de Lyon"));
    QCOMPARE(base.valeur(QStringLiteral("SELECT recordId FROM CaissesAssMaladie WHERE id=%1").arg(id)),
             QStringLiteral("0"));

    // A patient pointing at the fund is added before the fund is deleted. The last check finds the
    // patient's idCaisseAssMaladie unchanged, so deletion leaves the reference in place and
    // readers must cope with an id that has no fund.
    base.executer(QStringLiteral("INSERT INTO PATIENTS (nom, idCaisseAssMaladie) VALUES ('p', %1)").arg(id));
    QVERIFY(caisses.supprimer(id));
    QVERIFY(!caisses.supprimer(id));
    QVERIFY(!caisses.modifier(id, QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
                              QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
                              QVariant()));
    QVERIFY(!caisses.getCaisseAssMaladieParId(quint64(id)).has_value());
    QCOMPARE(base.valeur(QStringLiteral("SELECT idCaisseAssMaladie FROM PATIENTS")), QString::number(id));
}

// Generates a main with a QCoreApplication and no GUI, so no display is needed. The moc file is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TstContacts)
#include "tst_contacts.moc"
