#pragma once

#include <QObject>
#include <QRect>
#include <QString>

namespace gui {
class Horloge;
}

namespace platform {
class Appareil;
class ExtensionPublicite;
}

namespace bo {

// The advert banner adapter: with adverts on, a 75-pixel banner across the
// bottom of the stage, and the application ends 250 ms after it leaves the
// foreground or is asked to exit.
class AdMobLib : public QObject
{
    Q_OBJECT
public:
    static constexpr int HAUTEUR_BANNIERE = 75;
    static constexpr int DELAI_SORTIE_MS = 250;

    AdMobLib(const QString &uniteId, int largeur, int hauteur, bool sansPublicite,
             platform::ExtensionPublicite *extension = nullptr, platform::Appareil *appareil = nullptr,
             QObject *parent = nullptr);

    // True when the system name calls for adverts.
    static bool systemeAvecPublicite(const QString &nomSysteme);

    QRect rectangleBanniere() const { return m_rectangle; }
    bool sansPublicite() const { return m_sansPublicite; }

    // Hides the banner, then ends the application 250 ms later.
    void exit();

private:
    QString m_uniteId;
    int m_largeur, m_hauteur;
    bool m_sansPublicite;
    QRect m_rectangle;
    platform::ExtensionPublicite *m_extension;
    platform::Appareil *m_appareil;
    // The clock of the exit delay: the default clock when the adapter is made.
    gui::Horloge *m_horloge;
    bool m_sortieEnCours = false;
};

} // namespace bo
