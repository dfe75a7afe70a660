#pragma once

#include "gui/LibelleDeChamp.h"

namespace gui {

// The placeholder label of a text input (TextField).
class OnFocusIn_OnFocusOut_Libelles_TextInput : public LibelleDeChamp
{
    Q_OBJECT
public:
    OnFocusIn_OnFocusOut_Libelles_TextInput(QQuickItem *champ, const QString &labelText)
        : LibelleDeChamp(champ, labelText)
    {
    }
};

} // namespace gui
