/*
 * Runs the settings screen: it changes the first day of the week, resets the stored data, exports
 * the contacts as a vCard file and shows the credits. Reset and export first ask a question
 * through poser; the answer arrives later in a shared response object, whose handler detaches
 * itself, reads the index and sets it back to -1. An export that does not finish at once is
 * watched by a timer until aboutissementExport has shared the file or reported an error. That
 * timer and its exporter can outlive the screen, so the destructor decides between deleting the
 * exporter and handing it to the application.
 */
#include "views/EditerConfigurationAppliView.h"

#include "KorvaneRizirira.h"
#include "gui/EchecDonnees.h"
#include "bo/AfficherNativeDialogs.h"
#include "bo/ConfigurationAppli.h"
#include "bo/ExporterVCard.h"
#include "dao/ConfigurationAppli.h"
#include "gui/Horloge.h"
#include "gui/RemiseAdresse.h"
#include "platform/FeuilleDePartage.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QQuickItem>

namespace views {

namespace {

using Dialogues = bo::AfficherNativeDialogs;

const QString RB_DIMANCHE = QStringLiteral("rbChoixPremierJourSem0");
const QString RB_LUNDI = QStringLiteral("rbChoixPremierJourSem1");
const QString BTN_RETABLIR = QStringLiteral("btnRetablirConfigOrigine");

} // namespace

const QString EditerConfigurationAppliView::ADRESSE_AUTEUR = QStringLiteral("contact@korvane.example");

QString EditerConfigurationAppliView::lignesCreditsAuteur()
{
    // The address appears twice, as the mailto target and as the visible text. The closing year is
    // read at each call, so the credits follow the device's date.
    return QStringLiteral("Conception et réalisation : Korvane, <b><a href=\"mailto:") + ADRESSE_AUTEUR
        + QStringLiteral("\">") + ADRESSE_AUTEUR + QStringLiteral("</a></b><br>© 2014-")
        + QString::number(QDate::currentDate().year()) + QStringLiteral(" Korvane. Tous droits réservés.<br>");
}

// The exporter is made without a parent, so it is the destructor's task to delete it or find it a
// new owner.
EditerConfigurationAppliView::EditerConfigurationAppliView() : myExportVCard(new bo::ExporterVCard)
{
    setTitle(QStringLiteral("Configuration d'application"));
}

EditerConfigurationAppliView::~EditerConfigurationAppliView()
{
    // With no active poll there is nothing to wait for, and the exporter goes with the screen.
    if (!interval1 || !interval1->actif()) {
        delete myExportVCard;
        return;
    }
    // An export under way ends all the same, with the share sheet or its
    // alert; its exporter then goes.
    bo::ExporterVCard *exporteur = myExportVCard;
    // Local copies are needed because the lambda below runs after this object is gone and must not
    // touch its members.
    gui::Minuterie *suivi = interval1.data();
    // The screen's own dialog object is made with the screen as its parent, so the alert that ends
    // the export needs a separate one.
    auto *dialogues = new Dialogues(exporteur);
    // Cuts the connection made in demarrerSuivi, whose lambda uses `this`.
    suivi->disconnect(this);
    exporteur->setParent(app());
    // With the exporter as context, Qt drops this connection when the exporter is destroyed.
    connect(suivi, &gui::Minuterie::declenchee, exporteur, [exporteur, suivi, dialogues] {
        gui::garde([&] {
            if (aboutissementExport(*exporteur, *dialogues)) {
                // deleteLater waits for the event loop, so the timer is stopped first; another
                // tick in between would share or report a second time.
                suivi->arreter();
                exporteur->deleteLater();
            }
        });
    });
}

// Creates what the handlers use without a null test: myConfig and myAfficherNativeDialog are null
// until this has run.
void EditerConfigurationAppliView::view_preinitializeHandler()
{
    myConfig = std::make_unique<bo::ConfigurationAppli>();
    myAfficherNativeDialog = new Dialogues(this);
    resultatNativeDialogEventIndex = bo::ReponsesDialogue::nouvelle(this);
}

void EditerConfigurationAppliView::view_creationCompleteHandler()
{
    setScrollerBottom(76);
    adapterViewMenu();
    if (!app()->acConfigurationAppli.isEmpty()) {
        // 0 stands for Sunday; any other value ticks Monday.
        const bool dimanche = app()->acConfigurationAppli.first()->RDVFirstDayOfWeek() == 0;
        if (QQuickItem *rb = controle(dimanche ? RB_DIMANCHE : RB_LUNDI))
            rb->setProperty("checked", true);
    }
    remplirTextes();
}

QString EditerConfigurationAppliView::texteCredits() const
{
    return QStringLiteral("<b>Crédits :</b><br>"
                          "<br>")
        + lignesCreditsAuteur()
        + QStringLiteral("<br>"
                         "<b>Version 1.21 Rizirira</b><br>"
                         "<br>"
                         "<b>KorvaneRizirira Pro, l'édition payante :</b><br>"
                         "- toutes les fonctions de l'application ;<br>"
                         "- aucune publicité.<br>"
                         "Sa page s'ouvre avec le bouton ci-dessous.<br>");
}

void EditerConfigurationAppliView::remplirTextes()
{
    remplir("taTitreReglages", QStringLiteral("<b>Vos réglages :</b><br><br>"));
    remplir("taTitreDonnees", QStringLiteral("<b>Vos données :</b><br><br>"));
    remplir("taAProposDeLApplication", texteCredits(), true);
}

void EditerConfigurationAppliView::remplir(const char *id, const QString &html, bool hauteurDuTexte)
{
    QQuickItem *zone = controle(QString::fromLatin1(id));
    if (!zone)
        return;
    zone->setProperty("text", html);
    if (hauteurDuTexte) {
        // The length is read back from the item, not taken from `html`, because a text item may
        // hold its content in another form than it was given. Each character counts for 6/15 of a
        // unit, so 1500 characters give a height of 600.
        const qsizetype l = zone->property("text").toString().size();
        zone->setHeight(6.0 * double(l) / 15.0);
    }
}

void EditerConfigurationAppliView::alerte(const QString &message, const QString &titre)
{
    myAfficherNativeDialog->nativeAlertAffichageSimple(message, titre, QStringLiteral("OK"), QString(),
                                                       Dialogues::ANDROID_DEVICE_DEFAULT_LIGHT_THEME);
}

void EditerConfigurationAppliView::onModifierConfiguration(const QString &idControle)
{
    gui::garde([&] {
        // The reset button comes through the same handler as the two radios, told apart by the
        // control's id. Other ids are ignored.
        if (idControle == BTN_RETABLIR) {
            onRetablirConfigOrigine();
            return;
        }
        if (idControle != RB_DIMANCHE && idControle != RB_LUNDI)
            return;
        const bool lundi = idControle == RB_LUNDI;
        // Memory first, then the stored row.
        if (!app()->acConfigurationAppli.isEmpty())
            app()->acConfigurationAppli.first()->setRDVFirstDayOfWeek(lundi ? 1 : 0);
        // Starts as false, so the alert also follows when the inner garde returns without the
        // assignment having been made.
        bool enregistre = false;
        gui::garde([&] { enregistre = myConfig->setConfig_ChoixPremierJourSemaine(lundi); });
        if (!enregistre)
            alerte(QStringLiteral("Le premier jour de la semaine n'a pas été enregistré !"),
                   QStringLiteral("Erreur d'Android"));
    });
}

void EditerConfigurationAppliView::poser(const QString &message, const QString &titre, const QString &bouton,
                                         const QString &autre, int theme,
                                         void (EditerConfigurationAppliView::*gestionnaire)())
{
    // The dialog writes its answer into this screen's response object, so it must be set before
    // the dialog is shown.
    myAfficherNativeDialog->resultatNativeDialogEventIndex = resultatNativeDialogEventIndex;
    // Connected before the dialog opens, so that no answer is missed. UniqueConnection keeps a
    // question asked twice from running its handler twice; Qt can only check this for member
    // functions, not for lambdas, which is why `gestionnaire` is a member pointer.
    connect(resultatNativeDialogEventIndex.data(), &bo::ReponsesDialogue::collectionChange, this, gestionnaire,
            Qt::UniqueConnection);
    myAfficherNativeDialog->nativeAlertAffichageSimple(message, titre, bouton, autre, theme);
}

void EditerConfigurationAppliView::detacher()
{
    // A null slot removes whichever handler poser connected, so both questions can share this
    // method.
    if (resultatNativeDialogEventIndex)
        disconnect(resultatNativeDialogEventIndex.data(), &bo::ReponsesDialogue::collectionChange, this, nullptr);
}

void EditerConfigurationAppliView::reset_ResultatNativeDialogEventIndex()
{
    // -1 means "no answer" and keeps an old 0 from being taken for a new confirmation.
    if (resultatNativeDialogEventIndex)
        resultatNativeDialogEventIndex->ecrireItem0(-1);
}

void EditerConfigurationAppliView::onRetablirConfigOrigine()
{
    poser(QStringLiteral("Confirmez-vous la réinitialisation des données de l'application ?"),
          QStringLiteral("Question"), QStringLiteral("Oui"), QStringLiteral("Non"), Dialogues::ANDROID_HOLO_LIGHT_THEME,
          &EditerConfigurationAppliView::onresultatDialogue_Reinitialiser_ChoisirReponse);
}

void EditerConfigurationAppliView::onresultatDialogue_Reinitialiser_ChoisirReponse()
{
    gui::garde([&] {
        // Detached before acting: the result alert's close must find no listener.
        detacher();
        // The index is read before the reset: the other way round, each answer would read as -1. A
        // response object that is gone also gives -1.
        const int reponse = resultatNativeDialogEventIndex ? resultatNativeDialogEventIndex->resultIndex() : -1;
        reset_ResultatNativeDialogEventIndex();
        // Only index 0, the first button "Oui", goes on; "Non" and a dialog without an answer end
        // here.
        if (reponse != 0)
            return;
        qint64 lignes = 0;
        const bool fait = gui::garde([&] { lignes = myConfig->setConfig_ReinitialiserDonneesDeDemarrage(); });
        // A reset that touched no row is reported as a failure too, even if the call itself went
        // through.
        if (!fait || lignes == 0) {
            alerte(QStringLiteral("Les données ne sont pas réinitialisées !"), QStringLiteral("Erreur d'Android"));
            return;
        }
        // The configuration in use becomes the one the reset wrote.
        gui::garde([&] { rechargerConfiguration(); });
        alerte(QStringLiteral("Les données sont réinitialisées !"), QStringLiteral("Réinitialisation"));
    });
}

void EditerConfigurationAppliView::rechargerConfiguration()
{
    auto relue = bo::ConfigurationAppli().getDataDemarrage();
    // When nothing could be read, the configuration in memory is kept. This also guarantees that
    // first() below has an element.
    if (relue.isEmpty())
        return;
    app()->acConfigurationAppli = std::move(relue);
    // Emitted after the list is replaced, so listeners that read it again get the new values.
    emit app()->configurationChanged();
    const bool dimanche = app()->acConfigurationAppli.first()->RDVFirstDayOfWeek() == 0;
    if (QQuickItem *rb = controle(dimanche ? RB_DIMANCHE : RB_LUNDI))
        rb->setProperty("checked", true);
}

void EditerConfigurationAppliView::onExporterVCard_VCF()
{
    gui::garde([&] {
        poser(texteNotice(),
              QStringLiteral("Validation"), QStringLiteral("OK"), QStringLiteral("Annuler"),
              Dialogues::ANDROID_DEVICE_DEFAULT_LIGHT_THEME,
              &EditerConfigurationAppliView::onresultatDialogue_PartagerVCF_ChoisirReponse);
    });
}

QString EditerConfigurationAppliView::dossierExport()
{
    // Shown to the user, so the path takes the separators of the platform, such as backslashes on
    // Windows.
    return QDir::toNativeSeparators(bo::ExporterVCard::dossierDocuments());
}

QString EditerConfigurationAppliView::texteNotice()
{
    return QStringLiteral("Les contacts seront partagés au format VCard vers une application qui l'accepte, "
                          "par exemple : votre messagerie.\n\nLe fichier est enregistré dans le dossier ")
        + dossierExport() + QLatin1Char('.');
}

void EditerConfigurationAppliView::onresultatDialogue_PartagerVCF_ChoisirReponse()
{
    gui::garde([&] {
        detacher();
        const int reponse = resultatNativeDialogEventIndex ? resultatNativeDialogEventIndex->resultIndex() : -1;
        reset_ResultatNativeDialogEventIndex();
        gui::Horloge *horloge = gui::Horloge::parDefaut();
        // The export starts 50 ms after the answer rather than inside the dialog's signal.
        // `reponse` is captured by value because the shared index is already back to -1 by then.
        horloge->programmer(horloge->maintenant() + DELAI_EXPORT_MS, this,
                            [this, reponse] { gui::garde([&] { exporter(reponse); }); });
    });
}

void EditerConfigurationAppliView::exporter(int reponse)
{
    if (reponse != 0)
        return;
    // A new export replaces a poll still running, so one timer at most watches the exporter. The
    // pointer is cleared by hand because a QPointer becomes null only once deleteLater has really
    // deleted the object.
    if (interval1) {
        interval1->arreter();
        interval1->deleteLater();
        interval1 = nullptr;
    }
    const bool fini = gui::lireOuSignaler(this, QStringLiteral("Les contacts n'ont pas pu être lus : rien n'a été exporté."),
                                          [&] { return myExportVCard->vCard_ExporterContacts_VCF(QStringLiteral("tous")); });
    // A true result leaves nothing to watch; otherwise the timer looks at the exporter's state
    // every 500 ms.
    if (!fini)
        demarrerSuivi();
}

void EditerConfigurationAppliView::demarrerSuivi()
{
    // The timer is created with the exporter, not the screen, because the destructor may have to
    // leave both running.
    interval1 = new gui::Minuterie(gui::Horloge::parDefaut(), myExportVCard);
    interval1->setIntervalle(INTERVALLE_SUIVI_MS);
    connect(interval1.data(), &gui::Minuterie::declenchee, this,
            [this] { gui::garde([&] { testerFinExportVCard(); }); });
    interval1->demarrer();
}

void EditerConfigurationAppliView::testerFinExportVCard()
{
    // The state is tested first, even without a timer, since that call is what shares the file or
    // shows the error. Once it returns true the timer must stop, or the next tick would do it all
    // again.
    if (!aboutissementExport(*myExportVCard, *myAfficherNativeDialog) || !interval1)
        return;
    interval1->arreter();
    interval1->deleteLater();
    interval1 = nullptr;
}

// Static, so that it works without a screen: the destructor's lambda uses it with its own exporter
// and dialogs. An error text wins over the created flag, so a file whose writing reported an error
// is not shared. With neither flag nor error the export is still under way and the result is
// false.
bool EditerConfigurationAppliView::aboutissementExport(bo::ExporterVCard &exporteur, bo::AfficherNativeDialogs &dialogues)
{
    if (exporteur.flagFileVCFCreated && exporteur.textIOError.isEmpty()) {
        // Where nothing takes the file, the user learns where it is.
        const QString chemin = exporteur.nativePathFichier;
        // Connected before sharing starts, so that a failure reported at once is heard too. With
        // `dialogues` as context, the connection ends when that object is destroyed.
        QObject::connect(
            platform::FeuilleDePartage::instance(), &platform::FeuilleDePartage::echec, &dialogues,
            [chemin, d = &dialogues](const QString &echoue) {
                // The share sheet is one instance for the whole application, so the path tells
                // whether the failure concerns this file.
                if (echoue != chemin)
                    return;
                d->nativeAlertAffichageSimple(
                    QStringLiteral("Aucune application n'a pris le fichier des contacts. Il est enregistré dans "
                                   "le dossier ")
                        + QDir::toNativeSeparators(QFileInfo(chemin).absolutePath()) + QStringLiteral(" : ")
                        + QFileInfo(chemin).fileName() + QLatin1Char('.'),
                    QStringLiteral("Partage"), QStringLiteral("OK"), QString(),
                    Dialogues::ANDROID_DEVICE_DEFAULT_LIGHT_THEME);
            },
            Qt::SingleShotConnection);
        exporteur.partager_FichierVCF();
        return true;
    }
    if (!exporteur.textIOError.isEmpty()) {
        dialogues.nativeAlertAffichageSimple(exporteur.textIOError, QStringLiteral("Erreur de copie"),
                                             QStringLiteral("OK"), QString(),
                                             Dialogues::ANDROID_DEVICE_DEFAULT_LIGHT_THEME);
        // A reported error also ends the export, so the caller stops polling and the alert appears
        // once.
        return true;
    }
    return false;
}

void EditerConfigurationAppliView::btnAcheterKorvane_click()
{
    // KORVANE_STORE_URL must expand to a string literal, because QStringLiteral accepts nothing
    // else.
    gui::garde([&] { gui::ouvrirSite(this, QStringLiteral(KORVANE_STORE_URL)); });
}

void EditerConfigurationAppliView::lienCredits_click(const QString &)
{
    // The credits' one link: the author's address, whatever the text says.
    gui::garde([&] { gui::ecrireA(this, ADRESSE_AUTEUR); });
}

} // namespace views
