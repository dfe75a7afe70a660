/*
 * Keeps two connections, one for the item's change of window and one for that window's change of
 * focus, dropping the old one before making the next so that an earlier window no longer calls
 * back.
 */
#include "gui/SuiviFocus.h"

namespace gui {

SuiviFocus::SuiviFocus(std::function<void()> quandChange, QObject *parent)
    : QObject(parent), m_quandChange(std::move(quandChange))
{
}

void SuiviFocus::suivre(QQuickItem *item)
{
    if (item == m_item)
        return;
    disconnect(m_connexionFenetre);
    m_item = item;
    if (item)
        m_connexionFenetre = connect(item, &QQuickItem::windowChanged, this, &SuiviFocus::suivreFenetre);
    // windowChanged reports only later moves, so the present window is taken up here; a null item
    // passes null, which drops the focus connection.
    suivreFenetre(item ? item->window() : nullptr);
}

void SuiviFocus::suivreFenetre(QQuickWindow *fenetre)
{
    if (fenetre == m_fenetre)
        return;
    disconnect(m_connexionFocus);
    m_fenetre = fenetre;
    if (fenetre)
        m_connexionFocus = connect(fenetre, &QQuickWindow::activeFocusItemChanged, this, [this] { m_quandChange(); });
}

} // namespace gui
