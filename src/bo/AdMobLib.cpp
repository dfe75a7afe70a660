/*
 * Shows the banner once, at construction, and ties the device's deactivate and exiting signals to
 * exit(), which hides it and schedules the end of the application. With adverts off the
 * constructor stops before any of this, so neither signal reaches exit().
 */
#include "bo/AdMobLib.h"

#include "gui/Horloge.h"
#include "platform/Appareil.h"
#include "platform/ExtensionPublicite.h"

namespace bo {

AdMobLib::AdMobLib(const QString &uniteId, int largeur, int hauteur, bool sansPublicite,
                   platform::ExtensionPublicite *extension, platform::Appareil *appareil, QObject *parent)
    : QObject(parent), m_uniteId(uniteId), m_largeur(largeur), m_hauteur(hauteur),
      m_sansPublicite(sansPublicite),
      m_extension(extension ? extension : platform::ExtensionPublicite::instance()),
      m_appareil(appareil ? appareil : platform::Appareil::instance()), m_horloge(gui::Horloge::parDefaut())
{
    if (m_sansPublicite)
        return;
    // The banner sits flush with the bottom edge: on a stage 800 high its top is at 725.
    m_rectangle = QRect(0, m_hauteur - HAUTEUR_BANNIERE, m_largeur, HAUTEUR_BANNIERE);
    connect(m_appareil, &platform::Appareil::deactivate, this, &AdMobLib::exit);
    connect(m_appareil, &platform::Appareil::exiting, this, &AdMobLib::exit);
    m_extension->setUnitId(m_uniteId);
    m_extension->setLive(true);
    m_extension->initialiserBanniere(m_rectangle);
    m_extension->afficherBanniere(m_rectangle);
}

bool AdMobLib::systemeAvecPublicite(const QString &nom)
{
    return nom.startsWith(QLatin1String("Android")) || nom.startsWith(QLatin1String("ANDROID"))
        || nom.startsWith(QLatin1String("Linux")) || nom.startsWith(QLatin1String("LINUX"));
}

void AdMobLib::exit()
{
    m_extension->desactiverBanniere();
    // Both signals can arrive for one departure, so each call hides the banner but only the first
    // schedules the end.
    if (m_sortieEnCours)
        return;
    m_sortieEnCours = true;
    platform::Appareil *appareil = m_appareil;
    m_horloge->programmer(m_horloge->maintenant() + DELAI_SORTIE_MS, this, [appareil] { appareil->quitter(); });
}

} // namespace bo
