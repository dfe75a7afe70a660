/*
 * Gives each test a writable copy of the database and points dao::Database at it until
 * destruction. Raw SQL runs on short-lived SQLite connections of its own, so fixtures and checks
 * bypass the application's data layer. A failed copy or fixture ends the process through qFatal,
 * while a failed read gives a null string.
 */
#include "BaseDeTest.h"

#include "dao/Database.h"

#include <QFile>
#include <QStandardPaths>
#include <QtTest>
#include <sqlite3.h>

QString fichierLivre()
{
    // The variable replaces the built-in resource with another file; set but empty, it counts as
    // unset.
    const QString env = qEnvironmentVariable("KORVANE_TEST_DB");
    if (!env.isEmpty())
        return env;
    return QStringLiteral(":/db/KorvaneRizirira.db");
}

BaseDeTest::BaseDeTest() : m_dossier(std::make_unique<QTemporaryDir>())
{
    QStandardPaths::setTestModeEnabled(true);
    m_chemin = m_dossier->filePath(QStringLiteral("KorvaneRizirira.db"));
    if (!QFile::copy(fichierLivre(), m_chemin))
        qFatal("cannot copy the test database");
    // A file copied out of Qt resources is read-only, and SQLite could not write to it without
    // this.
    QFile::setPermissions(m_chemin, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    dao::Database::setFichier(m_chemin);
}

BaseDeTest::~BaseDeTest()
{
    dao::Database::setFichier(QString());
}

void BaseDeTest::executer(const QString &sql) const
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(m_chemin).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    // The application's own check of the file may be reading it.
    sqlite3_busy_timeout(db, 5000);
    char *err = nullptr;
    // Runs several statements separated by semicolons and stops at the first error.
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &err) != SQLITE_OK) {
        // The message is copied before SQLite's buffer is freed.
        const QString m = QString::fromUtf8(err ? err : "?");
        sqlite3_free(err);
        sqlite3_close(db);
        qFatal("fixture SQL failed: %s", qPrintable(m));
    }
    sqlite3_close(db);
}

QString BaseDeTest::valeur(const QString &sql) const
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(m_chemin).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_busy_timeout(db, 5000);
    sqlite3_stmt *st = nullptr;
    QString r;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr) == SQLITE_OK
        && sqlite3_step(st) == SQLITE_ROW) {
        // A stored NULL gives a null string and an empty text a non-null one, so isNull()
        // separates them; a missing row also reads as null.
        if (sqlite3_column_type(st, 0) == SQLITE_NULL)
            r = QString();
        else
            r = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return r;
}
