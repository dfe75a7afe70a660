/*
 * Checks that reference lists read from a test database come back sorted by label in byte order,
 * not in French dictionary order, and empty when their tables are.
 */
#include "BaseDeTest.h"
#include "bo/DonneesAnnexes.h"

#include <QtTest>

namespace {
// Keeps only the labels. A row whose keys are not exactly id and libelle replaces the whole result
// with one marker text, so the caller's comparison fails and shows why.
QStringList libelles(const QList<dao::Ligne> &l)
{
    QStringList r;
    for (const auto &ligne : l) {
        if (ligne.keys() != QStringList{"id", "libelle"})
            return {QStringLiteral("clés inattendues")};
        r << ligne.value(QStringLiteral("libelle")).toString();
    }
    return r;
}
} // namespace

class TstReferences : public QObject
{
    Q_OBJECT
private slots:
    void ordreDesOctets();
    void tablesVides();
};

void TstReferences::ordreDesOctets()
{
    BaseDeTest base;
    // In UTF-8 "é" starts with byte C3, above "z" (7A), so "écharde" ends up last and "Prise"
    // comes before "Préparation".
    base.executer(QStringLiteral("INSERT INTO TYPESPATHOLOGIES (id, libelle) VALUES (11, 'zona'), (12, 'écharde')"));
    bo::DonneesAnnexes annexes;
    // Capitals before small letters, accented letters after "z".
    QCOMPARE(libelles(annexes.getTypesPathologies(QStringLiteral("libelle"))),
             (QStringList{"Autre", "Injection", "Kinésithérapie respiratoire", "Pansement", "Perfusion",
                          "Prise de sang", "Préparation de pilulier", "Rééducation", "Soins d'hygiène",
                          "Surveillance", "zona", "écharde"}));
    QCOMPARE(libelles(annexes.getMoyensPaiement(QStringLiteral("libelle"))),
             (QStringList{"Carte Vitale (tiers payant)", "Carte bancaire", "Chèque", "Espèces", "Virement"}));
    // Descending order is checked by its first label alone.
    QCOMPARE(libelles(annexes.getMoyensPaiement(QStringLiteral("libelle"), QStringLiteral("desc"))).first(),
             QStringLiteral("Virement"));
}

void TstReferences::tablesVides()
{
    BaseDeTest base;
    base.executer(QStringLiteral("DELETE FROM TYPESPATHOLOGIES; DELETE FROM MOYENSDEPAIEMENTHONORAIRES"));
    QVERIFY(bo::DonneesAnnexes().getTypesPathologies(QStringLiteral("libelle")).isEmpty());
    QVERIFY(bo::DonneesAnnexes().getMoyensPaiement(QStringLiteral("libelle")).isEmpty());
}

QTEST_GUILESS_MAIN(TstReferences)
#include "tst_references.moc"
