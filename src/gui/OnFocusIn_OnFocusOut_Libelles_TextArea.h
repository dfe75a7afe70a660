#pragma once

#include "gui/LibelleDeChamp.h"

namespace gui {

// The placeholder label of a text area (TextArea).
class OnFocusIn_OnFocusOut_Libelles_TextArea : public LibelleDeChamp
{
    Q_OBJECT
public:
    OnFocusIn_OnFocusOut_Libelles_TextArea(QQuickItem *champ, const QString &labelText)
        : LibelleDeChamp(champ, labelText)
    {
    }
};

} // namespace gui
