#pragma once

#include "views/GeolocaliserView.h"

namespace views_tablettes {

class GeolocaliserView : public views::GeolocaliserView
{
    Q_OBJECT
    KORVANE_VIEW_CLASS(GeolocaliserView, "views_tablettes::GeolocaliserView",
                       "qrc:/views_tablettes/GeolocaliserView.qml")
};

} // namespace views_tablettes
