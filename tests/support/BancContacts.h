#pragma once

#include "ApplicationDeTest.h"
#include "Doigt.h"

#include "platform/OuvreurAdresses.h"

#include <QList>
#include <QStringList>
#include <QUrl>
#include <memory>

namespace gui {
class View;
}

// Records the addresses handed to the system instead of opening them.
class OuvreurEnregistreur : public platform::OuvreurAdresses
{
public:
    QStringList joints;
    QList<QUrl> urls;
    // True: no application takes any address.
    bool refuser = false;

protected:
    bool remettre(const QString &texteJoint, const QUrl &url) override
    {
        joints << texteJoint;
        urls << url;
        return url.isValid() && !refuser;
    }
};

// The application started for the contact screens: a window of the set's
// size, a finger, and an address opener that only records.
class BancContacts
{
public:
    BancContacts(bool tablette, const QString &fixtures, int dpi = 240,
                 const QString &systeme = QStringLiteral("TestOS"));
    ~BancContacts();

    ApplicationDeTest &app() { return *m_app; }
    KorvaneRizirira &application() { return m_app->app(); }
    BaseDeTest &base() { return m_app->base(); }
    Doigt &doigt() { return *m_doigt; }
    OuvreurEnregistreur &ouvreur() { return *m_ouvreur; }
    bool tablette() const { return m_tablette; }

    gui::View *active() const;
    // Waits for the screen whose class name ends with `classe`, laid out and shown.
    void attendreActive(const char *classe);
    void pousser(const gui::ViewClass &classe, std::shared_ptr<QObject> data = {});
    QString titre() const { return texte(QStringLiteral("titreActionBar")); }
    QString texte(const QString &id) const;
    QString style(const QString &id) const;
    // The row displays of a list, in its visual tree.
    QList<QQuickItem *> affichages(const QString &liste) const;
    int nombre(const QString &table) const;
    // Writes PNGs of the live screen into `dossier`, its main scroller
    // scrolled from top to bottom: nom-<data tag>-<n>.png.
    void capturer(const QString &dossier, const QString &nom);
    // The rows of a pictures test: both sets at 160 and 320 dpi ("tablette", "dpi").
    static void donneesCaptures();

private:
    bool m_tablette;
    std::unique_ptr<ApplicationDeTest> m_app;
    std::unique_ptr<Doigt> m_doigt;
    OuvreurEnregistreur *m_ouvreur = nullptr;
};
