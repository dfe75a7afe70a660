/*
 * Registers an SQLite auto-extension, so that connections opened during a journal's life get a
 * statement trace that feeds the journal in s_actif. That pointer is the one slot of the process,
 * so one journal at a time is expected.
 */
#include "JournalSql.h"

#include <QRegularExpression>
#include <sqlite3.h>

namespace {

JournalSql *s_actif = nullptr;

int trace(unsigned type, void *, void *p, void *)
{
    // For this event p is the prepared statement, and sqlite3_sql gives its text with parameters
    // left unexpanded.
    if (type == SQLITE_TRACE_STMT && s_actif)
        if (const char *sql = sqlite3_sql(static_cast<sqlite3_stmt *>(p)))
            s_actif->noter(sql);
    return 0;
}

// Run by SQLite on every connection it opens.
int brancher(sqlite3 *db, const char **, const sqlite3_api_routines *)
{
    sqlite3_trace_v2(db, SQLITE_TRACE_STMT, trace, nullptr);
    return SQLITE_OK;
}

using Extension = void (*)();

} // namespace

JournalSql::JournalSql(std::function<void(const char *sql)> avant) : m_avant(std::move(avant))
{
    s_actif = this;
    sqlite3_auto_extension(reinterpret_cast<Extension>(brancher));
}

JournalSql::~JournalSql()
{
    sqlite3_cancel_auto_extension(reinterpret_cast<Extension>(brancher));
    s_actif = nullptr;
}

QStringList JournalSql::sur(const QString &table) const
{
    const QRegularExpression nom(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(table)),
                                 QRegularExpression::CaseInsensitiveOption);
    return requetes().filter(nom);
}
