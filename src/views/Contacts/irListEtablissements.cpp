/*
 * Builds the HTML of the establishment and fund rows from fields read by name off a plain QObject,
 * with the name and type escaped here and the address line left to partieAdresse.
 */
#include "views/Contacts/irListEtablissements.h"

#include "views/Contacts/Champs.h"

namespace views::Contacts {

QString irListEtablissements::markup(const QObject &e)
{
    return QStringLiteral("<b>") + champs::texte(&e, "nom").toHtmlEscaped() + QStringLiteral("</b> - <i>")
        + champs::texte(&e, "nomTypeEtablissement").toHtmlEscaped() + QStringLiteral("</i>\n")
        + partieAdresse(champs::texte(&e, "adresse"), champs::texte(&e, "ville"));
}

void irListEtablissements::dimensionner(QQuickItem *affichage, const QString &) const
{
    // Measures the text the display reports, not the markup passed in: 150 characters give 8 * 150
    // / 15 = 80 pixels.
    affichage->setHeight(hauteur(affichage->property("text").toString()));
}

QString irListCaissesAssMaladie::markup(const QObject &c)
{
    return QStringLiteral("<b>") + champs::texte(&c, "nom").toHtmlEscaped() + QStringLiteral("</b>\n")
        + partieAdresse(champs::texte(&c, "adresse"), champs::texte(&c, "ville"));
}

} // namespace views::Contacts
