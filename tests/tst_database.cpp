#include "BaseDeTest.h"
#include "dao/Database.h"

#include <QtTest>

using dao::Database;
using dao::DatabaseError;

class TstDatabase : public QObject
{
    Q_OBJECT
private slots:
    void selectionSansLigne();
};

void TstDatabase::selectionSansLigne()
{
    BaseDeTest base;
    const auto r = Database::Instance()->selectionDbMultiItems(QStringLiteral("SELECT id FROM PATIENTS"));
    QVERIFY(!r.data.has_value());
}

QTEST_GUILESS_MAIN(TstDatabase)
#include "tst_database.moc"
