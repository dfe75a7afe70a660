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

QTEST_GUILESS_MAIN(TestEffetsPrecalcules)
#include "tst_effets_precalcules.moc"
