/*
 * Opens the view menu through the action bar handler on four screen and density pairs and saves
 * one picture of the window for each. Without the output directory variable a row is skipped
 * before any application is built.
 */
#include "ApplicationDeTest.h"

#include "skins/CustomViewMenuTop.h"

#include <QDir>
#include <QtTest>

// Pictures of the open view menu, written to $KORVANE_CAPTURES_SKINS.
class TstSkinsCaptures : public QObject
{
    Q_OBJECT
private slots:
    void menuOuvert_data();
    void menuOuvert();
};

void TstSkinsCaptures::menuOuvert_data()
{
    QTest::addColumn<QSize>("ecran");
    QTest::addColumn<int>("dpi");
    for (const QSize &e : {QSize(480, 800), QSize(1280, 800)})
        for (int dpi : {160, 320})
            QTest::addRow("%dx%d-%d", e.width(), e.height(), dpi) << e << dpi;
}

void TstSkinsCaptures::menuOuvert()
{
    const QString dossier = qEnvironmentVariable("KORVANE_CAPTURES_SKINS");
    if (dossier.isEmpty())
        QSKIP("KORVANE_CAPTURES_SKINS not set");
    QFETCH(QSize, ecran);
    QFETCH(int, dpi);
    ApplicationDeTest t(ecran, dpi);
    t.app().onBtnMenuActionBar();
    // Waits out twice the transition plus 200 ms, so that the picture shows the settled panel and
    // not a frame of its opening.
    QTest::qWait(2 * skins::CustomViewMenuTop::DUREE_TRANSITION + 200);
    QDir().mkpath(dossier);
    const QString fichier = QStringLiteral("%1/menu-%2x%3-%4.png").arg(dossier).arg(ecran.width()).arg(ecran.height()).arg(dpi);
    QVERIFY(t.fenetre()->grabWindow().save(fichier));
}

QTEST_MAIN(TstSkinsCaptures)
#include "tst_skins_captures.moc"
