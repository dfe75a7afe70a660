#pragma once

#include <QMutex>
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

    QStringList requetes() const
    {
        QMutexLocker verrou(&m_garde);
        return m_requetes;
    }
    // The statements whose text names the table.
    QStringList sur(const QString &table) const;
    // Statements run on any thread are noted.
    void noter(const QString &sql)
    {
        QMutexLocker verrou(&m_garde);
        m_requetes << sql;
    }

private:
    mutable QMutex m_garde;
    QStringList m_requetes;
};
