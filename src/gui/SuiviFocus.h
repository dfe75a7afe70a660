#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <functional>

namespace gui {

// Tells of every change of the active focus item in the window that an item
// lies in, following the item from window to window.
class SuiviFocus : public QObject
{
public:
    SuiviFocus(std::function<void()> quandChange, QObject *parent);

    // Follows `item`'s window; nullptr stops.
    void suivre(QQuickItem *item);
    // The window followed, if any.
    QQuickWindow *fenetre() const { return m_fenetre; }

private:
    void suivreFenetre(QQuickWindow *fenetre);

    std::function<void()> m_quandChange;
    QPointer<QQuickItem> m_item;
    QPointer<QQuickWindow> m_fenetre;
    QMetaObject::Connection m_connexionFenetre;
    QMetaObject::Connection m_connexionFocus;
};

} // namespace gui
