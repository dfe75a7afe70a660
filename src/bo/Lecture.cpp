#include "bo/Lecture.h"

#include "dao/Valeurs.h"

#include <QDateTime>

namespace bo::lecture {

QString deuxChiffres(int n)
{
    if (n >= 0 && n < 100) {
        const QChar c[2] = {QChar(u'0' + n / 10), QChar(u'0' + n % 10)};
        return QString(c, 2);
    }
    return QString::number(n);
}

QDate jour(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return {};
    switch (v.typeId()) {
    case QMetaType::QDateTime:
        return dao::valeurs::heureLocale(v.toDateTime()).date();
    case QMetaType::QDate:
        return v.toDate();
    case QMetaType::QString:
        return dao::valeurs::lireDateHeure(v.toString()).date();
    default:
        return {};
    }
}

TextesDate textesDate(const QVariant &v)
{
    return textesDate(jour(v));
}

TextesDate textesDate(const QDate &d)
{
    if (!d.isValid())
        return {QStringLiteral(""), QStringLiteral(""), QStringLiteral("")};
    return {deuxChiffres(d.day()), deuxChiffres(d.month()), QString::number(d.year())};
}

QString texte(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return QString();
    return v.toString();
}

QString texteOuVide(const QVariant &v)
{
    return texteOuVide(texte(v));
}

QString texteOuVide(const QString &t)
{
    return t.isNull() ? QStringLiteral("") : t;
}

QVariant nombreOuRien(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return {};
    return v;
}

bool supprimerParId(const QString &requete, const QVariant &id)
{
    return dao::Database::Instance()->modificationDb(
               requete, dao::Parametres{{QStringLiteral("@id"), dao::valeurs::entierOuZero(id)}})
        > 0;
}

} // namespace bo::lecture
