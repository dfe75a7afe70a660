#pragma once

#include <QDateTime>
#include <QQuickItem>
#include <QStringList>

namespace gui {

// The date spinner: day, month and year wheels, and hours and minutes wheels
// (layout: qrc:/gui/DateSpinner.qml). The selected date is always set in one
// step; the day wheel follows the month and the year.
class DateSpinner : public QQuickItem
{
    Q_OBJECT
    // "date", "time" or "dateAndTime"
    Q_PROPERTY(QString displayMode READ displayMode WRITE setDisplayMode NOTIFY displayModeChanged)
    Q_PROPERTY(QString locale READ locale WRITE setLocale NOTIFY localeChanged)
    Q_PROPERTY(QDateTime selectedDate READ selectedDate WRITE setSelectedDate NOTIFY selectedDateChanged)
    // Optional bounds; an invalid value means none.
    Q_PROPERTY(QDateTime minDate READ minDate WRITE setMinDate NOTIFY minDateChanged)
    Q_PROPERTY(QDateTime maxDate READ maxDate WRITE setMaxDate NOTIFY maxDateChanged)

    Q_PROPERTY(bool afficheDate READ afficheDate NOTIFY displayModeChanged)
    Q_PROPERTY(bool afficheHeure READ afficheHeure NOTIFY displayModeChanged)
    // What the wheels show, and where they stand.
    Q_PROPERTY(QStringList jours READ jours NOTIFY joursChanged)
    Q_PROPERTY(QStringList mois READ mois NOTIFY moisChanged)
    Q_PROPERTY(QStringList annees READ annees NOTIFY anneesChanged)
    Q_PROPERTY(QStringList heures READ heures CONSTANT)
    Q_PROPERTY(QStringList minutes READ minutes CONSTANT)
    Q_PROPERTY(int indexJour READ indexJour NOTIFY positionsChanged)
    Q_PROPERTY(int indexMois READ indexMois NOTIFY positionsChanged)
    Q_PROPERTY(int indexAnnee READ indexAnnee NOTIFY positionsChanged)
    Q_PROPERTY(int indexHeure READ indexHeure NOTIFY positionsChanged)
    Q_PROPERTY(int indexMinute READ indexMinute NOTIFY positionsChanged)

public:
    explicit DateSpinner(QQuickItem *parent = nullptr);

    QString displayMode() const { return m_displayMode; }
    void setDisplayMode(const QString &mode);
    QString locale() const { return m_locale; }
    void setLocale(const QString &locale);
    QDateTime selectedDate() const { return m_selectedDate; }
    // An invalid date stands for now; the date is kept within the bounds.
    void setSelectedDate(const QDateTime &date);
    QDateTime minDate() const { return m_minDate; }
    void setMinDate(const QDateTime &date);
    QDateTime maxDate() const { return m_maxDate; }
    void setMaxDate(const QDateTime &date);

    bool afficheDate() const { return m_displayMode != QLatin1String("time"); }
    bool afficheHeure() const { return m_displayMode != QLatin1String("date"); }
    QStringList jours() const;
    QStringList mois() const { return m_mois; }
    QStringList annees() const { return m_annees; }
    QStringList heures() const;
    QStringList minutes() const;
    int indexJour() const { return m_selectedDate.date().day() - 1; }
    int indexMois() const { return m_selectedDate.date().month() - 1; }
    int indexAnnee() const { return m_selectedDate.date().year() - premiereAnnee(); }
    int indexHeure() const { return m_selectedDate.time().hour(); }
    int indexMinute() const { return m_selectedDate.time().minute(); }

    QDateTime borneMin() const;
    QDateTime borneMax() const;
    int premiereAnnee() const { return borneMin().date().year(); }

    // The user turned a wheel to `index`: sends `change` when the date changed.
    Q_INVOKABLE void tournerJour(int index);
    Q_INVOKABLE void tournerMois(int index);
    Q_INVOKABLE void tournerAnnee(int index);
    Q_INVOKABLE void tournerHeure(int index);
    Q_INVOKABLE void tournerMinute(int index);

signals:
    void displayModeChanged();
    void localeChanged();
    void selectedDateChanged();
    void minDateChanged();
    void maxDateChanged();
    void joursChanged();
    void moisChanged();
    void anneesChanged();
    void positionsChanged();
    void change();

private:
    void tourner(int annee, int mois, int jour, int heure, int minute);
    bool appliquer(const QDateTime &date);
    QDateTime borner(const QDateTime &date) const;
    void majAnnees();

    QString m_displayMode = QStringLiteral("date");
    QString m_locale = QStringLiteral("fr_FR");
    QDateTime m_selectedDate;
    QDateTime m_minDate;
    QDateTime m_maxDate;
    QStringList m_mois;
    QStringList m_annees;
};

} // namespace gui
