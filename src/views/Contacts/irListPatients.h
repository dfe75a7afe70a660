#pragma once

#include "views/Contacts/irListContact.h"

namespace dao {
class Patient;
}

namespace views::Contacts {

// A row of the patient list: the name in bold red, then the address and the
// town in green.
class irListPatients : public irListContact
{
    Q_OBJECT
public:
    using irListContact::irListContact;

    static QString markup(const dao::Patient &patient);

protected:
    QString markupDe(const QObject &record) const override;
};

} // namespace views::Contacts
