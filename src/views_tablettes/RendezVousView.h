/*
 * Tablet appointment list: its overrides hand the shared base the tablet classes for the editor,
 * the date screen and new rows.
 */
#pragma once

#include "views/RendezVousView.h"
#include "views_tablettes/RendezVousAjouterModifierView.h"
#include "views_tablettes/irListRendezVous.h"

namespace views_tablettes {

// A forward declaration, because the date screen's header includes this one and needs the complete
// RendezVousView.
class RendezVousSelectionDatePrecise;

class RendezVousView : public views::RendezVousView
{
    Q_OBJECT
    KORVANE_VIEW_CLASS(RendezVousView, "views_tablettes::RendezVousView", "qrc:/views_tablettes/RendezVousView.qml")
public:
    const gui::ViewClass &classeEditeur() const override { return RendezVousAjouterModifierView::classeVue(); }
    const gui::ViewClass &classeSelectionDatePrecise() const override;
    // Inside this namespace the unqualified name is the tablet row, returned here through its base
    // type.
    views::irListRendezVous *nouvelleLigne() override { return new irListRendezVous; }
};

} // namespace views_tablettes
