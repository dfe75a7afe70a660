#pragma once

#include <QQuickWindow>
#include <functional>

namespace gui {

// Writes "image cpu MS" on the standard output: MS is the processor time that
// the process has used so far, every thread counted.
void ecrireLignePremiereImage();

// Start-up measurement: writes that line once the window has shown a frame
// for which `pret()` held before the frame was synchronised.
void signalerPremiereImage(QQuickWindow *fenetre, std::function<bool()> pret);

} // namespace gui
