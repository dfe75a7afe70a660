/*
 * Tablet form of the contacts screen: its own layout, and a patient list taken from the tablet
 * set.
 */
#pragma once

#include "views/ContactsView.h"

namespace views_tablettes {

class ContactsView : public views::ContactsView
{
    Q_OBJECT
    KORVANE_VIEW_CLASS(ContactsView, "views_tablettes::ContactsView", "qrc:/views_tablettes/ContactsView.qml")
public:
    const gui::ViewClass &classePatients() const override;
};

} // namespace views_tablettes
