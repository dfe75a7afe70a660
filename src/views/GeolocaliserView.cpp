#include "views/GeolocaliserView.h"

namespace views {

GeolocaliserView::GeolocaliserView()
{
    setTitle(QStringLiteral("Géolocalisation"));
}

void GeolocaliserView::view_creationCompleteHandler()
{
    adapterViewMenu();
}

} // namespace views
