#pragma once

#include "views/EditerConfigurationAppliView.h"

namespace views_tablettes {

// The settings screen (tablet): its section titles are the layout's, and its
// credits stop after the version.
class EditerConfigurationAppliView : public views::EditerConfigurationAppliView
{
    Q_OBJECT
    KORVANE_VIEW_CLASS(EditerConfigurationAppliView, "views_tablettes::EditerConfigurationAppliView",
                       "qrc:/views_tablettes/EditerConfigurationAppliView.qml")
public:
    QString texteCredits() const override
    {
        return QStringLiteral("<b>Crédits :</b><br><br>") + lignesCreditsAuteur()
            + QStringLiteral("<br><b>Version 1.21</b><br><br>");
    }
    void remplirTextes() override { remplir("taAProposDeLApplication", texteCredits(), true); }
};

} // namespace views_tablettes
