/*
 * Writes one line to standard output when the first frame prepared after `pret` returned true has
 * been swapped. Three window signals advance a shared step counter.
 */
#include "gui/PremiereImage.h"

#include <atomic>
#include <memory>
#include <unistd.h>

namespace gui {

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
    // A direct connection runs this in the render thread when there is one, hence the atomic
    // counter.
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
            int attendu = 2;
            // Succeeds from step 2 only, so an earlier frame swapped late is ignored and the line
            // is written once.
            if (etape->compare_exchange_strong(attendu, 3)) {
                const ssize_t n = ::write(1, "image\n", 6);
                (void)n;
            }
        },
        Qt::DirectConnection);
}

} // namespace gui
