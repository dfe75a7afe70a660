#pragma once

#include <QDate>
#include <QDateTime>
#include <QPointer>
#include <QQuickItem>
#include <QStringList>
#include <QTime>
#include <QtQml/qqmlregistration.h>

namespace gui {

// The date spinner: day, month and year wheels, and hours and minutes wheels
// (layout: qrc:/gui/DateSpinner.qml). It holds a wall-clock date and time of
// day, as the file keeps them: a time that the local zone skips (the hour the
// clocks jump forward) is held and shown like any other. The selected date is
// always set in one step; the day wheel follows the month and the year.
//
// The wheels only show the spinner's positions: every press, drag, tap and
// mouse-wheel turn is handed to the spinner, which moves the date at once, so
// that what a reader gets is always what the wheels show.
class DateSpinner : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(DateSpinnerBase)
    // "date", "time" or "dateAndTime"
    Q_PROPERTY(QString displayMode READ displayMode WRITE setDisplayMode NOTIFY displayModeChanged)
    Q_PROPERTY(QString locale READ locale WRITE setLocale NOTIFY localeChanged)
    // The date and the time of day together, as a local date-time. Inside a
    // spring-forward gap Qt calls it invalid, but its date() and time() hold.
    Q_PROPERTY(QDateTime selectedDate READ selectedDate WRITE setSelectedDate NOTIFY selectedDateChanged)
    Q_PROPERTY(QDate date READ date NOTIFY selectedDateChanged)
    Q_PROPERTY(QTime heure READ heure NOTIFY selectedDateChanged)
    // Optional bounds, compared by their date and time; an invalid value means none.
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
    // Inside a scrolling form, where the layout leaves no free margin beside
    // the wheels (`activationRequise`, set by the layout), a drag that starts
    // on them scrolls the form: they turn only once the group has been
    // tapped (`actif`). One group is active at a time; scrolling the form
    // ends it.
    Q_PROPERTY(bool dansDefilement READ dansDefilement NOTIFY dansDefilementChanged)
    Q_PROPERTY(bool activationRequise READ activationRequise WRITE setActivationRequise NOTIFY activationChanged)
    Q_PROPERTY(bool actif READ actif NOTIFY activationChanged)
    Q_PROPERTY(bool tournable READ tournable NOTIFY activationChanged)

public:
    explicit DateSpinner(QQuickItem *parent = nullptr);

    QString displayMode() const { return m_displayMode; }
    void setDisplayMode(const QString &mode);
    QString locale() const { return m_locale; }
    void setLocale(const QString &locale);

    QDateTime selectedDate() const { return QDateTime(m_date, m_heure); }
    // A date-time without a valid date stands for now; another zone's
    // date-time is taken in local time; the date is kept within the bounds.
    void setSelectedDate(const QDateTime &date);
    QDate date() const { return m_date; }
    QTime heure() const { return m_heure; }
    // Sets both in one step; an invalid date stands for today, an invalid time for 00:00.
    void setDateEtHeure(const QDate &date, const QTime &heure);
    // True once the user has turned a wheel to another date or time.
    bool tourneParUtilisateur() const { return m_tourne; }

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
    int indexJour() const { return m_date.day() - 1; }
    int indexMois() const { return m_date.month() - 1; }
    int indexAnnee() const { return m_date.year() - premiereAnnee(); }
    int indexHeure() const { return m_heure.hour(); }
    int indexMinute() const { return m_heure.minute(); }

    int premiereAnnee() const;

    bool dansDefilement() const { return m_defilement != nullptr; }
    bool activationRequise() const { return m_activationRequise; }
    void setActivationRequise(bool requise);
    bool actif() const { return m_actif; }
    bool tournable() const { return !m_activationRequise || m_actif; }
    void setActif(bool actif);

    // The user turned a wheel to `index`: sends `change` when the date changed.
    Q_INVOKABLE void tournerJour(int index);
    Q_INVOKABLE void tournerMois(int index);
    Q_INVOKABLE void tournerAnnee(int index);
    Q_INVOKABLE void tournerHeure(int index);
    Q_INVOKABLE void tournerMinute(int index);
    // Turns the wheel named "jour", "mois", "annee", "heure" or "minute" by a
    // number of rows; every wheel but the years' goes round.
    Q_INVOKABLE void decaler(const QString &roue, int lignes);

    // A finger on a wheel (y in the wheel's coordinates, rows of
    // `hauteurLigne`). A drag turns the wheel one row for every row the
    // finger travels, as it travels; a press and release without a drag is a
    // tap, which brings the row tapped to the centre.
    Q_INVOKABLE void appuyer(const QString &roue, qreal y);
    Q_INVOKABLE void deplacer(const QString &roue, qreal y, qreal hauteurLigne);
    Q_INVOKABLE void relacher(const QString &roue, qreal y, qreal hauteur, qreal hauteurLigne);
    Q_INVOKABLE void annulerAppui();
    // A mouse-wheel turn over a wheel: one row for every notch (120), in the
    // direction of a list's scroll. False when the wheels cannot turn yet:
    // the turn is left to the form.
    Q_INVOKABLE bool molette(const QString &roue, int angleDelta);
    // The wheels may turn from the finger: false while the group waits for
    // its activating tap, which a press and release without a drag gives.
    Q_INVOKABLE bool prendAppui() const { return tournable(); }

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
    void dansDefilementChanged();
    void activationChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    Q_SLOT void surDefilement();
    void suivreDefilement();
    using Moment = std::pair<QDate, QTime>;
    Moment borneMin() const;
    Moment borneMax() const;
    Moment borner(const Moment &m) const;
    bool appliquer(const QDate &date, const QTime &heure);
    void tourner(int annee, int mois, int jour, int heure, int minute);
    void majAnnees();
    int index(const QString &roue) const;
    int lignes(const QString &roue) const;
    void tournerRoue(const QString &roue, int index);

    QString m_displayMode = QStringLiteral("date");
    QString m_locale = QStringLiteral("fr_FR");
    QDate m_date;
    QTime m_heure;
    QDateTime m_minDate;
    QDateTime m_maxDate;
    QStringList m_mois;
    QStringList m_annees;

    // The finger on a wheel, from press to release.
    QString m_roueTenue;
    qreal m_yAppui = 0;
    int m_indexAppui = 0;
    bool m_glisse = false;
    bool m_tourne = false;
    // A press while the group waits for its activating tap.
    bool m_appuiInactif = false;
    bool m_activationRequise = false;
    bool m_actif = false;
    QPointer<QQuickItem> m_defilement;
    QMetaObject::Connection m_connexionDefilement;
    // Mouse-wheel angle not yet turned into rows.
    QString m_roueMolette;
    int m_angleMolette = 0;
};

} // namespace gui
