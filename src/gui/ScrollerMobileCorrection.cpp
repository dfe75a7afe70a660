#include "gui/ScrollerMobileCorrection.h"

#include <QMetaMethod>
#include <algorithm>

namespace gui {

namespace {
// Flickable.StopAtBounds
constexpr int StopAtBounds = 0;
}

ScrollerMobileCorrection::ScrollerMobileCorrection(QObject *parent) : QObject(parent)
{
}

void ScrollerMobileCorrection::setFlickable(QQuickItem *flickable)
{
    if (flickable == m_flickable)
        return;
    for (const auto &c : std::as_const(m_connexions))
        disconnect(c);
    m_connexions.clear();
    if (m_flickable && m_comportementSauve >= 0)
        m_flickable->setProperty("boundsBehavior", m_comportementSauve);
    m_flickable = flickable;
    m_comportementSauve = -1;
    if (m_flickable) {
        // Every change that can move a position or its limits.
        const QMetaObject *mo = m_flickable->metaObject();
        const QMetaMethod slot = metaObject()->method(metaObject()->indexOfSlot("borner()"));
        for (const char *p : {"contentX", "contentY", "contentWidth", "contentHeight", "originX",
                              "originY", "width", "height"}) {
            const QMetaProperty prop = mo->property(mo->indexOfProperty(p));
            if (prop.hasNotifySignal())
                m_connexions << connect(m_flickable, prop.notifySignal(), this, slot);
        }
        appliquerComportement();
    }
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
        if (m_comportementSauve < 0)
            m_comportementSauve = m_flickable->property("boundsBehavior").toInt();
        // The Flickable stops drags and throws at the ends itself; borner()
        // catches what moves the content otherwise.
        m_flickable->setProperty("boundsBehavior", StopAtBounds);
        borner();
    }
}

qreal ScrollerMobileCorrection::reel(const char *nom) const
{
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
    return std::max(minY(), reel("originY") + reel("contentHeight") + reel("bottomMargin") - reel("height"));
}

void ScrollerMobileCorrection::borner()
{
    if (!m_flickable || m_overshoot || m_enCorrection)
        return;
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
