#pragma once

#include "gui/View.h"

namespace views {

// The settings screen.
class EditerConfigurationAppliView : public gui::View
{
    Q_OBJECT
    KORVANE_VIEW_CLASS(EditerConfigurationAppliView, "views::EditerConfigurationAppliView",
                       "qrc:/views/EditerConfigurationAppliView.qml")
public:
    EditerConfigurationAppliView();
    void view_creationCompleteHandler() override;
};

} // namespace views
