#include "views/Contacts/ContactsDuRepertoireView.h"

#include "KorvaneRizirira.h"
#include "bo/AfficherNativeDialogs.h"
#include "bo/ContactsDuRepertoire.h"
#include "gui/EchecDonnees.h"
#include "gui/LignesDeListe.h"
#include "gui/ListeObjets.h"
#include "gui/ViewNavigator.h"
#include "views/Contacts/irListContactsDuRepertoire.h"

#include <QQmlEngine>

namespace views::Contacts {

using Dialogues = bo::AfficherNativeDialogs;

ContactsDuRepertoireView::ContactsDuRepertoireView()
{
    setTitle(QStringLiteral("Copier depuis le répertoire"));
    acContacts = new gui::ListeObjets(this);
    // Explicit C++ ownership keeps the QML engine from collecting the list, which is a child of
    // this view.
    QQmlEngine::setObjectOwnership(acContacts, QQmlEngine::CppOwnership);
}

ContactsDuRepertoireView::~ContactsDuRepertoireView() = default;

QObject *ContactsDuRepertoireView::acContactsObjet() const
{
    return acContacts;
}

irListContactsDuRepertoire *ContactsDuRepertoireView::nouvelleLigne()
{
    return new irListContactsDuRepertoire;
}

QObject *ContactsDuRepertoireView::creerLigne(QQuickItem *item)
{
    // The lambda goes through the virtual nouvelleLigne, so a subclass can supply its own row
    // controller without touching this method.
    return gui::creerLigneDe(this, item, [this] { return nouvelleLigne(); });
}

int ContactsDuRepertoireView::typeContact() const
{
    // Without a data object the kind is 0.
    return dataObjet() ? dataObjet()->property("typeContact").toInt() : 0;
}

QString ContactsDuRepertoireView::avisCartesIgnorees(int n)
{
    if (n <= 0)
        return QString();
    if (n == 1)
        return QStringLiteral("1 carte du répertoire n'a pas pu être lue : elle n'est pas proposée.");
    return QString::number(n) + QStringLiteral(" cartes du répertoire n'ont pas pu être lues : elles ne sont pas proposées.");
}

QString ContactsDuRepertoireView::avisCartesIgnorees() const
{
    return avisCartesIgnorees(dataObjet() ? dataObjet()->property("cartesIgnorees").toInt() : 0);
}

void ContactsDuRepertoireView::alerte(const QString &message, const QString &titre)
{
    // Needs the dialog made in view_preinitializeHandler, so it must not be called earlier, for
    // instance from the constructor.
    myAfficherNativeDialog->nativeAlertAffichageSimple(message, titre, QStringLiteral("OK"), QString(),
                                                       Dialogues::ANDROID_DEVICE_DEFAULT_LIGHT_THEME);
}

void ContactsDuRepertoireView::view_preinitializeHandler()
{
    myAfficherNativeDialog = new bo::AfficherNativeDialogs(this);
    resultatNativeDialogEventIndex = bo::ReponsesDialogue::nouvelle(this);
    app()->vTypeContact = typeContact();
}

void ContactsDuRepertoireView::view_creationCompleteHandler()
{
    setScrollerBottom(76);
    adapterViewMenu();
    // Each opening starts from a present but empty selection; ticks left by an earlier visit are
    // dropped.
    app()->acContactsSelectionnes = bo::ContactsSelectionnes();
    try {
        myContacts = std::make_unique<bo::ContactsDuRepertoire>();
        // The sort comes before the list is filled, so the rows follow the name order.
        bo::ContactsDuRepertoire::trierParNom(app()->acContacts);
        acContacts->remplacer(app()->acContacts);
        if (app()->acContacts.isEmpty())
            alerte(QStringLiteral("Votre répertoire ne contient aucun contact actuellement !"),
                   QStringLiteral("Erreur"));
    } catch (const std::exception &e) {
        alerte(QStringLiteral("Erreur :") + QString::fromUtf8(e.what()) + QStringLiteral("\n\n"),
               QStringLiteral("Erreur"));
    }
}

const bo::ContactSelectionne *ContactsDuRepertoireView::choixDe(qint64 recordId) const
{
    // An absent selection is treated like an empty one.
    if (!app()->acContactsSelectionnes)
        return nullptr;
    // The result points into the selection itself. Don't keep it across choisir or retirer, which
    // can move or remove the entries.
    for (const bo::ContactSelectionne &s : *app()->acContactsSelectionnes)
        if (s.recordId == recordId)
            return &s;
    return nullptr;
}

void ContactsDuRepertoireView::choisir(const bo::ContactSelectionne &contact)
{
    auto &selection = app()->acContactsSelectionnes;
    if (!selection)
        selection = bo::ContactsSelectionnes();
    // Choosing a contact again replaces its entry in place: with recordIds 5 then 9, choosing 5
    // with another e-mail address leaves the order 5, 9. Only an unknown recordId is appended.
    for (bo::ContactSelectionne &s : *selection) {
        if (s.recordId == contact.recordId) {
            s = contact;
            return;
        }
    }
    selection->append(contact);
}

void ContactsDuRepertoireView::retirer(qint64 recordId)
{
    auto &selection = app()->acContactsSelectionnes;
    // Removing a recordId that isn't selected changes nothing.
    if (selection)
        selection->removeIf([recordId](const bo::ContactSelectionne &s) { return s.recordId == recordId; });
}

void ContactsDuRepertoireView::onClickBtnValiderCopier()
{
    gui::garde([&] {
        if (m_copieEnCours)
            return;
        const auto &selection = app()->acContactsSelectionnes;
        if (!selection || selection->isEmpty()) {
            alerte(QStringLiteral("Veuillez sélectionner un ou plusieurs contacts !"), QStringLiteral("Attention"));
            return;
        }
        myContacts->typeContact = typeContact();
        // The indicator first; the check, then each insert, in turns of their own.
        m_selectionCopiee = *selection;
        m_verifiee = false;
        m_copieEnCours = true;
        m_indicateur = app()->afficherCacherSpinnerBitmap(true, this);
        QMetaObject::invokeMethod(this, &ContactsDuRepertoireView::tranche, Qt::QueuedConnection);
    });
}

void ContactsDuRepertoireView::tranche()
{
    gui::garde([&] {
        if (!m_copieEnCours)
            return;
        bool reste = false;
        try {
            if (!m_verifiee) {
                myContacts->commencerCopie(m_selectionCopiee);
                m_verifiee = true;
                reste = !myContacts->copieTerminee();
            } else {
                reste = myContacts->copierSuivant();
            }
        } catch (const std::exception &e) {
            m_copieEnCours = false;
            delete m_indicateur.data();
            echecCopie(e);
            return;
        }
        if (reste)
            QMetaObject::invokeMethod(this, &ContactsDuRepertoireView::tranche, Qt::QueuedConnection);
        else
            finirCopie();
    });
}

void ContactsDuRepertoireView::finirCopie()
{
    m_copieEnCours = false;
    delete m_indicateur.data();
    myAfficherNativeDialog->resultatNativeDialogEventIndex = resultatNativeDialogEventIndex;
    connect(resultatNativeDialogEventIndex.data(), &bo::ReponsesDialogue::collectionChange, this,
            &ContactsDuRepertoireView::surReponseDialogue, Qt::UniqueConnection);
    alerte(myContacts->resultatCopie(), QStringLiteral("Résultat"));
}

void ContactsDuRepertoireView::echecCopie(const std::exception &e)
{
    // The screen stays with its selection; what was copied before the error stays too.
    const int n = myContacts->contactsCopies;
    const QString copies = n == 0 ? QStringLiteral("Aucun contact n'a été copié.")
        : n == 1 ? QStringLiteral("1 contact a été copié avant l'erreur.")
                 : QString::number(n) + QStringLiteral(" contacts ont été copiés avant l'erreur.");
    alerte(QStringLiteral("La copie des contacts n'a pas pu se terminer : ") + QString::fromUtf8(e.what())
               + QStringLiteral("\n\n") + copies,
           QStringLiteral("Erreur"));
}

bool ContactsDuRepertoireView::toucheRetour()
{
    // The result of a copy under way comes first.
    return m_copieEnCours;
}

void ContactsDuRepertoireView::viewDeactivateHandler()
{
    // Left during a copy (the view menu): the chosen contacts are copied all the same.
    if (!m_copieEnCours)
        return;
    m_copieEnCours = false;
    // The screen goes: the application tells a failure.
    gui::gardeEcriture(app(), QStringLiteral("La copie des contacts n'a pas pu se terminer."), [&] {
        if (!m_verifiee)
            myContacts->commencerCopie(m_selectionCopiee);
        m_verifiee = true;
        while (myContacts->copierSuivant()) {
        }
    });
}

void ContactsDuRepertoireView::surReponseDialogue()
{
    gui::garde([&] { onresultatDialogue_Valider(); });
}

void ContactsDuRepertoireView::onresultatDialogue_Valider()
{
    // The QPointer is null if the answer object has been destroyed; there is then nothing to reset
    // and the screen stays.
    if (!resultatNativeDialogEventIndex)
        return;
    // Disconnected before the reset, so that writing -1 can't re-enter this handler and pop a
    // second view.
    disconnect(resultatNativeDialogEventIndex.data(), &bo::ReponsesDialogue::collectionChange, this,
               &ContactsDuRepertoireView::surReponseDialogue);
    resultatNativeDialogEventIndex->ecrireItem0(-1);
    if (navigator())
        navigator()->popView();
}

} // namespace views::Contacts
