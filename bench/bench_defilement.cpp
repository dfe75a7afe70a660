// Render-thread work per frame while a finger flicks the month's list (file of
// 100,000 visits and 2,000 patients, list grouped by month) from top to bottom
// and back (see Lancers). The span timed on the render thread for each frame is
// beforeSynchronizing to frameSwapped: the sync with the GUI thread, the scene
// graph's render and the swap. Run it under `xvfb-run -a` with
// QT_QPA_PLATFORM=xcb.
//   bench_defilement [--passes N]   (N rounds from the three starts, default 2)
#include "ApplicationDeBanc.h"
#include "GenerateurVisites.h"

#include "KorvaneRizirira.h"
#include "gui/View.h"
#include "gui/ViewNavigator.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointingDevice>
#include <QQuickItem>
#include <QQuickWindow>
#include <QThread>
#include <QtTest/QTest>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

namespace {

constexpr double ObjectifMs = 8.0;
// Throws each way from a starting point. A month's list is some 200,000 px
// high and a throw tops out at the list's maximum velocity, so a finger would
// need minutes to cross it: the run throws from the top, the middle and the
// bottom instead, and stays under a minute.
constexpr int Lancers = 10;

// Frame spans measured on the thread that renders the window.
class Chrono
{
public:
    explicit Chrono(QQuickWindow *w)
    {
        m_debutImage = QObject::connect(w, &QQuickWindow::beforeSynchronizing, w, [this] {
            m_debut.start();
            m_threadRendu.store(QThread::currentThread());
        }, Qt::DirectConnection);
        m_finImage = QObject::connect(w, &QQuickWindow::frameSwapped, w, [this] {
            if (!m_debut.isValid() || !m_actif.load())
                return;
            const double ms = double(m_debut.nsecsElapsed()) / 1e6;
            m_debut.invalidate();
            std::lock_guard<std::mutex> verrou(m_mutex);
            m_images.push_back(ms);
        }, Qt::DirectConnection);
    }

    ~Chrono()
    {
        QObject::disconnect(m_debutImage);
        QObject::disconnect(m_finImage);
    }

    void activer(bool actif) { m_actif.store(actif); }
    QThread *threadRendu() const { return m_threadRendu.load(); }
    std::vector<double> images()
    {
        std::lock_guard<std::mutex> verrou(m_mutex);
        return m_images;
    }

private:
    QMetaObject::Connection m_debutImage, m_finImage;
    QElapsedTimer m_debut; // touched on the render thread only
    std::atomic<bool> m_actif{false};
    std::atomic<QThread *> m_threadRendu{nullptr};
    std::mutex m_mutex;
    std::vector<double> m_images;
};

// Nearest rank.
double centile(std::vector<double> v, double p)
{
    std::sort(v.begin(), v.end());
    const auto rang = std::size_t(std::ceil(p / 100.0 * double(v.size())));
    return v[std::clamp<std::size_t>(rang, 1, v.size()) - 1];
}

// A finger's quick throw across the list: down, six moves 8 ms apart, up.
void lancer(QQuickWindow *w, QPointingDevice *doigt, QPoint de, QPoint a)
{
    QTest::touchEvent(w, doigt).press(0, de, w);
    for (int i = 1; i <= 6; ++i) {
        QTest::qWait(8);
        QTest::touchEvent(w, doigt).move(0, de + (a - de) * i / 6, w);
    }
    QTest::touchEvent(w, doigt).release(0, a, w);
}

bool auBout(const QQuickItem *liste, bool versLeBas)
{
    return liste->property(versLeBas ? "atYEnd" : "atYBeginning").toBool();
}

// Throws the list `n` times towards one end, as a finger does, a new throw
// while it still runs; stops early at the end and lets the last throw settle.
void lancers(QQuickWindow *w, QPointingDevice *doigt, QQuickItem *liste, bool versLeBas, int n)
{
    const QRectF r = liste->mapRectToScene(QRectF(0, 0, liste->width(), liste->height()));
    const int x = int(r.center().x());
    const QPoint bas(x, int(r.bottom() - r.height() * 0.15));
    const QPoint haut(x, int(r.top() + r.height() * 0.15));
    for (int i = 0; i < n && !auBout(liste, versLeBas); ++i) {
        if (versLeBas)
            lancer(w, doigt, bas, haut);
        else
            lancer(w, doigt, haut, bas);
        QTest::qWait(120);
    }
    QElapsedTimer t;
    t.start();
    while (liste->property("moving").toBool() && t.elapsed() < 5000)
        QTest::qWait(16);
}

} // namespace

int main(int argc, char **argv)
{
    int passes = 2;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--passes") == 0)
            passes = std::max(1, std::atoi(argv[i + 1]));
    banc::preparerPlateforme();
    QGuiApplication application(argc, argv);
    std::printf("plateforme : %s\n", qPrintable(QGuiApplication::platformName()));

    QTemporaryDir dossier;
    const QString fichier = banc::fichierMoisPeuple(dossier);

    banc::ApplicationDeBanc banc(fichier);
    KorvaneRizirira &app = banc.app();
    app.demarrer();
    QQuickWindow *fenetre = app.fenetre();
    if (!fenetre || !banc::attendreImage(fenetre)) {
        std::fprintf(stderr, "no first frame\n");
        return 1;
    }
    const gui::View *ecran = app.navigator() ? app.navigator()->activeView() : nullptr;
    auto *liste = ecran && ecran->item() ? ecran->item()->findChild<QQuickItem *>(QStringLiteral("listRendezVous")) : nullptr;
    if (!liste || liste->property("count").toInt() <= 0) {
        std::fprintf(stderr, "no rows in the list\n");
        return 1;
    }
    QPointingDevice *doigt = QTest::createTouchDevice();

    Chrono chrono(fenetre);
    const int lignes = liste->property("count").toInt();
    QElapsedTimer duree;
    duree.start();
    for (int i = 0; i < passes; ++i) {
        for (int depart = 0; depart < 3; ++depart) {
            // Placing the list is no flick: its frames are not counted.
            chrono.activer(false);
            if (depart == 0)
                QMetaObject::invokeMethod(liste, "positionViewAtBeginning");
            else if (depart == 1)
                QMetaObject::invokeMethod(liste, "positionViewAtIndex", Q_ARG(int, lignes / 2), Q_ARG(int, 1));
            else
                QMetaObject::invokeMethod(liste, "positionViewAtEnd");
            banc::attendreImage(fenetre);
            QTest::qWait(50);
            chrono.activer(true);
            const bool versLeBas = depart != 2;
            lancers(fenetre, doigt, liste, versLeBas, Lancers);
            lancers(fenetre, doigt, liste, !versLeBas, Lancers);
        }
    }
    chrono.activer(false);
    const double secondes = double(duree.elapsed()) / 1000.0;

    const std::vector<double> images = chrono.images();
    if (images.empty()) {
        std::fprintf(stderr, "no frame while flicking\n");
        return 1;
    }
    const double mediane = centile(images, 50), p99 = centile(images, 99);
    std::printf("liste : %d lignes, hauteur %.0f px ; rendu sur %s\n", liste->property("count").toInt(),
                liste->property("contentHeight").toReal(),
                chrono.threadRendu() == application.thread() ? "le thread de l'interface" : "un thread de rendu");
    std::printf("%d × 3 allers-retours de %d lancers (du haut, du milieu, du bas) en %.1f s\n", passes, Lancers, secondes);
    std::printf("%-34s %10s %10s %10s %10s\n", "image, sync à l'échange (ms)", "images", "médiane", "p99", "max");
    std::printf("%-34s %10zu %10.2f %10.2f %10.2f\n", "défilement, mois peuplé", images.size(), mediane, p99,
                *std::max_element(images.begin(), images.end()));
    const double ratio = p99 / ObjectifMs;
    std::printf("ratio defilement-p99 %.2f objectif 1.00 %s\n", ratio, ratio <= 1.0 ? "atteint" : "manqué");
    return 0;
}
