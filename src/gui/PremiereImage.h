#pragma once

#include <QQuickWindow>
#include <functional>

namespace gui {

// Start-up measurement: writes "image" on the standard output once the window
// has shown a frame for which `pret()` held before the frame was synchronised.
void signalerPremiereImage(QQuickWindow *fenetre, std::function<bool()> pret);

} // namespace gui
