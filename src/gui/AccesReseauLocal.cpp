/*
 * Gives the QML engine network managers that serve only qrc and file addresses. The engine obtains
 * one through create, and each request then passes through createRequest, which asks autorise and
 * counts refusals.
 */
#include "gui/AccesReseauLocal.h"

#include <QNetworkRequest>

namespace gui {

QNetworkAccessManager *AccesReseauLocal::create(QObject *parent)
{
    return new GestionnaireReseauLocal(parent);
}

bool AccesReseauLocal::autorise(const QUrl &url)
{
    const QString schema = url.scheme().toLower();
    return schema == QLatin1String("qrc") || schema == QLatin1String("file");
}

GestionnaireReseauLocal::GestionnaireReseauLocal(QObject *parent) : QNetworkAccessManager(parent)
{
    // A redirect is not followed automatically; following one takes a new request, which goes
    // through createRequest again.
    setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

QNetworkReply *GestionnaireReseauLocal::createRequest(Operation op, const QNetworkRequest &requete,
                                                      QIODevice *donnees)
{
    if (AccesReseauLocal::autorise(requete.url()))
        return QNetworkAccessManager::createRequest(op, requete, donnees);
    ++m_refus;
    // A scheme that no backend knows: the reply fails at once, nothing is sent.
    return QNetworkAccessManager::createRequest(op, QNetworkRequest(QUrl(QStringLiteral("refuse:"))), nullptr);
}

} // namespace gui
