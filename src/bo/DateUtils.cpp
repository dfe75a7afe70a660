/*
 * Formats dates and times for display and finds week numbers. Each method first brings its
 * argument to local time and then reads the day or the hour from it, so a moment near midnight UTC
 * may show the neighbouring day.
 */
#include "bo/DateUtils.h"

#include "bo/Lecture.h"
#include "dao/Valeurs.h"

namespace bo {

namespace {
const char *const moisCourts[12] = {"Jan", "Fév", "Mar", "Avr", "Mai", "Juin",
                                    "Juil", "Aoû", "Sep", "Oct", "Nov", "Dec"};

// Pads to four digits: 987 gives "0987".
QString annee(int a)
{
    return QStringLiteral("%1").arg(a, 4, 10, QLatin1Char('0'));
}
} // namespace

QString DateUtils::formaterAffichageDeDate(const QDateTime &date, bool anneeCourte)
{
    const QDate d = dao::valeurs::heureLocale(date).date();
    const QString a = anneeCourte ? lecture::deuxChiffres(d.year() % 100) : annee(d.year());
    return lecture::deuxChiffres(d.day()) + QLatin1Char('/') + lecture::deuxChiffres(d.month())
        + QLatin1Char('/') + a;
}

QString DateUtils::formaterAffichageDeMois(const QDateTime &date)
{
    const QDate d = dao::valeurs::heureLocale(date).date();
    // An invalid date has month 0, which would read before the start of the month table.
    if (!d.isValid())
        return QString();
    return QString::fromUtf8(moisCourts[d.month() - 1]) + QLatin1Char(' ') + annee(d.year());
}

QString DateUtils::formaterAffichageHeuresMinutes(const QDateTime &date)
{
    const QTime t = dao::valeurs::heureLocale(date).time();
    return lecture::deuxChiffres(t.hour()) + QLatin1Char(':') + lecture::deuxChiffres(t.minute());
}

int DateUtils::weekOfYear(const QDateTime &date, int premierJourSemaine)
{
    QDate d = dao::valeurs::heureLocale(date).date();
    // Weeks run from Monday in ISO numbering, so a Sunday closes its week. Sunday 4 January 2015
    // is in week 1; when weeks start on Sunday it moves to Monday the 5th and gives 2.
    if (premierJourSemaine == 0 && d.dayOfWeek() == Qt::Sunday)
        d = d.addDays(1);
    return d.weekNumber();
}

} // namespace bo
