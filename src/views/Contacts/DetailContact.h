#pragma once

#include "gui/View.h"

#include <QList>
#include <memory>

namespace views::Contacts {

// The fields behind the actions of a detail screen; null for an action the
// kind does not have.
struct ChampsActions
{
    const char *telephone1;
    const char *telephone2;
    const char *email;
    const char *siteInternet;
};

// What the three detail screens share: the reload by id while the
// application's flag is set, the title, the action buttons and their states,
// the dial, e-mail, website, map and edit actions.
class DetailContact : public gui::View
{
    Q_OBJECT
public:
    void view_creationCompleteHandler() override;

    // The record read again is gone, or could not be read: no title, no action.
    bool introuvable() const { return m_introuvable; }

    void viewModifierTitre();
    void onModifierContact();
    void onGeolocaliser();

    Q_INVOKABLE void btnAppelerPhone1_click();
    Q_INVOKABLE void btnAppelerPhone2_click();
    Q_INVOKABLE void btnEnvoyerEmail_click();
    Q_INVOKABLE void btnOuvrirSiteInternet_click();
    Q_INVOKABLE void btnGeolocaliser_click();
    Q_INVOKABLE void btnModifierContact_click();

    virtual const gui::ViewClass &classeEditeur() const = 0;
    virtual const gui::ViewClass &classeCarte() const;

    // A website as opened: the stored text without its surrounding blanks,
    // as it is when it begins with "http://" or "https://" (in any case),
    // else with "http://" in front.
    static QString adresseSite(const QString &site);

protected:
    // The kind's record of that id, read again; null when it is gone.
    virtual std::shared_ptr<QObject> relire(qint64 id) = 0;
    // The title's first part (name, and the type of an establishment).
    virtual QString premierePartieTitre(const QObject &record) const = 0;
    virtual ChampsActions champsActions() const = 0;
    // Whether the map button lays the busy indicator before its push.
    virtual bool indicateurAvantCarte() const { return true; }

private:
    void etatBoutons();
    void activer(const char *id, bool actif);
    QString texte(const char *champ) const;
    bool estActive() const;

    bool m_introuvable = false;
};

// What the establishment and fund detail screens share: their action fields.
class DetailStructure : public DetailContact
{
    Q_OBJECT
protected:
    ChampsActions champsActions() const override
    {
        return {"telephonePrincipal", "telephoneSecondaire", "email", "siteInternet"};
    }
};

} // namespace views::Contacts
