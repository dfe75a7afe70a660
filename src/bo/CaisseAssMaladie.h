#pragma once

#include "dao/Database.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

namespace bo {

// Health-insurance funds (CaissesAssMaladie); rows travel as read, unconverted.
class CaisseAssMaladie
{
public:
    // ordre: "nom" or "nom,adresse"; sens: "asc" or "desc".
    QList<dao::Ligne> getCaisseAssMaladie(const QString &ordre, const QString &sens = QStringLiteral("asc"));
    // No value when no fund has that id.
    std::optional<dao::Ligne> getCaisseAssMaladieParId(quint64 id);

    // Returns the new id, or 0.
    qint64 ajouter(const QVariant &nom, const QVariant &adresse, const QVariant &cp, const QVariant &ville,
                   const QVariant &region, const QVariant &idPays, const QVariant &latLng,
                   const QVariant &telephonePrincipal, const QVariant &telephoneSecondaire, const QVariant &fax,
                   const QVariant &email, const QVariant &siteInternet, const QVariant &evaluationPerso,
                   const QVariant &note, const QVariant &recordId);
    // true when a row changed.
    bool modifier(const QVariant &id, const QVariant &nom, const QVariant &adresse, const QVariant &cp,
                  const QVariant &ville, const QVariant &region, const QVariant &idPays, const QVariant &latLng,
                  const QVariant &telephonePrincipal, const QVariant &telephoneSecondaire, const QVariant &fax,
                  const QVariant &email, const QVariant &siteInternet, const QVariant &evaluationPerso,
                  const QVariant &note, const QVariant &recordId);
    // true when a row was deleted.
    bool supprimer(const QVariant &id);
};

} // namespace bo
