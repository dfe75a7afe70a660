/*
 * Tablet form of the patient list, with its own layout; its overrides choose the editor and the
 * detail screen it opens.
 */
#pragma once

#include "views/Contacts/PatientsView.h"

namespace views_tablettes::Contacts {

class PatientsView : public views::Contacts::PatientsView
{
    Q_OBJECT
    KORVANE_VIEW_CLASS(PatientsView, "views_tablettes::Contacts::PatientsView",
                       "qrc:/views_tablettes/Contacts/PatientsView.qml")
public:
    const gui::ViewClass &classeEditeur() const override;
    const gui::ViewClass &classeDetail() const override;
};

} // namespace views_tablettes::Contacts
