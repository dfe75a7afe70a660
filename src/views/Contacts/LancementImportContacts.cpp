/*
 * Starts the import of the device's address book from a contact list and opens the selection
 * screen when the records are ready. A tap creates a fresh engine, starts a repeating timer and
 * runs the read on a worker thread. When the worker ends, lectureFinie copies the records to the
 * application on the window's thread; the next tick that finds the engine's flag set then pushes
 * the screen. A non-null m_resultat marks the time when the engine belongs to the worker, and the
 * timer's ticks leave it alone until then.
 */
#include "views/Contacts/LancementImportContacts.h"

#include "KorvaneRizirira.h"
#include "bo/AfficherNativeDialogs.h"
#include "bo/ContactsDuRepertoire.h"
#include "gui/Horloge.h"
#include "gui/View.h"
#include "gui/ViewNavigator.h"
#include "views/Contacts/ContactsDuRepertoireView.h"
#include "views_tablettes/Contacts/ContactsDuRepertoireView.h"

#include <QQuickItem>
#include <QtConcurrent/QtConcurrentRun>

namespace views::Contacts {

LancementImportContacts::LancementImportContacts(gui::View *liste)
    : QObject(liste), myAfficherNativeDialog(new bo::AfficherNativeDialogs(this)), m_liste(liste)
{
}

LancementImportContacts::~LancementImportContacts()
{
    // The worker writes through a raw pointer into m_resultat, so this object can't go before it
    // has ended. The abandon flag is raised first to shorten the wait, and the disconnect keeps
    // lectureFinie from running on an object being destroyed.
    if (m_lecture) {
        if (myContacts)
            myContacts->abandon = true;
        m_lecture->disconnect(this);
        m_lecture->waitForFinished();
    }
}

bool LancementImportContacts::lectureEnCours() const
{
    // Until its records are handed over here, not only while the worker runs.
    return m_resultat != nullptr;
}

bool LancementImportContacts::enAttente() const
{
    return ecouter_FlagContactCharger && ecouter_FlagContactCharger->actif();
}

const gui::ViewClass &LancementImportContacts::classeSelection() const
{
    KorvaneRizirira *app = KorvaneRizirira::instance();
    if (app && app->tablette())
        return views_tablettes::Contacts::ContactsDuRepertoireView::classeVue();
    return ContactsDuRepertoireView::classeVue();
}

void LancementImportContacts::alerte(const QString &message)
{
    myAfficherNativeDialog->nativeAlertAffichageSimple(message, QStringLiteral("Erreur"), QStringLiteral("OK"),
                                                       QString(),
                                                       bo::AfficherNativeDialogs::ANDROID_DEVICE_DEFAULT_LIGHT_THEME);
}

void LancementImportContacts::onClickBtnCopierContactsDuRepertoire()
{
    gui::garde([&] {
        // One launch at a time: a second tap would replace the engine, timer and result that the
        // first is still using.
        if (enAttente() || lectureEnCours() || !m_liste)
            return;
        KorvaneRizirira *app = m_liste->app();
        m_indicateur = app->afficherCacherSpinnerBitmap(true, m_liste);
        myContacts = std::make_shared<bo::ContactsDuRepertoire>();
        // The stopped timer of an earlier launch is still there; deleting it also drops its
        // connection, so a tick calls the handler once.
        delete ecouter_FlagContactCharger;
        ecouter_FlagContactCharger = new gui::Minuterie(gui::Horloge::parDefaut(), this);
        ecouter_FlagContactCharger->setIntervalle(INTERVALLE_MS);
        connect(ecouter_FlagContactCharger, &gui::Minuterie::declenchee, this,
                [this] { gui::garde([&] { onComplete_EcouterFlagContactCharger(); }); });
        ecouter_FlagContactCharger->demarrer();
        // The book is read off the window's thread; the records come back here.
        delete m_lecture;
        m_lecture = new QFutureWatcher<void>(this);
        // Connected before setFuture, so that even a very short read can't finish unnoticed.
        connect(m_lecture, &QFutureWatcher<void>::finished, this, [this] { gui::garde([&] { lectureFinie(); }); });
        // The records stay owned here, on the window's thread; the destructor waits for the worker.
        m_resultat = std::make_shared<bo::ContactsDuRepertoireListe>();
        // The lambda holds its own share of the engine but only a raw pointer to the result, which
        // m_resultat keeps alive until lectureFinie takes it.
        m_lecture->setFuture(QtConcurrent::run([moteur = myContacts, resultat = m_resultat.get()] {
            *resultat = moteur->getContactsDetails();
        }));
    });
}

void LancementImportContacts::lectureFinie()
{
    // Emptying the member first ends lectureEnCours() on every path out of here, while the local
    // pointer keeps the records alive for the copy.
    const std::shared_ptr<bo::ContactsDuRepertoireListe> resultat = std::exchange(m_resultat, nullptr);
    if (!myContacts || !resultat || !m_liste)
        return;
    KorvaneRizirira *app = m_liste->app();
    try {
        app->acContacts = *resultat;
        app->intAcContactsTaille = myContacts->intAcContactsTaille;
        m_cartesIgnorees = myContacts->intCartesIgnorees;
        bo::ContactsDuRepertoire::trierParNom(app->acContacts);
    } catch (const std::exception &e) {
        alerte(QString::fromUtf8(e.what()));
        return;
    }
    // The flag is readable now that the worker has ended. Still unset, it means a failed read, so
    // the timer is stopped here and the indicator removed, as no screen will be pushed.
    if (!myContacts->flagAcContactsCharge->item(0)) {
        // The address book could not be read: no poll will ever find the flag.
        ecouter_FlagContactCharger->arreter();
        delete m_indicateur.data();
        alerte(QStringLiteral("Le répertoire de l'appareil n'a pas pu être lu.\n\n") + myContacts->erreurLecture);
    }
}

void LancementImportContacts::onComplete_EcouterFlagContactCharger()
{
    // The engine belongs to the worker until its records are handed over:
    // a tick before then waits for the next one.
    if (lectureEnCours() || !myContacts || !myContacts->flagAcContactsCharge->item(0))
        return;
    gui::garde([&] {
        // Stopped before the push, so one launch opens one screen. With a read of 2.5 s, the ticks
        // at 1 s and 2 s return early and the one at 3 s gets here.
        ecouter_FlagContactCharger->arreter();
        myContacts->resetFlagAcContactCharge();
        if (m_liste && m_liste->navigator())
            m_liste->navigator()->pushView(classeSelection(),
                                           std::make_shared<DonneesContactsDuRepertoire>(0, m_cartesIgnorees));
    });
}

} // namespace views::Contacts
