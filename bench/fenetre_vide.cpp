// The reference of the start-up and memory benchmarks: a Qt Quick window from
// a QML engine, empty (a Rectangle) or, with --lignes, showing five rows like
// the appointment list's. Writes "image cpu MS" on its standard output after
// its first frame, MS the processor time used so far (every thread), as the
// application does.
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QUrl>
#include <cstdio>
#include <ctime>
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
                timespec t{};
                clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
                char ligne[64];
                const int n = std::snprintf(ligne, sizeof ligne, "image cpu %.1f\n", t.tv_sec * 1e3 + t.tv_nsec / 1e6);
                const ssize_t e = ::write(1, ligne, size_t(n));
                (void)e;
            }
        },
        Qt::DirectConnection);
    return app.exec();
}
