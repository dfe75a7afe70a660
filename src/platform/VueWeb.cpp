#include "platform/VueWeb.h"

#include <QCoreApplication>
#include <QOpenGLContext>
#include <QSurfaceFormat>
#include <QThread>

#include <unistd.h>

// Qt's own setter of the shared context, exported by Qt GUI.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);

namespace platform {

void preparerVueWeb(bool contexteParQt)
{
    if (contexteParQt)
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

ContextePartage::ContextePartage()
{
    QThread *gui = QCoreApplication::instance()->thread();
    m_fil = std::thread([this, gui] {
        m_contexte = creer();
        if (m_contexte)
            m_contexte->moveToThread(gui);
        // The platform's check of threaded OpenGL, which makes a context of
        // its own, is made here too: the first window asks for it, once.
        QOpenGLContext::supportsThreadedOpenGL();
    });
}

std::unique_ptr<QOpenGLContext> ContextePartage::creer()
{
    auto contexte = std::make_unique<QOpenGLContext>();
    contexte->setFormat(QSurfaceFormat::defaultFormat());
    if (!contexte->create())
        return nullptr;
    return contexte;
}

ContextePartage::~ContextePartage()
{
    attendre();
    if (m_installe && QOpenGLContext::globalShareContext() == m_contexte.get())
        qt_gl_set_global_share_context(nullptr);
}

void ContextePartage::attendre()
{
    if (m_fil.joinable())
        m_fil.join();
}

void ContextePartage::installer()
{
    attendre();
    if (m_installe)
        return;
    m_installe = true;
    if (QOpenGLContext::globalShareContext())
        return;
    // Made again here when the thread could not: the web view cannot start without one.
    if (!m_contexte)
        m_contexte = creer();
    if (m_contexte)
        qt_gl_set_global_share_context(m_contexte.get());
}

} // namespace platform
