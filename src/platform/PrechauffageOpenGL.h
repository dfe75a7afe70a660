#pragma once

#include <thread>

namespace platform {

// The platform's OpenGL set-up, made on a thread of its own while the
// window's layout loads: the driver's loading and the check of threaded
// OpenGL that the first window asks for. QGuiApplication must exist.
class PrechauffageOpenGL
{
public:
    PrechauffageOpenGL();
    ~PrechauffageOpenGL();
    PrechauffageOpenGL(const PrechauffageOpenGL &) = delete;
    PrechauffageOpenGL &operator=(const PrechauffageOpenGL &) = delete;

    // Waits for it: before the first window is made, which asks the same check.
    void attendre();

private:
    std::thread m_fil;
};

} // namespace platform
