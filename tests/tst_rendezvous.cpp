#include "BaseDeTest.h"
#include "JournalSql.h"
#include "bo/Lecture.h"
#include "bo/RendezVous.h"

#include <QScopeGuard>
#include <QtTest>
#include <thread>

using bo::RendezVous;

namespace {

// Four patients; the second has no postcode, so no joined address.
void patients(const BaseDeTest &base)
{
    // The ids are written out because the tests refer to them: establishment 4 is linked from
    // several visits, and 99 and 999 must stay unused since they stand for a patient that does not
    // exist. No pathology type is inserted here, yet names are expected for types 1 to 4, so those
    // rows have to come with the base itself.
    base.executer(QStringLiteral(
        "INSERT INTO PATIENTS (id, prenom, nom, adresse, cp, ville) VALUES "
        "(1, 'Anne', 'Durand', '1 rue A', '75001', 'Paris'),"
        "(2, 'Bob', 'Martin', '2 rue B', NULL, 'Lyon'),"
        "(3, 'Chloé', 'Bernard', '3 rue C', '13001', 'Marseille');"
        "INSERT INTO ETABLISSEMENTS (id, nom) VALUES (4, 'Clinique du Parc');"));
}

// Reduces a list of visits to their descriptions, in list order. The sorting test gives its visits
// one-letter descriptions, so a whole order can be compared as a short list such as b, a, c, d.
QStringList descriptions(const QList<std::shared_ptr<dao::RendezVous>> &liste)
{
    QStringList l;
    for (const auto &r : liste)
        l << r->description();
    return l;
}

// Every column of a visit as read back, one text per column.
QStringList champs(const dao::RendezVous &r)
{
    // An invalid QVariant converts to 0 here, so these texts cannot tell a NULL link from a link
    // to 0. lectureDesChamps makes that distinction by checking validity first.
    const auto n = [](const QVariant &v) { return QString::number(v.toLongLong()); };
    return {r.dateHeureJour() + '/' + r.dateHeureMois() + '/' + r.dateHeureAnnee() + ' ' + r.dateHeureHeures() + ':'
                + r.dateHeureMinutes(),
            "patient " + n(r.idPatient()) + ' ' + r.prenomPatient() + ' ' + r.nomPatient(),
            "fait " + QString::number(r.statutFait()),
            r.description(),
            "type " + n(r.idTypePathologie()) + ' ' + r.nomTypePathologie(),
            "établissement " + r.idEtablissement() + ' ' + r.nomEtablissement(),
            r.honorairesMontantLibre(),
            "encaissé " + r.honorDateEncaisJour() + '/' + r.honorDateEncaisMois() + '/' + r.honorDateEncaisAnnee(),
            "payé " + QString::number(r.honorairesStatutPaye()),
            "moyen " + n(r.honorairesMoyenDePaiement()),
            "feuille " + QString::number(r.statutFeuilleDeSoinsTransmise())};
}

} // namespace

class TstRendezVous : public QObject
{
    Q_OBJECT
private slots:
    void lectureDesChamps_data();
    void lectureDesChamps();
    void statutPaye_data();
    void statutPaye();
    void quatreOrdres_data();
    void quatreOrdres();
    void ajouterModifierSupprimer();
    void conversionsALecriture();
    void patientSimple();
    void lectureAnticipeeAutreLecture_data();
    void lectureAnticipeeAutreLecture();
    void lectureAnticipeeSurUnFil_data();
    void lectureAnticipeeSurUnFil();
};

// Each row names a visit and a property as "letter:property", with the value expected from it. The
// letter is the position of the visit in the list that lectureDesChamps reads, so adding or moving
// a visit there shifts the letters.
void TstRendezVous::lectureDesChamps_data()
{
    QTest::addColumn<QString>("champ");
    QTest::addColumn<QVariant>("attendu");

    // Three kinds of missing value are told apart: nul is a valid QVariant holding a null QString,
    // vide is a valid one holding a QString that is empty but not null, and QVariant() is invalid.
    const QVariant nul = QVariant(QString());
    const QVariant vide = QVariant(QStringLiteral(""));
    const auto t = [](const char *s) { return QVariant(QString::fromUtf8(s)); };
    // Visit "a": 3 January 2015 at 9:05, every other column NULL.
    QTest::newRow("a jour") << "a:dateHeureJour" << t("03");
    QTest::newRow("a mois") << "a:dateHeureMois" << t("01");
    QTest::newRow("a année") << "a:dateHeureAnnee" << t("2015");
    QTest::newRow("a heures") << "a:dateHeureHeures" << t("09");
    QTest::newRow("a minutes") << "a:dateHeureMinutes" << t("05");
    QTest::newRow("a patient") << "a:idPatient" << QVariant(qlonglong(1));
    QTest::newRow("a nom") << "a:nomPatient" << t("Durand");
    QTest::newRow("a prénom") << "a:prenomPatient" << t("Anne");
    QTest::newRow("a adresse") << "a:adresseCompletePatient" << t("1 rue A 75001 Paris");
    // A NULL flag is expected as a valid false, whereas a NULL link such as the pathology must
    // come back as an invalid QVariant.
    QTest::newRow("a fait NULL") << "a:statutFait" << QVariant(false);
    QTest::newRow("a description NULL") << "a:description" << nul;
    QTest::newRow("a pathologie NULL") << "a:idTypePathologie" << QVariant();
    QTest::newRow("a nom de pathologie") << "a:nomTypePathologie" << nul;
    QTest::newRow("a établissement NULL") << "a:idEtablissement" << nul;
    QTest::newRow("a nom d'établissement") << "a:nomEtablissement" << nul;
    // The amount and the parts of the payment date turn NULL into an empty text, unlike the
    // description, which stays null.
    QTest::newRow("a montant NULL") << "a:honorairesMontantLibre" << vide;
    QTest::newRow("a encaissement jour") << "a:honorDateEncaisJour" << vide;
    QTest::newRow("a encaissement mois") << "a:honorDateEncaisMois" << vide;
    QTest::newRow("a encaissement année") << "a:honorDateEncaisAnnee" << vide;
    QTest::newRow("a payé NULL") << "a:honorairesStatutPaye" << QVariant(false);
    QTest::newRow("a moyen NULL") << "a:honorairesMoyenDePaiement" << QVariant();
    QTest::newRow("a feuille NULL") << "a:statutFeuilleDeSoinsTransmise" << QVariant(false);
    QTest::newRow("a chargé") << "a:loaded" << QVariant(true);
    // Visit "b": every column set, each to a value of its own.
    QTest::newRow("b heures") << "b:dateHeureHeures" << t("14");
    QTest::newRow("b patient") << "b:idPatient" << QVariant(qlonglong(1));
    QTest::newRow("b fait") << "b:statutFait" << QVariant(true);
    QTest::newRow("b description vide") << "b:description" << vide;
    QTest::newRow("b pathologie") << "b:idTypePathologie" << QVariant(qlonglong(2));
    QTest::newRow("b nom de pathologie") << "b:nomTypePathologie" << t("Injection");
    // The establishment id is read as text while the patient and pathology ids are numbers, hence
    // t("4") here and a qlonglong in the neighbouring rows.
    QTest::newRow("b établissement en texte") << "b:idEtablissement" << t("4");
    QTest::newRow("b nom d'établissement") << "b:nomEtablissement" << t("Clinique du Parc");
    QTest::newRow("b montant") << "b:honorairesMontantLibre" << t("45,50");
    QTest::newRow("b encaissement jour") << "b:honorDateEncaisJour" << t("01");
    QTest::newRow("b encaissement mois") << "b:honorDateEncaisMois" << t("12");
    QTest::newRow("b encaissement année") << "b:honorDateEncaisAnnee" << t("2015");
    QTest::newRow("b pas payé") << "b:honorairesStatutPaye" << QVariant(false);
    QTest::newRow("b moyen") << "b:honorairesMoyenDePaiement" << QVariant(qlonglong(3));
    QTest::newRow("b feuille") << "b:statutFeuilleDeSoinsTransmise" << QVariant(true);
    // Visit "c": patient and pathology gone, links at 0.
    QTest::newRow("c patient disparu") << "c:idPatient" << QVariant(qlonglong(99));
    // With no patient 99 to join, both names are null, but the joined address is expected as an
    // empty text. The id stored in the visit is still returned.
    QTest::newRow("c nom sans valeur") << "c:nomPatient" << nul;
    QTest::newRow("c prénom sans valeur") << "c:prenomPatient" << nul;
    QTest::newRow("c adresse vide") << "c:adresseCompletePatient" << vide;
    QTest::newRow("c pathologie 0") << "c:idTypePathologie" << QVariant(qlonglong(0));
    QTest::newRow("c sans nom de pathologie") << "c:nomTypePathologie" << nul;
    QTest::newRow("c établissement 0") << "c:idEtablissement" << t("0");
    // The three flags of b, c and d differ two by two in at least one visit.
    QTest::newRow("c pas fait") << "c:statutFait" << QVariant(false);
    QTest::newRow("c payé") << "c:honorairesStatutPaye" << QVariant(true);
    QTest::newRow("c feuille non") << "c:statutFeuilleDeSoinsTransmise" << QVariant(false);
    // Visit "d": patient without postcode.
    QTest::newRow("d adresse NULL devient vide") << "d:adresseCompletePatient" << vide;
    QTest::newRow("d pas fait") << "d:statutFait" << QVariant(false);
    QTest::newRow("d pas payé") << "d:honorairesStatutPaye" << QVariant(false);
    QTest::newRow("d feuille") << "d:statutFeuilleDeSoinsTransmise" << QVariant(true);
}

void TstRendezVous::lectureDesChamps()
{
    QFETCH(QString, champ);
    QFETCH(QVariant, attendu);

    // The function runs once per data row, so the base is rebuilt for each property checked.
    BaseDeTest base;
    patients(base);
    // Visits a to d are inserted in rising time, 09:05, 14:30, 15:00 and 16:00, and the default
    // order of getRendezVousParJour must return them the same way for the letters to match.
    base.executer(QStringLiteral(
        "INSERT INTO RDVMEDICAUX (dateHeure, idPatient, statutFait, description, idTypePathologie, idEtablissement, "
        "honorairesMontantLibre, honorairesDateEncaissement, honorairesStatutPaye, honorairesMoyenDePaiement, "
        "statutFeuilleDeSoinsTransmise) VALUES "
        "('2015-01-03 09:05:00.000', 1, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),"
        "('2015-01-03 14:30:00.000', 1, 1, '', 2, 4, '45,50', '2015-12-01 00:00:00.000', 0, 3, 1),"
        "('2015-01-03 15:00:00.000', 99, 0, 'c', 0, 0, '', NULL, 1, 0, 0),"
        "('2015-01-03 16:00:00.000', 2, 0, 'd', 0, 0, '', NULL, 0, 0, 1)"));
    RendezVous rdv;
    // Noon falls between visit a and the three others, yet all four are expected: the day counts,
    // not the time.
    rdv.CONFIG_OPTION_JOUR_SELECTION = QDateTime(QDate(2015, 1, 3), QTime(12, 0));
    const auto liste = rdv.getRendezVousParJour();
    QCOMPARE(liste.size(), 4);

    // For "b:idEtablissement", 'b' - 'a' gives index 1 and mid(2) drops "b:" to leave the property
    // name. The size check above keeps at() in range for letters a to d.
    const int rang = champ.at(0).toLatin1() - 'a';
    const QVariant lu = liste.at(rang)->property(champ.mid(2).toLatin1().constData());
    // QObject::property also gives an invalid QVariant for an unknown name, so a row expecting
    // QVariant() would accept a misspelt property. The b rows for the same two properties expect
    // real numbers and would catch it.
    QCOMPARE(lu.isValid(), attendu.isValid());
    if (attendu.typeId() == QMetaType::QString) {
        // A null QString and an empty one compare equal in Qt, so nullness has to be compared
        // separately from the text.
        QCOMPARE(lu.toString().isNull(), attendu.toString().isNull());
        QCOMPARE(lu.toString(), attendu.toString());
    } else if (attendu.isValid()) {
        QCOMPARE(lu.toLongLong(), attendu.toLongLong());
        QCOMPARE(lu.toBool(), attendu.toBool());
    }
}

void TstRendezVous::statutPaye_data()
{
    QTest::addColumn<QString>("stocke");
    QTest::addColumn<bool>("paye");
    QTest::newRow("1") << "1" << true;
    QTest::newRow("1.0") << "1.0" << true;
    QTest::newRow("'1'") << "'1'" << true;
    QTest::newRow("'true'") << "'true'" << true;
    QTest::newRow("'TRUE'") << "'TRUE'" << true;
    QTest::newRow("0") << "0" << false;
    QTest::newRow("NULL") << "NULL" << false;
    QTest::newRow("2") << "2" << false;
    QTest::newRow("-1") << "-1" << false;
    QTest::newRow("0.5") << "0.5" << false;
    QTest::newRow("'oui'") << "'oui'" << false;
    QTest::newRow("' true '") << "' true '" << false;
    QTest::newRow("'false'") << "'false'" << false;
    QTest::newRow("''") << "''" << false;
}

// The paid flag is true only for a stored true or 1.
void TstRendezVous::statutPaye()
{
    QFETCH(QString, stocke);
    BaseDeTest base;
    base.executer(QStringLiteral("INSERT INTO RDVMEDICAUX (dateHeure, honorairesStatutPaye) "
                                 "VALUES ('2015-01-03 09:05:00.000', %1)").arg(stocke));
    RendezVous rdv;
    rdv.CONFIG_OPTION_JOUR_SELECTION = QDateTime(QDate(2015, 1, 3), QTime(12, 0));
    const auto liste = rdv.getRendezVousParJour();
    QCOMPARE(liste.size(), 1);
    QTEST(liste.first()->honorairesStatutPaye(), "paye");
}

// cle is the leading sort key and suite the keys that settle ties; suite brings its own leading
// comma.
void TstRendezVous::quatreOrdres_data()
{
    QTest::addColumn<QString>("cle");
    QTest::addColumn<QString>("suite");
    QTest::addColumn<QStringList>("attendu");

    // Visits: b 08:00 Martin (no address), a 09:05 Durand (done), c 10:00 patient gone, d 11:00 Bernard.
    QTest::newRow("0 date et heure") << "dateHeure" << ",nomPatient, prenomPatient"
                                     << QStringList{"b", "a", "c", "d"};
    QTest::newRow("1 nom, patient disparu en tête") << "nomPatient, prenomPatient" << ",dateHeure"
                                                    << QStringList{"c", "d", "a", "b"};
    // Visits b, c and d all have the flag at 0 and are ranked by name: no name for c, then
    // Bernard, then Martin. Visit a has 1 and comes last.
    QTest::newRow("2 fait") << "statutFait" << ",nomPatient, prenomPatient" << QStringList{"c", "d", "b", "a"};
    // Both c and b have a NULL address, c for want of a patient and b for want of a postcode. The
    // name settles it, with the null name of c before Martin; then "1 rue A" precedes "3 rue C".
    QTest::newRow("3 adresse, NULL en tête") << "adresseCompletePatient" << ",nomPatient, prenomPatient"
                                             << QStringList{"c", "b", "a", "d"};
}

void TstRendezVous::quatreOrdres()
{
    QFETCH(QString, cle);
    QFETCH(QString, suite);
    QFETCH(QStringList, attendu);

    BaseDeTest base;
    patients(base);
    base.executer(QStringLiteral(
        "INSERT INTO RDVMEDICAUX (dateHeure, idPatient, statutFait, description) VALUES "
        "('2015-06-17 09:05:00.000', 1, 1, 'a'), ('2015-06-17 08:00:00.000', 2, 0, 'b'),"
        "('2015-06-17 10:00:00.000', 99, 0, 'c'), ('2015-06-17 11:00:00.000', 3, 0, 'd')"));
    RendezVous rdv;
    rdv.CONFIG_OPTION_JOUR_SELECTION = QDateTime(QDate(2015, 6, 17), QTime(7, 0));
    // The week starts and ends on the same 07:00 value, but visits from 08:00 to 11:00 are
    // expected, so the end bound must cover its whole day.
    rdv.CONFIG_OPTION_SEMAINE_SELECTION_DEBUT = rdv.CONFIG_OPTION_JOUR_SELECTION;
    rdv.CONFIG_OPTION_SEMAINE_SELECTION_FIN = rdv.CONFIG_OPTION_JOUR_SELECTION;
    rdv.CONFIG_OPTION_MOIS_SELECTION = rdv.CONFIG_OPTION_JOUR_SELECTION;
    // The day, week and month readings must give the same order for the same keys. The month call
    // is also passed its direction.
    QCOMPARE(descriptions(rdv.getRendezVousParJour(cle, suite)), attendu);
    QCOMPARE(descriptions(rdv.getRendezVousParSemaine(1, cle, suite)), attendu);
    QCOMPARE(descriptions(rdv.getRendezVousParMois(cle, suite, QStringLiteral("asc"))), attendu);
}

void TstRendezVous::ajouterModifierSupprimer()
{
    BaseDeTest base;
    patients(base);
    RendezVous rdv;
    const QDateTime quand(QDate(2015, 6, 17), QTime(9, 5));
    // Each column gets a value of its own, and the three flags differ two by two
    // in one of the two visits of each write, so that two columns swapped show.
    const qint64 id = rdv.ajouter(quand, 1, true, QStringLiteral("Pansement"), 3, 4, QStringLiteral("30"),
                                  QDate(2015, 6, 18), false, 2, false);
    QVERIFY(id > 0);
    // 9000 seconds after 09:05 is 11:35, which keeps this visit second in the day's list, so
    // first() and last() below identify the two visits.
    const qint64 autre = rdv.ajouter(quand.addSecs(9000), 3, false, QStringLiteral("Perfusion"), 4, 0,
                                     QStringLiteral("12"), QVariant(), true, 5, false);
    QVERIFY(autre > id);
    rdv.CONFIG_OPTION_JOUR_SELECTION = quand;
    auto liste = rdv.getRendezVousParJour();
    QCOMPARE(liste.size(), 2);
    QCOMPARE(liste.first()->id().toLongLong(), id);
    QCOMPARE(champs(*liste.first()),
             (QStringList{"17/06/2015 09:05", "patient 1 Anne Durand", "fait 1", "Pansement", "type 3 Prise de sang",
                          "établissement 4 Clinique du Parc", "30", "encaissé 18/06/2015", "payé 0", "moyen 2",
                          "feuille 0"}));
    QCOMPARE(champs(*liste.last()),
             (QStringList{"17/06/2015 11:35", "patient 3 Chloé Bernard", "fait 0", "Perfusion", "type 4 Perfusion",
                          "établissement 0 ", "12", "encaissé //", "payé 1", "moyen 5", "feuille 0"}));

    // Moving this visit by one hour to 10:05 leaves it ahead of the one at 11:35. Its
    // establishment is passed as QVariant() and is expected back as 0 with no name, and the
    // missing payment date gives "//", the separators around three empty parts.
    QVERIFY(rdv.modifier(id, quand.addSecs(3600), 2, false, QStringLiteral("Injection"), 1, QVariant(),
                         QStringLiteral("45"), QVariant(), true, 3, true));
    QVERIFY(rdv.modifier(autre, quand.addSecs(9000), 3, true, QStringLiteral("Perfusion"), 4, 4, QStringLiteral("12"),
                         QDate(2015, 6, 19), false, 1, true));
    liste = rdv.getRendezVousParJour();
    QCOMPARE(liste.size(), 2);
    QCOMPARE(champs(*liste.first()),
             (QStringList{"17/06/2015 10:05", "patient 2 Bob Martin", "fait 0", "Injection", "type 1 Pansement",
                          "établissement 0 ", "45", "encaissé //", "payé 1", "moyen 3", "feuille 1"}));
    QCOMPARE(champs(*liste.last()),
             (QStringList{"17/06/2015 11:35", "patient 3 Chloé Bernard", "fait 1", "Perfusion", "type 4 Perfusion",
                          "établissement 4 Clinique du Parc", "12", "encaissé 19/06/2015", "payé 0", "moyen 1",
                          "feuille 1"}));

    // An id that matches no visit must make modifier return false, and a second supprimer of the
    // same id must do so too. The count of 1 that follows shows that the other visit was left
    // alone.
    QVERIFY(!rdv.modifier(id + 100, quand, 1, false, QVariant(), 0, 0, QVariant(), QVariant(), false, 0, false));
    QVERIFY(rdv.supprimer(id));
    QVERIFY(!rdv.supprimer(id));
    QCOMPARE(rdv.getRendezVousParJour().size(), 1);
    QVERIFY(rdv.supprimer(autre));
    QVERIFY(rdv.getRendezVousParJour().isEmpty());
}

// Covers what the write path does with values of the wrong type or with none, by looking at the
// raw columns rather than at the objects read back.
void TstRendezVous::conversionsALecriture()
{
    BaseDeTest base;
    RendezVous rdv;
    const qint64 id = rdv.ajouter(QDateTime(QDate(2015, 6, 17), QTime(9, 5)), QStringLiteral("3.7"), QVariant(),
                                  QVariant(), QVariant(), QStringLiteral(""), QVariant(), QVariant(), QVariant(),
                                  QStringLiteral("carte"), QVariant());
    // The column name is put into the SQL text because an identifier cannot be a bound value; the
    // names come from the literals below.
    const auto brut = [&](const char *col) {
        return base.valeur(QStringLiteral("SELECT %1 FROM RDVMEDICAUX WHERE id=%2").arg(QLatin1String(col)).arg(id));
    };
    // "3.7" is cut to 3, not rounded to 4, and "carte", which is not a number, becomes 0 in the
    // payment column. Missing flags and links are stored as 0, while the description, amount and
    // payment date stay NULL.
    QCOMPARE(brut("idPatient"), QStringLiteral("3"));
    QCOMPARE(brut("statutFait"), QStringLiteral("0"));
    QVERIFY(brut("description").isNull());
    QCOMPARE(brut("idTypePathologie"), QStringLiteral("0"));
    QCOMPARE(brut("idEtablissement"), QStringLiteral("0"));
    QVERIFY(brut("honorairesMontantLibre").isNull());
    QVERIFY(brut("honorairesDateEncaissement").isNull());
    QCOMPARE(brut("honorairesMoyenDePaiement"), QStringLiteral("0"));
    QCOMPARE(brut("statutFeuilleDeSoinsTransmise"), QStringLiteral("0"));
    QCOMPARE(brut("dateHeure"), QStringLiteral("2015-06-17 09:05:00.000"));

    rdv.CONFIG_OPTION_JOUR_SELECTION = QDateTime(QDate(2015, 6, 17), QTime(0, 0));
    const auto r = rdv.getRendezVousParJour().first();
    // The missing pathology was written as 0, so it now reads as a valid 0 and no longer as the
    // invalid QVariant of a NULL column. No type name goes with it.
    QCOMPARE(r->idTypePathologie(), QVariant(qlonglong(0)));
    QVERIFY(r->nomTypePathologie().isNull());
}

void TstRendezVous::patientSimple()
{
    BaseDeTest base;
    patients(base);
    RendezVous rdv;
    const auto un = rdv.getPatientSimple(QStringLiteral("1"));
    QCOMPARE(un.size(), 1);
    QCOMPARE(un.first().value(QStringLiteral("prenom")).toString(), QStringLiteral("Anne"));
    QCOMPARE(un.first().value(QStringLiteral("nom")).toString(), QStringLiteral("Durand"));
    QCOMPARE(un.first().value(QStringLiteral("adresseCompletePatient")).toString(),
             QStringLiteral("1 rue A 75001 Paris"));
    const auto sansCp = rdv.getPatientSimple(QStringLiteral("2"));
    QCOMPARE(sansCp.size(), 1);
    // For a patient without a postcode the address key is present but its value is invalid. This
    // differs from a visit's adresseCompletePatient, where the same NULL is read as an empty text.
    QVERIFY(sansCp.first().contains(QStringLiteral("adresseCompletePatient")));
    QVERIFY(!sansCp.first().value(QStringLiteral("adresseCompletePatient")).isValid());
    // An unknown id and a null one both give an empty list, so first() may be called only after
    // checking the size.
    QVERIFY(rdv.getPatientSimple(QStringLiteral("999")).isEmpty());
    QVERIFY(rdv.getPatientSimple(QString()).isEmpty());
}

QTEST_GUILESS_MAIN(TstRendezVous)
// What was read ahead answers only the very read it made: asked for another
// day, week or month, or in another order, the list is read from the file,
// and the rows read ahead still wait for their own read.
void TstRendezVous::lectureAnticipeeAutreLecture_data()
{
    QTest::addColumn<QString>("regroupement");
    QTest::addColumn<QDate>("luDAvance");
    QTest::addColumn<QDate>("demande");
    QTest::addColumn<QString>("cleDemandee");
    QTest::addColumn<QStringList>("attendusDAvance");
    QTest::addColumn<QStringList>("attendus");

    // Visits: a 17 June, b 18 June (same week), c 24 June (next week), d 1 July.
    const QDate juin17(2015, 6, 17);
    QTest::newRow("another day") << "jour" << juin17 << QDate(2015, 6, 18) << "dateHeure" << QStringList{"a"}
                                 << QStringList{"b"};
    QTest::newRow("another week") << "semaine" << juin17 << QDate(2015, 6, 24) << "dateHeure"
                                  << QStringList{"a", "b"} << QStringList{"c"};
    QTest::newRow("another month") << "mois" << juin17 << QDate(2015, 7, 1) << "dateHeure"
                                   << QStringList{"a", "b", "c"} << QStringList{"d"};
    QTest::newRow("same day, another order") << "jour" << juin17 << juin17 << "statutFait" << QStringList{"a"}
                                             << QStringList{"a"};
}

void TstRendezVous::lectureAnticipeeAutreLecture()
{
    QFETCH(QString, regroupement);
    QFETCH(QDate, luDAvance);
    QFETCH(QDate, demande);
    QFETCH(QString, cleDemandee);
    QFETCH(QStringList, attendusDAvance);
    QFETCH(QStringList, attendus);

    const auto oublier = qScopeGuard([] { bo::lecture::LectureAnticipee::oublier(); });
    JournalSql journal;
    BaseDeTest base;
    patients(base);
    base.executer(QStringLiteral(
        "INSERT INTO RDVMEDICAUX (dateHeure, idPatient, description) VALUES "
        "('2015-06-17 09:00:00.000', 1, 'a'), ('2015-06-18 09:00:00.000', 1, 'b'),"
        "('2015-06-24 09:00:00.000', 1, 'c'), ('2015-07-01 09:00:00.000', 1, 'd')"));
    const auto lire = [&](const QDate &jour, const QString &cle, QThread *dAvance) {
        RendezVous rdv;
        rdv.lectureAnticipeePour = dAvance;
        const QDateTime moment(jour, QTime(12, 0));
        rdv.CONFIG_OPTION_JOUR_SELECTION = moment;
        rdv.CONFIG_OPTION_SEMAINE_SELECTION_DEBUT = moment;
        rdv.CONFIG_OPTION_SEMAINE_SELECTION_FIN = moment;
        rdv.CONFIG_OPTION_MOIS_SELECTION = moment;
        const QString suite = QStringLiteral(",nomPatient, prenomPatient");
        if (regroupement == QLatin1String("jour"))
            return rdv.getRendezVousParJour(cle, suite);
        if (regroupement == QLatin1String("semaine"))
            return rdv.getRendezVousParSemaine(1, cle, suite);
        return rdv.getRendezVousParMois(cle, suite);
    };
    const auto lectures = [&] { return journal.sur(QStringLiteral("RDVMEDICAUX")).filter(QStringLiteral("BETWEEN")).size(); };

    const QString cle = QStringLiteral("dateHeure");
    QVERIFY(lire(luDAvance, cle, QThread::currentThread()).isEmpty());
    QCOMPARE(lectures(), 1);

    QCOMPARE(descriptions(lire(demande, cleDemandee, nullptr)), attendus);
    QCOMPARE(lectures(), 2);

    // The read it was made for is still served from it.
    QCOMPARE(descriptions(lire(luDAvance, cle, nullptr)), attendusDAvance);
    QCOMPARE(lectures(), 2);
}

// Read ahead on a worker, as at start: the records, however many, are those
// and in the order that the file gives, each its own object, living on the
// thread that takes them and sending its change notices there.
void TstRendezVous::lectureAnticipeeSurUnFil_data()
{
    QTest::addColumn<int>("visites");
    QTest::newRow("none") << 0;
    QTest::newRow("one") << 1;
    QTest::newRow("a few") << 7;
    QTest::newRow("many") << 3000;
}

void TstRendezVous::lectureAnticipeeSurUnFil()
{
    QFETCH(int, visites);
    const auto oublier = qScopeGuard([] { bo::lecture::LectureAnticipee::oublier(); });
    JournalSql journal;
    BaseDeTest base;
    patients(base);
    // Visits over June 2015 and on each side, out of order, some paid on a day.
    base.executer(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
        "INSERT INTO RDVMEDICAUX (dateHeure, idPatient, description, statutFait, idEtablissement, "
        "honorairesDateEncaissement, honorairesStatutPaye) "
        "SELECT strftime('%Y-%m-%d %H:%M:00.000', '2015-05-25', '+' || ((i * 7919) % 50000) || ' minutes'), "
        "1 + i % 3, 'v' || i, i % 2, CASE WHEN i % 5 = 0 THEN 4 ELSE 0 END, "
        "CASE WHEN i % 4 = 0 THEN '2015-07-02 00:00:00.000' END, i % 4 = 0 FROM n")
                      .arg(visites));
    const auto lire = [](QThread *dAvance) {
        RendezVous rdv;
        rdv.lectureAnticipeePour = dAvance;
        rdv.CONFIG_OPTION_MOIS_SELECTION = QDateTime(QDate(2015, 6, 10), QTime(12, 0));
        return rdv.getRendezVousParMois(QStringLiteral("dateHeure"), QStringLiteral(",nomPatient, prenomPatient"));
    };
    const auto lectures = [&] { return journal.sur(QStringLiteral("RDVMEDICAUX")).filter(QStringLiteral("BETWEEN")).size(); };

    const QList<std::shared_ptr<dao::RendezVous>> attendus = lire(nullptr);
    QThread *principal = QThread::currentThread();
    bool rienRendu = false;
    std::thread fil([&] { rienRendu = lire(principal).isEmpty(); });
    fil.join();
    QVERIFY(rienRendu);
    QCOMPARE(lectures(), 2);
    const QList<std::shared_ptr<dao::RendezVous>> lus = lire(nullptr);
    QCOMPARE(lectures(), 2);

    QCOMPARE(lus.size(), attendus.size());
    QSet<const dao::RendezVous *> objets;
    for (qsizetype i = 0; i < lus.size(); ++i) {
        const dao::RendezVous &r = *lus.at(i);
        QCOMPARE(r.id(), attendus.at(i)->id());
        QCOMPARE(champs(r), champs(*attendus.at(i)));
        QVERIFY(r.loaded());
        QCOMPARE(r.thread(), principal);
        objets.insert(&r);
    }
    QCOMPARE(objets.size(), lus.size());
    if (!lus.isEmpty()) {
        QSignalSpy description(lus.last().get(), &dao::RendezVous::descriptionChanged);
        lus.last()->setDescription(QStringLiteral("changée"));
        QCOMPARE(description.size(), 1);
    }
    if (visites == 3000)
        QVERIFY(lus.size() > 1000);
}

#include "tst_rendezvous.moc"
