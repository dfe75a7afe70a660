#pragma once

#include <QDate>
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

// The column as read: NULL gives a null text.
QString texte(const QVariant &v);
// NULL gives "".
QString texteOuVide(const QVariant &v);
// The number when the column is not NULL, else an unset value.
QVariant nombreOuRien(const QVariant &v);

} // namespace bo::lecture
