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
            emit loadedChanged();
        }
    }

signals:
    void loadedChanged();

private:
    bool m_loaded = false;
};

} // namespace dao
