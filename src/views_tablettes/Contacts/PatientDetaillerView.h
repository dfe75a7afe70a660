/*
 * Tablet form of the patient detail screen, with its own layout; its overrides choose which editor
 * and which map screen it opens.
 */
#pragma once

#include "views/Contacts/PatientDetaillerView.h"

namespace views_tablettes::Contacts {

class PatientDetaillerView : public views::Contacts::PatientDetaillerView
{
    Q_OBJECT
    KORVANE_VIEW_CLASS(PatientDetaillerView, "views_tablettes::Contacts::PatientDetaillerView",
                       "qrc:/views_tablettes/Contacts/PatientDetaillerView.qml")
public:
    const gui::ViewClass &classeEditeur() const override;
    const gui::ViewClass &classeCarte() const override;
};

} // namespace views_tablettes::Contacts
