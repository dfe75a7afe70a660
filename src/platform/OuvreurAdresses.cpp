/*
 * Turns a stored phone number, e-mail address or web address into a URL and gives it to the
 * desktop. The three open calls meet in remettre, which refuses an invalid URL; urlWeb relies on
 * that and rejects an address by returning an empty QUrl.
 */
#include "platform/OuvreurAdresses.h"

#include <QDesktopServices>

namespace platform {

QUrl OuvreurAdresses::urlChemin(const QString &schema, const QString &chemin)
{
    QUrl url;
    url.setScheme(schema);
    // Decoded mode: "?", "#", "%" and line breaks are encoded, never parsed.
    url.setPath(chemin, QUrl::DecodedMode);
    return url;
}

QUrl OuvreurAdresses::urlWeb(const QString &adresse)
{
    const QUrl url(adresse, QUrl::StrictMode);
    const QString schema = url.scheme();
    // A host is required, so "https:page" is refused although it parses. QUrl gives the scheme in
    // lower case, so an address written with "HTTPS" passes.
    if (!url.isValid() || url.host().isEmpty() || (schema != QLatin1String("http") && schema != QLatin1String("https")))
        return QUrl();
    return url;
}

bool OuvreurAdresses::ouvrirTelephone(const QString &numero)
{
    return remettre(QStringLiteral("tel:") + numero, urlChemin(QStringLiteral("tel"), numero));
}

bool OuvreurAdresses::ouvrirEmail(const QString &adresse)
{
    return remettre(QStringLiteral("mailto:") + adresse, urlChemin(QStringLiteral("mailto"), adresse));
}

bool OuvreurAdresses::ouvrirPageWeb(const QString &adresse)
{
    return remettre(adresse, urlWeb(adresse));
}

bool OuvreurAdresses::remettre(const QString &, const QUrl &url)
{
    if (!url.isValid())
        return false;
    return QDesktopServices::openUrl(url);
}

} // namespace platform
