#include "platform/PrechauffageOpenGL.h"

#include <QOpenGLContext>

namespace platform {

PrechauffageOpenGL::PrechauffageOpenGL()
{
    m_fil = std::thread([] {
        try {
            // Makes a context of its own, which loads the driver.
            QOpenGLContext::supportsThreadedOpenGL();
        } catch (...) {
        }
    });
}

PrechauffageOpenGL::~PrechauffageOpenGL()
{
    attendre();
}

void PrechauffageOpenGL::attendre()
{
    if (m_fil.joinable())
        m_fil.join();
}

} // namespace platform
