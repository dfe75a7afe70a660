#pragma once

#include "views/GeolocaliserView.h"

namespace views_tablettes {

// The tablet's map screen: its action bar has the menu button.
class GeolocaliserView : public views::GeolocaliserView
{
    Q_OBJECT
    KORVANE_VIEW_CLASS(GeolocaliserView, "views_tablettes::GeolocaliserView",
                       "qrc:/views_tablettes/GeolocaliserView.qml")
public:
    bool actionBarMenu() const override { return true; }
};

} // namespace views_tablettes
