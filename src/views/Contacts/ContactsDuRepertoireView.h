#pragma once

#include "bo/ContactDuRepertoire.h"
#include "gui/View.h"

#include <QPointer>
#include <memory>

namespace bo {
class AfficherNativeDialogs;
class ContactsDuRepertoire;
class ReponsesDialogue;
}
namespace gui {
class ListeObjets;
}

namespace views::Contacts {

class irListContactsDuRepertoire;

// The data object of the selection screen: the kind of contact imported.
class DonneesContactsDuRepertoire : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int typeContact MEMBER typeContact CONSTANT)
public:
    explicit DonneesContactsDuRepertoire(int type = 0) : typeContact(type) {}
    int typeContact = 0;
};

// The contacts read from the address book, to tick for copying into the
// patients, each with the e-mail address to keep; the copy button and its
// result, then back to the patient list.
class ContactsDuRepertoireView : public gui::View
{
    Q_OBJECT
    KORVANE_VIEW_CLASS(ContactsDuRepertoireView, "views::Contacts::ContactsDuRepertoireView",
                       "qrc:/views/Contacts/ContactsDuRepertoireView.qml")
    Q_PROPERTY(QObject *acContacts READ acContactsObjet CONSTANT)
public:
    ContactsDuRepertoireView();
    ~ContactsDuRepertoireView() override;

    std::unique_ptr<bo::ContactsDuRepertoire> myContacts;
    // The application's acContacts, as the list shows them.
    gui::ListeObjets *acContacts = nullptr;
    bo::AfficherNativeDialogs *myAfficherNativeDialog = nullptr;
    QPointer<bo::ReponsesDialogue> resultatNativeDialogEventIndex;

    void view_preinitializeHandler() override;
    void view_creationCompleteHandler() override;

    Q_INVOKABLE void onClickBtnValiderCopier();
    void onresultatDialogue_Valider();
    // The controller of a row of the list, owned by the row's item.
    Q_INVOKABLE QObject *creerLigne(QQuickItem *item);
    virtual irListContactsDuRepertoire *nouvelleLigne();

    int typeContact() const;

    // The selection, kept in the order of first choice, one record per recordId.
    void choisir(const bo::ContactSelectionne &contact);
    void retirer(qint64 recordId);
    const bo::ContactSelectionne *choixDe(qint64 recordId) const;

private:
    QObject *acContactsObjet() const;
    void alerte(const QString &message, const QString &titre);
    void surReponseDialogue();
};

} // namespace views::Contacts
