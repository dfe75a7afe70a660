#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QTime>
#include <functional>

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

// Calls `ligne` with a name, a day and a minute for the first and the last
// minute of each jump of heuresSauteesDeTest(); once with an invalid day and
// time when the zone has none (the test then skips).
void pourChaqueMinuteSautee(const std::function<void(const QByteArray &nom, const QDate &, const QTime &)> &ligne);

// In a test fed by pourChaqueMinuteSautee: skips the zone without jumps (it
// fails instead where CTest runs it under a zone with jumps, so that missing
// zone data shows), and checks that Qt holds the minute invalid.
#define KORVANE_MINUTE_SAUTEE(jour, heure)                                          \
    do {                                                                            \
        if (!(jour).isValid()) {                                                    \
            if (qEnvironmentVariableIsSet("KORVANE_ZONE_A_SAUTS"))                  \
                QFAIL(qPrintable("no forward jump found in TZ=" + qEnvironmentVariable("TZ"))); \
            QSKIP("no forward jump in this zone");                                  \
        }                                                                           \
        QVERIFY(!QDateTime((jour), (heure)).isValid());                             \
    } while (false)
