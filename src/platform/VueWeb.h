#pragma once

#include <memory>
#include <thread>

class QOpenGLContext;

namespace platform {

// What the web view (Qt WebEngine, loaded by the map screen's layout only)
// needs of the application before QGuiApplication is constructed: shared
// OpenGL contexts, and Chromium's sandbox off when the process runs as
// root, where Chromium refuses to start with it. With `contexteParQt` false
// the shared context is left to a ContextePartage.
void preparerVueWeb(bool contexteParQt = true);

// The OpenGL context that the windows' contexts and the web view's share. Qt
// makes it in QGuiApplication's constructor, on the GUI thread, when asked
// before; this one is made on a thread of its own while the window's layout loads.
class ContextePartage
{
public:
    // Starts making it; QGuiApplication must exist.
    ContextePartage();
    ~ContextePartage();
    ContextePartage(const ContextePartage &) = delete;
    ContextePartage &operator=(const ContextePartage &) = delete;

    // Waits for it and makes it the shared context of every OpenGL context
    // made from then on (Qt Quick's and the web view's ask for it when they
    // are made, whatever the application attribute says). Before the first
    // window is made: the thread also runs the platform's threaded OpenGL check.
    void installer();

private:
    static std::unique_ptr<QOpenGLContext> creer();
    void attendre();

    std::thread m_fil;
    std::unique_ptr<QOpenGLContext> m_contexte;
    bool m_installe = false;
};

} // namespace platform
