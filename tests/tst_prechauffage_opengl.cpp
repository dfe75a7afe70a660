// The OpenGL warm-up made on a thread, as the program makes it, then the
// first window: it draws with OpenGL on the thread's driver. Runs on a real
// X display (xvfb-run, xcb), where contexts are OpenGL ones.
#include "platform/PrechauffageOpenGL.h"

#include <QGuiApplication>
#include <QOpenGLContext>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSignalSpy>
#include <QTest>

class TstPrechauffageOpenGL : public QObject
{
    Q_OBJECT
private slots:
    void fenetreDessinee();
};

void TstPrechauffageOpenGL::fenetreDessinee()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    platform::PrechauffageOpenGL prechauffage;
    prechauffage.attendre(); // not started: nothing to wait for
    prechauffage.lancer();
    prechauffage.lancer(); // started once
    prechauffage.attendre();
    prechauffage.attendre();
    QQuickWindow fenetre;
    fenetre.setColor(QColor(0, 0, 255));
    fenetre.resize(120, 80);
    QSignalSpy image(&fenetre, &QQuickWindow::frameSwapped);
    fenetre.show();
    QVERIFY(image.wait(10000));
    QCOMPARE(fenetre.rendererInterface()->graphicsApi(), QSGRendererInterface::OpenGL);
    QVERIFY(fenetre.rendererInterface()->getResource(&fenetre, QSGRendererInterface::OpenGLContextResource));
    QCOMPARE(fenetre.grabWindow().pixelColor(60, 40), QColor(0, 0, 255));
}

QTEST_MAIN(TstPrechauffageOpenGL)

#include "tst_prechauffage_opengl.moc"
