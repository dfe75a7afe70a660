#pragma once

namespace platform {

// What the web view (Qt WebEngine, loaded by the map screen's layout only)
// needs of the application before QGuiApplication is constructed: shared
// OpenGL contexts, and Chromium's sandbox off when the process runs as
// root, where Chromium refuses to start with it.
void preparerVueWeb();

} // namespace platform
