// The shared OpenGL context made on a thread, as the program makes it: the
// windows' contexts share it, and the web view starts and draws with it.
// Runs on a real X display (xvfb-run, xcb), where contexts are OpenGL ones.
#include "platform/VueWeb.h"

#include <QGuiApplication>
#include <QOpenGLContext>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSignalSpy>
#include <QTest>
#include <memory>

class TstContextePartage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void fenetresPartagees();
    void vueWebDessinee();
    void cleanupTestCase() { m_contexte.reset(); }

private:
    std::unique_ptr<platform::ContextePartage> m_contexte;
};

void TstContextePartage::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    // Qt did not make one: the attribute was left unset.
    QVERIFY(!QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts));
    QVERIFY(!QOpenGLContext::globalShareContext());
    m_contexte = std::make_unique<platform::ContextePartage>();
    m_contexte->installer();
    QVERIFY(QOpenGLContext::globalShareContext());
    QCOMPARE(QOpenGLContext::globalShareContext()->thread(), QCoreApplication::instance()->thread());
    m_contexte->installer(); // a second call changes nothing
}

void TstContextePartage::fenetresPartagees()
{
    QQuickWindow fenetre;
    fenetre.resize(120, 80);
    QSignalSpy image(&fenetre, &QQuickWindow::frameSwapped);
    fenetre.show();
    QVERIFY(image.wait(10000));
    auto *gl = static_cast<QOpenGLContext *>(
        fenetre.rendererInterface()->getResource(&fenetre, QSGRendererInterface::OpenGLContextResource));
    QVERIFY(gl);
    QVERIFY(QOpenGLContext::areSharing(gl, QOpenGLContext::globalShareContext()));
}

void TstContextePartage::vueWebDessinee()
{
    QQmlApplicationEngine moteur;
    moteur.loadData(R"(
        import QtQuick
        import QtWebEngine
        Window {
            width: 200; height: 120; visible: true
            property int chargement: vue.loadProgress
            WebEngineView {
                id: vue
                anchors.fill: parent
                url: "data:text/html,<body style='margin:0;background:rgb(255,0,0)'></body>"
            }
        })");
    QCOMPARE(moteur.rootObjects().size(), 1);
    auto *fenetre = qobject_cast<QQuickWindow *>(moteur.rootObjects().first());
    QVERIFY(fenetre);
    QTRY_COMPARE_WITH_TIMEOUT(fenetre->property("chargement").toInt(), 100, 30000);
    // The page's colour reaches the window once Chromium has drawn it.
    QTRY_COMPARE_WITH_TIMEOUT(fenetre->grabWindow().pixelColor(100, 60), QColor(255, 0, 0), 30000);
}

int main(int argc, char **argv)
{
    platform::preparerVueWeb(false);
    QGuiApplication app(argc, argv);
    TstContextePartage t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_contexte_partage.moc"
