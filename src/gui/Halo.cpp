/*
 * Draws a glow as a premultiplied image and serves it by id. requestImage splits the id and hands
 * its parts to imageHalo, which paints the silhouette inside an empty margin, blurs it along x
 * from a into b, then along y from b back into a, and last turns the coverage into tinted pixels.
 * No state is kept between calls.
 */
#include "gui/Halo.h"

#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <cmath>
#include <vector>

namespace gui {

QImage imageHalo(QSize rectangle, qreal rayonCoins, int rayon, qreal etalement, const QColor &couleur)
{
    rayon = qBound(0, rayon, 64);
    // With the radius held to 64, the sides stay within 4096 + 128 = 4224, so w * h (17,842,176 at
    // most) fits the int used for the indices below.
    if (rectangle.isEmpty() || rectangle.width() > 4096 || rectangle.height() > 4096)
        return {};
    const int w = rectangle.width() + 2 * rayon;
    const int h = rectangle.height() + 2 * rayon;

    // Silhouette.
    QImage masque(w, h, QImage::Format_Alpha8);
    masque.fill(0);
    {
        // The block ends the painter before the mask's pixels are read.
        QPainter p(&masque);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawRoundedRect(QRectF(rayon, rayon, rectangle.width(), rectangle.height()), rayonCoins, rayonCoins);
    }

    // Separable Gaussian.
    const double deviation = std::max(0.00001, (rayon + 1.0) / 2.15);
    std::vector<double> poids(size_t(2 * rayon + 1));
    double somme = 0;
    for (int i = -rayon; i <= rayon; ++i) {
        poids[size_t(i + rayon)] = std::exp(-(i * i) / (2 * deviation * deviation));
        somme += poids[size_t(i + rayon)];
    }
    // Weights that add up to 1 keep full coverage at 1 deep inside the shape; a radius of 0 leaves
    // the single weight 1 and no blur.
    for (double &p : poids)
        p /= somme;
    std::vector<double> a(size_t(w * h)), b(size_t(w * h), 0.0);
    for (int y = 0; y < h; ++y) {
        const uchar *ligne = masque.constScanLine(y);
        for (int x = 0; x < w; ++x)
            a[size_t(y * w + x)] = ligne[x] / 255.0;
    }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double s = 0;
            for (int k = -rayon; k <= rayon; ++k) {
                const int xx = x + k;
                if (xx >= 0 && xx < w)
                    s += poids[size_t(k + rayon)] * a[size_t(y * w + xx)];
            }
            b[size_t(y * w + x)] = s;
        }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double s = 0;
            for (int k = -rayon; k <= rayon; ++k) {
                const int yy = y + k;
                // Pixels past the border count as 0, like the empty margin.
                if (yy >= 0 && yy < h)
                    s += poids[size_t(k + rayon)] * b[size_t(yy * w + x)];
            }
            a[size_t(y * w + x)] = s;
        }

    // Spread: the alpha reaches 1 sooner, along a smooth step.
    const double seuil = std::max(0.0, std::min(0.98, 1.0 - etalement * 0.98));
    QImage halo(w, h, QImage::Format_ARGB32_Premultiplied);
    const QRgb c = couleur.rgba();
    for (int y = 0; y < h; ++y) {
        auto *ligne = reinterpret_cast<QRgb *>(halo.scanLine(y));
        for (int x = 0; x < w; ++x) {
            // An etalement of 0.5 gives a seuil of 0.51, so a coverage of 0.1275 becomes 0.25, and
            // 0.156 after the smooth step.
            double t = seuil > 0 ? std::clamp(a[size_t(y * w + x)] / seuil, 0.0, 1.0) : (a[size_t(y * w + x)] > 0 ? 1.0 : 0.0);
            t = t * t * (3 - 2 * t) * qAlpha(c) / 255.0;
            // The premultiplied format needs colours no greater than the alpha, hence the same t
            // for all four.
            ligne[x] = qRgba(int(std::lround(qRed(c) * t)), int(std::lround(qGreen(c) * t)),
                             int(std::lround(qBlue(c) * t)), int(std::lround(255 * t)));
        }
    }
    return halo;
}

QImage FournisseurHalo::requestImage(const QString &id, QSize *taille, const QSize &)
{
    const QStringList p = id.split(QLatin1Char('/'));
    QImage image;
    if (p.size() == 5) {
        const QStringList dim = p[0].split(QLatin1Char('x'));
        const QColor couleur(QLatin1Char('#') + p[4]);
        // A size that is not a number reads as 0, which imageHalo answers with a null image.
        if (dim.size() == 2 && couleur.isValid())
            image = imageHalo(QSize(dim[0].toInt(), dim[1].toInt()), p[1].toDouble(), p[2].toInt(), p[3].toDouble(),
                              couleur);
    }
    if (taille)
        *taille = image.size();
    return image;
}

} // namespace gui
