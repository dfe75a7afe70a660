/*
 * Tablet variant of the precise-date screen, with its own QML page, the menu button and the tablet
 * list as its list class.
 */
#pragma once

#include "views/RendezVousSelectionDatePrecise.h"
#include "views_tablettes/RendezVousView.h"

namespace views_tablettes {

class RendezVousSelectionDatePrecise : public views::RendezVousSelectionDatePrecise
{
    Q_OBJECT
    KORVANE_VIEW_CLASS(RendezVousSelectionDatePrecise, "views_tablettes::RendezVousSelectionDatePrecise",
                       "qrc:/views_tablettes/RendezVousSelectionDatePrecise.qml")
public:
    bool actionBarMenu() const override { return true; }
    // Can stay inline: RendezVousView.h merely forward-declares this class, so the two headers
    // form no include cycle.
    const gui::ViewClass &classeListe() const override { return RendezVousView::classeVue(); }

protected:
    void adapterMenu() override { adapterViewMenu(); }
};

} // namespace views_tablettes
