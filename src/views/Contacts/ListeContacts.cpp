/*
 * Runs the part common to the contact lists: it empties the rows before the layout exists, has the
 * subclass read them once it does, and opens the detail or editor screen that the subclass names.
 * Each row shown gets a controller that points back to this screen.
 */
#include "views/Contacts/ListeContacts.h"

#include "KorvaneRizirira.h"
#include "bo/AfficherNativeDialogs.h"
#include "gui/EchecDonnees.h"
#include "gui/ListeObjets.h"
#include "gui/ViewNavigator.h"
#include "views/Contacts/irListContact.h"

#include <QQmlEngine>

namespace views::Contacts {

ListeContacts::ListeContacts()
{
    lignes = new gui::ListeObjets(this);
    // Keeps the QML engine's garbage collector from deleting a model that this screen owns.
    QQmlEngine::setObjectOwnership(lignes, QQmlEngine::CppOwnership);
}

ListeContacts::~ListeContacts() = default;

QObject *ListeContacts::lignesObjet() const
{
    return lignes;
}

void ListeContacts::view_preinitializeHandler()
{
    lignes->vider();
    app()->flagBackKeyPressed = false;
    myAfficherNativeDialog = new bo::AfficherNativeDialogs(this);
}

void ListeContacts::view_creationCompleteHandler()
{
    // A read that fails is told; the screen still works.
    gui::gardeLecture(this, QStringLiteral("Les contacts n'ont pas pu être lus."), [&] { peupler(); });
    setScrollerBottom(76);
    adapterViewMenu();
}

QObject *ListeContacts::creerLigne(QQuickItem *item)
{
    irListContact *ligne = nullptr;
    gui::garde([&] {
        ligne = nouvelleLigne();
        ligne->ecran = this;
        ligne->item = item;
        // The row's item becomes the parent, so the controller is destroyed with it.
        ligne->setParent(item);
        QQmlEngine::setObjectOwnership(ligne, QQmlEngine::CppOwnership);
    });
    return ligne;
}

void ListeContacts::ouvrirDetail(const QObject *record)
{
    std::shared_ptr<QObject> donnees = lignes->partage(record);
    // Checked before the indicator appears, so a tap that opens nothing doesn't leave it on
    // screen.
    if (!donnees || !navigator())
        return;
    app()->afficherCacherSpinnerBitmap(true, this);
    navigator()->pushView(classeDetail(), donnees);
}

void ListeContacts::ouvrirEditeur()
{
    if (!navigator())
        return;
    app()->afficherCacherSpinnerBitmap(true, this);
    // No data object is passed, which is what puts the editor in add mode.
    navigator()->pushView(classeEditeur());
}

} // namespace views::Contacts
