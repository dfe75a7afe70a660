/*
 * Draws one round-capped line in an item just large enough for it and animates the item's opacity.
 * The constructor derives the item's rectangle from the two end points, and paint() subtracts its
 * position to return to local coordinates. fade() reuses a single animation.
 */
#include "gui/Spinner/Tick.h"

#include <QPainter>
#include <QPropertyAnimation>
#include <algorithm>

namespace gui {

Tick::Tick(qreal xInterieur, qreal yInterieur, qreal xExterieur, qreal yExterieur, int epaisseur,
           const QColor &couleur, QQuickItem *parent)
    : QQuickPaintedItem(parent),
      m_interieur(xInterieur, yInterieur),
      m_exterieur(xExterieur, yExterieur),
      m_epaisseur(epaisseur),
      m_couleur(couleur),
      m_animation(new QPropertyAnimation(this, "opacity", this))
{
    setAntialiasing(true);
    // The item covers the line and its caps.
    const qreal marge = std::max(1.0, epaisseur / 2.0 + 1);
    // A thickness of 12 gives a margin of 7: 6 for the cap and 1 for the smoothed edge.
    const qreal x0 = std::min(xInterieur, xExterieur) - marge;
    const qreal y0 = std::min(yInterieur, yExterieur) - marge;
    setPosition(QPointF(x0, y0));
    setSize(QSizeF(std::abs(xExterieur - xInterieur) + 2 * marge,
                   std::abs(yExterieur - yInterieur) + 2 * marge));
    m_animation->setStartValue(1.0);
    m_animation->setEndValue(0.1);
}

void Tick::fade(int duree)
{
    // A fade still running would otherwise go on from where it was.
    m_animation->stop();
    setOpacity(1.0);
    // QVariantAnimation refuses a negative duration.
    m_animation->setDuration(std::max(0, duree));
    m_animation->start();
}

void Tick::paint(QPainter *painter)
{
    QPen pen(m_couleur);
    pen.setWidth(m_epaisseur);
    pen.setCapStyle(Qt::RoundCap);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(pen);
    painter->drawLine(m_interieur - position(), m_exterieur - position());
}

} // namespace gui
