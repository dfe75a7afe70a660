#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace gui {

// One item of a screen's view menu; the layout declares it, the application
// object adds its tap actions.
class ViewMenuItem : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString label MEMBER m_label NOTIFY labelChanged)
    Q_PROPERTY(QUrl icon MEMBER m_icon NOTIFY iconChanged)
public:
    explicit ViewMenuItem(QObject *parent = nullptr) : QObject(parent) {}
    QString label() const { return m_label; }
    Q_INVOKABLE void tap() { emit click(); }

signals:
    void click();
    void labelChanged();
    void iconChanged();

private:
    QString m_label;
    QUrl m_icon;
};

} // namespace gui
