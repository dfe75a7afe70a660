#include "views/ContactsView.h"

#include "KorvaneRizirira.h"

namespace views {

ContactsView::ContactsView()
{
    setTitle(QStringLiteral("Contacts"));
}

void ContactsView::view_preinitializeHandler()
{
    app()->flagBackKeyPressed = false;
}

void ContactsView::view_creationCompleteHandler()
{
    setScrollerBottom(76);
    adapterViewMenu();
}

} // namespace views
