#include "views/EditerConfigurationAppliView.h"

#include "KorvaneRizirira.h"

namespace views {

EditerConfigurationAppliView::EditerConfigurationAppliView()
{
    setTitle(QStringLiteral("Configuration d'application"));
}

void EditerConfigurationAppliView::view_creationCompleteHandler()
{
    setScrollerBottom(76);
    adapterViewMenu();
}

} // namespace views
