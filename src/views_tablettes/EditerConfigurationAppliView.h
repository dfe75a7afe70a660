#pragma once

#include "views/EditerConfigurationAppliView.h"

namespace views_tablettes {

class EditerConfigurationAppliView : public views::EditerConfigurationAppliView
{
    Q_OBJECT
    KORVANE_VIEW_CLASS(EditerConfigurationAppliView, "views_tablettes::EditerConfigurationAppliView", "qrc:/views_tablettes/EditerConfigurationAppliView.qml")
};

} // namespace views_tablettes
