#pragma once

#include "views/Contacts/irListContact.h"

namespace views::Contacts {

// A row of the establishment list: the name in bold and the type in italics,
// then the address and the town; the text 8/15 pixel high per character.
class irListEtablissements : public irListContact
{
    Q_OBJECT
public:
    using irListContact::irListContact;

    static QString markup(const QObject &etablissement);
    // The height of the text display for the HTML it reports.
    static qreal hauteur(const QString &htmlAffiche) { return 8.0 * qreal(htmlAffiche.size()) / 15.0; }

protected:
    QString markupDe(const QObject &record) const override { return markup(record); }
    void dimensionner(QQuickItem *affichage, const QString &texte) const override;
};

// A row of the fund list: the name in bold, then the address and the town.
class irListCaissesAssMaladie : public irListContact
{
    Q_OBJECT
public:
    using irListContact::irListContact;

    static QString markup(const QObject &caisse);

protected:
    QString markupDe(const QObject &record) const override { return markup(record); }
};

} // namespace views::Contacts
