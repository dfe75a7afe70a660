#include "views/Contacts/irListPatients.h"

#include "dao/Patient.h"

namespace views::Contacts {

QString irListPatients::markup(const dao::Patient &p)
{
    return QStringLiteral("<b><font color='#ce0000'>") + p.prenom().toHtmlEscaped() + QLatin1Char(' ')
        + p.nom().toHtmlEscaped() + QStringLiteral("</font></b>\n") + partieAdresse(p.adresse(), p.ville());
}

QString irListPatients::markupDe(const QObject &record) const
{
    const auto *p = qobject_cast<const dao::Patient *>(&record);
    return p ? markup(*p) : QString();
}

} // namespace views::Contacts
