#include "platform/ExtensionPublicite.h"

namespace platform {

namespace {
ExtensionPublicite *g_extension = nullptr;
}

ExtensionPublicite *ExtensionPublicite::instance()
{
    if (!g_extension)
        g_extension = new ExtensionPublicite;
    return g_extension;
}

void ExtensionPublicite::installer(ExtensionPublicite *extension)
{
    g_extension = extension;
}

void ExtensionPublicite::afficherBanniere(const QRect &r)
{
    if (m_visible)
        return;
    m_rectangle = r;
    m_visible = true;
    emit etatChanged();
}

void ExtensionPublicite::desactiverBanniere()
{
    if (!m_visible)
        return;
    m_visible = false;
    emit etatChanged();
}

} // namespace platform
