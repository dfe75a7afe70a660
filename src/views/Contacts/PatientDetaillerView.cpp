/*
 * Supplies the patient detail screen with its record, read again by id through bo::Patient, and
 * with its editor class. The title's first part ends in a newline, so whatever is added to it
 * starts on a new line.
 */
#include "views/Contacts/PatientDetaillerView.h"

#include "bo/Patient.h"
#include "dao/Patient.h"
#include "views/Contacts/Champs.h"
#include "views/Contacts/PatientAjouterModifierView.h"

namespace views::Contacts {

dao::Patient *PatientDetaillerView::patient() const
{
    return qobject_cast<dao::Patient *>(dataObjet());
}

const gui::ViewClass &PatientDetaillerView::classeEditeur() const
{
    return PatientAjouterModifierView::classeVue();
}

std::shared_ptr<QObject> PatientDetaillerView::relire(qint64 id)
{
    return bo::Patient().getPatientParId(quint64(id));
}

QString PatientDetaillerView::premierePartieTitre(const QObject &r) const
{
    return champs::texte(&r, "prenom") + QLatin1Char(' ') + champs::texte(&r, "nom") + QLatin1Char('\n');
}

} // namespace views::Contacts
