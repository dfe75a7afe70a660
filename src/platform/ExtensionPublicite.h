#pragma once

#include "platform/Installable.h"

#include <QObject>
#include <QRect>

namespace platform {

// The advertising extension. No advert network is reachable here: the
// banner is one of our own (it names the paid edition), drawn by the
// layout in the given rectangle, and no network call is made.
class ExtensionPublicite : public QObject, public Installable<ExtensionPublicite>
{
    Q_OBJECT
    Q_PROPERTY(bool visible READ visible NOTIFY etatChanged)
    Q_PROPERTY(QRect rectangle READ rectangle NOTIFY etatChanged)
public:
    explicit ExtensionPublicite(QObject *parent = nullptr) : QObject(parent) {}

    virtual void setUnitId(const QString &id) { m_unitId = id; }
    virtual void setLive(bool live) { m_live = live; }
    virtual void initialiserBanniere(const QRect &r) { m_rectangle = r; emit etatChanged(); }
    virtual void afficherBanniere(const QRect &r);
    virtual void desactiverBanniere();

    QString unitId() const { return m_unitId; }
    bool live() const { return m_live; }
    bool visible() const { return m_visible; }
    QRect rectangle() const { return m_rectangle; }

signals:
    void etatChanged();

private:
    QString m_unitId;
    bool m_live = false;
    bool m_visible = false;
    QRect m_rectangle;
};

} // namespace platform
