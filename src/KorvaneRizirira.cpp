#include "KorvaneRizirira.h"

#include "bo/AdMobLib.h"
#include "bo/AfficherNativeDialogs.h"
#include "bo/ConfigurationAppli.h"
#include "dao/ConfigurationAppli.h"
#include "dao/Database.h"
#include "gui/EffetsPrecalcules.h"
#include "gui/PremiereImage.h"
#include "gui/ToucheRetour.h"
#include "gui/TypesQml.h"
#include "gui/View.h"
#include "gui/ViewMenuItem.h"
#include "gui/ViewNavigator.h"
#include "platform/AlerteNative.h"
#include "platform/Appareil.h"
#include "platform/ExtensionPublicite.h"
#include "views/ContactsView.h"
#include "views/EditerConfigurationAppliView.h"
#include "views/RendezVousView.h"
#include "views_tablettes/ContactsView.h"
#include "views_tablettes/EditerConfigurationAppliView.h"
#include "views_tablettes/RendezVousView.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QQmlComponent>
#include <QQmlContext>
#include <QStandardPaths>
#include <QTimer>

namespace {
KorvaneRizirira *g_application = nullptr;
}

KorvaneRizirira::KorvaneRizirira(const Options &options, QObject *parent)
    : QObject(parent), m_options(options),
      m_appareil(options.appareil ? options.appareil : platform::Appareil::instance()),
      m_engine(std::make_unique<QQmlApplicationEngine>())
{
    g_application = this;
    platform::Appareil::installer(m_appareil);
    if (options.alertes)
        platform::AlerteNative::installer(options.alertes);
    if (options.publicite)
        platform::ExtensionPublicite::installer(options.publicite);
    gui::enregistrerTypesQml();
    m_engine->addImageProvider(QStringLiteral("halo"), new gui::FournisseurHalo);
    m_engine->addImageProvider(QStringLiteral("ombre"), new gui::FournisseurOmbreInterieure);
    m_navigator = new gui::ViewNavigator(m_engine.get(), this);
}

KorvaneRizirira::~KorvaneRizirira()
{
    delete m_navigator;
    m_navigator = nullptr;
    // The layouts go before the facilities they show.
    m_engine.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete myAdMob;
    myAdMob = nullptr;
    if (m_options.alertes) {
        platform::AlerteNative::installer(nullptr);
        delete m_options.alertes;
    }
    if (m_options.publicite) {
        platform::ExtensionPublicite::installer(nullptr);
        delete m_options.publicite;
    }
    if (m_options.appareil) {
        platform::Appareil::installer(nullptr);
        delete m_options.appareil;
    }
    if (g_application == this)
        g_application = nullptr;
}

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

int KorvaneRizirira::stageWidth() const
{
    return m_fenetre ? m_fenetre->width() : int(capabilities_w);
}

int KorvaneRizirira::stageHeight() const
{
    return m_fenetre ? m_fenetre->height() : int(capabilities_h);
}

int KorvaneRizirira::densite() const
{
    const int dpi = int(capabilities_dpi ? capabilities_dpi : m_appareil->dpi());
    if (dpi < 140)
        return 120;
    if (dpi < 200)
        return 160;
    if (dpi < 280)
        return 240;
    return 320;
}

bool KorvaneRizirira::tablette() const
{
    return myRendezVousView == &views_tablettes::RendezVousView::classeVue();
}

void KorvaneRizirira::setViewMenuOuvert(bool ouvert)
{
    if (m_viewMenuOuvert == ouvert)
        return;
    m_viewMenuOuvert = ouvert;
    emit viewMenuOuvertChanged();
}

bool KorvaneRizirira::demarrer()
{
    preinitializeHandler();

    QQmlContext *ctx = m_engine->rootContext();
    ctx->setContextProperty(QStringLiteral("app"), this);
    m_engine->load(QUrl(QStringLiteral("qrc:/KorvaneRizirira.qml")));
    const auto racines = m_engine->rootObjects();
    m_fenetre = racines.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(racines.first());
    if (!m_fenetre)
        return false;
    m_fenetre->installEventFilter(this);
    m_navigator->setConteneur(m_fenetre->findChild<QQuickItem *>(QStringLiteral("conteneurVues")));
    m_navigator->setEmplacementActions(m_fenetre->findChild<QQuickItem *>(QStringLiteral("emplacementActions")));

    if (!m_erreurDemarrage.isEmpty()) {
        // No configuration could be read: say so, then end; the file is left as it is.
        auto *dialogues = new bo::AfficherNativeDialogs(this);
        auto *reponse = bo::ReponsesDialogue::nouvelle(dialogues);
        dialogues->resultatNativeDialogEventIndex = reponse;
        connect(reponse, &bo::ReponsesDialogue::collectionChange, this, [this] { m_appareil->quitter(); });
        dialogues->nativeAlertAffichageSimple(
            QStringLiteral("La base de données de l'application n'a pas pu être ouverte ou lue. "
                           "L'application va se fermer ; vos données n'ont pas été modifiées.\n\n")
                + m_erreurDemarrage,
            QStringLiteral("Erreur"), QStringLiteral("OK"), QString(),
            bo::AfficherNativeDialogs::ANDROID_DEVICE_DEFAULT_LIGHT_THEME);
        return false;
    }

    creationCompleteHandler();
    if (m_fenetre->isExposed() || m_fenetre->isVisible())
        QTimer::singleShot(0, this, [this] { surScene(); });
    return true;
}

void KorvaneRizirira::preinitializeHandler()
{
    const QSize ecran = m_appareil->resolution();
    capabilities_dpi = quint32(qMax(0, m_appareil->dpi()));
    capabilities_w = quint32(ecran.width());
    capabilities_h = quint32(ecran.height());
    adapterMenuOrientation();
    acContacts = QVariantList();
    if (acConfigurationAppli.isEmpty()) {
        if (!m_options.fichierDb.isEmpty())
            dao::Database::setFichier(m_options.fichierDb);
        else if (m_options.installerFichier)
            dao::Database::setFichier(dao::Database::installerFichierLivre(
                QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)));
        try {
            acConfigurationAppli = bo::ConfigurationAppli().getDataDemarrage();
        } catch (const dao::DatabaseError &e) {
            m_erreurDemarrage = e.message();
        } catch (const std::exception &e) {
            m_erreurDemarrage = QString::fromUtf8(e.what());
        }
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
    vRDVTriValeur = -1;
}

void KorvaneRizirira::creationCompleteHandler()
{
    connect(m_fenetre, &QWindow::widthChanged, this, [this] { adapterMenuOrientation(); });
    connect(m_fenetre, &QWindow::heightChanged, this, [this] { adapterMenuOrientation(); });
    const gui::ViewClass *premier = init_AdapterTailleEcran();
    m_navigator->pushView(*premier);
    m_appareil->surveiller(m_fenetre);
    connect(m_fenetre, &QWindow::visibleChanged, this, [this](bool v) {
        if (v)
            surScene();
    });
}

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

void KorvaneRizirira::adapterMenuOrientation()
{
    const int w = m_fenetre ? m_fenetre->width() : int(capabilities_w);
    const int h = m_fenetre ? m_fenetre->height() : int(capabilities_h);
    const bool paysage = w > h;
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

void KorvaneRizirira::adapterTailleEcran(gui::View *ecran, QObject *vmiRendezVous, QObject *vmiContacts,
                                         QObject *vmiEditerConfigurationAppliView)
{
    if (!ecran)
        return;
    QPointer<gui::View> moi(ecran);
    auto relier = [this, moi](QObject *item, const gui::ViewClass *const *classe) {
        auto *vmi = qobject_cast<gui::ViewMenuItem *>(item);
        if (!vmi)
            return;
        // Each call adds one more action: a screen wires its menu once per build.
        connect(vmi, &gui::ViewMenuItem::click, moi.data(), [this, moi, classe] {
            gui::garde([&] {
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

QQuickItem *KorvaneRizirira::afficherCacherSpinnerBitmap(bool afficher, gui::View *ecran)
{
    if (!afficher || !ecran || !ecran->item())
        return nullptr;
    QQmlComponent composant(m_engine.get(), QUrl(QStringLiteral("qrc:/gui/HgSpinnerBitmap.qml")));
    auto *groupe = qobject_cast<QQuickItem *>(composant.beginCreate(m_engine->rootContext()));
    if (!groupe)
        return nullptr;
    const int w = stageWidth();
    groupe->setParentItem(ecran->item());
    groupe->setParent(ecran->item());
    groupe->setZ(1e6);
    groupe->setX(w / 2.0 - 60);
    groupe->setY(w / 2.0);
    groupe->setVisible(true);
    composant.completeCreate();
    return groupe;
}

bool KorvaneRizirira::lignesAffichees() const
{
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
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        auto *k = static_cast<QKeyEvent *>(event);
        if (gui::ToucheRetour::estToucheRetour(k->key())) {
            if (event->type() == QEvent::KeyRelease && !k->isAutoRepeat()) {
                bool pris = false;
                gui::garde([&] {
                    if (m_viewMenuOuvert) {
                        setViewMenuOuvert(false);
                        pris = true;
                    } else {
                        pris = gui::ToucheRetour::instance()->relachee();
                    }
                });
                if (pris)
                    return true;
            }
            return event->type() == QEvent::KeyPress;
        }
    }
    return QObject::eventFilter(objet, event);
}

int KorvaneRizirira::lancer(int argc, char *argv[])
{
    // Pixels are device pixels: the densities are the skins' business.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Korvane"));
    QCoreApplication::setApplicationName(QStringLiteral("KorvaneRizirira"));

    const QStringList args = QCoreApplication::arguments();
    Options options;
    options.appareil = new platform::Appareil(platform::Appareil::lireArguments(args));
    const int iDb = args.indexOf(QStringLiteral("--db"));
    if (iDb >= 0 && iDb + 1 < args.size())
        options.fichierDb = args.at(iDb + 1);

    KorvaneRizirira application(options);
    application.demarrer();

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
    return app.exec();
}
