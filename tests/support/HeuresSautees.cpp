/*
 * Finds the minutes skipped when the local zone's clocks jump forward, and feeds the first and
 * last of them to data-driven tests. Transitions are read from the system zone and expressed as
 * wall-clock times held in UTC, where each minute exists.
 */
#include "HeuresSautees.h"

#include <QTimeZone>

QString HeureSautee::nom() const
{
    return jour.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char(' ') + premiere.toString(QStringLiteral("HH:mm"))
        + QStringLiteral(" (%1 min)").arg(minutes);
}

QList<HeureSautee> heuresSautees(const QDate &de, const QDate &a)
{
    const QTimeZone zone = QTimeZone::systemTimeZone();
    QList<HeureSautee> sauts;
    for (const QTimeZone::OffsetData &t :
         zone.transitions(QDateTime(de, QTime(0, 0), Qt::UTC), QDateTime(a, QTime(0, 0), Qt::UTC))) {
        // The offset in force one second before the transition, to compare with the new one.
        const int avant = zone.offsetFromUtc(t.atUtc.addSecs(-1));
        const int apres = t.offsetFromUtc;
        // A backward jump or an unchanged offset skips no minute.
        if (apres <= avant)
            continue;
        // Wall-clock times, kept in a zone without jumps.
        const QDateTime debut = t.atUtc.toUTC().addSecs(avant);
        // For a change at 01:00 UTC from +1 h to +2 h, debut is 02:00 and fin is 3600 - 60 seconds
        // later, 02:59, with 60 minutes skipped.
        const QDateTime fin = debut.addSecs(apres - avant - 60);
        sauts.append({debut.date(), debut.time(), fin.date(), fin.time(), (apres - avant) / 60});
    }
    return sauts;
}

QList<HeureSautee> heuresSauteesDeTest()
{
    const QList<HeureSautee> tous = heuresSautees(QDate(2015, 1, 1), QDate(2019, 1, 1));
    // A single jump is returned once, as taking first and last would list it twice.
    if (tous.size() < 2)
        return tous;
    return {tous.first(), tous.last()};
}

void pourChaqueMinuteSautee(const std::function<void(const QByteArray &, const QDate &, const QTime &)> &ligne)
{
    const QList<HeureSautee> sauts = heuresSauteesDeTest();
    for (const HeureSautee &h : sauts) {
        ligne(h.nom().toUtf8() + ", first minute", h.jour, h.premiere);
        ligne(h.nom().toUtf8() + ", last minute", h.jourDerniere, h.derniere);
    }
    if (sauts.isEmpty())
        ligne("no forward jump in this zone", QDate(), QTime());
}
