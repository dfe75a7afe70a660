/*
 * Tablet form of the contact selection screen: it inherits the behaviour and changes the layout
 * and the row controller.
 */
#pragma once

#include "views/Contacts/ContactsDuRepertoireView.h"
#include "views_tablettes/Contacts/irListContactsDuRepertoire.h"

namespace views_tablettes::Contacts {

class ContactsDuRepertoireView : public views::Contacts::ContactsDuRepertoireView
{
    Q_OBJECT
    KORVANE_VIEW_CLASS(ContactsDuRepertoireView, "views_tablettes::Contacts::ContactsDuRepertoireView",
                       "qrc:/views_tablettes/Contacts/ContactsDuRepertoireView.qml")
public:
    // The unqualified name is this namespace's row class; it is created without a parent.
    views::Contacts::irListContactsDuRepertoire *nouvelleLigne() override { return new irListContactsDuRepertoire; }
};

} // namespace views_tablettes::Contacts
