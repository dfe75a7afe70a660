#include "platform/PrechauffageOpenGL.h"
#include "platform/TasDuFil.h"

#include <QImageReader>
#include <QOpenGLContext>

namespace platform {

void PrechauffageOpenGL::lancer()
{
    if (m_lance)
        return;
    m_lance = true;
    m_fil = std::thread([] {
        try {
            // The render thread may take this thread's heap over when it starts.
            reserverTasDuFil();
            // The layout's first images ask for the readers' list.
            QImageReader::supportedImageFormats();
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
