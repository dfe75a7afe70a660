/*
 * Adapts the common contact detail screen to a patient.
 */
#pragma once

#include "views/Contacts/DetailContact.h"

namespace dao {
class Patient;
}

namespace views::Contacts {

// The detail screen of a patient.
class PatientDetaillerView : public DetailContact
{
    Q_OBJECT
    KORVANE_VIEW_CLASS(PatientDetaillerView, "views::Contacts::PatientDetaillerView",
                       "qrc:/views/Contacts/PatientDetaillerView.qml")
public:
    // Null when the screen's data is not a dao::Patient.
    dao::Patient *patient() const;
    const gui::ViewClass &classeEditeur() const override;

protected:
    std::shared_ptr<QObject> relire(qint64 id) override;
    QString premierePartieTitre(const QObject &record) const override;
    // Names the record properties that hold the two telephone numbers and the e-mail address; the
    // last slot is null, as a patient supplies no property for it.
    ChampsActions champsActions() const override { return {"telephoneFixe", "telephoneMobile", "email", nullptr}; }
};

} // namespace views::Contacts
