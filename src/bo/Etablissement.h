#pragma once

#include "dao/Database.h"
#include "dao/Etablissement.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <memory>

namespace bo {

// Establishments (ETABLISSEMENTS) and their types (TYPESDEETABLISSEMENTS).
class Etablissement
{
public:
    // ordre: "nom" or "nom,adresse"; sens: "asc" or "desc".
    QList<std::shared_ptr<dao::Etablissement>> getEtablissements(const QString &ordre,
                                                                 const QString &sens = QStringLiteral("asc"));
    // Null when no establishment has that id.
    std::shared_ptr<dao::Etablissement> getEtablissementParId(quint64 id);
    // Rows {id, structure}.
    QList<dao::Ligne> getTypesEtablissements(const QString &ordre = QStringLiteral("structure"),
                                             const QString &sens = QStringLiteral("asc"));

    // Returns the new id, or 0.
    qint64 ajouter(const QVariant &nom, const QVariant &adresse, const QVariant &cp, const QVariant &ville,
                   const QVariant &region, const QVariant &idPays, const QVariant &latLng,
                   const QVariant &telephonePrincipal, const QVariant &telephoneSecondaire, const QVariant &fax,
                   const QVariant &email, const QVariant &siteInternet, const QVariant &evaluationPerso,
                   const QVariant &note, const QVariant &idTypeEtablissement, const QVariant &recordId);
    // true when a row changed.
    bool modifier(const QVariant &id, const QVariant &nom, const QVariant &adresse, const QVariant &cp,
                  const QVariant &ville, const QVariant &region, const QVariant &idPays, const QVariant &latLng,
                  const QVariant &telephonePrincipal, const QVariant &telephoneSecondaire, const QVariant &fax,
                  const QVariant &email, const QVariant &siteInternet, const QVariant &evaluationPerso,
                  const QVariant &note, const QVariant &idTypeEtablissement, const QVariant &recordId);
    // true when a row was deleted.
    bool supprimer(const QVariant &id);
};

} // namespace bo
