// The glow of the list's done toggle and the bevel of the view buttons, drawn
// once on the processor.
#include "gui/EffetsPrecalcules.h"

#include <QTest>

class TestEffetsPrecalcules : public QObject
{
    Q_OBJECT
private slots:
    void image();
    void fournisseur_data();
    void fournisseur();
    void ombreInterieure();
    void ombreCommeLeDessinEntier_data();
    void ombreCommeLeDessinEntier();
};

void TestEffetsPrecalcules::image()
{
    const QImage h = gui::imageHalo(QSize(96, 48), 8, 5, 0.3, QColor(QStringLiteral("#CC3333")));
    QCOMPARE(h.size(), QSize(106, 58));
    // Inside the rectangle: the colour, opaque.
    QCOMPARE(h.pixelColor(53, 29), QColor(QStringLiteral("#CC3333")));
    // Just outside an edge: a strong glow that fades to nothing at the border.
    QVERIFY(qAlpha(h.pixel(4, 29)) > 128);
    QVERIFY(qAlpha(h.pixel(2, 29)) < qAlpha(h.pixel(3, 29)));
    QVERIFY(qAlpha(h.pixel(0, 29)) < 8);
    // The rounded corner stays clear.
    QCOMPARE(qAlpha(h.pixel(0, 0)), 0);
    // Symmetric.
    QCOMPARE(h.pixel(4, 29), h.pixel(101, 29));
    QCOMPARE(h.pixel(53, 4), h.pixel(53, 53));
}

void TestEffetsPrecalcules::fournisseur_data()
{
    QTest::addColumn<bool>("halo");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QSize>("taille");
    QTest::newRow("halo de la bascule") << true << "96x48/8/5/0.3/cc3333" << QSize(106, 58);
    QTest::newRow("halo sans flou") << true << "10x20/0/0/0/ffffff" << QSize(10, 20);
    QTest::newRow("halo, couleur illisible") << true << "96x48/8/5/0.3/zz" << QSize();
    QTest::newRow("halo, taille vide") << true << "0x48/8/5/0.3/cc3333" << QSize();
    QTest::newRow("halo, parties manquantes") << true << "96x48" << QSize();
    QTest::newRow("ombre d'un bouton") << false << "153x46/6/10/7.0710678/7.0710678/bfffffff" << QSize(153, 46);
    QTest::newRow("ombre sans flou") << false << "20x10/0/0/-3/-3/59000000" << QSize(20, 10);
    QTest::newRow("ombre, couleur illisible") << false << "153x46/6/10/7/7/zz" << QSize();
    QTest::newRow("ombre, parties manquantes") << false << "153x46/6/10" << QSize();
}

void TestEffetsPrecalcules::fournisseur()
{
    QFETCH(bool, halo);
    QFETCH(QString, id);
    QFETCH(QSize, taille);
    gui::FournisseurHalo h;
    gui::FournisseurOmbreInterieure o;
    QQuickImageProvider &f = halo ? static_cast<QQuickImageProvider &>(h) : o;
    QSize lue(-1, -1);
    const QImage image = f.requestImage(id, &lue, QSize());
    QCOMPARE(image.size(), taille.isValid() ? taille : QSize(0, 0));
    QCOMPARE(lue, image.size());
}

void TestEffetsPrecalcules::ombreInterieure()
{
    // Light from the top left: white at three quarters, moved 7 pixels right and down.
    const QImage o = gui::imageOmbreInterieure(QSize(150, 46), 6, 10, QPointF(7.07, 7.07), QColor::fromRgbF(1, 1, 1, 0.75));
    QCOMPARE(o.size(), QSize(150, 46));
    // Along the top and left edges, strong; it fades inwards and is gone at the
    // bottom and right edges.
    const int haut = qAlpha(o.pixel(75, 1)), gauche = qAlpha(o.pixel(1, 23));
    QVERIFY(haut > 120 && gauche > 120);
    QVERIFY(qAlpha(o.pixel(75, 12)) < haut / 2);
    QCOMPARE(qAlpha(o.pixel(75, 44)), 0);
    QCOMPARE(qAlpha(o.pixel(148, 23)), 0);
    // Nothing outside the rounded corner.
    QCOMPARE(qAlpha(o.pixel(0, 0)), 0);
    // The colour carries its own alpha: a grey over the fill, not white.
    const QRgb p = o.pixel(75, 1);
    QVERIFY(qAbs(qRed(p) - qAlpha(p) * 3 / 4) <= 1);
    QCOMPARE(qRed(p), qBlue(p));
}

void TestEffetsPrecalcules::ombreCommeLeDessinEntier_data()
{
    QTest::addColumn<qreal>("coins");
    QTest::addColumn<int>("rayon");
    QTest::addColumn<QPointF>("decalage");
    QTest::addColumn<QColor>("couleur");
    // The bevel's two shadows at each density's corner radius, then other corners, blurs and offsets.
    QTest::newRow("biseau clair, coins 4") << 4.0 << 10 << QPointF(7.0710678, 7.0710678) << QColor::fromRgbF(1, 1, 1, 0.75);
    QTest::newRow("biseau clair, coins 6") << 6.0 << 10 << QPointF(7.0710678, 7.0710678) << QColor::fromRgbF(1, 1, 1, 0.75);
    QTest::newRow("biseau sombre, coins 6") << 6.0 << 10 << QPointF(-7.0710678, -7.0710678) << QColor::fromRgbF(0, 0, 0, 0.35);
    QTest::newRow("biseau sombre, coins 8") << 8.0 << 10 << QPointF(-7.0710678, -7.0710678) << QColor::fromRgbF(0, 0, 0, 0.35);
    QTest::newRow("angle droit, sans flou") << 0.0 << 0 << QPointF(-3, -3) << QColor(0x59000000u);
    QTest::newRow("coins 12.5, flou 16") << 12.5 << 16 << QPointF(0, 3) << QColor(0x80336699u);
    QTest::newRow("décalage mêlé") << 3.0 << 5 << QPointF(10.5, -2.25) << QColor(0xffcc3333u);
    QTest::newRow("coins plus grands que le bouton") << 40.0 << 10 << QPointF(7, 7) << QColor(0xbfffffffu);
}

void TestEffetsPrecalcules::ombreCommeLeDessinEntier()
{
    QFETCH(qreal, coins);
    QFETCH(int, rayon);
    QFETCH(QPointF, decalage);
    QFETCH(QColor, couleur);
    // The first screen's buttons at 160, 240 and 320 dpi, sizes around the
    // ones that need no repeat, one row or one column, and a wide one.
    const QSize tailles[] = {{146, 72}, {114, 40}, {182, 40}, {97, 48}, {195, 96}, {153, 46}, {1, 1},   {5, 300},
                             {300, 5},  {51, 51},  {52, 52},  {53, 53}, {54, 60}, {61, 61},  {62, 63}, {800, 120},
                             {120, 800}};
    for (const QSize &t : tailles) {
        const QImage rapide = gui::imageOmbreInterieure(t, coins, rayon, decalage, couleur);
        const QImage entiere = gui::imageOmbreInterieureEntiere(t, coins, rayon, decalage, couleur);
        QVERIFY2(!rapide.isNull() && rapide.size() == t, qPrintable(QStringLiteral("%1x%2").arg(t.width()).arg(t.height())));
        QVERIFY2(rapide == entiere, qPrintable(QStringLiteral("%1x%2").arg(t.width()).arg(t.height())));
    }
}

QTEST_GUILESS_MAIN(TestEffetsPrecalcules)
#include "tst_effets_precalcules.moc"
