#pragma once

#include <QColor>
#include <QPointF>
#include <QQuickPaintedItem>

class QPropertyAnimation;

namespace gui {

// One stroke of the busy indicator: a line with round caps between two points
// given in the parent's coordinates, fixed when it is made.
class Tick : public QQuickPaintedItem
{
    Q_OBJECT
public:
    Tick(qreal xInterieur, qreal yInterieur, qreal xExterieur, qreal yExterieur, int epaisseur,
         const QColor &couleur, QQuickItem *parent = nullptr);

    QPointF interieur() const { return m_interieur; }
    QPointF exterieur() const { return m_exterieur; }
    int epaisseur() const { return m_epaisseur; }
    QColor couleur() const { return m_couleur; }
    QPropertyAnimation *animation() const { return m_animation; }

    // Opacity to 1, then down to 0.1 over `duree` ms.
    void fade(int duree);

    void paint(QPainter *painter) override;

private:
    QPointF m_interieur;
    QPointF m_exterieur;
    int m_epaisseur;
    QColor m_couleur;
    QPropertyAnimation *m_animation;
};

} // namespace gui
