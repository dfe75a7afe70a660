/*
 * Runs callbacks at set times, on real time through single-shot QTimers or on a clock moved by
 * hand, and builds a repeating timer on top. Both clocks keep pending calls in a map by handle and
 * take a call out before running it, so a callback may schedule or cancel others. Minuterie
 * schedules one call at a time and asks for the next from inside the callback.
 */
#include "gui/Horloge.h"

#include <QTimer>
#include <algorithm>
#include <cmath>

namespace gui {

namespace {
Horloge *s_parDefaut = nullptr;
}

Horloge *Horloge::systeme()
{
    static HorlogeSysteme s;
    return &s;
}

Horloge *Horloge::parDefaut()
{
    return s_parDefaut ? s_parDefaut : systeme();
}

void Horloge::definirParDefaut(Horloge *horloge)
{
    s_parDefaut = horloge;
}

HorlogeSysteme::HorlogeSysteme()
{
    m_depart.start();
}

double HorlogeSysteme::maintenant() const
{
    return double(m_depart.nsecsElapsed()) / 1e6;
}

int HorlogeSysteme::programmer(double echeance, QObject *contexte, std::function<void()> rappel)
{
    // Handles start at 1, which leaves 0 free to mean "no call pending" in Minuterie.
    const int h = m_suivant++;
    auto *timer = new QTimer(contexte);
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    m_appels.emplace(h, Appel{echeance, contexte, std::move(rappel), timer});
    QObject::connect(timer, &QTimer::timeout, timer, [this, h] { armer(h); });
    // The timer is a child of the context and dies with it; its entry goes too, so no dangling
    // timer stays in the map.
    QObject::connect(timer, &QObject::destroyed, timer, [this, h] { m_appels.erase(h); });
    // Never synchronously: a call already due runs from the event loop.
    timer->start(int(std::max(0.0, std::ceil(echeance - maintenant()))));
    return h;
}

// Fires the call when it is due, else waits for the rest of the time.
void HorlogeSysteme::armer(int handle)
{
    auto it = m_appels.find(handle);
    if (it == m_appels.end())
        return;
    // A timer may wake early, so the clock decides: with 0.3 ms left, it waits 1 ms more.
    const double reste = it->second.echeance - maintenant();
    if (reste > 0) {
        it->second.timer->start(int(std::ceil(reste)));
        return;
    }
    Appel a = std::move(it->second);
    m_appels.erase(it);
    // The timer is still emitting its timeout here, so it is deleted later, not at once.
    a.timer->disconnect();
    a.timer->deleteLater();
    if (a.contexte)
        a.rappel();
}

void HorlogeSysteme::annuler(int handle)
{
    auto it = m_appels.find(handle);
    if (it == m_appels.end())
        return;
    QTimer *t = it->second.timer;
    m_appels.erase(it);
    t->disconnect();
    t->stop();
    t->deleteLater();
}

int HorlogeManuelle::programmer(double echeance, QObject *contexte, std::function<void()> rappel)
{
    const int h = m_suivant++;
    m_appels.emplace(h, Appel{echeance, contexte, std::move(rappel)});
    return h;
}

void HorlogeManuelle::annuler(int handle)
{
    m_appels.erase(handle);
}

void HorlogeManuelle::allerA(double instant)
{
    // The map is searched again after each call, since a callback can add or remove entries. The
    // strict comparison lets the lowest handle win among equal due times, so those run in the
    // order they were scheduled.
    for (;;) {
        auto suivant = m_appels.end();
        for (auto it = m_appels.begin(); it != m_appels.end(); ++it) {
            if (it->second.echeance <= instant
                && (suivant == m_appels.end() || it->second.echeance < suivant->second.echeance))
                suivant = it;
        }
        if (suivant == m_appels.end())
            break;
        Appel a = std::move(suivant->second);
        m_appels.erase(suivant);
        // The clock never goes back: at 50, a call due at 30 runs with the clock still at 50.
        m_maintenant = std::max(m_maintenant, a.echeance);
        if (a.contexte)
            a.rappel();
    }
    m_maintenant = std::max(m_maintenant, instant);
}

Minuterie::Minuterie(Horloge *horloge, QObject *parent)
    : QObject(parent), m_horloge(horloge ? horloge : Horloge::parDefaut())
{
}

Minuterie::~Minuterie()
{
    arreter();
}

void Minuterie::demarrer()
{
    if (m_actif)
        return;
    m_actif = true;
    m_origine = m_horloge->maintenant();
    m_depuisDepart = 0;
    programmerSuivante();
}

void Minuterie::arreter()
{
    m_actif = false;
    if (m_handle) {
        m_horloge->annuler(m_handle);
        m_handle = 0;
    }
}

void Minuterie::programmerSuivante()
{
    m_handle = 0;
    // Written as a negation so that NaN is refused too.
    if (!m_actif || !(m_intervalle > 0) || !std::isfinite(m_intervalle))
        return;
    // Counted from the start, not from now, so lateness does not add up: from 1000 with an
    // interval of 33.3, the third firing is due at 1099.9.
    const double echeance = m_origine + (m_depuisDepart + 1) * m_intervalle;
    m_handle = m_horloge->programmer(echeance, this, [this] {
        m_handle = 0;
        ++m_depuisDepart;
        ++m_compte;
        // Scheduled before the signal, so a slot that calls arreter cancels the next firing as
        // well.
        programmerSuivante();
        emit declenchee(m_compte);
    });
}

} // namespace gui
