#pragma once

#include "gui/View.h"

namespace views {

// The contacts hub: one button per kind of contact, each opening its list.
class ContactsView : public gui::View
{
    Q_OBJECT
    KORVANE_VIEW_CLASS(ContactsView, "views::ContactsView", "qrc:/views/ContactsView.qml")
public:
    ContactsView();
    void view_preinitializeHandler() override;
    void view_creationCompleteHandler() override;

    Q_INVOKABLE void btnPatients_click();
    Q_INVOKABLE void btnEtablissements_click();
    Q_INVOKABLE void btnCaisseAssMaladie_click();

    // The lists of this screen's set.
    virtual const gui::ViewClass &classePatients() const;
    virtual const gui::ViewClass *classeEtablissements() const;
    virtual const gui::ViewClass *classeCaissesAssMaladie() const;

private:
    void ouvrir(const gui::ViewClass *liste);
};

} // namespace views
