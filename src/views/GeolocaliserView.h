#pragma once

#include "gui/View.h"

#include <QPointer>
#include <QString>
#include <QUrl>

namespace gui {
class AfficherSimpleStageWebView;
}

namespace views {

// The map screen: the map page of the contact's address (its data object: a
// patient or establishment record, or a fund row) in a web view under the
// action bar, loaded at each activation and closed when the screen stops
// being the active one.
class GeolocaliserView : public gui::View
{
    Q_OBJECT
    KORVANE_VIEW_CLASS(GeolocaliserView, "views::GeolocaliserView", "qrc:/views/GeolocaliserView.qml")
public:
    // Pixels kept clear at the bottom of the screen.
    static constexpr quint32 VIEWPORT_H_DECALAGE = 76;
    // The map page, a build setting.
    static const QString URL_AFFICHAGE_CARTE;
    // The map page in use: the build setting, unless tests point it
    // elsewhere (an empty text puts the setting back).
    static QString urlAffichageCarte();
    static void remplacerUrlAffichageCarte(const QString &url);

    GeolocaliserView();

    QString viewPortW;
    QString viewPortH;
    QPointer<gui::AfficherSimpleStageWebView> mySSWV;

    void view_creationCompleteHandler() override;
    void viewActivateHandler() override;
    void viewDeactivateHandler() override;
    void chargerPagePHP();

    bool actionBarMenu() const override { return false; }

    // The rules of the title, of the address text and of the request.
    static QString titre(const QObject *contact);
    static QString adresseCompl(const QObject *contact);
    static QUrl requete(const QString &urlCarte, const QString &adresseCompl, const QString &viewPortW,
                        const QString &viewPortH);
};

} // namespace views
