/*
 * Keeps a wall-clock date and time within optional bounds and turns presses, drags, taps and
 * mouse-wheel steps into changes of it. Gestures become a row index in tournerRoue, whose
 * per-wheel methods meet in tourner; code that sets the date goes through setDateEtHeure. Both
 * paths, like the bound setters, end in appliquer, which alone writes m_date and m_heure after
 * construction and leaves positionsChanged to its caller. Where activation is required, gestures
 * turn wheels only after a tap, and a file-wide pointer to the active group lets waking one put
 * the previous one to sleep.
 */
#include "gui/DateSpinner.h"

#include <QGuiApplication>
#include <QLocale>
#include <QPointer>
#include <QStyleHints>
#include <cmath>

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

// The wall-clock date and time of a date-time: a local one (a gap time
// included) as it stands, another zone's in local time.
std::pair<QDate, QTime> champs(const QDateTime &dt)
{
    const QDateTime local = dt.isValid() && dt.timeSpec() != Qt::LocalTime ? dt.toLocalTime() : dt;
    return {local.date(), local.time()};
}

// The rows of a drag or a tap, half a row counting as one.
int arrondi(qreal lignes)
{
    return int(std::lround(lignes));
}

} // namespace

// The month names are built from m_locale, so that member has to stay declared before m_mois:
// members are initialised in declaration order.
DateSpinner::DateSpinner(QQuickItem *parent)
    : QQuickItem(parent),
      m_date(QDate::currentDate()),
      m_heure(QTime::currentTime()),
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

// Without a valid minimum the years start at 1601, and indexAnnee counts from there: 2024 is then
// row 423.
DateSpinner::Moment DateSpinner::borneMin() const
{
    const Moment m = champs(m_minDate);
    return m.first.isValid() ? Moment{m.first, m.second.isValid() ? m.second : QTime(0, 0)}
                             : Moment{QDate(1601, 1, 1), QTime(0, 0)};
}

// The bound's time counts too: a maximum of 10 May 00:00 brings 10 May 09:00 back to 00:00.
DateSpinner::Moment DateSpinner::borneMax() const
{
    const Moment m = champs(m_maxDate);
    return m.first.isValid() ? Moment{m.first, m.second.isValid() ? m.second : QTime(23, 59, 59, 999)}
                             : Moment{QDate(9999, 12, 31), QTime(23, 59, 59, 999)};
}

DateSpinner::Moment DateSpinner::borner(const Moment &m) const
{
    if (m < borneMin())
        return borneMin();
    if (m > borneMax())
        return borneMax();
    return m;
}

int DateSpinner::premiereAnnee() const
{
    return borneMin().first.year();
}

void DateSpinner::majAnnees()
{
    const int de = premiereAnnee();
    // Keeps at least one row when the maximum lies before the minimum: 2030 and 2020 give the
    // single year 2030.
    const int a = std::max(de, borneMax().first.year());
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
    return nombres(1, m_date.daysInMonth());
}

QStringList DateSpinner::heures() const
{
    return nombres(0, 23);
}

QStringList DateSpinner::minutes() const
{
    return nombres(0, 59);
}

// Returns whether the bounded moment differs from the one held. Callers emit positionsChanged
// themselves, since some need it even when nothing changed.
bool DateSpinner::appliquer(const QDate &date, const QTime &heure)
{
    const Moment m = borner({date, heure});
    if (m.first == m_date && m.second == m_heure)
        return false;
    const int joursAvant = m_date.daysInMonth();
    m_date = m.first;
    m_heure = m.second;
    // The day list depends only on the month's length, so January to March leaves it alone while
    // January to April announces 30 rows. This goes out before the caller's positionsChanged, so
    // the wheel has its new rows before it is placed.
    if (m_date.daysInMonth() != joursAvant)
        emit joursChanged();
    emit selectedDateChanged();
    return true;
}

void DateSpinner::setSelectedDate(const QDateTime &date)
{
    const Moment m = champs(date);
    // Tests the date alone, not the date-time's validity, so that a time inside a clock-change gap
    // is kept instead of being replaced by now.
    if (!m.first.isValid())
        setDateEtHeure(QDate::currentDate(), QTime::currentTime());
    else
        setDateEtHeure(m.first, m.second);
}

// Setting from code emits neither `change` nor marks the date as turned by the user; only tourner
// does that.
void DateSpinner::setDateEtHeure(const QDate &date, const QTime &heure)
{
    if (appliquer(date.isValid() ? date : QDate::currentDate(), heure.isValid() ? heure : QTime(0, 0)))
        emit positionsChanged();
}

void DateSpinner::setMinDate(const QDateTime &date)
{
    if (date == m_minDate && date.isValid() == m_minDate.isValid())
        return;
    m_minDate = date;
    majAnnees();
    emit minDateChanged();
    appliquer(m_date, m_heure);
    // Needed even when the date stays: year rows count from the first year, so a minimum in 2020
    // moves 2024 from row 423 to row 4.
    emit positionsChanged();
}

void DateSpinner::setMaxDate(const QDateTime &date)
{
    if (date == m_maxDate && date.isValid() == m_maxDate.isValid())
        return;
    m_maxDate = date;
    majAnnees();
    emit maxDateChanged();
    appliquer(m_date, m_heure);
    emit positionsChanged();
}

void DateSpinner::tourner(int annee, int mois, int jour, int heure, int minute)
{
    // The day is kept within the month chosen.
    const int max = QDate(annee, mois, 1).daysInMonth();
    // From 31 January to February 2023 the day becomes 28. An invalid month has 0 days, and the
    // inner max keeps the clamp's upper limit from falling below its lower one.
    const QDate d(annee, mois, std::clamp(jour, 1, std::max(1, max)));
    const QTime t(heure, minute, m_heure.second(), m_heure.msec());
    const bool change = d.isValid() && t.isValid() && appliquer(d, t);
    // The wheels always go back to what is selected (a bound may have held the date).
    emit positionsChanged();
    if (change) {
        // Set before the signal, so that a handler of `change` already reads tourneParUtilisateur
        // as true.
        m_tourne = true;
        emit this->change();
    }
}

void DateSpinner::tournerJour(int index)
{
    tourner(m_date.year(), m_date.month(), index + 1, m_heure.hour(), m_heure.minute());
}

void DateSpinner::tournerMois(int index)
{
    tourner(m_date.year(), std::clamp(index + 1, 1, 12), m_date.day(), m_heure.hour(), m_heure.minute());
}

void DateSpinner::tournerAnnee(int index)
{
    tourner(premiereAnnee() + std::max(0, index), m_date.month(), m_date.day(), m_heure.hour(), m_heure.minute());
}

void DateSpinner::tournerHeure(int index)
{
    tourner(m_date.year(), m_date.month(), m_date.day(), std::clamp(index, 0, 23), m_heure.minute());
}

void DateSpinner::tournerMinute(int index)
{
    tourner(m_date.year(), m_date.month(), m_date.day(), m_heure.hour(), std::clamp(index, 0, 59));
}

int DateSpinner::index(const QString &roue) const
{
    if (roue == QLatin1String("jour"))
        return indexJour();
    if (roue == QLatin1String("mois"))
        return indexMois();
    if (roue == QLatin1String("annee"))
        return indexAnnee();
    if (roue == QLatin1String("heure"))
        return indexHeure();
    if (roue == QLatin1String("minute"))
        return indexMinute();
    return -1;
}

// Row count of a wheel, 0 for an unknown name. The names must match those in index and
// tournerRoue.
int DateSpinner::lignes(const QString &roue) const
{
    if (roue == QLatin1String("jour"))
        return m_date.daysInMonth();
    if (roue == QLatin1String("mois"))
        return 12;
    if (roue == QLatin1String("annee"))
        return int(m_annees.size());
    if (roue == QLatin1String("heure"))
        return 24;
    if (roue == QLatin1String("minute"))
        return 60;
    return 0;
}

void DateSpinner::tournerRoue(const QString &roue, int i)
{
    // The early return also protects the modulo below from a zero divisor. Going round, minute row
    // -1 becomes (-1 + 60) % 60 = 59, and the hour does not move with it.
    const int n = lignes(roue);
    if (n <= 0)
        return;
    // The years stop at their ends; the other wheels go round.
    i = roue == QLatin1String("annee") ? std::clamp(i, 0, n - 1) : ((i % n) + n) % n;
    if (roue == QLatin1String("jour"))
        tournerJour(i);
    else if (roue == QLatin1String("mois"))
        tournerMois(i);
    else if (roue == QLatin1String("annee"))
        tournerAnnee(i);
    else if (roue == QLatin1String("heure"))
        tournerHeure(i);
    else if (roue == QLatin1String("minute"))
        tournerMinute(i);
}

void DateSpinner::decaler(const QString &roue, int n)
{
    if (n != 0 && index(roue) >= 0)
        tournerRoue(roue, index(roue) + n);
}

void DateSpinner::appuyer(const QString &roue, qreal y)
{
    // Decided once at the press and kept until annulerAppui, so the tap that wakes the group
    // cannot also turn a wheel.
    m_appuiInactif = !tournable();
    if (m_appuiInactif) {
        m_roueTenue.clear();
        m_yAppui = y;
        m_glisse = false;
        return;
    }
    m_roueTenue = roue;
    m_yAppui = y;
    m_indexAppui = index(roue);
    m_glisse = false;
}

void DateSpinner::deplacer(const QString &roue, qreal y, qreal hauteurLigne)
{
    if (m_appuiInactif) {
        if (std::abs(m_yAppui - y) >= QGuiApplication::styleHints()->startDragDistance())
            m_glisse = true;
        return;
    }
    if (roue != m_roueTenue || m_indexAppui < 0 || hauteurLigne <= 0)
        return;
    // A finger moving up brings the next rows to the centre.
    const qreal trajet = m_yAppui - y;
    if (!m_glisse && std::abs(trajet) < QGuiApplication::styleHints()->startDragDistance())
        return;
    m_glisse = true;
    // Counts from the row held at the press, not the current one, so repeated moves do not add up
    // and returning to the start restores that row. With rows of 40, a finger going from 200 to
    // 110 gives 90 / 40 = 2.25, so 2 rows on.
    tournerRoue(roue, m_indexAppui + arrondi(trajet / hauteurLigne));
}

void DateSpinner::relacher(const QString &roue, qreal y, qreal hauteur, qreal hauteurLigne)
{
    if (m_appuiInactif) {
        // A tap wakes the group; it does not turn a wheel yet.
        deplacer(roue, y, hauteurLigne);
        if (!m_glisse)
            setActif(true);
        annulerAppui();
        return;
    }
    if (roue == m_roueTenue && hauteurLigne > 0) {
        if (m_glisse)
            deplacer(roue, y, hauteurLigne);
        else
            decaler(roue, arrondi((y - hauteur / 2) / hauteurLigne));
    }
    annulerAppui();
}

void DateSpinner::annulerAppui()
{
    m_roueTenue.clear();
    m_glisse = false;
    m_appuiInactif = false;
}

bool DateSpinner::molette(const QString &roue, int angleDelta)
{
    if (!tournable())
        return false;
    if (roue != m_roueMolette) {
        m_roueMolette = roue;
        m_angleMolette = 0;
    }
    // Small angles add up until they make a notch: three turns of 50 give 150, one notch with 30
    // left over. The remainder keeps its sign, and is dropped when another wheel is turned.
    m_angleMolette += angleDelta;
    const int crans = m_angleMolette / 120;
    m_angleMolette -= crans * 120;
    // Turning the wheel towards oneself scrolls on to the next rows.
    decaler(roue, -crans);
    return true;
}

namespace {
// The group whose wheels were woken last.
QPointer<DateSpinner> s_groupeActif;
} // namespace

void DateSpinner::setActivationRequise(bool requise)
{
    if (requise == m_activationRequise)
        return;
    m_activationRequise = requise;
    // Cleared directly rather than through setActif, so the single signal below covers both the
    // requirement and the active state.
    if (!requise)
        m_actif = false;
    emit activationChanged();
}

void DateSpinner::setActif(bool actif)
{
    actif = actif && m_activationRequise;
    if (actif == m_actif)
        return;
    // The nested call clears s_groupeActif, so it has to run before this group records itself
    // below. The QPointer becomes null if the active group is destroyed.
    if (actif && s_groupeActif && s_groupeActif != this)
        s_groupeActif->setActif(false);
    m_actif = actif;
    if (actif)
        s_groupeActif = this;
    else if (s_groupeActif == this)
        s_groupeActif = nullptr;
    emit activationChanged();
}

void DateSpinner::surDefilement()
{
    setActif(false);
}

void DateSpinner::componentComplete()
{
    QQuickItem::componentComplete();
    suivreDefilement();
}

void DateSpinner::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    // Parent changes during creation are skipped; componentComplete makes the first search once
    // the item is built.
    if (change == ItemParentHasChanged && isComponentComplete())
        suivreDefilement();
}

// Finds the nearest flickable ancestor and listens for the start of its movement, which ends the
// activation. The class is matched by name and connected through SIGNAL and SLOT strings, so its
// C++ type is not needed here.
void DateSpinner::suivreDefilement()
{
    QQuickItem *f = parentItem();
    while (f && !f->inherits("QQuickFlickable"))
        f = f->parentItem();
    if (f == m_defilement)
        return;
    disconnect(m_connexionDefilement);
    m_defilement = f;
    if (f)
        m_connexionDefilement = connect(f, SIGNAL(movementStarted()), this, SLOT(surDefilement()));
    emit dansDefilementChanged();
}

} // namespace gui
