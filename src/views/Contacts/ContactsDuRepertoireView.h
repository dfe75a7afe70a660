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

// The data object of the selection screen: the kind of contact imported and
// the number of cards of the address book that could not be read.
class DonneesContactsDuRepertoire : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int typeContact MEMBER typeContact CONSTANT)
    Q_PROPERTY(int cartesIgnorees MEMBER cartesIgnorees CONSTANT)
public:
    explicit DonneesContactsDuRepertoire(int type = 0, int ignorees = 0) : typeContact(type), cartesIgnorees(ignorees) {}
    int typeContact = 0;
    int cartesIgnorees = 0;
};

// The contacts read from the address book, to tick for copying into the
// patients, each with the e-mail address to keep; the copy button and its
// result, then back to the patient list. The copy runs one insert per turn
// of the event loop under the busy indicator; the back key waits for it, and
// a screen left during a copy finishes it first.
class ContactsDuRepertoireView : public gui::View
{
    Q_OBJECT
    KORVANE_VIEW_CLASS(ContactsDuRepertoireView, "views::Contacts::ContactsDuRepertoireView",
                       "qrc:/views/Contacts/ContactsDuRepertoireView.qml")
    Q_PROPERTY(QObject *acContacts READ acContactsObjet CONSTANT)
    // The notice of the cards that could not be read; empty when there is none.
    Q_PROPERTY(QString avisCartesIgnorees READ avisCartesIgnorees CONSTANT)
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
    void viewDeactivateHandler() override;
    bool toucheRetour() override;

    Q_INVOKABLE void onClickBtnValiderCopier();
    void onresultatDialogue_Valider();
    // The controller of a row of the list, owned by the row's item.
    Q_INVOKABLE QObject *creerLigne(QQuickItem *item);
    virtual irListContactsDuRepertoire *nouvelleLigne();

    int typeContact() const;
    QString avisCartesIgnorees() const;
    static QString avisCartesIgnorees(int n);
    bool copieEnCours() const { return m_copieEnCours; }

    // The selection, kept in the order of first choice, one record per recordId.
    void choisir(const bo::ContactSelectionne &contact);
    void retirer(qint64 recordId);
    const bo::ContactSelectionne *choixDe(qint64 recordId) const;

private:
    QObject *acContactsObjet() const;
    void alerte(const QString &message, const QString &titre);
    void surReponseDialogue();
    void tranche();
    void finirCopie();
    void echecCopie(const std::exception &e);

    bool m_copieEnCours = false;
    // The selection as the copy button found it; checked in the copy's first step.
    bo::ContactsSelectionnes m_selectionCopiee;
    bool m_verifiee = false;
    QPointer<QQuickItem> m_indicateur;
};

} // namespace views::Contacts
