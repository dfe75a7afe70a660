#pragma once

#include <QStringList>

// Records the SQL text of every statement run, in this process, on the
// SQLite connections opened while the journal lives.
class JournalSql
{
public:
    JournalSql();
    ~JournalSql();
    JournalSql(const JournalSql &) = delete;
    JournalSql &operator=(const JournalSql &) = delete;

    QStringList requetes() const { return m_requetes; }
    // The statements whose text names the table.
    QStringList sur(const QString &table) const;
    void noter(const QString &sql) { m_requetes << sql; }

private:
    QStringList m_requetes;
};
