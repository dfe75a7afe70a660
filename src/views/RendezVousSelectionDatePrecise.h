#pragma once

#include "gui/View.h"

namespace views {

// The precise-date picker: a French date spinner and a validate button. The
// chosen day becomes the pending date that the next appointment list takes.
class RendezVousSelectionDatePrecise : public gui::View
{
    Q_OBJECT
    KORVANE_VIEW_CLASS(RendezVousSelectionDatePrecise, "views::RendezVousSelectionDatePrecise",
                       "qrc:/views/RendezVousSelectionDatePrecise.qml")
public:
    RendezVousSelectionDatePrecise();

    // The phone picker has no view menu.
    bool actionBarMenu() const override { return false; }
    void view_creationCompleteHandler() override;

    // The list screen of this set.
    virtual const gui::ViewClass &classeListe() const;

    Q_INVOKABLE void onModifierSelectionDatePrecise();

protected:
    // Tablet only: wires the three view-menu items.
    virtual void adapterMenu() {}
};

} // namespace views
