#pragma once

#include <QUrl>

namespace platform {

// Whether `cible` is on the origin of `page` (scheme, host and port), the
// scheme being http or https.
inline bool memeOrigine(const QUrl &page, const QUrl &cible)
{
    const auto port = [](const QUrl &u) { return u.port(u.scheme() == QLatin1String("https") ? 443 : 80); };
    const QString hote = page.host();
    return !hote.isEmpty() && cible.host().compare(hote, Qt::CaseInsensitive) == 0
        && (cible.scheme() == QLatin1String("http") || cible.scheme() == QLatin1String("https"))
        && cible.scheme() == page.scheme() && port(cible) == port(page);
}

} // namespace platform
