#include "gui/EffetsPrecalcules.h"

#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <vector>

namespace gui {

namespace {

// Coverage (0 to 1) of a rounded rectangle in a w x h grid, row by row.
std::vector<double> silhouette(int w, int h, const QRectF &rectangle, qreal rayonCoins)
{
    QImage masque(w, h, QImage::Format_Alpha8);
    masque.fill(0);
    {
        QPainter p(&masque);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawRoundedRect(rectangle, rayonCoins, rayonCoins);
    }
    std::vector<double> v(size_t(w * h));
    for (int y = 0; y < h; ++y) {
        const uchar *ligne = masque.constScanLine(y);
        for (int x = 0; x < w; ++x)
            v[size_t(y * w + x)] = ligne[x] / 255.0;
    }
    return v;
}

// dst[x] += k * src[x] along a row; the two rows never overlap.
void ajouterPondere(double *__restrict dst, const double *__restrict src, double k, int n)
{
    for (int x = 0; x < n; ++x)
        dst[x] += k * src[x];
}

// One pass of the blur along x or y: 2 x rayon samples at half-pixel offsets,
// each read halfway between two pixels, weighted by a Gaussian of deviation
// (rayon + 1) / 3.3333; past the borders the border pixel repeats. The
// half-pixel reads fold into 2 x rayon + 1 whole-pixel weights.
std::vector<double> passeFlou(const std::vector<double> &v, int w, int h, int rayon, bool enX)
{
    const double deviation = std::max(0.1, (rayon + 1) / 3.3333);
    std::vector<double> g(size_t(2 * rayon));
    double somme = 0;
    for (int i = 0; i < 2 * rayon; ++i) {
        const double d = -rayon + 0.5 + i;
        g[size_t(i)] = std::exp(-(d * d) / (2 * deviation * deviation));
        somme += g[size_t(i)];
    }
    // Sample i reads pixels i - rayon and i - rayon + 1 at one half each.
    std::vector<double> k(size_t(2 * rayon + 1), 0.0);
    for (int i = 0; i < 2 * rayon; ++i) {
        k[size_t(i)] += 0.5 * g[size_t(i)] / somme;
        k[size_t(i + 1)] += 0.5 * g[size_t(i)] / somme;
    }
    // Each output adds its weighted inputs in the order of the weights; the
    // loops run along the rows so that a whole row is summed at once.
    std::vector<double> r(v.size(), 0.0);
    if (enX) {
        std::vector<double> ligne(size_t(w + 2 * rayon));
        for (int y = 0; y < h; ++y) {
            const double *src = v.data() + size_t(y) * size_t(w);
            for (int i = 0; i < w + 2 * rayon; ++i)
                ligne[size_t(i)] = src[std::clamp(i - rayon, 0, w - 1)];
            double *dst = r.data() + size_t(y) * size_t(w);
            for (int j = 0; j <= 2 * rayon; ++j)
                ajouterPondere(dst, ligne.data() + j, k[size_t(j)], w);
        }
    } else {
        for (int y = 0; y < h; ++y) {
            double *dst = r.data() + size_t(y) * size_t(w);
            for (int j = 0; j <= 2 * rayon; ++j)
                ajouterPondere(dst, v.data() + size_t(std::clamp(y - rayon + j, 0, h - 1)) * size_t(w), k[size_t(j)],
                               w);
        }
    }
    return r;
}

// std::lround of a value from 0 up, without the library call.
int arrondi(double v)
{
    const double e = std::floor(v);
    return int(e) + (v - e >= 0.5 ? 1 : 0);
}

} // namespace

QImage imageOmbreInterieureEntiere(QSize taille, qreal rayonCoins, int rayon, QPointF decalage, const QColor &couleur)
{
    rayon = qBound(0, rayon, 16);
    if (taille.isEmpty() || taille.width() > 4096 || taille.height() > 4096)
        return {};
    const int w = taille.width(), h = taille.height();
    const std::vector<double> forme = silhouette(w, h, QRectF(0, 0, w, h), rayonCoins);
    // The shadow falls where the moved shape does not reach, and wherever the
    // moved point leaves the rectangle.
    std::vector<double> ombre = silhouette(w, h, QRectF(decalage.x(), decalage.y(), w, h), rayonCoins);
    const double alpha = couleur.alphaF();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double px = x + 0.5 - decalage.x(), py = y + 0.5 - decalage.y();
            double &v = ombre[size_t(y * w + x)];
            v = (px < 0 || py < 0 || px > w || py > h) ? alpha : alpha * (1.0 - v);
        }
    if (rayon > 0)
        ombre = passeFlou(passeFlou(ombre, w, h, rayon, true), w, h, rayon, false);
    // Over the fill: the colour (its alpha carried in its components) as far as
    // the blurred shadow goes, inside the shape only.
    const double rouge = couleur.red() * alpha, vert = couleur.green() * alpha, bleu = couleur.blue() * alpha;
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y) {
        auto *ligne = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const double t = std::clamp(ombre[size_t(y * w + x)], 0.0, 1.0) * forme[size_t(y * w + x)];
            ligne[x] = qRgba(arrondi(rouge * t), arrondi(vert * t), arrondi(bleu * t), arrondi(255 * t));
        }
    }
    return image;
}

namespace {

// Pixels from an end of a row or column past which the inner shadow no longer
// changes along it: the corner, the offset, the antialiased edge, then the
// blur's reach.
int bordVariable(qreal rayonCoins, int rayon, qreal decalage)
{
    return int(std::ceil(std::max<qreal>(0, rayonCoins))) + int(std::ceil(std::abs(decalage))) + rayon + 2;
}

} // namespace

QImage imageOmbreInterieure(QSize taille, qreal rayonCoins, int rayon, QPointF decalage, const QColor &couleur)
{
    rayon = qBound(0, rayon, 16);
    if (taille.isEmpty() || taille.width() > 4096 || taille.height() > 4096)
        return {};
    // Away from the ends, every column (and every row) of the shadow is the
    // same as its neighbour, the same sums of the same values: the shadow is
    // drawn on a size that keeps one such middle column and row, then widened
    // by repeating them. The pixels are those of the whole drawing.
    const int w = taille.width(), h = taille.height();
    const int mx = bordVariable(rayonCoins, rayon, decalage.x()), my = bordVariable(rayonCoins, rayon, decalage.y());
    const int bw = std::min(w, 2 * mx + 1), bh = std::min(h, 2 * my + 1);
    if (bw == w && bh == h)
        return imageOmbreInterieureEntiere(taille, rayonCoins, rayon, decalage, couleur);
    const QImage base = imageOmbreInterieureEntiere(QSize(bw, bh), rayonCoins, rayon, decalage, couleur);
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y) {
        const int by = bh == h || y < my ? y : (y >= h - my ? y - (h - bh) : my);
        const auto *source = reinterpret_cast<const QRgb *>(base.constScanLine(by));
        auto *ligne = reinterpret_cast<QRgb *>(image.scanLine(y));
        if (bw == w) {
            std::copy(source, source + w, ligne);
            continue;
        }
        std::copy(source, source + mx, ligne);
        std::fill(ligne + mx, ligne + w - mx, source[mx]);
        std::copy(source + mx + 1, source + bw, ligne + w - mx);
    }
    return image;
}

QImage imageHalo(QSize rectangle, qreal rayonCoins, int rayon, qreal etalement, const QColor &couleur)
{
    rayon = qBound(0, rayon, 64);
    if (rectangle.isEmpty() || rectangle.width() > 4096 || rectangle.height() > 4096)
        return {};
    const int w = rectangle.width() + 2 * rayon;
    const int h = rectangle.height() + 2 * rayon;

    std::vector<double> a = silhouette(w, h, QRectF(rayon, rayon, rectangle.width(), rectangle.height()), rayonCoins);
    if (rayon > 0)
        a = passeFlou(passeFlou(a, w, h, rayon, true), w, h, rayon, false);

    // Spread: the alpha reaches 1 sooner.
    const double seuil = std::max(0.0, std::min(0.98, 1.0 - etalement * 0.98));
    QImage halo(w, h, QImage::Format_ARGB32_Premultiplied);
    const QRgb c = couleur.rgba();
    for (int y = 0; y < h; ++y) {
        auto *ligne = reinterpret_cast<QRgb *>(halo.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const double v = a[size_t(y * w + x)];
            const double t = (seuil > 0 ? std::clamp(v / seuil, 0.0, 1.0) : (v > 0 ? 1.0 : 0.0)) * qAlpha(c) / 255.0;
            ligne[x] = qRgba(arrondi(qRed(c) * t), arrondi(qGreen(c) * t), arrondi(qBlue(c) * t), arrondi(255 * t));
        }
    }
    return halo;
}

namespace {

// "LxH/.../RRGGBB": the size first, the colour last, `n` parts in all; false
// when the id is not of that form.
struct Identifiant
{
    QStringList parties;
    QSize taille;
    QColor couleur;
    bool lire(const QString &id, int n)
    {
        parties = id.split(QLatin1Char('/'));
        if (parties.size() != n)
            return false;
        const QStringList dim = parties.first().split(QLatin1Char('x'));
        couleur = QColor(QLatin1Char('#') + parties.last());
        if (dim.size() != 2 || !couleur.isValid())
            return false;
        taille = QSize(dim[0].toInt(), dim[1].toInt());
        return true;
    }
};

QImage rendre(const QImage &image, QSize *taille)
{
    if (taille)
        *taille = image.size();
    return image;
}

} // namespace

QImage FournisseurHalo::requestImage(const QString &id, QSize *taille, const QSize &)
{
    Identifiant i;
    if (!i.lire(id, 5))
        return rendre({}, taille);
    const QStringList &p = i.parties;
    return rendre(imageHalo(i.taille, p[1].toDouble(), p[2].toInt(), p[3].toDouble(), i.couleur), taille);
}

QImage FournisseurOmbreInterieure::requestImage(const QString &id, QSize *taille, const QSize &)
{
    Identifiant i;
    if (!i.lire(id, 6))
        return rendre({}, taille);
    const QStringList &p = i.parties;
    return rendre(imageOmbreInterieure(i.taille, p[1].toDouble(), p[2].toInt(), QPointF(p[3].toDouble(), p[4].toDouble()),
                                       i.couleur),
                  taille);
}

} // namespace gui
