// The glow of the list's done toggle, drawn once on the processor.
#include "gui/Halo.h"

#include <QTest>

class TestHalo : public QObject
{
    Q_OBJECT
private slots:
    void image();
    void fournisseur_data();
    void fournisseur();
};

void TestHalo::image()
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

void TestHalo::fournisseur_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QSize>("taille");
    QTest::newRow("bascule de la liste") << "96x48/8/5/0.3/cc3333" << QSize(106, 58);
    QTest::newRow("sans flou") << "10x20/0/0/0/ffffff" << QSize(10, 20);
    QTest::newRow("couleur illisible") << "96x48/8/5/0.3/zz" << QSize();
    QTest::newRow("taille vide") << "0x48/8/5/0.3/cc3333" << QSize();
    QTest::newRow("parties manquantes") << "96x48" << QSize();
}

void TestHalo::fournisseur()
{
    QFETCH(QString, id);
    QFETCH(QSize, taille);
    gui::FournisseurHalo f;
    QSize lue(-1, -1);
    const QImage image = f.requestImage(id, &lue, QSize());
    QCOMPARE(image.size(), taille.isValid() ? taille : QSize(0, 0));
    QCOMPARE(lue, image.size());
}

QTEST_GUILESS_MAIN(TestHalo)
#include "tst_halo.moc"
