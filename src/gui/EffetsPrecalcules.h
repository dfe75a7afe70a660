#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QQuickImageProvider>
#include <QSize>

namespace gui {

// The glow around a rounded rectangle, drawn once on the processor: the
// rectangle's silhouette blurred (a Gaussian of `rayon` pixels each side,
// deviation (rayon + 1) / 2.15), its alpha raised by `etalement` (0 to 1)
// and filled with `couleur`. The image is `rayon` pixels larger than the
// rectangle on every side.
QImage imageHalo(QSize rectangle, qreal rayonCoins, int rayon, qreal etalement, const QColor &couleur);

// The inner shadow of a rounded rectangle filling `taille`, as an image to draw
// over its fill: the colour falls where the rectangle moved by `decalage` does
// not reach, blurred over `rayon` pixels each side, inside the rectangle only.
QImage imageOmbreInterieure(QSize taille, qreal rayonCoins, int rayon, QPointF decalage, const QColor &couleur);
// The same image drawn pixel by pixel over the whole size; imageOmbreInterieure
// draws only the ends and a middle row and column, which it repeats.
QImage imageOmbreInterieureEntiere(QSize taille, qreal rayonCoins, int rayon, QPointF decalage, const QColor &couleur);

// Image providers; the pixmap cache gives one image to every item that shows
// the same one.
// "image://halo/LxH/coins/rayon/etalement/RRGGBB"
class FournisseurHalo : public QQuickImageProvider
{
public:
    FournisseurHalo() : QQuickImageProvider(QQuickImageProvider::Image) {}
    QImage requestImage(const QString &id, QSize *taille, const QSize &demandee) override;
};

// "image://ombre/LxH/coins/rayon/dx/dy/AARRGGBB"
class FournisseurOmbreInterieure : public QQuickImageProvider
{
public:
    FournisseurOmbreInterieure() : QQuickImageProvider(QQuickImageProvider::Image) {}
    QImage requestImage(const QString &id, QSize *taille, const QSize &demandee) override;
};

} // namespace gui
