#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <functional>
#include <map>

class QTimer;

namespace gui {

// A monotonic clock in milliseconds that can call back at a given time.
// The system clock runs on QElapsedTimer and QTimer; tests use HorlogeManuelle.
class Horloge
{
public:
    virtual ~Horloge() = default;

    virtual double maintenant() const = 0;
    // Calls `rappel` once, at or after `echeance` (on this clock), unless
    // cancelled or `contexte` is destroyed first. Returns a handle for `annuler`.
    virtual int programmer(double echeance, QObject *contexte, std::function<void()> rappel) = 0;
    virtual void annuler(int handle) = 0;

    static Horloge *systeme();
    // The clock given to widgets made from now on (the system clock by default).
    static Horloge *parDefaut();
    static void definirParDefaut(Horloge *horloge);
};

class HorlogeSysteme : public Horloge
{
public:
    HorlogeSysteme();
    double maintenant() const override;
    int programmer(double echeance, QObject *contexte, std::function<void()> rappel) override;
    void annuler(int handle) override;

private:
    void armer(int handle);

    struct Appel
    {
        double echeance;
        QPointer<QObject> contexte;
        std::function<void()> rappel;
        QTimer *timer;
    };
    QElapsedTimer m_depart;
    std::map<int, Appel> m_appels;
    int m_suivant = 1;
};

// Time moves only when told; due calls run in order of their due time.
class HorlogeManuelle : public Horloge
{
public:
    double maintenant() const override { return m_maintenant; }
    int programmer(double echeance, QObject *contexte, std::function<void()> rappel) override;
    void annuler(int handle) override;

    void avancer(double ms) { allerA(m_maintenant + ms); }
    // Moves to `instant`, running every call due by then (also the ones the
    // calls themselves schedule), each with the clock set to its due time.
    void allerA(double instant);
    int enAttente() const { return int(m_appels.size()); }

private:
    struct Appel
    {
        double echeance;
        QPointer<QObject> contexte;
        std::function<void()> rappel;
    };
    double m_maintenant = 0;
    std::map<int, Appel> m_appels;
    int m_suivant = 1;
};

// A repeating timer that does not drift: after `demarrer`, its k-th firing is
// due at start + k × intervalle, the interval kept as a real number.
// `compte` keeps counting across stop and start, like the count of a timer.
class Minuterie : public QObject
{
    Q_OBJECT
public:
    explicit Minuterie(Horloge *horloge, QObject *parent = nullptr);
    ~Minuterie() override;

    double intervalle() const { return m_intervalle; }
    void setIntervalle(double ms) { m_intervalle = ms; }
    bool actif() const { return m_actif; }
    int compte() const { return m_compte; }

    // An interval that is not a positive number never fires.
    void demarrer();
    void arreter();

signals:
    void declenchee(int compte);

private:
    void programmerSuivante();

    Horloge *m_horloge;
    double m_intervalle = 1000;
    double m_origine = 0;
    int m_depuisDepart = 0;
    int m_compte = 0;
    int m_handle = 0;
    bool m_actif = false;
};

} // namespace gui
