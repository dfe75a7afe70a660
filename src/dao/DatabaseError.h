#pragma once

#include <QString>
#include <stdexcept>

namespace dao {

// Error of the data store: SQLite's result code and message.
// A code of -1 marks a programming error (malformed call), raised before anything ran.
class DatabaseError : public std::runtime_error
{
public:
    DatabaseError(int code, const QString &message)
        : std::runtime_error(message.toStdString()), m_code(code), m_message(message) {}
    int code() const { return m_code; }
    QString message() const { return m_message; }

private:
    int m_code;
    QString m_message;
};

} // namespace dao
