/*
 * Simulates drags, taps and wheel turns on a spinner's wheels, and reads back the row at each
 * centre. Positions are derived from the wheel's height, five rows to a wheel, and mapped to
 * window coordinates. montrees and lecture build lists in the same order of five entries, so a
 * test can compare them directly.
 */
#include "Roues.h"

#include <QLocale>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>
#include <cmath>

namespace roues {

namespace {

QPoint point(QQuickItem *roue, qreal lignes)
{
    // On a wheel 200 high a row is 40: 0 aims at y 100, 1 at 140 and -1 at 60, before mapping to
    // the scene.
    return roue->mapToScene(QPointF(roue->width() / 2, roue->height() / 2 + lignes * roue->height() / 5)).toPoint();
}

} // namespace

void glisser(QQuickWindow *w, QQuickItem *roue, int lignes)
{
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, point(roue, 0));
    // The sign is reversed because dragging upwards brings on the later rows. For 2 rows each move
    // covers 0.2 of a row.
    for (int i = 1; i <= 10; ++i)
        QTest::mouseMove(w, point(roue, -lignes * i / 10.0), 16);
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, point(roue, -lignes), 16);
}

void taper(QQuickWindow *w, QQuickItem *roue, int lignes)
{
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, point(roue, lignes));
}

void molette(QQuickWindow *w, QQuickItem *roue, int angle)
{
    const QPointF p = point(roue, 0);
    // The pixel delta is left empty, so the wheel has the angle alone to go by.
    QWheelEvent e(p, p, QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(w, &e);
}

QString montre(QQuickItem *roue)
{
    QStringList textes;
    if (!roue || !roue->isVisible())
        return {};
    QList<QQuickItem *> file = roue->childItems();
    while (!file.isEmpty()) {
        QQuickItem *i = file.takeFirst();
        // Dropping a hidden item here drops its whole subtree as well.
        if (!i->isVisible())
            continue;
        file << i->childItems();
        if (i->metaObject()->indexOfProperty("text") < 0)
            continue;
        const qreal y = i->mapToItem(roue, QPointF(0, i->height() / 2)).y();
        // A text counts when its middle lies within a quarter of its height from the wheel's
        // centre. For a text 40 high that is under 10 pixels, so a wheel stopped halfway between
        // two such rows, 20 from each, shows nothing. Several matches are joined with a bar, which
        // makes an overlap visible in a comparison.
        if (std::abs(y - roue->height() / 2) < i->height() / 4)
            textes << i->property("text").toString();
    }
    return textes.join(QLatin1Char('|'));
}

QStringList montrees(QQuickItem *spinner)
{
    QStringList l;
    // A wheel that is not found passes null to montre and gives an empty text, so the list keeps
    // five entries.
    for (const char *r : {"roueJour", "roueMois", "roueAnnee", "roueHeure", "roueMinute"})
        l << montre(spinner->findChild<QQuickItem *>(QString::fromLatin1(r)));
    return l;
}

QStringList lecture(const QDate &d, const QTime &t)
{
    QStringList l;
    // 5 June 2015 gives "05", "juin" and "2015"; the locale is fixed so that the machine's
    // language does not matter.
    if (d.isValid())
        l << QStringLiteral("%1").arg(d.day(), 2, 10, QLatin1Char('0'))
          << QLocale(QStringLiteral("fr_FR")).standaloneMonthName(d.month()) << QString::number(d.year());
    else
        l << QString() << QString() << QString();
    if (t.isValid())
        l << t.toString(QStringLiteral("HH")) << t.toString(QStringLiteral("mm"));
    else
        l << QString() << QString();
    return l;
}

} // namespace roues
