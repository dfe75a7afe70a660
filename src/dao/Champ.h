#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <utility>

namespace dao::champ {

// Change tests of the setters: a null text differs from "", an unset number
// from 0, and date-times compare by their fields (an invalid wall-clock time
// in a gap still has a date and a time).
inline bool different(const QString &a, const QString &b) { return a.isNull() != b.isNull() || a != b; }
inline bool different(const QVariant &a, const QVariant &b)
{
    if (a.isValid() != b.isValid() || a.isNull() != b.isNull())
        return true;
    return a.isValid() && (a.typeId() != b.typeId() || a != b);
}
inline bool different(const QDateTime &a, const QDateTime &b)
{
    return a.isNull() != b.isNull() || a.date() != b.date() || a.time() != b.time()
        || a.timeSpec() != b.timeSpec();
}
inline bool different(bool a, bool b) { return a != b; }
inline bool different(int a, int b) { return a != b; }
inline bool different(qint64 a, qint64 b) { return a != b; }

} // namespace dao::champ

// Getter, setter and storage of one record field (the setter takes its value
// by copy, so that a value made for it, as a reader makes it, moves in). The Q_PROPERTY line and the
// NOTIFY signal `nom##Changed` are written out in the class for moc.
#define KORVANE_CHAMP(Type, nom, Setter)                                       \
public:                                                                        \
    Type nom() const { return m_##nom; }                                       \
    void Setter(Type v)                                                        \
    {                                                                          \
        if (dao::champ::different(m_##nom, v)) {                               \
            m_##nom = std::move(v);                                            \
            if (!enRemplissage())                                              \
                emit nom##Changed();                                           \
        }                                                                      \
    }                                                                          \
                                                                               \
private:                                                                       \
    Type m_##nom{};
