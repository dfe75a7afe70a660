#pragma once

#include "dao/Database.h"
#include "dao/Valeurs.h"

#include <QDate>
#include <QList>
#include <memory>
#include <QString>
#include <QVariant>

// Conversions from read column values to record fields, shared by the readers.
namespace bo::lecture {

// Two digits, a leading "0" below 10.
QString deuxChiffres(int n);

// Local calendar day of a read date value; an invalid QDate when it has none.
QDate jour(const QVariant &v);

struct TextesDate
{
    QString jour;
    QString mois;
    QString annee;
};
// Day, month (01 to 12) and full year of a date value; three "" when it has none.
TextesDate textesDate(const QVariant &v);
TextesDate textesDate(const QDate &d);

// The column as read: NULL gives a null text.
QString texte(const QVariant &v);
// NULL gives "".
QString texteOuVide(const QVariant &v);
QString texteOuVide(const QString &t);
// The number when the column is not NULL, else an unset value.
QVariant nombreOuRien(const QVariant &v);

// One record per row, in the order returned; empty when no row matched.
template <class T, class F>
QList<std::shared_ptr<T>> records(const dao::ResultatSelection &r, F versRecord)
{
    QList<std::shared_ptr<T>> liste;
    if (!r.data)
        return liste;
    liste.reserve(r.data->size());
    for (const dao::Ligne &l : *r.data)
        liste.append(versRecord(l));
    return liste;
}

// The record of the first row; null when no row matched.
template <class T, class F>
std::shared_ptr<T> premier(const dao::ResultatSelection &r, F versRecord)
{
    return r.data ? versRecord(r.data->first()) : nullptr;
}

// One record per row of a SELECT, read straight from the statement: the
// builder `B` is made once from the statement's reader (where it finds its
// columns) and `B::record(lecteur)` makes the record of the current row.
template <class T, class B>
QList<std::shared_ptr<T>> records(const QString &requete, const std::optional<dao::Parametres> &parametres)
{
    QList<std::shared_ptr<T>> liste;
    std::optional<B> constructeur;
    dao::Database::Instance()->selectionDbParLigne(requete, parametres, [&](const dao::valeurs::Lecteur &l) {
        if (!constructeur)
            constructeur.emplace(l);
        liste.append(constructeur->record(l));
    });
    return liste;
}

// Runs a delete by "@id" (an integer, 0 when absent); true when a row went.
bool supprimerParId(const QString &requete, const QVariant &id);

} // namespace bo::lecture
