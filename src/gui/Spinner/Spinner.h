/*
 * Declares a QML item that animates a ring of Tick children with a timer on a replaceable clock.
 * Changes to the count, size, width or colour wait for the next polish to rebuild the ring,
 * whereas speed and fadeSpeed need no rebuild. Playing is read-only as a property and changes
 * through play() and stop().
 */
#pragma once

#include <QColor>
#include <QList>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace gui {

class Horloge;
class Minuterie;
class Tick;

// The busy indicator: a ring of faint ticks of which one after another lights
// up and fades, clockwise, a full turn every `speed` ms.
class Spinner : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int numTicks READ numTicks WRITE setNumTicks NOTIFY numTicksChanged)
    Q_PROPERTY(qreal size READ spinnerSize WRITE setSpinnerSize NOTIFY sizeChanged)
    Q_PROPERTY(int tickWidth READ tickWidth WRITE setTickWidth NOTIFY tickWidthChanged)
    Q_PROPERTY(int speed READ speed WRITE setSpeed NOTIFY speedChanged)
    Q_PROPERTY(int fadeSpeed READ fadeSpeed WRITE setFadeSpeed NOTIFY fadeSpeedChanged)
    Q_PROPERTY(bool autoPlay READ autoPlay WRITE setAutoPlay NOTIFY autoPlayChanged)
    Q_PROPERTY(bool isPlaying READ isPlaying NOTIFY isPlayingChanged)
    Q_PROPERTY(QColor tickColor READ tickColor WRITE setTickColor NOTIFY tickColorChanged)

public:
    explicit Spinner(QQuickItem *parent = nullptr);
    ~Spinner() override;

    int numTicks() const { return m_numTicks; }
    void setNumTicks(int n);
    qreal spinnerSize() const { return m_size; }
    // Also becomes the implicit width and height.
    void setSpinnerSize(qreal s);
    int tickWidth() const { return m_tickWidth; }
    void setTickWidth(int w);
    int speed() const { return m_speed; }
    void setSpeed(int ms);
    int fadeSpeed() const { return m_fadeSpeed; }
    // Applies from the next tick lit; a fade already running keeps its duration.
    void setFadeSpeed(int ms);
    bool autoPlay() const { return m_autoPlay; }
    // Read once, when the component completes; a later change neither starts nor stops the ring.
    void setAutoPlay(bool a);
    bool isPlaying() const { return m_playing; }
    QColor tickColor() const { return m_tickColor; }
    void setTickColor(const QColor &c);

    Q_INVOKABLE void play();
    Q_INVOKABLE void stop();

    // Tick i is child i.
    QList<Tick *> ticks() const { return m_ticks; }
    // How many times the ring was built.
    int reconstructions() const { return m_reconstructions; }
    // The clock of the timer made by the next `play` (the default clock at first).
    void setHorloge(Horloge *horloge) { m_horloge = horloge; }
    // Null before the first play(). A play() that starts the ring deletes the former timer, so the
    // pointer must not be kept.
    Minuterie *minuterie() const { return m_minuterie; }
    // Milliseconds between two ticks, or 0 without ticks.
    double intervalle() const;

signals:
    void numTicksChanged();
    void sizeChanged();
    void tickWidthChanged();
    void speedChanged();
    void fadeSpeedChanged();
    void autoPlayChanged();
    void isPlayingChanged();
    void tickColorChanged();

protected:
    void componentComplete() override;
    void updatePolish() override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    void marquerAReconstruire();
    void reconstruire();
    void surDeclenchement(int n);
    void setPlaying(bool p);

    int m_numTicks = 15;
    qreal m_size = 90;
    int m_tickWidth = 12;
    int m_speed = 1000;
    // With the default speed a tick lights every 66.7 ms, so about nine are fading at a time.
    int m_fadeSpeed = 600;
    bool m_autoPlay = true;
    bool m_playing = false;
    QColor m_tickColor = QColor(Qt::black);

    // True from the start, so that the first polish builds the ring.
    bool m_aReconstruire = true;
    int m_reconstructions = 0;
    // Emptied and refilled by each rebuild, so pointers taken from it go stale.
    QList<Tick *> m_ticks;
    // Not deleted here; it must still exist when play() hands it to a timer.
    Horloge *m_horloge;
    Minuterie *m_minuterie = nullptr;
};

} // namespace gui
