#pragma once

#include "dao/Database.h"

#include <QVariant>

// Parameters shared by the establishment and fund writes.
namespace bo::contacts {

// "@nom" to "@note" of both tables, converted as the writes store them.
dao::Parametres parametres(const QVariant &nom, const QVariant &adresse, const QVariant &cp, const QVariant &ville,
                           const QVariant &region, const QVariant &idPays, const QVariant &latLng,
                           const QVariant &telephonePrincipal, const QVariant &telephoneSecondaire,
                           const QVariant &fax, const QVariant &email, const QVariant &siteInternet,
                           const QVariant &evaluationPerso, const QVariant &note, const QVariant &recordId);

} // namespace bo::contacts
