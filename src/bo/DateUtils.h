#pragma once

#include <QDateTime>
#include <QString>

namespace bo {

// Date texts and week numbers of the appointment screens, read in local time.
class DateUtils
{
public:
    DateUtils() = delete;

    // "dd/MM/yy" when anneeCourte, else "dd/MM/yyyy".
    static QString formaterAffichageDeDate(const QDateTime &date, bool anneeCourte);
    // French short month name, a blank, the four-digit year ("Fév 2015").
    static QString formaterAffichageDeMois(const QDateTime &date);
    // "HH:mm" on 24 hours.
    static QString formaterAffichageHeuresMinutes(const QDateTime &date);
    // ISO 8601 week number of the date's day; with premierJourSemaine 0
    // (weeks from Sunday) a Sunday takes the number of the following Monday.
    static int weekOfYear(const QDateTime &date, int premierJourSemaine = 1);
};

} // namespace bo
