#pragma once

#include <QDate>
#include <QPoint>
#include <QStringList>
#include <QTime>

class QQuickItem;
class QQuickWindow;

// A date spinner's wheels driven as a finger and a mouse would, and read as
// the eye reads them. `lignes` counts rows of the wheel (five on show).
namespace roues {

// Laid on the wheel's centre, moved by a number of rows (up for the next
// rows) in ten steps and lifted there, without a pause.
void glisser(QQuickWindow *w, QQuickItem *roue, int lignes);
// A tap on the row that many rows below the centre (above when negative).
void taper(QQuickWindow *w, QQuickItem *roue, int lignes);
// A mouse-wheel turn over the wheel (120 per notch, negative towards oneself).
void molette(QQuickWindow *w, QQuickItem *roue, int angle);
// The text of the row that stands at the wheel's centre.
QString montre(QQuickItem *roue);
// What the wheels of a spinner show, in the order day, month, year, hours,
// minutes; hidden wheels give empty texts.
QStringList montrees(QQuickItem *spinner);
// What they should show for a date and a time (an invalid one: empty texts).
QStringList lecture(const QDate &d, const QTime &t);

} // namespace roues
