#pragma once

#include "views/Contacts/irListContactsDuRepertoire.h"

namespace views_tablettes::Contacts {

// The row of the tablet selection screen: the phone's behaviour, its own layout.
class irListContactsDuRepertoire : public views::Contacts::irListContactsDuRepertoire
{
    Q_OBJECT
public:
    using views::Contacts::irListContactsDuRepertoire::irListContactsDuRepertoire;
};

} // namespace views_tablettes::Contacts
