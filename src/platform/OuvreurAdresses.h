#pragma once

#include "platform/Installable.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>

namespace platform {

// The system's address opener: dial, e-mail and web addresses are handed
// to the desktop: `xdg-open`, else the desktop portal's OpenURI.
//
// For "tel:" and "mailto:" the first line of the stored text becomes the
// URL's path and nothing else, so a stored "a@b.fr?cc=x@y.z" or a number
// holding "?" or "#" cannot add a header, a query or a fragment. A web
// address is opened only when it is an http or https URL with a host.
// Nothing of the address is written to the standard output, the standard
// error or a log.
class OuvreurAdresses : public QObject, public Installable<OuvreurAdresses>
{
    Q_OBJECT
public:
    explicit OuvreurAdresses(QObject *parent = nullptr) : QObject(parent) {}
    ~OuvreurAdresses() override { oublier(this); }

    // Called once with false when no application took the address, at once
    // or when the program that took it reports its failure.
    using Aboutissement = std::function<void(bool pris)>;

    // "tel:" + the number's first line, its blanks as stored.
    bool ouvrirTelephone(const QString &numero, Aboutissement aboutissement = {});
    // "mailto:" + the address's first line.
    bool ouvrirEmail(const QString &adresse, Aboutissement aboutissement = {});
    // The whole text is the address; only http and https are opened.
    bool ouvrirPageWeb(const QString &adresse, Aboutissement aboutissement = {});

    // The URLs built from the joined texts, for the seam and the tests.
    static QUrl urlChemin(const QString &schema, const QString &chemin);
    // Tolerant: blanks, "|" and braces are percent-encoded; invalid unless
    // http or https with a host.
    static QUrl urlWeb(const QString &adresse);
    // The text up to its first line break.
    static QString premiereLigne(const QString &texte);

protected:
    // Hands the address to the system. `texteJoint` is the text as joined
    // ("tel:" + stored number); `url` is what is opened (invalid: nothing).
    // False when nothing could take it; a later failure goes to the outcome callback
    // taken with `aboutissementEnCours()`. Tests override it to record both.
    virtual bool remettre(const QString &texteJoint, const QUrl &url);
    // The outcome callback of the hand-off under way, for a failure told later.
    Aboutissement aboutissementEnCours();

private:
    bool transmettre(const QString &texteJoint, const QUrl &url, Aboutissement aboutissement);
    bool parPortail(const QUrl &url);

    Aboutissement m_aboutissement;
};

} // namespace platform
