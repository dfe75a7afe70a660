#pragma once

#include <QObject>
#include <QQmlEngine>

namespace dao {

// Base of the records: bindable fields with change notices and the `loaded`
// flag. Records are owned by C++ (shared pointers), never by QML.
class Record : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool loaded MEMBER m_loaded NOTIFY loadedChanged)

public:
    explicit Record(QObject *parent = nullptr) : QObject(parent)
    {
        QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
    }
    bool loaded() const { return m_loaded; }
    void setLoaded(bool v)
    {
        if (m_loaded != v) {
            m_loaded = v;
            if (!m_remplissage)
                emit loadedChanged();
        }
    }

    // While it lives, the setters of a record that nothing can watch yet (one
    // being built from a row) change its fields without a change notice.
    class Remplissage
    {
    public:
        explicit Remplissage(Record &r) : m_record(r) { m_record.m_remplissage = true; }
        ~Remplissage() { m_record.m_remplissage = false; }
        Remplissage(const Remplissage &) = delete;
        Remplissage &operator=(const Remplissage &) = delete;

    private:
        Record &m_record;
    };

signals:
    void loadedChanged();

protected:
    // True while a Remplissage lives: the setters then send no notice.
    bool enRemplissage() const { return m_remplissage; }

private:
    bool m_loaded = false;
    bool m_remplissage = false;
};

} // namespace dao
