/*
 * Builds a ring of Tick children and fades them one by one as a Minuterie fires. Setters that
 * alter the ring only mark it stale and ask for a polish, so several changes in a row cost one
 * rebuild in updatePolish(). play() makes a new timer on the current clock, and surDeclenchement()
 * turns the firing number into a tick index.
 */
#include "gui/Spinner/Spinner.h"

#include "gui/Horloge.h"
#include "gui/Spinner/Tick.h"

#include <cmath>
#include <numbers>

namespace gui {

Spinner::Spinner(QQuickItem *parent) : QQuickItem(parent), m_horloge(Horloge::parDefaut())
{
    setImplicitSize(m_size, m_size);
    polish();
}

Spinner::~Spinner()
{
    // Goes first, while the members that surDeclenchement() reads still exist.
    delete m_minuterie;
}

void Spinner::setNumTicks(int n)
{
    if (n == m_numTicks)
        return;
    m_numTicks = n;
    marquerAReconstruire();
    emit numTicksChanged();
}

void Spinner::setSpinnerSize(qreal s)
{
    if (s == m_size)
        return;
    m_size = s;
    setImplicitSize(s, s);
    marquerAReconstruire();
    emit sizeChanged();
}

void Spinner::setTickWidth(int w)
{
    if (w == m_tickWidth)
        return;
    m_tickWidth = w;
    marquerAReconstruire();
    emit tickWidthChanged();
}

void Spinner::setSpeed(int ms)
{
    if (ms == m_speed)
        return;
    m_speed = ms;
    // A running timer is re-timed at once; a stopped one stays stopped.
    if (m_minuterie && m_playing) {
        m_minuterie->arreter();
        m_minuterie->setIntervalle(intervalle());
        m_minuterie->demarrer();
    }
    emit speedChanged();
}

void Spinner::setFadeSpeed(int ms)
{
    if (ms == m_fadeSpeed)
        return;
    m_fadeSpeed = ms;
    emit fadeSpeedChanged();
}

void Spinner::setAutoPlay(bool a)
{
    if (a == m_autoPlay)
        return;
    m_autoPlay = a;
    emit autoPlayChanged();
}

void Spinner::setTickColor(const QColor &c)
{
    if (c == m_tickColor)
        return;
    m_tickColor = c;
    marquerAReconstruire();
    emit tickColorChanged();
}

double Spinner::intervalle() const
{
    // No ticks: no firing (the timer takes no positive interval).
    return m_numTicks > 0 ? double(m_speed) / m_numTicks : 0.0;
}

void Spinner::play()
{
    if (m_playing)
        return;
    // stop() keeps its timer, so the old one is dropped here, and a clock set since then takes
    // effect.
    delete m_minuterie;
    m_minuterie = new Minuterie(m_horloge, this);
    m_minuterie->setIntervalle(intervalle());
    connect(m_minuterie, &Minuterie::declenchee, this, &Spinner::surDeclenchement);
    m_minuterie->demarrer();
    setPlaying(true);
}

void Spinner::stop()
{
    if (!m_minuterie || !m_minuterie->actif())
        return;
    setPlaying(false);
    m_minuterie->arreter();
}

void Spinner::setPlaying(bool p)
{
    if (p == m_playing)
        return;
    m_playing = p;
    emit isPlayingChanged();
}

void Spinner::surDeclenchement(int n)
{
    if (m_numTicks <= 0)
        return;
    // With 15 ticks, firing 17 lights tick 2.
    const int k = n % m_numTicks;
    // The count may have grown while the rebuild is still pending, so the index can lie past the
    // existing ticks.
    if (k < m_ticks.size())
        m_ticks.at(k)->fade(m_fadeSpeed);
}

void Spinner::componentComplete()
{
    QQuickItem::componentComplete();
    // Waits until the layout's properties are set, so that autoPlay: false is honoured.
    if (m_autoPlay)
        play();
}

void Spinner::marquerAReconstruire()
{
    m_aReconstruire = true;
    polish();
}

void Spinner::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange && value.window && m_aReconstruire)
        polish();
}

void Spinner::updatePolish()
{
    if (m_aReconstruire)
        reconstruire();
}

void Spinner::reconstruire()
{
    // Read before stop(), which clears it.
    const bool jouait = m_playing;
    stop();

    for (Tick *t : std::as_const(m_ticks)) {
        // Leaves the scene at once, while the deletion waits for the event loop.
        t->setParentItem(nullptr);
        t->deleteLater();
    }
    m_ticks.clear();

    const int n = std::max(0, m_numTicks);
    const qreal c = m_size / 2;
    const qreal w = m_tickWidth;
    // The inner circle is n + 2 tick widths round, which leaves gaps between the ticks: 15 ticks
    // of 12 give 204 / 2π, about 32.5, against an outer radius of 45 - 12 = 33.
    const qreal r0 = (n + 2) * w / (2 * std::numbers::pi);
    const qreal r1 = c - w;
    for (int i = 0; i < n; ++i) {
        const qreal a = i * 2 * std::numbers::pi / n;
        // Angle 0 points up and grows clockwise, as y runs downwards.
        auto *t = new Tick(c + std::sin(a) * r0, c - std::cos(a) * r0, c + std::sin(a) * r1,
                           c - std::cos(a) * r1, m_tickWidth, m_tickColor, this);
        // The same faint level at which Tick::fade() ends.
        t->setOpacity(0.1);
        m_ticks.append(t);
    }
    ++m_reconstructions;

    if (jouait)
        play();
    m_aReconstruire = false;
}

} // namespace gui
