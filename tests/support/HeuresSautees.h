#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QTime>

// A stretch of wall-clock time that the local zone skips when its clocks jump
// forward. Both ends are whole minutes of local wall-clock time.
struct HeureSautee
{
    QDate jour;           // the day of the first skipped minute
    QTime premiere;       // the first skipped minute
    QDate jourDerniere;   // the day of the last one (the same day, unless the jump crosses midnight)
    QTime derniere;       // the last skipped minute
    int minutes = 0;      // how many minutes are skipped
    QString nom() const;  // "2015-03-29 02:00 (60 min)"
};

// The forward jumps of the local zone (TZ) from `de` up to `a`, in order.
QList<HeureSautee> heuresSautees(const QDate &de, const QDate &a);

// The first and last forward jumps between 2015 and 2018 (the same one when
// there is only one); none in a zone without such jumps.
QList<HeureSautee> heuresSauteesDeTest();
