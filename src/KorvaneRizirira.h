#pragma once

#include "bo/ContactDuRepertoire.h"

#include <QObject>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QUrl>
#include <QVariantList>
#include <QStringList>
#include <atomic>
#include <future>
#include <memory>
#include <optional>
#include <thread>

class QLockFile;
class QQmlNetworkAccessManagerFactory;

namespace dao {
class ConfigurationAppli;
}
namespace bo {
class AdMobLib;
}
namespace gui {
class View;
class ViewNavigator;
struct ViewClass;
}
namespace platform {
class Appareil;
class AlerteNative;
class PrechauffageOpenGL;
class ExtensionPublicite;
class FeuilleDePartage;
class OuvreurAdresses;
class RepertoireContacts;
}

// The application object: starts the system, owns the view navigator and
// the view menu, and holds the state that the screens share for the run.
// Device facilities given to the application; from then on it owns them and
// takes them down after its window.
struct OptionsApplication
{
    platform::Appareil *appareil = nullptr;
    platform::AlerteNative *alertes = nullptr;
    platform::ExtensionPublicite *publicite = nullptr;
    platform::OuvreurAdresses *ouvreur = nullptr;
    platform::RepertoireContacts *repertoire = nullptr;
    platform::FeuilleDePartage *partage = nullptr;
    platform::PrechauffageOpenGL *prechauffageOpenGL = nullptr; // waited for before the window is made
    QString fichierDb;            // empty: the user's data folder
    bool installerFichier = true; // install the shipped file when missing
};

class KorvaneRizirira : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QUrl icon_menuActionBar READ icon_menuActionBar NOTIFY icon_menuActionBarChanged)
    Q_PROPERTY(QObject *navigator READ navigatorObjet CONSTANT)
    Q_PROPERTY(QObject *alertes READ alertesObjet CONSTANT)
    Q_PROPERTY(QObject *publicite READ publiciteObjet CONSTANT)
    Q_PROPERTY(bool viewMenuOuvert READ viewMenuOuvert WRITE setViewMenuOuvert NOTIFY viewMenuOuvertChanged)
    Q_PROPERTY(int actionBarHeight READ actionBarHeight CONSTANT)
    Q_PROPERTY(int densite READ densite CONSTANT)
    // Density-independent unit: 1 at 160 dpi, scaled by the density class.
    Q_PROPERTY(qreal dp READ dp CONSTANT)
    Q_PROPERTY(bool tablette READ tablette NOTIFY ensembleChoisi)
    Q_PROPERTY(QObject *configuration READ configurationObjet NOTIFY configurationChanged)
    Q_PROPERTY(QUrl icon_rendezVousView MEMBER icon_rendezVousView CONSTANT)
    Q_PROPERTY(QUrl icon_contactsView MEMBER icon_contactsView CONSTANT)
    Q_PROPERTY(QUrl icon_honoraires MEMBER icon_honoraires CONSTANT)
    Q_PROPERTY(QUrl icon_configuration MEMBER icon_configuration CONSTANT)
    Q_PROPERTY(QUrl icon_rendezVousView_noire MEMBER icon_rendezVousView_noire CONSTANT)
    Q_PROPERTY(QUrl icon_contactsView_noire MEMBER icon_contactsView_noire CONSTANT)
    Q_PROPERTY(QUrl icon_honoraires_noire MEMBER icon_honoraires_noire CONSTANT)
    Q_PROPERTY(QUrl icon_configuration_noire MEMBER icon_configuration_noire CONSTANT)
    Q_PROPERTY(QUrl icon_accepter MEMBER icon_accepter CONSTANT)
    Q_PROPERTY(QUrl icon_supprimer MEMBER icon_supprimer CONSTANT)
    Q_PROPERTY(QUrl icon_accepter_Noire MEMBER icon_accepter_Noire CONSTANT)
    Q_PROPERTY(QUrl icon_editer_Noire MEMBER icon_editer_Noire CONSTANT)
    Q_PROPERTY(QUrl icon_supprimer_Noire MEMBER icon_supprimer_Noire CONSTANT)
    Q_PROPERTY(bool splashVisible READ splashVisible NOTIFY splashVisibleChanged)
    // The start's first frame shows the splash alone; the next one also the warm-up drawings.
    Q_PROPERTY(bool contenuVisible READ contenuVisible NOTIFY contenuVisibleChanged)
    Q_PROPERTY(bool prechauffage READ prechauffage NOTIFY prechauffageChanged)
    Q_PROPERTY(int stageWidthDemande READ stageWidthDemande CONSTANT)
    Q_PROPERTY(int stageHeightDemande READ stageHeightDemande CONSTANT)

public:
    using Options = OptionsApplication;

    KorvaneRizirira() : KorvaneRizirira(Options()) {}
    explicit KorvaneRizirira(const Options &options, QObject *parent = nullptr);
    ~KorvaneRizirira() override;

    static KorvaneRizirira *instance();
    // The executable's entry point.
    static int lancer(int argc, char *argv[]);
    // The QML modules with a plugin that the start loads, the layout's
    // imports and theirs.
    static QStringList modulesDemarrage();

    // Runs the start-up: pre-initialisation, the window, creation complete.
    // Returns false when the configuration could not be loaded (an alert says so).
    bool demarrer();

    // Shared fields.
    QList<std::shared_ptr<dao::ConfigurationAppli>> acConfigurationAppli;
    double vRDVTriValeur = -1;
    bool flagBackKeyPressed = false;
    bo::ContactsDuRepertoireListe acContacts;
    std::optional<bo::ContactsSelectionnes> acContactsSelectionnes;
    qint32 intAcContactsTaille = 0;
    qint32 vTypeContact = 0;
    quint32 capabilities_dpi = 0;
    quint32 capabilities_w = 0;
    quint32 capabilities_h = 0;

    QUrl icon_menuActionBarHorizontal{QStringLiteral("qrc:/images/menuActionBarHorizontal.svg")};
    QUrl icon_menuActionBarHorizontal_35x35{QStringLiteral("qrc:/images/menuActionBarHorizontal_35x35.svg")};
    QUrl icon_menuActionBarVertical{QStringLiteral("qrc:/images/menuActionBarVertical.svg")};
    QUrl icon_menuActionBar_Vertical_35x35{QStringLiteral("qrc:/images/menuActionBar_Vertical_35x35.svg")};

    // Images of the screens' layouts.
    QUrl icon_rendezVousView{QStringLiteral("qrc:/images/icon_rendezVousView.svg")};
    QUrl icon_contactsView{QStringLiteral("qrc:/images/icon_contactsView.svg")};
    QUrl icon_honoraires{QStringLiteral("qrc:/images/icon_honoraires.svg")};
    QUrl icon_configuration{QStringLiteral("qrc:/images/icon_configuration.svg")};
    QUrl icon_rendezVousView_noire{QStringLiteral("qrc:/images/icon_rendezVousView_noire.svg")};
    QUrl icon_contactsView_noire{QStringLiteral("qrc:/images/icon_contactsView_noire.svg")};
    QUrl icon_honoraires_noire{QStringLiteral("qrc:/images/icon_honoraires_noire.svg")};
    QUrl icon_configuration_noire{QStringLiteral("qrc:/images/icon_configuration_noire.svg")};
    QUrl icon_accepter{QStringLiteral("qrc:/images/icon_accepter.svg")};
    QUrl icon_supprimer{QStringLiteral("qrc:/images/icon_supprimer.svg")};
    QUrl icon_accepter_Noire{QStringLiteral("qrc:/images/icon_accepter_Noire.svg")};
    QUrl icon_editer_Noire{QStringLiteral("qrc:/images/icon_editer_Noire.svg")};
    QUrl icon_supprimer_Noire{QStringLiteral("qrc:/images/icon_supprimer_Noire.svg")};

    bo::AdMobLib *myAdMob = nullptr;
    const gui::ViewClass *myRendezVousView = nullptr;
    const gui::ViewClass *myContactsView = nullptr;
    const gui::ViewClass *myEditerConfigurationAppliView = nullptr;

    // Item 0 of acConfigurationAppli (an in-memory default when the table has no row).
    dao::ConfigurationAppli *configuration() const;
    QObject *configurationObjet() const;

    QUrl icon_menuActionBar() const { return m_icon_menuActionBar; }

    // Services offered to the screens.
    void adapterTailleEcran(gui::View *ecran, QObject *vmiRendezVous, QObject *vmiContacts,
                            QObject *vmiEditerConfigurationAppliView);
    Q_INVOKABLE void onBtnMenuActionBar();
    // A tap on an item of the open view menu; taps while it closes are ignored.
    Q_INVOKABLE void choisirDansViewMenu(QObject *item);
    QQuickItem *afficherCacherSpinnerBitmap(bool afficher, gui::View *ecran = nullptr);
    const gui::ViewClass *init_AdapterTailleEcran();
    void adapterMenuOrientation();

    // Start-up steps.
    void preinitializeHandler();
    void creationCompleteHandler();
    void surScene();

    gui::ViewNavigator *navigator() const { return m_navigator; }
    QObject *navigatorObjet() const;
    QObject *alertesObjet() const;
    QObject *publiciteObjet() const;
    platform::Appareil *appareil() const { return m_appareil; }
    QQuickWindow *fenetre() const { return m_fenetre; }
    QQmlEngine *engine() { return m_engine.get(); }
    int stageWidth() const;
    int stageWidthDemande() const { return int(capabilities_w); }
    int stageHeightDemande() const { return int(capabilities_h); }
    int stageHeight() const;

    bool viewMenuOuvert() const { return m_viewMenuOuvert; }
    bool splashVisible() const { return m_splashVisible; }
    bool contenuVisible() const { return m_contenuVisible; }
    bool prechauffage() const { return m_prechauffage; }
    void setViewMenuOuvert(bool ouvert);
    int actionBarHeight() const { return 67; }
    // The density class of the skins (120, 160, 240 or 320).
    int densite() const;
    qreal dp() const { return densite() / 160.0; }
    bool tablette() const;

    // The alert text of a start that failed; empty when the start went on.
    QString erreurDemarrage() const { return m_erreurDemarrage; }
    // The notice shown before the first screen (a vanished data file); empty when none.
    QString avisDemarrage() const { return m_avisDemarrage; }
    // The data file in use.
    QString fichierDonnees() const { return m_fichierDonnees; }
    // True when the live screen's list shows at least one row.
    bool lignesAffichees() const;
    // True once the start's worker has read the first screen's rows (or given up).
    bool lectureDemarrageFinie() const { return m_lectureFinie.load(); }

signals:
    void icon_menuActionBarChanged();
    void viewMenuOuvertChanged();
    void ensembleChoisi();
    void configurationChanged();
    void splashVisibleChanged();
    void prechauffageChanged();
    void contenuVisibleChanged();
    // The window is made, its layout in it, and about to be shown.
    void fenetreCreee(QQuickWindow *fenetre);
    // The check of the whole file, run after the first frame, has ended;
    // `constats` is empty when the file is sound.
    void integriteControlee(const QStringList &constats);

protected:
    bool eventFilter(QObject *objet, QEvent *event) override;

private:
    // Longest wait for each of the start's first two frames.
    static constexpr int DELAI_IMAGE_DEMARRAGE_MS = 300;
    // From the first frame after the screen is built to the file's check.
    static constexpr int DELAI_CONTROLE_INTEGRITE_MS = 250;
    void ouvrirFichierDonnees();
    void lancerOuverture();
    void attendreSynchronisation();
    void montrerContenu();
    void terminerOuverture();
    // Waits until the worker no longer reads the configuration, then until it ends.
    void attendreConfiguration();
    void rejoindreOuverture();
    void controlerIntegrite();
    void signalerIntegrite(const QStringList &constats);

    Options m_options;
    platform::Appareil *m_appareil;
    std::unique_ptr<QQmlNetworkAccessManagerFactory> m_accesReseau;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QPointer<QQuickWindow> m_fenetre;
    gui::ViewNavigator *m_navigator = nullptr;
    QUrl m_icon_menuActionBar;
    bool m_viewMenuOuvert = false;
    bool m_splashVisible = true;
    bool m_prechauffage = false;
    bool m_contenuVisible = false;
    int m_toucheRetourMenu = 0;
    bool m_surScene = false;
    QString m_erreurDemarrage;
    QString m_avisDemarrage;
    QString m_fichierDonnees;
    std::unique_ptr<QLockFile> m_verrou;
    std::thread m_controleIntegrite;
    // Opens the file, reads the configuration and the first screen's rows while the window loads.
    std::thread m_ouverture;
    // Ready once the worker has read the configuration and no longer uses it.
    std::future<void> m_configurationLue;
    // Set by the worker once it has ended.
    std::atomic<bool> m_lectureFinie{false};
    std::shared_ptr<dao::ConfigurationAppli> m_configurationParDefaut;
};
