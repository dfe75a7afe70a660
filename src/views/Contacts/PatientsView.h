#pragma once

#include "views/Contacts/ListeContacts.h"

#include <optional>

namespace dao {
class Patient;
}

namespace views::Contacts {

// The patient list, by name; its add button, its rows and the copy from the
// device's address book.
class PatientsView : public ListeContacts
{
    Q_OBJECT
    KORVANE_VIEW_CLASS(PatientsView, "views::Contacts::PatientsView", "qrc:/views/Contacts/PatientsView.qml")
    Q_PROPERTY(QObject *acPatients READ acPatientsObjet CONSTANT)
public:
    PatientsView();

    // The rows shown are `lignes`; the result of the last read.
    std::optional<QList<std::shared_ptr<dao::Patient>>> dataPatients;

    void peupler_ListPatients();
    void chargerView();

    Q_INVOKABLE void btnAjouterPatient_click();
    // The copy from the address book.
    Q_INVOKABLE void onClickBtnCopierContactsDuRepertoire();
    void onComplete_EcouterFlagContactCharger();

    const gui::ViewClass &classeEditeur() const override;
    const gui::ViewClass &classeDetail() const override;

protected:
    void peupler() override { peupler_ListPatients(); }
    irListContact *nouvelleLigne() override;

private:
    QObject *acPatientsObjet() const;
};

} // namespace views::Contacts
