/*
 * Prints the processor time once, at the first swapped frame that was ready. Three window signals
 * advance one shared step counter, each handler only from the step before its own, so a signal
 * that comes early or again changes nothing.
 */
#include "gui/PremiereImage.h"

#include <atomic>
#include <cstdio>
#include <ctime>
#include <memory>
#include <unistd.h>

namespace gui {

void ecrireLignePremiereImage()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    char ligne[64];
    const int n = std::snprintf(ligne, sizeof ligne, "image cpu %.1f\n", t.tv_sec * 1e3 + t.tv_nsec / 1e6);
    const ssize_t e = ::write(1, ligne, size_t(n));
    (void)e;
}

void signalerPremiereImage(QQuickWindow *fenetre, std::function<bool()> pret)
{
    if (!fenetre)
        return;
    // 0: waiting; 1: ready in the GUI thread; 2: that frame synchronised; 3: told.
    auto etape = std::make_shared<std::atomic<int>>(0);
    QObject::connect(fenetre, &QQuickWindow::afterAnimating, fenetre, [etape, pret] {
        if (etape->load() == 0 && pret())
            etape->store(1);
    });
    // Direct, because a threaded render loop emits this on the render thread, hence the atomic
    // step; a queued call could run after the frame it belongs to.
    QObject::connect(
        fenetre, &QQuickWindow::beforeSynchronizing, fenetre,
        [etape] {
            int attendu = 1;
            etape->compare_exchange_strong(attendu, 2);
        },
        Qt::DirectConnection);
    QObject::connect(
        fenetre, &QQuickWindow::frameSwapped, fenetre,
        [etape] {
            // The swap of a frame synchronised before `pret()` held finds 0 or 1 here and prints
            // nothing.
            int attendu = 2;
            if (etape->compare_exchange_strong(attendu, 3))
                ecrireLignePremiereImage();
        },
        Qt::DirectConnection);
}

} // namespace gui
