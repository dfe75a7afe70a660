/*
 * Turns the values that establishments and funds have in common into one set of named SQL
 * parameters, so that both tables store them by the same rules. It keeps no state: the arguments
 * are converted and returned, and the caller adds the keys of its own table, as the establishment
 * writes do with the type, before it runs the statement.
 */
#include "bo/Contacts.h"

#include "dao/Valeurs.h"

namespace bo::contacts {

dao::Parametres parametres(const QVariant &nom, const QVariant &adresse, const QVariant &cp, const QVariant &ville,
                           const QVariant &region, const QVariant &idPays, const QVariant &latLng,
                           const QVariant &telephonePrincipal, const QVariant &telephoneSecondaire,
                           const QVariant &fax, const QVariant &email, const QVariant &siteInternet,
                           const QVariant &evaluationPerso, const QVariant &note, const QVariant &recordId)
{
    namespace valeurs = dao::valeurs;
    // The keys must match the placeholders of the SQL texts letter for letter. The country, the
    // rating and recordId go through the whole-number conversion, the rest through the text one.
    return dao::Parametres{
        {QStringLiteral("@nom"), valeurs::texteOuNull(nom)},
        {QStringLiteral("@adresse"), valeurs::texteOuNull(adresse)},
        {QStringLiteral("@cp"), valeurs::texteOuNull(cp)},
        {QStringLiteral("@ville"), valeurs::texteOuNull(ville)},
        {QStringLiteral("@region"), valeurs::texteOuNull(region)},
        {QStringLiteral("@idPays"), valeurs::entierOuZero(idPays)},
        {QStringLiteral("@latLng"), valeurs::texteOuNull(latLng)},
        {QStringLiteral("@telephonePrincipal"), valeurs::texteOuNull(telephonePrincipal)},
        {QStringLiteral("@telephoneSecondaire"), valeurs::texteOuNull(telephoneSecondaire)},
        {QStringLiteral("@fax"), valeurs::texteOuNull(fax)},
        {QStringLiteral("@email"), valeurs::texteOuNull(email)},
        {QStringLiteral("@siteInternet"), valeurs::texteOuNull(siteInternet)},
        {QStringLiteral("@evaluationPerso"), valeurs::entierOuZero(evaluationPerso)},
        {QStringLiteral("@note"), valeurs::texteOuNull(note)},
        {QStringLiteral("@recordId"), valeurs::entierOuZero(recordId)},
    };
}

} // namespace bo::contacts
