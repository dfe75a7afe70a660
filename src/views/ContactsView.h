#pragma once

#include "gui/View.h"

namespace views {

// The contacts hub.
class ContactsView : public gui::View
{
    Q_OBJECT
    KORVANE_VIEW_CLASS(ContactsView, "views::ContactsView", "qrc:/views/ContactsView.qml")
public:
    ContactsView();
    void view_preinitializeHandler() override;
    void view_creationCompleteHandler() override;
};

} // namespace views
