#include "gui/DateSpinner.h"

#include <QLocale>

namespace gui {

namespace {

QStringList nombres(int de, int a)
{
    QStringList l;
    l.reserve(a - de + 1);
    for (int i = de; i <= a; ++i)
        l << QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
    return l;
}

QStringList nomsDesMois(const QString &locale)
{
    const QLocale l(locale);
    QStringList noms;
    for (int m = 1; m <= 12; ++m)
        noms << l.standaloneMonthName(m, QLocale::LongFormat);
    return noms;
}

} // namespace

DateSpinner::DateSpinner(QQuickItem *parent)
    : QQuickItem(parent),
      m_selectedDate(QDateTime::currentDateTime()),
      m_mois(nomsDesMois(m_locale))
{
    majAnnees();
}

void DateSpinner::setDisplayMode(const QString &mode)
{
    if (mode == m_displayMode)
        return;
    m_displayMode = mode;
    emit displayModeChanged();
}

void DateSpinner::setLocale(const QString &locale)
{
    if (locale == m_locale)
        return;
    m_locale = locale;
    m_mois = nomsDesMois(locale);
    emit localeChanged();
    emit moisChanged();
}

QDateTime DateSpinner::borneMin() const
{
    return m_minDate.isValid() ? m_minDate : QDateTime(QDate(1601, 1, 1), QTime(0, 0));
}

QDateTime DateSpinner::borneMax() const
{
    return m_maxDate.isValid() ? m_maxDate : QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59, 999));
}

QDateTime DateSpinner::borner(const QDateTime &date) const
{
    if (date < borneMin())
        return borneMin();
    if (date > borneMax())
        return borneMax();
    return date;
}

void DateSpinner::majAnnees()
{
    const int de = borneMin().date().year();
    const int a = std::max(de, borneMax().date().year());
    QStringList l;
    l.reserve(a - de + 1);
    for (int y = de; y <= a; ++y)
        l << QString::number(y);
    if (l == m_annees)
        return;
    m_annees = l;
    emit anneesChanged();
}

QStringList DateSpinner::jours() const
{
    return nombres(1, m_selectedDate.date().daysInMonth());
}

QStringList DateSpinner::heures() const
{
    return nombres(0, 23);
}

QStringList DateSpinner::minutes() const
{
    return nombres(0, 59);
}

bool DateSpinner::appliquer(const QDateTime &date)
{
    const QDateTime d = borner(date.isValid() ? date : QDateTime::currentDateTime());
    if (d == m_selectedDate)
        return false;
    const int joursAvant = m_selectedDate.date().daysInMonth();
    m_selectedDate = d;
    if (d.date().daysInMonth() != joursAvant)
        emit joursChanged();
    emit selectedDateChanged();
    return true;
}

void DateSpinner::setSelectedDate(const QDateTime &date)
{
    if (appliquer(date))
        emit positionsChanged();
}

void DateSpinner::setMinDate(const QDateTime &date)
{
    if (date == m_minDate)
        return;
    m_minDate = date;
    majAnnees();
    emit minDateChanged();
    appliquer(m_selectedDate);
    emit positionsChanged();
}

void DateSpinner::setMaxDate(const QDateTime &date)
{
    if (date == m_maxDate)
        return;
    m_maxDate = date;
    majAnnees();
    emit maxDateChanged();
    appliquer(m_selectedDate);
    emit positionsChanged();
}

void DateSpinner::tourner(int annee, int mois, int jour, int heure, int minute)
{
    // The day is kept within the month chosen.
    const int max = QDate(annee, mois, 1).daysInMonth();
    const QDate d(annee, mois, std::clamp(jour, 1, std::max(1, max)));
    const QTime t(heure, minute, m_selectedDate.time().second(), m_selectedDate.time().msec());
    const bool change = d.isValid() && t.isValid() && appliquer(QDateTime(d, t));
    // The wheels always go back to what is selected (a bound may have held the date).
    emit positionsChanged();
    if (change)
        emit this->change();
}

void DateSpinner::tournerJour(int index)
{
    const QDate d = m_selectedDate.date();
    const QTime t = m_selectedDate.time();
    tourner(d.year(), d.month(), index + 1, t.hour(), t.minute());
}

void DateSpinner::tournerMois(int index)
{
    const QDate d = m_selectedDate.date();
    const QTime t = m_selectedDate.time();
    tourner(d.year(), std::clamp(index + 1, 1, 12), d.day(), t.hour(), t.minute());
}

void DateSpinner::tournerAnnee(int index)
{
    const QDate d = m_selectedDate.date();
    const QTime t = m_selectedDate.time();
    tourner(premiereAnnee() + std::max(0, index), d.month(), d.day(), t.hour(), t.minute());
}

void DateSpinner::tournerHeure(int index)
{
    const QDate d = m_selectedDate.date();
    const QTime t = m_selectedDate.time();
    tourner(d.year(), d.month(), d.day(), std::clamp(index, 0, 23), t.minute());
}

void DateSpinner::tournerMinute(int index)
{
    const QDate d = m_selectedDate.date();
    const QTime t = m_selectedDate.time();
    tourner(d.year(), d.month(), d.day(), t.hour(), std::clamp(index, 0, 59));
}

} // namespace gui
