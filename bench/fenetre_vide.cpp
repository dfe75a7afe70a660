// The reference of the start-up and memory benchmarks: a Qt Quick window from
// a QML engine, empty (a Rectangle) or, with --lignes, showing five rows like
// the appointment list's. Writes "image" on its standard output after its
// first frame.
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QUrl>
#include <unistd.h>

int main(int argc, char **argv)
{
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QGuiApplication app(argc, argv);
    const bool lignes = QCoreApplication::arguments().contains(QStringLiteral("--lignes"));
    QQmlApplicationEngine engine;
    engine.load(QUrl(lignes ? QStringLiteral("qrc:/banc/FenetreLignes.qml") : QStringLiteral("qrc:/banc/FenetreVide.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    auto *fenetre = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    if (!fenetre)
        return 1;
    QObject::connect(
        fenetre, &QQuickWindow::frameSwapped, fenetre,
        [] {
            static bool fait = false;
            if (!fait) {
                fait = true;
                const ssize_t n = ::write(1, "image\n", 6);
                (void)n;
            }
        },
        Qt::DirectConnection);
    return app.exec();
}
