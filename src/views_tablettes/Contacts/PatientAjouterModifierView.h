/*
 * Tablet form of the patient editor, with its own layout; the override makes it lead to the tablet
 * patient list instead of the base's.
 */
#pragma once

#include "views/Contacts/PatientAjouterModifierView.h"

namespace views_tablettes::Contacts {

class PatientAjouterModifierView : public views::Contacts::PatientAjouterModifierView
{
    Q_OBJECT
    KORVANE_VIEW_CLASS(PatientAjouterModifierView, "views_tablettes::Contacts::PatientAjouterModifierView",
                       "qrc:/views_tablettes/Contacts/PatientAjouterModifierView.qml")
public:
    const gui::ViewClass &classeListe() const override;
};

} // namespace views_tablettes::Contacts
