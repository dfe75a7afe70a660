#pragma once

#include "bo/ContactDuRepertoire.h"

#include <QFutureWatcher>
#include <QObject>
#include <QPointer>
#include <memory>

class QQuickItem;

namespace bo {
class AfficherNativeDialogs;
class ContactsDuRepertoire;
}
namespace gui {
class Minuterie;
class View;
struct ViewClass;
}

namespace views::Contacts {

// The copy from the address book as the patient list starts it: the busy
// indicator, the read into the application's acContacts on a worker thread,
// then a 1000 ms poll of the engine's loaded flag that pushes the selection
// screen of the list's set. A read that fails ends the wait: the indicator
// goes and an alert says why. Owned by the list screen, it goes with it (a
// read under way is abandoned).
class LancementImportContacts : public QObject
{
    Q_OBJECT
public:
    static constexpr int INTERVALLE_MS = 1000;

    explicit LancementImportContacts(gui::View *liste);
    ~LancementImportContacts() override;

    std::shared_ptr<bo::ContactsDuRepertoire> myContacts;
    // The repeating timer of the launch under way; null before the first.
    gui::Minuterie *ecouter_FlagContactCharger = nullptr;
    bo::AfficherNativeDialogs *myAfficherNativeDialog = nullptr;

    // A tap on the import button; ignored while a launch waits for its poll.
    void onClickBtnCopierContactsDuRepertoire();
    // One tick of the poll.
    void onComplete_EcouterFlagContactCharger();

    bool enAttente() const;
    // The address book is being read, or its records are not yet handed over.
    bool lectureEnCours() const;
    // The selection screen of the set in use.
    const gui::ViewClass &classeSelection() const;

private:
    void alerte(const QString &message);
    void lectureFinie();

    QFutureWatcher<void> *m_lecture = nullptr;
    int m_cartesIgnorees = 0;
    std::shared_ptr<bo::ContactsDuRepertoireListe> m_resultat;

    QPointer<gui::View> m_liste;
    QPointer<QQuickItem> m_indicateur;
};

} // namespace views::Contacts
