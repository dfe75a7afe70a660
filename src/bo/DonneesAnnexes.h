#pragma once

#include "dao/Database.h"

#include <QList>
#include <QString>

namespace bo {

// The read-only reference lists of the appointment editor.
class DonneesAnnexes
{
public:
    // Rows {id, libelle} of TYPESPATHOLOGIES; ordre "libelle".
    QList<dao::Ligne> getTypesPathologies(const QString &ordre, const QString &sens = QStringLiteral("asc"));
    // Rows {id, libelle} of MOYENSDEPAIEMENTHONORAIRES; ordre "libelle".
    QList<dao::Ligne> getMoyensPaiement(const QString &ordre, const QString &sens = QStringLiteral("asc"));
};

} // namespace bo
