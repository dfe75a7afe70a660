/*
 * Checks four record classes through Qt's meta-object system alone: which properties they expose
 * and in what order, when their setters notify, and that filling a record raises no notice. One
 * table of factories and expected names feeds all three tests, and the rest is found by walking
 * the properties, so a property added to a class is exercised without new test code once its name
 * is in the table. The walks start after QObject's own properties, which keeps objectName out. A
 * fresh record is built for each row, so no state passes between tests.
 */
#include "dao/ConfigurationAppli.h"
#include "dao/Etablissement.h"
#include "dao/Patient.h"
#include "dao/RendezVous.h"

#include <QMetaProperty>
#include <QSignalSpy>
#include <QtTest>
#include <functional>
#include <memory>

using Fabrique = std::function<dao::Record *()>;
// Test columns carry their values through QMetaType, which has to know this type for addColumn and
// QFETCH.
Q_DECLARE_METATYPE(Fabrique)

class TstRecords : public QObject
{
    Q_OBJECT
private slots:
    void champsDansLOrdre_data();
    void champsDansLOrdre();
    void notificationsDesSetters_data();
    void notificationsDesSetters();
    void remplissageSansNotification_data();
    void remplissageSansNotification();
};

namespace {

// Rows shared by the three tests. They hold a factory and not an instance, so each test gets a
// record with untouched default values. The order of the names counts: a meta-object numbers
// base-class properties before derived ones, then follows the order of declaration.
void lignes()
{
    QTest::addColumn<Fabrique>("fabrique");
    QTest::addColumn<QStringList>("champs");
    QTest::newRow("ConfigurationAppli")
        << Fabrique([] { return new dao::ConfigurationAppli; })
        << QStringList{"loaded", "typeActifMontantHonoraires", "RDVRegrouperPar", "RDVJourSelection",
                       "RDVSemaineSelectionDebut", "RDVSemaineSelectionFin", "RDVMoisSelection",
                       "RDVSelectionDatePrecise", "RDVTriSens", "RDVFirstDayOfWeek", "monnaieNom", "monnaieSymb",
                       "monnaieId"};
    QTest::newRow("RendezVous")
        << Fabrique([] { return new dao::RendezVous; })
        << QStringList{"loaded", "id", "dateHeureJour", "dateHeureMois", "dateHeureAnnee", "dateHeureHeures",
                       "dateHeureMinutes", "idPatient", "prenomPatient", "nomPatient", "adresseCompletePatient",
                       "statutFait", "description", "idTypePathologie", "nomTypePathologie", "idEtablissement",
                       "nomEtablissement", "honorairesMontantLibre", "honorDateEncaisJour", "honorDateEncaisMois",
                       "honorDateEncaisAnnee", "honorairesStatutPaye", "honorairesMoyenDePaiement",
                       "statutFeuilleDeSoinsTransmise"};
    QTest::newRow("Patient")
        << Fabrique([] { return new dao::Patient; })
        << QStringList{"loaded", "id", "sexe", "prenom", "nom", "dateNaissanceJour", "dateNaissanceMois",
                       "dateNaissanceAnnee", "adresse", "cp", "ville", "region", "idPays", "latLng",
                       "telephoneFixe", "telephoneMobile", "email", "symptomes", "antecedents", "hospitalisations",
                       "traitement", "allergies", "regime", "note", "date1ereVisiteJour", "date1ereVisiteMois",
                       "date1ereVisiteAnnee", "idCaisseAssMaladie", "recordId"};
    QTest::newRow("Etablissement")
        << Fabrique([] { return new dao::Etablissement; })
        << QStringList{"loaded", "id", "nom", "adresse", "cp", "ville", "region", "idPays", "latLng",
                       "telephonePrincipal", "telephoneSecondaire", "fax", "email", "siteInternet",
                       "evaluationPerso", "note", "idTypeEtablissement", "nomTypeEtablissement", "recordId"};
}

// Writes one value and tells how many change notices it raised.
int ecrire(QObject *o, const QMetaProperty &p, const QVariant &v)
{
    // methodSignature() gives the bare signature, while the string form of QSignalSpy expects the
    // "2" that the SIGNAL macro puts in front.
    QSignalSpy spy(o, QByteArray("2" + p.notifySignal().methodSignature()).constData());
    // A refused write gives -1, so it fails both the "== 1" and the "== 0" checks and can't pass
    // for a silent one.
    if (!p.write(o, v))
        return -1;
    return int(spy.count());
}

} // namespace

void TstRecords::champsDansLOrdre_data()
{
    lignes();
}

void TstRecords::champsDansLOrdre()
{
    QFETCH(Fabrique, fabrique);
    QFETCH(QStringList, champs);
    std::unique_ptr<dao::Record> r(fabrique());
    const QMetaObject *mo = r->metaObject();
    QStringList noms;
    // Properties inherited from QObject come first in the index, so its own count is where those
    // of the records begin.
    for (int i = QObject::staticMetaObject.propertyCount(); i < mo->propertyCount(); ++i) {
        const QMetaProperty p = mo->property(i);
        noms << QString::fromLatin1(p.name());
        // The other tests write each property and spy on its notify signal, so both must exist.
        QVERIFY2(p.hasNotifySignal() && p.isWritable(), p.name());
    }
    QCOMPARE(noms, champs);
    QCOMPARE(r->loaded(), false);
}

void TstRecords::notificationsDesSetters_data()
{
    lignes();
}

// Picks a series of writes by property type. A changed value must raise exactly one notice, and
// the same value written again must raise none.
void TstRecords::notificationsDesSetters()
{
    QFETCH(Fabrique, fabrique);
    std::unique_ptr<dao::Record> r(fabrique());
    const QMetaObject *mo = r->metaObject();
    for (int i = QObject::staticMetaObject.propertyCount(); i < mo->propertyCount(); ++i) {
        const QMetaProperty p = mo->property(i);
        const QByteArray nom = p.name();
        switch (p.metaType().id()) {
        case QMetaType::QString:
            // A new record holds a null string. QString's == treats null and "" as equal, so a
            // setter relying on it alone would miss the next change.
            QVERIFY2(r->property(nom).toString().isNull(), nom);
            QVERIFY2(ecrire(r.get(), p, QStringLiteral("")) == 1, nom); // null -> "" is a change
            QVERIFY2(!r->property(nom).toString().isNull(), nom);
            QVERIFY2(ecrire(r.get(), p, QStringLiteral("")) == 0, nom);
            QVERIFY2(ecrire(r.get(), p, QString()) == 1, nom);
            QVERIFY2(ecrire(r.get(), p, QStringLiteral("x")) == 1, nom);
            break;
        case QMetaType::QVariant:
            // Same rule as for strings: an invalid variant means unset and must stay distinct from
            // a stored 0, in both directions.
            QVERIFY2(!r->property(nom).isValid(), nom);
            QVERIFY2(ecrire(r.get(), p, QVariant(qlonglong(0))) == 1, nom); // unset -> 0 is a change
            QVERIFY2(ecrire(r.get(), p, QVariant(qlonglong(0))) == 0, nom);
            QVERIFY2(ecrire(r.get(), p, QVariant()) == 1, nom);
            QVERIFY2(!r->property(nom).isValid(), nom);
            break;
        case QMetaType::Bool:
            // The first write counts as a change only because a flag starts out false; the last
            // one puts it back.
            QVERIFY2(ecrire(r.get(), p, true) == 1, nom);
            QVERIFY2(ecrire(r.get(), p, true) == 0, nom);
            QVERIFY2(ecrire(r.get(), p, false) == 1, nom);
            break;
        case QMetaType::Int:
        case QMetaType::LongLong:
            // Relies on the start value being something other than 5.
            QVERIFY2(ecrire(r.get(), p, 5) == 1, nom);
            QVERIFY2(ecrire(r.get(), p, 5) == 0, nom);
            break;
        case QMetaType::QDateTime: {
            // Two wall-clock times of the Paris spring-forward gap: both invalid, still different.
            const QDateTime t1(QDate(2015, 3, 29), QTime(2, 30));
            // Both times are in the machine's local zone, so the gap exists only where that is
            // Paris time. Elsewhere they are two ordinary times, and the same counts are expected.
            const QDateTime t2(QDate(2015, 3, 29), QTime(2, 45));
            QVERIFY2(r->property(nom).toDateTime().isNull(), nom);
            QVERIFY2(ecrire(r.get(), p, t1) == 1, nom);
            QVERIFY2(ecrire(r.get(), p, t1) == 0, nom);
            QVERIFY2(ecrire(r.get(), p, t2) == 1, nom);
            // The wall-clock time must come back as written, even when the date-time is invalid.
            QCOMPARE(r->property(nom).toDateTime().time(), QTime(2, 45));
            QVERIFY2(ecrire(r.get(), p, QDateTime()) == 1, nom);
            break;
        }
        // A property of a new type fails here until a case is written for it.
        default:
            QFAIL(nom + " has an unexpected type");
        }
    }
}

void TstRecords::remplissageSansNotification_data()
{
    lignes();
}

// A record being filled from a row takes every value silently; once filled, its
// setters notify again.
void TstRecords::remplissageSansNotification()
{
    QFETCH(Fabrique, fabrique);
    std::unique_ptr<dao::Record> r(fabrique());
    const QMetaObject *mo = r->metaObject();
    // Gives a value of the right type that differs between n = 1 and n = 2: "x1" then "x2", true
    // then false, 02:01 then 02:02. The second round of writes is thus always a change.
    const auto valeur = [](const QMetaProperty &p, int n) -> QVariant {
        switch (p.metaType().id()) {
        case QMetaType::QString:
            return QStringLiteral("x%1").arg(n);
        case QMetaType::QVariant:
            return qlonglong(n);
        case QMetaType::Bool:
            return n % 2 == 1;
        case QMetaType::QDateTime:
            return QDateTime(QDate(2015, 3, 29), QTime(2, n));
        default:
            return n;
        }
    };
    // "loaded" is left out because the test sets it by hand, before and after the filling.
    QList<QMetaProperty> champs;
    for (int i = QObject::staticMetaObject.propertyCount(); i < mo->propertyCount(); ++i)
        if (QByteArray(mo->property(i).name()) != "loaded")
            champs << mo->property(i);
    {
        // Notices are held back for as long as this object lives, so the closing brace of the
        // block ends the filling.
        const dao::Record::Remplissage remplissage(*r);
        QSignalSpy charge(r.get(), &dao::Record::loadedChanged);
        r->setLoaded(true);
        QVERIFY(r->loaded());
        QCOMPARE(charge.count(), 0);
        for (const QMetaProperty &p : champs) {
            QVERIFY2(ecrire(r.get(), p, valeur(p, 1)) == 0, p.name());
            // Silent must not mean ignored: the value has to be there although no notice came.
            QVERIFY2(r->property(p.name()) == valeur(p, 1), p.name());
        }
    }
    QSignalSpy charge(r.get(), &dao::Record::loadedChanged);
    // The flag was set to true during the filling, so this is a real change and its single notice
    // shows that the silence is over.
    r->setLoaded(false);
    QCOMPARE(charge.count(), 1);
    for (const QMetaProperty &p : champs)
        QVERIFY2(ecrire(r.get(), p, valeur(p, 2)) == 1, p.name());
}

// No window is needed, so a core application is enough. The moc file is included below because the
// Q_OBJECT class is defined in this .cpp.
QTEST_GUILESS_MAIN(TstRecords)
#include "tst_records.moc"
