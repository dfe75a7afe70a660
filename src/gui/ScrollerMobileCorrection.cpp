/*
 * Holds a Flickable's content within its limits and scrolls the focused field into view. Changes
 * of position, size or origin lead to `borner()`, which acts only while overshoot is off; focus
 * and keyboard changes lead to `montrerFocus()`, whatever the overshoot setting. The Flickable is
 * reached through its properties by name, and its own boundsBehavior is saved while overshoot is
 * off, then put back when overshoot returns or another Flickable is attached.
 */
#include "gui/ScrollerMobileCorrection.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QMetaMethod>
#include <QQuickWindow>
#include <QTimer>
#include <algorithm>

namespace gui {

namespace {
// Flickable.StopAtBounds
constexpr int StopAtBounds = 0;
}

ScrollerMobileCorrection::ScrollerMobileCorrection(QObject *parent)
    : QObject(parent), m_suiviFocus(new SuiviFocus(
                           [this] {
                               // Once the focus change has settled (placeholders clear their label first).
                               QTimer::singleShot(0, this, &ScrollerMobileCorrection::montrerFocus);
                           },
                           this))
{
    // The keyboard often appears after the focus has moved, so the visible band is measured again
    // when its rectangle changes.
    connect(QGuiApplication::inputMethod(), &QInputMethod::keyboardRectangleChanged, this,
            &ScrollerMobileCorrection::montrerFocus);
}

void ScrollerMobileCorrection::montrerFocus()
{
    if (!m_flickable || !m_flickable->window())
        return;
    QQuickWindow *w = m_flickable->window();
    QQuickItem *focus = w->activeFocusItem();
    auto *contenu = m_flickable->property("contentItem").value<QQuickItem *>();
    if (!focus || !contenu || !contenu->isAncestorOf(focus))
        return;
    // The visible band of the scroller, less what the keyboard covers.
    const QRectF scene = m_flickable->mapRectToScene(QRectF(0, 0, m_flickable->width(), m_flickable->height()));
    qreal bas = scene.bottom();
    const QRectF clavier = QGuiApplication::inputMethod()->keyboardRectangle();
    if (QGuiApplication::inputMethod()->isVisible() && clavier.height() > 0 && clavier.top() < bas)
        bas = std::max(scene.top(), clavier.top() - w->position().y());
    const qreal hauteurVisible = bas - scene.top();
    // In content coordinates, like contentY, so the two compare directly. With contentY 0, a
    // visible height of 400 and a field from 500 to 540, the target is 540 + 8 - 400 = 148.
    const QRectF champ = focus->mapRectToItem(contenu, QRectF(0, 0, focus->width(), focus->height()));
    const qreal marge = 8;
    const qreal y = reel("contentY");
    qreal cible = y;
    if (champ.bottom() + marge > y + hauteurVisible)
        cible = champ.bottom() + marge - hauteurVisible;
    // Tested last, against the new target, so the top wins when a field is taller than the band:
    // from 100 to 700 in a height of 400, 308 becomes 92.
    if (champ.top() - marge < cible)
        cible = champ.top() - marge;
    cible = std::clamp(cible, minY(), std::max(minY(), maxY() + (scene.height() - hauteurVisible)));
    if (cible != y)
        m_flickable->setProperty("contentY", cible);
}

void ScrollerMobileCorrection::setFlickable(QQuickItem *flickable)
{
    if (flickable == m_flickable)
        return;
    for (const auto &c : std::as_const(m_connexions))
        disconnect(c);
    // The old Flickable gets its own behaviour back before the pointer moves on; -1 then makes the
    // next save read the new one's value.
    m_connexions.clear();
    if (m_flickable && m_comportementSauve >= 0)
        m_flickable->setProperty("boundsBehavior", m_comportementSauve);
    m_flickable = flickable;
    m_comportementSauve = -1;
    if (m_flickable) {
        // Every change that can move a position or its limits.
        const QMetaObject *mo = m_flickable->metaObject();
        // The notify signals are looked up at run time, so the slot must be a QMetaMethod too.
        // `borner()` has to stay a declared slot under this exact signature, or the lookup finds
        // nothing.
        const QMetaMethod slot = metaObject()->method(metaObject()->indexOfSlot("borner()"));
        for (const char *p : {"contentX", "contentY", "contentWidth", "contentHeight", "originX",
                              "originY", "width", "height"}) {
            const QMetaProperty prop = mo->property(mo->indexOfProperty(p));
            if (prop.hasNotifySignal())
                m_connexions << connect(m_flickable, prop.notifySignal(), this, slot);
        }
        appliquerComportement();
    }
    m_suiviFocus->suivre(m_flickable);
    emit flickableChanged();
}

void ScrollerMobileCorrection::setOverhsootEnabled(bool enabled)
{
    if (enabled == m_overshoot)
        return;
    m_overshoot = enabled;
    appliquerComportement();
    emit overhsootEnabledChanged();
}

void ScrollerMobileCorrection::appliquerComportement()
{
    if (!m_flickable)
        return;
    if (m_overshoot) {
        if (m_comportementSauve >= 0)
            m_flickable->setProperty("boundsBehavior", m_comportementSauve);
        m_comportementSauve = -1;
    } else {
        // Saved only when nothing is held yet, otherwise StopAtBounds could replace the original
        // value.
        if (m_comportementSauve < 0)
            m_comportementSauve = m_flickable->property("boundsBehavior").toInt();
        // The Flickable stops drags and throws at the ends itself; borner()
        // catches what moves the content otherwise.
        m_flickable->setProperty("boundsBehavior", StopAtBounds);
        // Content already past an end when overshoot goes off is brought back at once, without
        // waiting for a change signal.
        borner();
    }
}

qreal ScrollerMobileCorrection::reel(const char *nom) const
{
    // A property that the item lacks reads as 0, as does everything when no Flickable is attached.
    return m_flickable ? m_flickable->property(nom).toReal() : 0;
}

qreal ScrollerMobileCorrection::minX() const
{
    return reel("originX") - reel("leftMargin");
}

qreal ScrollerMobileCorrection::maxX() const
{
    return std::max(minX(), reel("originX") + reel("contentWidth") + reel("rightMargin") - reel("width"));
}

qreal ScrollerMobileCorrection::minY() const
{
    return reel("originY") - reel("topMargin");
}

qreal ScrollerMobileCorrection::maxY() const
{
    // Content shorter than the view would put the maximum below the minimum, which std::clamp does
    // not allow. With no margins and origin 0, a content of 300 in a height of 500 gives -200,
    // raised to 0; a content of 1200 gives 700.
    return std::max(minY(), reel("originY") + reel("contentHeight") + reel("bottomMargin") - reel("height"));
}

void ScrollerMobileCorrection::borner()
{
    if (!m_flickable || m_overshoot || m_enCorrection)
        return;
    // Writing a position emits its notify signal, which calls this slot again before the write
    // returns; the flag ends that nested call.
    m_enCorrection = true;
    const qreal x = reel("contentX");
    const qreal y = reel("contentY");
    const qreal bx = std::clamp(x, minX(), maxX());
    const qreal by = std::clamp(y, minY(), maxY());
    if (bx != x)
        m_flickable->setProperty("contentX", bx);
    if (by != y)
        m_flickable->setProperty("contentY", by);
    m_enCorrection = false;
}

} // namespace gui
