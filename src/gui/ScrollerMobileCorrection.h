#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include "gui/SuiviFocus.h"

namespace gui {

// Attached to a Flickable: with `overhsootEnabled` false, neither a drag nor
// a throw moves the content past its first or last position. The field that
// takes the focus inside the content is scrolled into view, above the
// on-screen keyboard where the platform reports one.
class ScrollerMobileCorrection : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *flickable READ flickable WRITE setFlickable NOTIFY flickableChanged)
    Q_PROPERTY(bool overhsootEnabled READ overhsootEnabled WRITE setOverhsootEnabled NOTIFY overhsootEnabledChanged)

public:
    explicit ScrollerMobileCorrection(QObject *parent = nullptr);

    QQuickItem *flickable() const { return m_flickable; }
    void setFlickable(QQuickItem *flickable);
    bool overhsootEnabled() const { return m_overshoot; }
    void setOverhsootEnabled(bool enabled);

    // The limits of the scroll positions of the attached Flickable.
    qreal minX() const;
    qreal maxX() const;
    qreal minY() const;
    qreal maxY() const;

public slots:
    // Brings both positions back into their limits (overshoot off only).
    void borner();
    // Scrolls the item that has the focus, when it lies in the content, into view.
    void montrerFocus();

signals:
    void flickableChanged();
    void overhsootEnabledChanged();

private:
    void appliquerComportement();
    qreal reel(const char *nom) const;

    QPointer<QQuickItem> m_flickable;
    QList<QMetaObject::Connection> m_connexions;
    SuiviFocus *m_suiviFocus;
    bool m_overshoot = true;
    int m_comportementSauve = -1; // boundsBehavior before overshoot was switched off
    bool m_enCorrection = false;
};

} // namespace gui
