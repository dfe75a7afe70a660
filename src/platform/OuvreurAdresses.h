#pragma once

#include "platform/Installable.h"

#include <QObject>
#include <QString>
#include <QUrl>

namespace platform {

// The system's address opener: dial, e-mail and web addresses are handed
// to the desktop (QDesktopServices, xdg-open on Linux).
//
// For "tel:" and "mailto:" the stored text becomes the URL's path and
// nothing else, so a stored "a@b.fr?cc=x@y.z" or a number holding "?",
// "#" or a line break cannot add a header, a query or a fragment. A web
// address is opened only when it is a valid http or https URL.
class OuvreurAdresses : public QObject, public Installable<OuvreurAdresses>
{
    Q_OBJECT
public:
    explicit OuvreurAdresses(QObject *parent = nullptr) : QObject(parent) {}

    // "tel:" + numero, the number's blanks as stored.
    bool ouvrirTelephone(const QString &numero);
    // "mailto:" + adresse.
    bool ouvrirEmail(const QString &adresse);
    // The whole text is the address; only http and https are opened.
    bool ouvrirPageWeb(const QString &adresse);

    // The URLs built from the joined texts, for the seam and the tests.
    static QUrl urlChemin(const QString &schema, const QString &chemin);
    static QUrl urlWeb(const QString &adresse);

protected:
    // Hands the address to the system. `texteJoint` is the text as joined
    // ("tel:" + stored number); `url` is what is opened (invalid: nothing).
    // Tests override it to record both.
    virtual bool remettre(const QString &texteJoint, const QUrl &url);
};

} // namespace platform
