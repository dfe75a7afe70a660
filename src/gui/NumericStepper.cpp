/*
 * Reads a whole number out of free text and steps it within bounds. The value is not stored: it is
 * parsed from the text at each read, and a step writes its result back as text.
 */
#include "gui/NumericStepper.h"

#include "gui/Garde.h"

#include <algorithm>
#include <cmath>

namespace gui {

namespace {

double lire(const QString &texte, bool *ok)
{
    QString t = texte.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    const double v = t.toDouble(ok);
    if (*ok && !std::isfinite(v))
        *ok = false;
    return v;
}

} // namespace

void NumericStepper::setText(const QString &t)
{
    if (t == m_text)
        return;
    m_text = t;
    emit textChanged();
}

void NumericStepper::setMinimum(int v)
{
    if (v != m_minimum) {
        m_minimum = v;
        emit bornesChanged();
    }
}

void NumericStepper::setMaximum(int v)
{
    if (v != m_maximum) {
        m_maximum = v;
        emit bornesChanged();
    }
}

void NumericStepper::setStepSize(int v)
{
    if (v != m_pas && v > 0) {
        m_pas = v;
        emit bornesChanged();
    }
}

bool NumericStepper::estUnNombre(const QString &texte)
{
    bool ok = false;
    lire(texte, &ok);
    return ok;
}

qint64 NumericStepper::entier(const QString &texte)
{
    bool ok = false;
    const double v = lire(texte, &ok);
    // Keeps the cast below within the range of qint64, about 9.22e18.
    if (!ok || std::fabs(v) >= 9.0e18)
        return 0;
    return qint64(std::trunc(v));
}

void NumericStepper::pas(qint64 sens)
{
    garde([&] {
        // std::clamp needs an upper bound no lower than the minimum. From "12.5" with bounds 0 to
        // 10, a step either way gives 10.
        const qint64 v = std::clamp<qint64>(value() + sens * m_pas, m_minimum, std::max(m_minimum, m_maximum));
        setText(QString::number(v));
        emit change();
    });
}

void NumericStepper::incrementer()
{
    pas(1);
}

void NumericStepper::decrementer()
{
    pas(-1);
}

} // namespace gui
