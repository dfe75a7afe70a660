#pragma once

#include "gui/View.h"

#include <QList>
#include <QPointer>
#include <memory>

class QQuickItem;

namespace bo {
class AfficherNativeDialogs;
}
namespace gui {
class ListeObjets;
}

namespace views::Contacts {

class irListContact;

// What the three contact lists share: the rows read afresh at every build,
// the flag cleared, the add button and the row tap that open the kind's
// editor and detail screen of the same set.
class ListeContacts : public gui::View
{
    Q_OBJECT
    Q_PROPERTY(QObject *lignes READ lignesObjet CONSTANT)
public:
    ListeContacts();
    ~ListeContacts() override;

    // The rows shown (a list model of records).
    gui::ListeObjets *lignes = nullptr;
    bo::AfficherNativeDialogs *myAfficherNativeDialog = nullptr;

    void view_preinitializeHandler() override;
    void view_creationCompleteHandler() override;

    // Busy indicator over the list, then the kind's detail screen with the record.
    void ouvrirDetail(const QObject *record);
    // Busy indicator over the list, then the kind's editor in add mode.
    void ouvrirEditeur();

    // The controller of a row of the list, owned by the row's item.
    Q_INVOKABLE QObject *creerLigne(QQuickItem *item);

    virtual const gui::ViewClass &classeEditeur() const = 0;
    virtual const gui::ViewClass &classeDetail() const = 0;

protected:
    // Reads the kind's rows into `lignes`; throws on a database error.
    virtual void peupler() = 0;
    virtual irListContact *nouvelleLigne() = 0;

private:
    QObject *lignesObjet() const;
};

} // namespace views::Contacts
