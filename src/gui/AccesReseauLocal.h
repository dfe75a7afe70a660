#pragma once

#include <QNetworkAccessManager>
#include <QQmlNetworkAccessManagerFactory>
#include <QUrl>

namespace gui {

// The network access of the QML engine: only the program's own resources
// and local files are reached; any other address fails at once, without a
// connection, so that no layout (an image, rich text) ever reaches the network.
class AccesReseauLocal : public QQmlNetworkAccessManagerFactory
{
public:
    QNetworkAccessManager *create(QObject *parent) override;

    static bool autorise(const QUrl &url);
};

class GestionnaireReseauLocal : public QNetworkAccessManager
{
    Q_OBJECT
public:
    explicit GestionnaireReseauLocal(QObject *parent = nullptr);

    // Addresses refused so far.
    int refus() const { return m_refus; }

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &requete, QIODevice *donnees) override;

private:
    int m_refus = 0;
};

} // namespace gui
