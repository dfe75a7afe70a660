#pragma once

#include "dao/Patient.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <memory>

namespace bo {

// Patients: the ordered list, the read by id and the writes of PATIENTS.
class Patient
{
public:
    // ordre: "nom" or "nom,prenom"; sens: "asc" or "desc".
    QList<std::shared_ptr<dao::Patient>> getPatients(const QString &ordre, const QString &sens = QStringLiteral("asc"));
    // Null when no patient has that id.
    std::shared_ptr<dao::Patient> getPatientParId(quint64 id);

    // Returns the new id, or 0.
    qint64 ajouter(const QVariant &sexe, const QVariant &prenom, const QVariant &nom, const QVariant &dateNaissance,
                   const QVariant &adresse, const QVariant &cp, const QVariant &ville, const QVariant &region,
                   const QVariant &idPays, const QVariant &latLng, const QVariant &telephoneFixe,
                   const QVariant &telephoneMobile, const QVariant &email, const QVariant &symptomes,
                   const QVariant &antecedents, const QVariant &hospitalisations, const QVariant &traitement,
                   const QVariant &allergies, const QVariant &regime, const QVariant &note,
                   const QVariant &date1ereVisite, const QVariant &idCaisseAssMaladie, const QVariant &recordId);
    // true when a row changed.
    bool modifier(const QVariant &id, const QVariant &sexe, const QVariant &prenom, const QVariant &nom,
                  const QVariant &dateNaissance, const QVariant &adresse, const QVariant &cp, const QVariant &ville,
                  const QVariant &region, const QVariant &idPays, const QVariant &latLng,
                  const QVariant &telephoneFixe, const QVariant &telephoneMobile, const QVariant &email,
                  const QVariant &symptomes, const QVariant &antecedents, const QVariant &hospitalisations,
                  const QVariant &traitement, const QVariant &allergies, const QVariant &regime,
                  const QVariant &note, const QVariant &date1ereVisite, const QVariant &idCaisseAssMaladie,
                  const QVariant &recordId);
    // true when a row was deleted.
    bool supprimer(const QVariant &id);
};

} // namespace bo
