/*
 * Turns a contact object into a map request and shows the page in a web view laid over the screen.
 * Creation fixes the viewport texts and the title, each activation builds the URL and a new web
 * view, and deactivation closes it. Creation must come first, or the request would carry empty
 * sizes. Contacts may be property maps or plain objects, a difference that the two field helpers
 * hide.
 */
#include "views/GeolocaliserView.h"

#include "KorvaneRizirira.h"
#include "gui/AfficherSimpleStageWebView.h"

#include <QQmlPropertyMap>
#include <stdexcept>

namespace views {

namespace {

QString g_urlCarte;

// A field of a record or of a row: whether it is there, and its text (null
// counts as empty).
bool aChamp(const QObject *contact, const char *nom)
{
    // A property map holds its fields as keys; another object may hold them as declared or dynamic
    // properties, so both are tried.
    if (auto *ligne = qobject_cast<const QQmlPropertyMap *>(contact))
        return ligne->contains(QLatin1String(nom));
    return contact->metaObject()->indexOfProperty(nom) >= 0 || contact->dynamicPropertyNames().contains(nom);
}

QString texte(const QObject *contact, const char *nom)
{
    QVariant v;
    if (auto *ligne = qobject_cast<const QQmlPropertyMap *>(contact))
        v = ligne->value(QLatin1String(nom));
    else
        v = contact->property(nom);
    if (!v.isValid() || v.isNull())
        return QString();
    return v.toString();
}

const QObject *exiger(const QObject *contact)
{
    // Throwing here spares the text rules below a null case of their own.
    if (!contact)
        throw std::runtime_error("no contact");
    return contact;
}

} // namespace

const QString GeolocaliserView::URL_AFFICHAGE_CARTE = QStringLiteral(URL_AFFICHAGE_CARTE_REGLAGE);

QString GeolocaliserView::urlAffichageCarte()
{
    return g_urlCarte.isEmpty() ? URL_AFFICHAGE_CARTE : g_urlCarte;
}

void GeolocaliserView::remplacerUrlAffichageCarte(const QString &url)
{
    g_urlCarte = url;
}

GeolocaliserView::GeolocaliserView()
{
    setTitle(QStringLiteral("Géolocalisation"));
}

QString GeolocaliserView::titre(const QObject *contact)
{
    exiger(contact);
    QString t = QStringLiteral("Géolocalisation de ");
    // A prenom A and a nom B give "Géolocalisation de A B"; a contact without a prenom field gets
    // its nom alone, with no stray space.
    if (aChamp(contact, "prenom"))
        t += texte(contact, "prenom") + QLatin1Char(' ');
    return t + texte(contact, "nom");
}

QString GeolocaliserView::adresseCompl(const QObject *contact)
{
    exiger(contact);
    QString region = texte(contact, "region");
    if (region.isEmpty())
        region = QStringLiteral("FRANCE");
    // With "1 rue X", "Lyon" and no region the result is "1 rue X, Lyon ,FRANCE".
    QString a = texte(contact, "adresse") + QStringLiteral(", ") + texte(contact, "ville") + QStringLiteral(" ,")
        + region;
    // The region is never empty by now, so this drops a comma that ends the region text itself.
    if (a.endsWith(QLatin1Char(',')))
        a.chop(1);
    return a;
}

QUrl GeolocaliserView::requete(const QString &urlCarte, const QString &adresseCompl, const QString &viewPortW,
                               const QString &viewPortH)
{
    // Encoding keeps a & or # in an address from cutting the query short. The page address goes in
    // as it stands, so it must be encoded already and have no query of its own; strict parsing
    // makes a malformed one invalid, which chargerPagePHP tests.
    const QByteArray r = urlCarte.toUtf8() + "?adresseCompl=" + QUrl::toPercentEncoding(adresseCompl)
        + "&viewPortW=" + QUrl::toPercentEncoding(viewPortW) + "&viewPortH=" + QUrl::toPercentEncoding(viewPortH);
    return QUrl::fromEncoded(r, QUrl::StrictMode);
}

void GeolocaliserView::view_creationCompleteHandler()
{
    adapterViewMenu();
    viewPortW = QString::number(app()->stageWidth());
    // A stage 800 high gives 724. The cast makes the unsigned constant signed, so a stage under 76
    // gives a negative number and not a wrapped one.
    viewPortH = QString::number(app()->stageHeight() - qint64(VIEWPORT_H_DECALAGE));
    setTitle(titre(dataObjet()));
}

void GeolocaliserView::viewActivateHandler()
{
    chargerPagePHP();
}

void GeolocaliserView::chargerPagePHP()
{
    gui::garde([&] {
        const QUrl url = requete(urlAffichageCarte(), adresseCompl(dataObjet()), viewPortW, viewPortH);
        if (!url.isValid() || !item())
            return;
        auto *porteur = new gui::AfficherSimpleStageWebView(this, app()->actionBarHeight(),
                                                            url.toString(QUrl::FullyEncoded), VIEWPORT_H_DECALAGE);
        mySSWV = porteur;
        // Two parents are needed: this one deletes the web view with the screen's item, while
        // setParentItem places it in the scene.
        porteur->setParent(item());
        porteur->setZ(1e6);
        porteur->setParentItem(item());
    });
}

void GeolocaliserView::viewDeactivateHandler()
{
    if (mySSWV)
        mySSWV->close();
}

} // namespace views
