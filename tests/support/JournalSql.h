#pragma once

#include <QMutex>
#include <QStringList>

#include <functional>

// Records the SQL text of every statement run, in this process, on the
// SQLite connections opened while the journal lives. `avant`, when given, is
// called with each text first, on the thread that runs the statement.
class JournalSql
{
public:
    explicit JournalSql(std::function<void(const char *sql)> avant = {});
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
    void noter(const char *sql)
    {
        if (m_avant)
            m_avant(sql);
        noter(QString::fromUtf8(sql));
    }
    void noter(const QString &sql)
    {
        QMutexLocker verrou(&m_garde);
        m_requetes << sql;
    }

private:
    std::function<void(const char *)> m_avant;
    mutable QMutex m_garde;
    QStringList m_requetes;
};
