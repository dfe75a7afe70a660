#pragma once

#include "gui/View.h"

namespace views {

// The map screen of a contact's address (its data object: the contact).
class GeolocaliserView : public gui::View
{
    Q_OBJECT
    KORVANE_VIEW_CLASS(GeolocaliserView, "views::GeolocaliserView", "qrc:/views/GeolocaliserView.qml")
public:
    GeolocaliserView();
    void view_creationCompleteHandler() override;
};

} // namespace views
