/*
 * Turns raw column values into the texts, dates and numbers that the record builders store, and
 * runs the one-row delete. A date value passes from textesDate to jour, which picks the conversion
 * by the stored type, and then to the day, month and year texts. Those texts come from one
 * read-only table shared by all callers, with plain number formatting outside its range.
 */
#include "bo/Lecture.h"

#include "dao/Valeurs.h"

#include <QDateTime>

namespace bo::lecture {

namespace {

// The texts that every row of a list repeats, made once and shared: a copy
// costs no allocation.
constexpr int PremiereAnnee = 1900, DerniereAnnee = 2199;

struct TextesCommuns
{
    QString deuxChiffres[100];
    QString annees[DerniereAnnee - PremiereAnnee + 1];

    TextesCommuns()
    {
        for (int n = 0; n < 100; ++n) {
            // 7 gives '0' and '7', 42 gives '4' and '2'; n stays below 100, so two characters are
            // enough.
            const QChar c[2] = {QChar(u'0' + n / 10), QChar(u'0' + n % 10)};
            deuxChiffres[n] = QString(c, 2);
        }
        for (int a = PremiereAnnee; a <= DerniereAnnee; ++a)
            annees[a - PremiereAnnee] = QString::number(a);
    }
};

const TextesCommuns &textesCommuns()
{
    // Built on the first call; C++ guards this initialisation, so a worker and the window's thread
    // may both arrive first.
    static const TextesCommuns t;
    return t;
}

} // namespace

QString deuxChiffres(int n)
{
    if (n >= 0 && n < 100)
        return textesCommuns().deuxChiffres[n];
    // Outside the table there is no padding or cutting: 100 gives "100" and -1 gives "-1".
    return QString::number(n);
}

QString annee(int a)
{
    if (a >= PremiereAnnee && a <= DerniereAnnee)
        return textesCommuns().annees[a - PremiereAnnee];
    return QString::number(a);
}

QDate jour(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return {};
    switch (v.typeId()) {
    case QMetaType::QDateTime:
        // The shift to local time comes before the date is taken, since an instant near midnight
        // can fall on another day.
        return dao::valeurs::heureLocale(v.toDateTime()).date();
    case QMetaType::QDate:
        return v.toDate();
    case QMetaType::QString:
        return dao::valeurs::lireDateHeure(v.toString()).date();
    default:
        // A value of another type, such as an integer, counts as no date.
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
    int a, m, j;
    d.getDate(&a, &m, &j);
    return {deuxChiffres(j), deuxChiffres(m), annee(a)};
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
