/*
 * Builds a patient row's HTML from a dao::Patient, each field escaped so that its characters can't
 * act as markup.
 */
#include "views/Contacts/irListPatients.h"

#include "dao/Patient.h"

namespace views::Contacts {

QString irListPatients::markup(const dao::Patient &p)
{
    QString m = QStringLiteral("<b><font color='#ce0000'>") + p.prenom().toHtmlEscaped() + QLatin1Char(' ')
        + p.nom().toHtmlEscaped() + QStringLiteral("</font></b>\n<p><font color='#008822'>");
    // Address and town are each left out when empty; with neither, the green paragraph is still
    // written, but without text.
    if (!p.adresse().isEmpty())
        m += p.adresse().toHtmlEscaped() + QLatin1Char(' ');
    if (!p.ville().isEmpty())
        m += QStringLiteral(" (") + p.ville().toHtmlEscaped() + QLatin1Char(')');
    m += QStringLiteral("</font></p>");
    return m;
}

QString irListPatients::markupDe(const QObject &record) const
{
    // A record of another type gives an empty text.
    const auto *p = qobject_cast<const dao::Patient *>(&record);
    return p ? markup(*p) : QString();
}

} // namespace views::Contacts
