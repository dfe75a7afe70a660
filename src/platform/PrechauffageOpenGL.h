#pragma once

#include <thread>

namespace platform {

// The platform's OpenGL set-up, made on a thread of its own while the
// window's layout is made: the image readers' plugins, the driver's loading
// and the check of threaded OpenGL that the first window asks for.
// QGuiApplication must exist.
class PrechauffageOpenGL
{
public:
    PrechauffageOpenGL() = default;
    ~PrechauffageOpenGL();
    PrechauffageOpenGL(const PrechauffageOpenGL &) = delete;
    PrechauffageOpenGL &operator=(const PrechauffageOpenGL &) = delete;

    // Starts it, once. Libraries load one at a time in a process: started
    // once the layout's modules' plugins are loaded, it does not hold them up.
    void lancer();
    // Waits for it, when started: before the first window is made, which asks
    // the same check.
    void attendre();

private:
    std::thread m_fil;
    bool m_lance = false;
};

} // namespace platform
