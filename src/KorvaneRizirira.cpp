#include "KorvaneRizirira.h"

#include "bo/AdMobLib.h"
#include "bo/AfficherNativeDialogs.h"
#include "bo/ConfigurationAppli.h"
#include "bo/Lecture.h"
#include "dao/ConfigurationAppli.h"
#include "dao/ControleFichier.h"
#include "dao/Database.h"
#include "gui/AccesReseauLocal.h"
#include "gui/EffetsPrecalcules.h"
#include "gui/PremiereImage.h"
#include "gui/ToucheRetour.h"
#include "gui/TypesQml.h"
#include "gui/Unites.h"
#include "gui/View.h"
#include "gui/ViewMenuItem.h"
#include "gui/ViewNavigator.h"
#include "platform/AlerteNative.h"
#include "platform/Appareil.h"
#include "platform/ExtensionPublicite.h"
#include "platform/FeuilleDePartage.h"
#include "platform/OuvreurAdresses.h"
#include "platform/RepertoireContacts.h"
#include "platform/PrechargementModules.h"
#include "platform/PrechauffageOpenGL.h"
#include "platform/TasDuFil.h"
#include "views/ContactsView.h"
#include "views/EditerConfigurationAppliView.h"
#include "views/RendezVousView.h"
#include "views_tablettes/ContactsView.h"
#include "views_tablettes/EditerConfigurationAppliView.h"
#include "views_tablettes/RendezVousView.h"

#include <QAccessible>
#include <QDateTime>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QScopeGuard>
#include <QEventLoop>
#include <QGuiApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLockFile>
#include <QQmlComponent>
#include <QQmlContext>
#include <QStandardPaths>
#include <QTimer>
#include <future>
#include <thread>

namespace {
// Set by the constructor and cleared by the destructor only if it still names the object being
// destroyed, so a newer instance is not lost.
KorvaneRizirira *g_application = nullptr;

// A facility given in the options stands in for the default one while the application lives.
template <class Facilite>
void installerOption(Facilite *option)
{
    // A null option installs nothing, which leaves the default facility in place.
    if (option)
        Facilite::installer(option);
}

// The application owns the facilities of its options.
template <class Facilite>
void retirerOption(Facilite *option)
{
    // The facility is uninstalled before it is deleted, so the installed pointer does not outlive
    // its object.
    if (option) {
        Facilite::installer(nullptr);
        delete option;
    }
}
}

KorvaneRizirira::KorvaneRizirira(const Options &options, QObject *parent)
    : QObject(parent), m_options(options),
      m_appareil(options.appareil ? options.appareil : platform::Appareil::instance()),
      m_accesReseau(std::make_unique<gui::AccesReseauLocal>()),
      m_engine(std::make_unique<QQmlApplicationEngine>())
{
    // Texts are drawn from the font's own glyphs at their pixel size: none is
    // scaled, and the first frame needs no distance fields.
    QQuickWindow::setTextRenderType(QQuickWindow::NativeTextRendering);
    // Layouts reach the program's resources and local files only.
    m_engine->setNetworkAccessManagerFactory(m_accesReseau.get());
    g_application = this;
    platform::Appareil::installer(m_appareil);
    installerOption(options.alertes);
    installerOption(options.publicite);
    installerOption(options.ouvreur);
    installerOption(options.repertoire);
    installerOption(options.partage);
    gui::enregistrerTypesQml();
    m_engine->addImageProvider(QStringLiteral("halo"), new gui::FournisseurHalo);
    m_engine->addImageProvider(QStringLiteral("ombre"), new gui::FournisseurOmbreInterieure);
    m_navigator = new gui::ViewNavigator(m_engine.get(), this);
    // The open view menu takes the back key after alerts (2000) and pickers (1000).
    m_toucheRetourMenu = gui::ToucheRetour::instance()->ajouter(500, [this] {
        if (!m_viewMenuOuvert)
            return false;
        setViewMenuOuvert(false);
        return true;
    });
}

KorvaneRizirira::~KorvaneRizirira()
{
    gui::ToucheRetour::instance()->retirer(m_toucheRetourMenu);
    rejoindreOuverture();
    bo::lecture::LectureAnticipee::oublier();
    if (m_controleIntegrite.joinable())
        m_controleIntegrite.join();
    delete m_navigator;
    m_navigator = nullptr;
    // The layouts go before the facilities they show, the window with its layout first.
    delete m_fenetre;
    m_fenetre = nullptr;
    m_engine.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete myAdMob;
    myAdMob = nullptr;
    retirerOption(m_options.alertes);
    retirerOption(m_options.publicite);
    retirerOption(m_options.ouvreur);
    retirerOption(m_options.repertoire);
    retirerOption(m_options.partage);
    retirerOption(m_options.appareil);
    if (g_application == this)
        g_application = nullptr;
}

// Null before the constructor has run and after the destructor of the current instance.
KorvaneRizirira *KorvaneRizirira::instance()
{
    return g_application;
}

QObject *KorvaneRizirira::navigatorObjet() const
{
    return m_navigator;
}

QObject *KorvaneRizirira::alertesObjet() const
{
    return platform::AlerteNative::instance();
}

QObject *KorvaneRizirira::publiciteObjet() const
{
    return platform::ExtensionPublicite::instance();
}

// The first stored row wins. The defaults exist only once terminerOuverture has found no row, so
// an earlier call can return null. The caller does not own the result, which lives as long as the
// shared pointer held here.
dao::ConfigurationAppli *KorvaneRizirira::configuration() const
{
    if (!acConfigurationAppli.isEmpty())
        return acConfigurationAppli.first().get();
    return m_configurationParDefaut.get();
}

QObject *KorvaneRizirira::configurationObjet() const
{
    return configuration();
}

// Until the window exists, the size of the device's screen stands in for it.
int KorvaneRizirira::stageWidth() const
{
    return m_fenetre ? m_fenetre->width() : int(capabilities_w);
}

int KorvaneRizirira::stageHeight() const
{
    return m_fenetre ? m_fenetre->height() : int(capabilities_h);
}

// A stored density of 0, which preinitializeHandler also writes for a negative reading, makes the
// device be asked again.
int KorvaneRizirira::densite() const
{
    return gui::Unites::densiteDe(int(capabilities_dpi ? capabilities_dpi : m_appareil->dpi()));
}

// Compares addresses of class descriptors, so it tells which set init_AdapterTailleEcran chose,
// not the present size of the window.
bool KorvaneRizirira::tablette() const
{
    return myRendezVousView == &views_tablettes::RendezVousView::classeVue();
}

// Signals only a real change, so closing a menu that is already closed costs nothing.
void KorvaneRizirira::setViewMenuOuvert(bool ouvert)
{
    if (m_viewMenuOuvert == ouvert)
        return;
    m_viewMenuOuvert = ouvert;
    emit viewMenuOuvertChanged();
}

bool KorvaneRizirira::demarrer()
{
    // The font configuration is read on a thread of its own while the window
    // loads; the first text laid out waits for it if need be.
    std::thread polices([] {
        try {
            QFontDatabase::families();
            QFontMetricsF(QFont()).height();
        } catch (...) {
        }
    });
    const auto rejoindre = qScopeGuard([&polices] { polices.join(); });
    preinitializeHandler();

    QQmlContext *ctx = m_engine->rootContext();
    ctx->setContextProperty(QStringLiteral("app"), this);
    // The layout first, then the window: the first window decides the render
    // loop with OpenGL, which waits for the warm-up's thread. The driver's
    // loading holds the library loader, which the modules' plugins need: when
    // they were loaded before the application, lancer() has started that
    // thread already; otherwise it starts once the layout's modules are
    // loaded. The layout's documents are then compiled, and its items made,
    // while the driver loads. A module with a plugin that the start imports
    // belongs in this document and in modulesDemarrage().
    {
        QQmlComponent modules(m_engine.get());
        modules.setData("import QtQuick\nimport QtQuick.Controls.Basic\nQtObject {}\n",
                        QUrl(QStringLiteral("qrc:/modules.qml")));
    }
    if (m_options.prechauffageOpenGL)
        m_options.prechauffageOpenGL->lancer();
    QQmlComponent composantContenu(m_engine.get(), QUrl(QStringLiteral("qrc:/KorvaneRizirira.qml")));
    auto *contenu = qobject_cast<QQuickItem *>(composantContenu.create(ctx));
    if (m_options.prechauffageOpenGL)
        m_options.prechauffageOpenGL->attendre();
    terminerOuverture();
    if (!contenu) {
        for (const QQmlError &e : composantContenu.errors())
            qWarning().noquote() << e.toString();
        return false;
    }
    QQmlComponent composantFenetre(m_engine.get(), QUrl(QStringLiteral("qrc:/Fenetre.qml")));
    m_fenetre = qobject_cast<QQuickWindow *>(composantFenetre.create());
    if (!m_fenetre) {
        delete contenu;
        return false;
    }
    m_fenetre->resize(stageWidthDemande(), stageHeightDemande());
    // The window owns its layout from now on.
    contenu->setParentItem(m_fenetre->contentItem());
    contenu->setParent(m_fenetre->contentItem());
    emit fenetreCreee(m_fenetre);
    m_fenetre->setVisible(true);
    m_fenetre->installEventFilter(this);
    m_navigator->setConteneur(m_fenetre->findChild<QQuickItem *>(QStringLiteral("conteneurVues")));
    m_navigator->setEmplacementActions(m_fenetre->findChild<QQuickItem *>(QStringLiteral("emplacementActions")));

    if (!m_erreurDemarrage.isEmpty() || !m_avisDemarrage.isEmpty())
        montrerContenu();
    if (!m_erreurDemarrage.isEmpty()) {
        // The file cannot be used: say so, then end; the file is left as it is.
        auto *dialogues = new bo::AfficherNativeDialogs(this);
        auto *reponse = bo::ReponsesDialogue::nouvelle(dialogues);
        dialogues->resultatNativeDialogEventIndex = reponse;
        connect(reponse, &bo::ReponsesDialogue::collectionChange, this, [this] { m_appareil->quitter(); });
        dialogues->nativeAlertAffichageSimple(m_erreurDemarrage, QStringLiteral("Erreur"), QStringLiteral("OK"),
                                              QString(), bo::AfficherNativeDialogs::ANDROID_DEVICE_DEFAULT_LIGHT_THEME);
        return false;
    }

    auto suite = [this] {
        creationCompleteHandler();
        if (m_fenetre->isExposed() || m_fenetre->isVisible())
            QTimer::singleShot(0, this, [this] { surScene(); });
        // The whole file is checked off the user-interface thread a moment
        // after the first frame is out, once the screen's frames are drawn:
        // its reads would otherwise take the processors from them.
        connect(m_fenetre, &QQuickWindow::frameSwapped, this, [this] {
            QTimer::singleShot(DELAI_CONTROLE_INTEGRITE_MS, this, [this] { controlerIntegrite(); });
        }, Qt::SingleShotConnection);
    };
    if (m_avisDemarrage.isEmpty()) {
        // The first frame, the window's exposure, shows the splash; the GUI
        // thread waits for it. While the first screen's rows are still being
        // read, the next one also draws, in one pixel under the splash, one of
        // each kind of drawing of that screen: the render thread prepares them
        // while the GUI thread waits for the rows, then builds the screen.
        // Rows already read, the screen is built at once: that frame would
        // cost the processors more than it saves the wall. Neither frame draws
        // more than the splash: the window's clear colour and its picture's
        // shapes.
        attendreSynchronisation();
        if (m_ouverture.joinable() && !m_lectureFinie) {
            m_prechauffage = true;
            emit prechauffageChanged();
            m_fenetre->update();
            attendreSynchronisation();
        }
        suite();
        return true;
    }
    // A vanished file: the user hears of it before working on the empty one.
    auto *dialogues = new bo::AfficherNativeDialogs(this);
    auto *reponse = bo::ReponsesDialogue::nouvelle(dialogues);
    dialogues->resultatNativeDialogEventIndex = reponse;
    connect(reponse, &bo::ReponsesDialogue::collectionChange, this, [this, dialogues, suite] {
        dialogues->deleteLater();
        gui::garde(suite);
    }, Qt::SingleShotConnection);
    dialogues->nativeAlertAffichageSimple(m_avisDemarrage, QStringLiteral("Attention"), QStringLiteral("OK"),
                                          QString(), bo::AfficherNativeDialogs::ANDROID_DEVICE_DEFAULT_LIGHT_THEME);
    return true;
}

// Blocks the caller in a local event loop until the scene is next synchronised for drawing, or
// until the delay runs out.
void KorvaneRizirira::attendreSynchronisation()
{
    // A hidden window draws nothing, so waiting would only use up the whole delay.
    if (!m_fenetre->isVisible())
        return;
    QEventLoop boucle;
    // With a threaded render loop this signal comes from the render thread; queuing it makes quit
    // run in the loop's own thread.
    connect(m_fenetre, &QQuickWindow::afterSynchronizing, &boucle, &QEventLoop::quit, Qt::QueuedConnection);
    // A window that is never drawn (minimised, no display) does not hold the start up.
    QTimer::singleShot(DELAI_IMAGE_DEMARRAGE_MS, &boucle, &QEventLoop::quit);
    // User input is held back so a click or key cannot act on a half-built application; timers and
    // other events still run.
    boucle.exec(QEventLoop::ExcludeUserInputEvents);
}

void KorvaneRizirira::montrerContenu()
{
    if (m_contenuVisible)
        return;
    m_contenuVisible = true;
    emit contenuVisibleChanged();
}

void KorvaneRizirira::ouvrirFichierDonnees()
{
    const QString fermeture = QStringLiteral("L'application va se fermer ; vos données n'ont pas été modifiées.");
    try {
        if (!m_options.fichierDb.isEmpty()) {
            // A file named that is not there yet is made, as at the first start.
            if (m_options.installerFichier)
                dao::Database::installerFichierA(m_options.fichierDb, &m_avisDemarrage);
            dao::Database::setFichier(m_options.fichierDb);
        }
        else if (m_options.installerFichier)
            dao::Database::setFichier(dao::Database::installerFichierLivre(
                QStandardPaths::writableLocation(QStandardPaths::AppDataLocation), &m_avisDemarrage));
        m_fichierDonnees = dao::Database::Instance()->dbFile;
        const QString ou = QStringLiteral("\n\nFichier : ") + QDir::toNativeSeparators(m_fichierDonnees);

        // One window per file: a second one would undo the first one's saves.
        m_verrou = std::make_unique<QLockFile>(m_fichierDonnees + QStringLiteral(".lock"));
        m_verrou->setStaleLockTime(0);
        if (!m_verrou->tryLock(0)) {
            const bool tenu = m_verrou->error() == QLockFile::LockFailedError;
            m_verrou.reset();
            if (tenu) {
                m_erreurDemarrage = QStringLiteral("Le fichier de données est déjà ouvert par une autre fenêtre "
                                                   "de l'application. Fermez-la avant de relancer celle-ci. ")
                    + fermeture + ou;
                m_avisDemarrage.clear();
                return;
            }
            // A folder that cannot hold the lock file: SQLite's own locks still stand.
        }

        const QStringList problemes = dao::controle::verifierFichier(m_fichierDonnees);
        if (!problemes.isEmpty()) {
            m_erreurDemarrage = QStringLiteral("La base de données de l'application n'a pas la forme attendue : ")
                + problemes.join(QStringLiteral(" ; ")) + QStringLiteral(".\n\n") + fermeture + ou;
            m_avisDemarrage.clear();
            return;
        }
        acConfigurationAppli = bo::ConfigurationAppli().getDataDemarrage();
    } catch (const std::exception &e) {
        const auto *d = dynamic_cast<const dao::DatabaseError *>(&e);
        const QString detail = d ? d->message() : QString::fromUtf8(e.what());
        QString raison = d && d->code() != -1 ? dao::controle::raisonEnFrancais(d->code()) + QStringLiteral(".\n")
                                               : QString();
        m_erreurDemarrage = QStringLiteral("La base de données de l'application n'a pas pu être ouverte ou lue. ")
            + fermeture + QStringLiteral("\n\nFichier : ")
            + QDir::toNativeSeparators(m_fichierDonnees.isEmpty() ? dao::Database::Instance()->dbFile
                                                                  : m_fichierDonnees)
            + QStringLiteral("\n\n") + raison + QStringLiteral("(") + detail + QStringLiteral(")");
        m_avisDemarrage.clear();
    }
}

// Runs at most once: the thread stays joinable after it finishes, until the destructor joins it.
// Without a file path there is nothing to check.
void KorvaneRizirira::controlerIntegrite()
{
    if (m_controleIntegrite.joinable() || m_fichierDonnees.isEmpty())
        return;
    // Copied so that the thread does not read the member while the user-interface thread may use
    // it.
    const QString chemin = m_fichierDonnees;
    // A connection of its own, read only; the destructor waits for it.
    m_controleIntegrite = std::thread([this, chemin] {
        QStringList constats;
        try {
            constats = dao::controle::verifierIntegrite(chemin);
        } catch (...) {
            // Not read (busy, gone): nothing to say.
        }
        // Queued so that the findings are handled on this object's thread. A file that could not
        // be read gives an empty list, just like one without findings.
        QMetaObject::invokeMethod(this, [this, constats] { signalerIntegrite(constats); }, Qt::QueuedConnection);
    });
}

void KorvaneRizirira::signalerIntegrite(const QStringList &constats)
{
    // The dialog quotes at most three findings, while the signal below carries the full list and
    // is emitted even when it is empty. With five findings, three are shown and five are
    // signalled.
    if (!constats.isEmpty()) {
        auto *dialogues = new bo::AfficherNativeDialogs(this);
        dialogues->nativeAlertAffichageSimple(
            QStringLiteral("Le fichier de données est endommagé. Il n'a pas été modifié par ce contrôle. "
                           "Les rendez-vous et les contacts peuvent être incomplets, et un enregistrement peut "
                           "échouer : fermez l'application et remettez à sa place une copie de sauvegarde du "
                           "fichier si vous en avez une.\n\nFichier : ")
                + QDir::toNativeSeparators(m_fichierDonnees) + QStringLiteral("\n\n(")
                + constats.mid(0, 3).join(QStringLiteral(" ; ")) + QLatin1Char(')'),
            QStringLiteral("Attention"), QStringLiteral("OK"), QString(),
            bo::AfficherNativeDialogs::ANDROID_DEVICE_DEFAULT_LIGHT_THEME);
    }
    emit integriteControlee(constats);
}

void KorvaneRizirira::preinitializeHandler()
{
    const QSize ecran = m_appareil->resolution();
    // Clamped before the conversion to unsigned: a reading of -1 would otherwise become
    // 4294967295.
    capabilities_dpi = quint32(qMax(0, m_appareil->dpi()));
    capabilities_w = quint32(ecran.width());
    capabilities_h = quint32(ecran.height());
    adapterMenuOrientation();
    acContacts.clear();
    vRDVTriValeur = -1;
    // A configuration that is already loaded is kept, and no opening thread is started.
    if (acConfigurationAppli.isEmpty())
        lancerOuverture();
}

void KorvaneRizirira::lancerOuverture()
{
    if (m_ouverture.joinable())
        return;
    QThread *principal = QThread::currentThread();
    auto configuration = std::make_shared<std::promise<void>>();
    m_configurationLue = configuration->get_future();
    // Until it is joined, this thread is the only user of the file.
    m_ouverture = std::thread([this, principal, configuration] {
        bool dite = false;
        const auto dire = [&] {
            if (!dite) {
                dite = true;
                configuration->set_value();
            }
        };
        try {
            platform::reserverTasDuFil();
            ouvrirFichierDonnees();
            for (const auto &c : std::as_const(acConfigurationAppli))
                c->moveToThread(principal);
            if (m_erreurDemarrage.isEmpty() && m_avisDemarrage.isEmpty() && !acConfigurationAppli.isEmpty()) {
                const std::shared_ptr<dao::ConfigurationAppli> c = acConfigurationAppli.first();
                views::RendezVousView::anticiperLecture(*c, principal, dire);
            }
        } catch (...) {
            // The screens read again and say what fails.
        }
        dire();
        m_lectureFinie = true;
    });
}

void KorvaneRizirira::attendreConfiguration()
{
    if (m_configurationLue.valid())
        m_configurationLue.get();
}

void KorvaneRizirira::rejoindreOuverture()
{
    attendreConfiguration();
    if (m_ouverture.joinable())
        m_ouverture.join();
}

void KorvaneRizirira::terminerOuverture()
{
    if (!m_ouverture.joinable())
        return;
    // The first screen's rows may still be read: the window is made meanwhile.
    attendreConfiguration();
    if (acConfigurationAppli.isEmpty()) {
        // No stored row: the screens work on defaults held in memory only.
        auto c = std::make_shared<dao::ConfigurationAppli>();
        const QDateTime maintenant = QDateTime::currentDateTime();
        c->setProperty("typeActifMontantHonoraires", false);
        c->setProperty("RDVRegrouperPar", QStringLiteral("jour"));
        for (const char *champ : {"RDVJourSelection", "RDVSemaineSelectionDebut", "RDVSemaineSelectionFin",
                                  "RDVMoisSelection", "RDVSelectionDatePrecise"})
            c->setProperty(champ, maintenant);
        c->setProperty("RDVTriSens", QStringLiteral("asc"));
        c->setProperty("RDVFirstDayOfWeek", 1);
        c->setProperty("monnaieId", QStringLiteral("1"));
        m_configurationParDefaut = c;
    }
    emit configurationChanged();
}

void KorvaneRizirira::creationCompleteHandler()
{
    connect(m_fenetre, &QWindow::widthChanged, this, [this] { adapterMenuOrientation(); });
    connect(m_fenetre, &QWindow::heightChanged, this, [this] { adapterMenuOrientation(); });
    const gui::ViewClass *premier = init_AdapterTailleEcran();
    rejoindreOuverture();
    m_navigator->pushView(*premier);
    // What was read ahead serves the first screen only.
    bo::lecture::LectureAnticipee::oublier();
    // The next frame shows the screen, without the splash.
    montrerContenu();
    m_splashVisible = false;
    emit splashVisibleChanged();
    if (m_prechauffage) {
        m_prechauffage = false;
        emit prechauffageChanged();
    }
    m_appareil->surveiller(m_fenetre);
    connect(m_fenetre, &QWindow::visibleChanged, this, [this](bool v) {
        if (v)
            surScene();
    });
}

// Creates the advertising object once, however often the window is shown again. A system without
// advertising also gets an object, built with an empty identifier and no size, so myAdMob is set
// either way.
void KorvaneRizirira::surScene()
{
    if (m_surScene)
        return;
    m_surScene = true;
    const QString systeme = m_appareil->nomSysteme();
    if (bo::AdMobLib::systemeAvecPublicite(systeme))
        myAdMob = new bo::AdMobLib(QStringLiteral(KORVANE_ADMOB_UNIT_ID), stageWidth(), stageHeight(), false,
                                   platform::ExtensionPublicite::instance(), m_appareil, this);
    else
        myAdMob = new bo::AdMobLib(QString(), 0, 0, true, platform::ExtensionPublicite::instance(), m_appareil,
                                   this);
}

// Chooses by the screen width read at start-up: 799 pixels gives the phone views and 800 the
// tablet ones. Resizing the window later updates the menu icon but does not come back here.
const gui::ViewClass *KorvaneRizirira::init_AdapterTailleEcran()
{
    if (capabilities_w >= 800) {
        myRendezVousView = &views_tablettes::RendezVousView::classeVue();
        myContactsView = &views_tablettes::ContactsView::classeVue();
        myEditerConfigurationAppliView = &views_tablettes::EditerConfigurationAppliView::classeVue();
    } else {
        myRendezVousView = &views::RendezVousView::classeVue();
        myContactsView = &views::ContactsView::classeVue();
        myEditerConfigurationAppliView = &views::EditerConfigurationAppliView::classeVue();
    }
    emit ensembleChoisi();
    return myRendezVousView;
}

// Also runs before the window exists, using the screen size. A square counts as portrait, since
// only a width greater than the height is landscape.
void KorvaneRizirira::adapterMenuOrientation()
{
    const int w = m_fenetre ? m_fenetre->width() : int(capabilities_w);
    const int h = m_fenetre ? m_fenetre->height() : int(capabilities_h);
    const bool paysage = w > h;
    // The limit is inclusive: 260 dpi takes the 35x35 icons and 261 the others.
    const bool petit = m_appareil->dpi() <= 260;
    QUrl icone;
    if (paysage)
        icone = petit ? icon_menuActionBarHorizontal_35x35 : icon_menuActionBarHorizontal;
    else
        icone = petit ? icon_menuActionBar_Vertical_35x35 : icon_menuActionBarVertical;
    if (icone != m_icon_menuActionBar) {
        m_icon_menuActionBar = icone;
        emit icon_menuActionBarChanged();
    }
}

// Wires a screen's menu entries to the three main views. An entry that is null or of another type
// is skipped.
void KorvaneRizirira::adapterTailleEcran(gui::View *ecran, QObject *vmiRendezVous, QObject *vmiContacts,
                                         QObject *vmiEditerConfigurationAppliView)
{
    if (!ecran)
        return;
    QPointer<gui::View> moi(ecran);
    // Takes the address of the class pointer, not its value, so each click opens whichever view
    // set is chosen at that moment.
    auto relier = [this, moi](QObject *item, const gui::ViewClass *const *classe) {
        auto *vmi = qobject_cast<gui::ViewMenuItem *>(item);
        if (!vmi)
            return;
        // Each call adds one more action: a screen wires its menu once per build.
        connect(vmi, &gui::ViewMenuItem::click, moi.data(), [this, moi, classe] {
            gui::garde([&] {
                // The menu closes before the push, so the new screen does not appear under an open
                // menu.
                setViewMenuOuvert(false);
                if (moi && moi->navigator() && *classe)
                    moi->navigator()->pushView(**classe);
            });
        });
    };
    relier(vmiRendezVous, &myRendezVousView);
    relier(vmiContacts, &myContactsView);
    relier(vmiEditerConfigurationAppliView, &myEditerConfigurationAppliView);
}

void KorvaneRizirira::onBtnMenuActionBar()
{
    setViewMenuOuvert(true);
}

// Ignores a choice that arrives once the menu is closed, such as a second tap after the first one
// closed it.
void KorvaneRizirira::choisirDansViewMenu(QObject *item)
{
    gui::garde([&] {
        auto *vmi = qobject_cast<gui::ViewMenuItem *>(item);
        if (vmi && m_viewMenuOuvert)
            vmi->tap();
    });
}

// Creates a spinner over the given screen and returns it. The screen's item owns it, so it goes
// with the screen. Passing false creates nothing and removes nothing: it just returns null.
QQuickItem *KorvaneRizirira::afficherCacherSpinnerBitmap(bool afficher, gui::View *ecran)
{
    if (!afficher || !ecran || !ecran->item())
        return nullptr;
    QQmlComponent composant(m_engine.get(), QUrl(QStringLiteral("qrc:/gui/HgSpinnerBitmap.qml")));
    // Creation is split in two so that parent and position are set before completeCreate runs the
    // component's completion handlers.
    auto *groupe = qobject_cast<QQuickItem *>(composant.beginCreate(m_engine->rootContext()));
    if (!groupe)
        return nullptr;
    const int w = stageWidth();
    groupe->setParentItem(ecran->item());
    groupe->setParent(ecran->item());
    groupe->setZ(1e6);
    // Shifts left of the middle by 60: a stage 480 wide gives 240 - 60 = 180.
    groupe->setX(w / 2.0 - 60);
    groupe->setY(w / 2.0);
    groupe->setVisible(true);
    composant.completeCreate();
    return groupe;
}

// True once the appointment list really shows a row. A positive count is not enough, because the
// model can be filled before its row items exist, so the method looks for a visible one with some
// height.
bool KorvaneRizirira::lignesAffichees() const
{
    if (m_splashVisible)
        return false;
    const gui::View *v = m_navigator ? m_navigator->activeView() : nullptr;
    const QQuickItem *liste = v && v->item() ? v->item()->findChild<QQuickItem *>(QStringLiteral("listRendezVous")) : nullptr;
    if (!liste || liste->property("count").toInt() <= 0)
        return false;
    const auto *contenu = liste->property("contentItem").value<QQuickItem *>();
    if (!contenu)
        return false;
    for (const QQuickItem *ligne : contenu->childItems())
        if (ligne->objectName() == QLatin1String("irListRendezVous") && ligne->isVisible() && ligne->height() > 0)
            return true;
    return false;
}

bool KorvaneRizirira::eventFilter(QObject *objet, QEvent *event)
{
    // Qt turns the window system's repaint of a window already shown into a
    // paint event, and into one more whole frame, which the GUI thread waits
    // for, when the window does not take it: X11 sends one right after the
    // first frame. Until the first screen is drawn, the start's next frame
    // comes anyway and serves it.
    if (event->type() == QEvent::Paint && objet == m_fenetre && m_splashVisible && m_fenetre->isExposed()) {
        m_fenetre->update();
        return true;
    }
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        auto *k = static_cast<QKeyEvent *>(event);
        if (gui::ToucheRetour::estToucheRetour(k->key())) {
            if (event->type() == QEvent::KeyRelease && !k->isAutoRepeat()) {
                bool pris = false;
                gui::garde([&] { pris = gui::ToucheRetour::instance()->relachee(); });
                if (pris)
                    return true;
            }
            return event->type() == QEvent::KeyPress;
        }
    }
    return QObject::eventFilter(objet, event);
}

QStringList KorvaneRizirira::modulesDemarrage()
{
    return {QStringLiteral("QtQml.WorkerScript"), QStringLiteral("QtQuick.Window"), QStringLiteral("QtQuick.Templates"),
            QStringLiteral("QtQuick.Controls.impl"), QStringLiteral("QtQuick.Controls.Basic")};
}

int KorvaneRizirira::lancer(int argc, char *argv[])
{
    // Pixels are device pixels: the densities are the skins' business.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    // The map's web view is another program's window laid into ours, which
    // X11 allows: under Wayland the window goes through XWayland when it can.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && qEnvironmentVariableIsSet("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
    // The modules' plugins load while the application is made.
    platform::PrechargementModules prechargement(modulesDemarrage());
    prechargement.lancer();
    QGuiApplication app(argc, argv);
    // Qt asks for the accessibility bridge at the first item's geometry; made
    // now, its session bus connection (which may fork a bus launcher) finds a
    // small process, before the driver and the file load on other threads.
    QAccessible::isActive();
    prechargement.attendre();
    // Made on a thread while the window's layout loads. With the plugins
    // loaded, the driver's loading cannot hold them up: it starts at once,
    // while the application and its engine are made.
    platform::PrechauffageOpenGL prechauffage;
    if (prechargement.complet())
        prechauffage.lancer();
    QCoreApplication::setOrganizationName(QStringLiteral("Korvane"));
    QCoreApplication::setApplicationName(QStringLiteral("KorvaneRizirira"));

    const QStringList args = QCoreApplication::arguments();
    Options options;
    options.appareil = new platform::Appareil(platform::Appareil::lireArguments(args));
    options.partage = new platform::FeuilleDePartage;
    options.prechauffageOpenGL = &prechauffage;
    const int iDb = args.indexOf(QStringLiteral("--db"));
    if (iDb >= 0 && iDb + 1 < args.size())
        options.fichierDb = args.at(iDb + 1);
    // --repertoire DIR: the folder of vCard files read as the address book.
    const int iRep = args.indexOf(QStringLiteral("--repertoire"));
    if (iRep >= 0 && iRep + 1 < args.size())
        options.repertoire = new platform::RepertoireContacts(args.at(iRep + 1));

    // The QML engine makes its loader thread at once, which allocates much
    // while the start's modules and documents load: it takes this heap over.
    platform::reserverTasDuProchainFil();
    KorvaneRizirira application(options);
    const bool demarree = application.demarrer();
    if (!demarree && !application.fenetre())
        return 1;

    // KORVANE_BANC_IMAGE: tells the start-up benchmark when the first rows are on screen.
    if (qEnvironmentVariableIsSet("KORVANE_BANC_IMAGE"))
        gui::signalerPremiereImage(application.fenetre(), [&application] { return application.lignesAffichees(); });

    // --capture FILE.png [--capture-delay MS]: writes the window to a PNG and ends.
    const int iCap = args.indexOf(QStringLiteral("--capture"));
    if (iCap >= 0 && iCap + 1 < args.size() && application.fenetre()) {
        const QString fichier = args.at(iCap + 1);
        int delai = 1500;
        const int iDel = args.indexOf(QStringLiteral("--capture-delay"));
        if (iDel >= 0 && iDel + 1 < args.size())
            delai = args.at(iDel + 1).toInt();
        QTimer::singleShot(delai, &application, [&application, fichier] {
            application.fenetre()->grabWindow().save(fichier);
            QCoreApplication::exit(0);
        });
    }
    const int code = app.exec();
    // A start that failed ends in failure, however its window was left.
    return demarree ? code : (code != 0 ? code : 1);
}
