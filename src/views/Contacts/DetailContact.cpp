#include "views/Contacts/DetailContact.h"

#include "KorvaneRizirira.h"
#include "gui/ViewNavigator.h"
#include "gui/EchecDonnees.h"
#include "gui/RemiseAdresse.h"
#include "views/Contacts/Champs.h"
#include "views/GeolocaliserView.h"

#include <QQuickItem>

namespace views::Contacts {

namespace {
// These ids must match the controls' names, since activer silently skips a control it can't find.
const char *const BOUTONS[] = {"btnAppelerPhone1", "btnAppelerPhone2", "btnEnvoyerEmail",
                               "btnOuvrirSiteInternet", "btnGeolocaliser", "btnModifierContact"};
}

void DetailContact::view_creationCompleteHandler()
{
    setScrollerBottom(76);
    adapterViewMenu();
    if (app()->flagBackKeyPressed) {
        // A reload that fails is told; the screen then offers nothing, as
        // for a contact that is gone.
        std::shared_ptr<QObject> relu;
        gui::gardeLecture(this, QStringLiteral("Le contact n'a pas pu être relu."), [&] {
            relu = relire(champs::nombre(champs::valeur(dataObjet(), "id")));
        });
        if (relu)
            setData(relu);
        else
            m_introuvable = true;
    }
    viewModifierTitre();
    etatBoutons();
}

QString DetailContact::texte(const char *champ) const
{
    // A null field name means this kind of contact lacks the field; the empty text then keeps its
    // button disabled.
    return champ ? champs::texte(dataObjet(), champ) : QString();
}

void DetailContact::viewModifierTitre()
{
    const QObject *r = dataObjet();
    if (!r || m_introuvable) {
        setTitle(QString());
        return;
    }
    setTitle(premierePartieTitre(*r) + champs::adresseDuTitre(r));
}

void DetailContact::activer(const char *id, bool actif)
{
    if (QQuickItem *b = controle(QString::fromLatin1(id)))
        b->setEnabled(actif);
}

void DetailContact::etatBoutons()
{
    // All buttons are first set alike, then those tied to a field are refined below.
    // btnModifierContact is set only here, so it stays enabled whenever the record exists.
    for (const char *id : BOUTONS)
        activer(id, !m_introuvable);
    if (m_introuvable)
        return;
    const ChampsActions c = champsActions();
    activer("btnAppelerPhone1", !texte(c.telephone1).isEmpty());
    activer("btnAppelerPhone2", !texte(c.telephone2).isEmpty());
    activer("btnEnvoyerEmail", !texte(c.email).isEmpty());
    activer("btnOuvrirSiteInternet", !texte(c.siteInternet).isEmpty());
    const QObject *r = dataObjet();
    // One filled address field is enough: a town alone enables the map button.
    activer("btnGeolocaliser", !champs::vide(r, "adresse") || !champs::vide(r, "cp") || !champs::vide(r, "ville")
                                   || !champs::vide(r, "region"));
}

bool DetailContact::estActive() const
{
    return View::estActive() && !m_introuvable;
}

QString DetailContact::adresseSite(const QString &site)
{
    // The blanks around the stored text are dropped; a scheme is read in any case.
    const QString s = site.trimmed();
    if (s.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)
        || s.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        return s;
    return QStringLiteral("http://") + s;
}

void DetailContact::btnAppelerPhone1_click()
{
    gui::garde([&] {
        if (estActive() && champsActions().telephone1)
            gui::appeler(this, texte(champsActions().telephone1));
    });
}

void DetailContact::btnAppelerPhone2_click()
{
    gui::garde([&] {
        if (estActive() && champsActions().telephone2)
            gui::appeler(this, texte(champsActions().telephone2));
    });
}

void DetailContact::btnEnvoyerEmail_click()
{
    gui::garde([&] {
        if (estActive() && champsActions().email)
            gui::ecrireA(this, texte(champsActions().email));
    });
}

void DetailContact::btnOuvrirSiteInternet_click()
{
    gui::garde([&] {
        if (estActive() && champsActions().siteInternet)
            gui::ouvrirSite(this, adresseSite(texte(champsActions().siteInternet)));
    });
}

void DetailContact::btnGeolocaliser_click()
{
    gui::garde([&] {
        if (estActive())
            onGeolocaliser();
    });
}

void DetailContact::btnModifierContact_click()
{
    gui::garde([&] {
        if (estActive())
            onModifierContact();
    });
}

void DetailContact::onGeolocaliser()
{
    // The indicator is laid before the push, and a subclass can opt out through
    // indicateurAvantCarte.
    if (indicateurAvantCarte())
        app()->afficherCacherSpinnerBitmap(true, this);
    navigator()->pushView(classeCarte(), data());
}

void DetailContact::onModifierContact()
{
    app()->afficherCacherSpinnerBitmap(true, this);
    // The editor receives the same shared record as this screen, not a copy.
    navigator()->pushView(classeEditeur(), data());
}

const gui::ViewClass &DetailContact::classeCarte() const
{
    return views::GeolocaliserView::classeVue();
}

} // namespace views::Contacts
