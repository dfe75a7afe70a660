/*
 * Showing and hiding emit etatChanged just when the visibility changes; a rectangle given while
 * the banner is visible is ignored.
 */
#include "platform/ExtensionPublicite.h"

namespace platform {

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
