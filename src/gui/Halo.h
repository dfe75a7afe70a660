#pragma once

#include <QColor>
#include <QImage>
#include <QQuickImageProvider>
#include <QSize>

namespace gui {

// The glow around a rounded rectangle, drawn once on the processor: the
// rectangle's silhouette blurred (a Gaussian of `rayon` pixels each side,
// deviation (rayon + 1) / 2.15), its alpha raised by `etalement` (0 to 1)
// and filled with `couleur`. The image is `rayon` pixels larger than the
// rectangle on every side.
QImage imageHalo(QSize rectangle, qreal rayonCoins, int rayon, qreal etalement, const QColor &couleur);

// "image://halo/LxH/coins/rayon/etalement/RRGGBB": one image for every item
// that shows the same halo (the pixmap cache shares it).
class FournisseurHalo : public QQuickImageProvider
{
public:
    FournisseurHalo() : QQuickImageProvider(QQuickImageProvider::Image) {}
    QImage requestImage(const QString &id, QSize *taille, const QSize &demandee) override;
};

} // namespace gui
