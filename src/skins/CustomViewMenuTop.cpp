/*
 * Turns the host's opened, enabled and landscape flags into one of six states, and derives from it
 * the item grid and the panel's top, opacity and visibility. Host values arrive through
 * lireHote(); a state change reaches etatChange(), which either places the panel at once or runs
 * two parallel animations over the same fields. Panel moves are instant until
 * onChromeGroup_CreationComplete() has run, since only then is the action bar height known and
 * m_pret set.
 */
#include "skins/CustomViewMenuTop.h"

#include "KorvaneRizirira.h"

#include <QEasingCurve>
#include <cmath>

namespace skins {

CustomViewMenuTop::CustomViewMenuTop(int applicationDPI, QObject *parent)
    : SkinBase(applicationDPI, parent), m_dpi(applicationDPI), m_animTop(new QVariantAnimation(&m_groupe)),
      m_animOpacite(new QVariantAnimation(&m_groupe))
{
    // The field defaults already describe an opened panel: top 68, opacity 1, visible.
    poserEtatInitial(QStringLiteral("normal"));
    m_groupe.addAnimation(m_animTop);
    m_groupe.addAnimation(m_animOpacite);
    for (QVariantAnimation *a : {m_animTop, m_animOpacite})
        a->setDuration(DUREE_TRANSITION);
    connect(m_animTop, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        m_top = v.toReal();
        emit panelChanged();
    });
    connect(m_animOpacite, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        m_opacite = v.toReal();
        emit panelChanged();
    });
    // Reached only when the group gets to its end, not when etatChange() stops it midway. A
    // closing panel is hidden here, once its fade is over.
    connect(&m_groupe, &QAbstractAnimation::finished, this, [this] {
        const bool ouvert = stateGroups().contains(QLatin1String("openedGroup"));
        m_transition = 0;
        poserPanneau(ouvert ? TOP_OUVERT : topLie(), ouvert ? 1 : 0, ouvert);
    });
}

QString CustomViewMenuTop::etatPour(bool opened, bool enabled, bool landscape)
{
    // Closed wins over disabled: a closed menu that is also disabled is just "closed".
    QString e = !opened ? QStringLiteral("closed") : enabled ? QStringLiteral("normal") : QStringLiteral("disabled");
    return landscape ? e + QStringLiteral("AndLandscape") : e;
}

QStringList CustomViewMenuTop::etats() const
{
    return {QStringLiteral("normal"),
            QStringLiteral("closed"),
            QStringLiteral("disabled"),
            QStringLiteral("normalAndLandscape"),
            QStringLiteral("closedAndLandscape"),
            QStringLiteral("disabledAndLandscape")};
}

QStringList CustomViewMenuTop::groupesDe(const QString &etat) const
{
    QStringList g{etat.startsWith(QLatin1String("closed")) ? QStringLiteral("closedGroup")
                                                            : QStringLiteral("openedGroup")};
    if (etat.endsWith(QLatin1String("AndLandscape")))
        g << QStringLiteral("landscapeGroup");
    return g;
}

int CustomViewMenuTop::requestedMaxColumns() const
{
    return stateGroups().contains(QLatin1String("landscapeGroup")) ? 6 : 3;
}

int CustomViewMenuTop::columns() const
{
    // At least 1, even with no items, because rows() and itemWidth() divide by it.
    return qMax(1, qMin(m_items, requestedMaxColumns()));
}

int CustomViewMenuTop::rows() const
{
    // Division rounded up: 7 items in 3 columns give (7 + 2) / 3 = 3 rows.
    return qMax(1, (m_items + columns() - 1) / columns());
}

// Whole pixels, so that one-pixel gaps stay on the pixel grid.
qreal CustomViewMenuTop::itemWidth() const
{
    const int c = columns();
    return qMax<qreal>(0, std::floor((m_largeur - (c - 1) * horizontalGap()) / c));
}

// Takes up the pixels lost to rounding. At 320 dpi (gap 4), width 640 and 3 columns, the items are
// floor(632 / 3) = 210 wide and the last column is 640 - 2 * 214 = 212.
qreal CustomViewMenuTop::lastColumnWidth() const
{
    return qMax<qreal>(0, m_largeur - (columns() - 1) * (itemWidth() + horizontalGap()));
}

qreal CustomViewMenuTop::itemHeight() const
{
    const int r = rows();
    // At 160 dpi this is 200 - 2 - 1 = 197, so two rows get (197 - 1) / 2 = 98 each.
    const qreal h = measuredHeight() - contentTop() - contentBottom();
    return qMax<qreal>(0, std::floor((h - (r - 1) * verticalGap()) / r));
}

void CustomViewMenuTop::setItemCount(int n)
{
    if (n == m_items)
        return;
    m_items = n;
    emit itemsLayoutChanged();
}

void CustomViewMenuTop::setLargeur(qreal w)
{
    if (w == m_largeur)
        return;
    m_largeur = w;
    emit mesureChanged();
    emit itemsLayoutChanged();
}

QByteArrayList CustomViewMenuTop::proprietesObservees() const
{
    return {"opened", "enabled", "landscape", "itemCount", "width"};
}

void CustomViewMenuTop::lireHote()
{
    // A host without an `enabled` property counts as enabled, while a missing `opened` reads as
    // closed.
    const QVariant enabled = valeurHote("enabled");
    setCurrentState(etatPour(valeurHote("opened").toBool(), !enabled.isValid() || enabled.toBool(),
                             valeurHote("landscape").toBool()));
    setItemCount(valeurHote("itemCount").toInt());
    setLargeur(valeurHote("width").toReal());
}

void CustomViewMenuTop::finInitialisation()
{
    // Own colours: no chrome tint.
    setColorizeChrome(false);
    qreal h = 0;
    const QVariant v = valeurHote("actionBarHeight");
    if (v.isValid())
        h = v.toReal();
    else if (KorvaneRizirira *app = KorvaneRizirira::instance())
        h = app->actionBarHeight();
    // Whole pixels, the fraction dropped.
    m_actionBarHeight = int(std::floor(h));
    emit actionBarHeightChanged();
    // A closed panel's top depends on the bar height just read, so it is placed again; a running
    // transition is left alone.
    if (m_topEstLie && m_transition == 0)
        poserPanneau(topLie(), m_opacite, m_visible);
}

void CustomViewMenuTop::onChromeGroup_CreationComplete()
{
    // Must come first: it reads the bar height used two lines down.
    initialiser();
    m_topEstLie = false;
    poserPanneau(m_actionBarHeight + 1, m_opacite, m_visible);
    m_pret = true;
}

// Only crossing between closed and opened counts, and only the target's orientation: "normal" to
// "closedAndLandscape" gives 2 + 2 = 4, "normal" to "disabled" gives 0.
int CustomViewMenuTop::transitionPour(const QString &de, const QString &vers)
{
    const bool paysage = vers.endsWith(QLatin1String("AndLandscape"));
    const bool fermeDe = de.startsWith(QLatin1String("closed"));
    const bool fermeVers = vers.startsWith(QLatin1String("closed"));
    if (fermeDe == fermeVers)
        return 0;
    return (fermeDe ? 1 : 2) + (paysage ? 2 : 0);
}

void CustomViewMenuTop::etatChange(const QString &ancien, const QString &nouveau)
{
    const bool ouvert = !nouveau.startsWith(QLatin1String("closed"));
    m_topEstLie = !ouvert;
    const qreal top = ouvert ? TOP_OUVERT : topLie();
    const int t = m_pret && m_animations ? transitionPour(ancien, nouveau) : 0;
    // Stopping first keeps the panel where it is, so a reversed transition starts from its current
    // top and opacity.
    m_groupe.stop();
    if (t == 0) {
        m_transition = 0;
        poserPanneau(top, ouvert ? 1 : 0, ouvert);
        emit itemsLayoutChanged();
        return;
    }
    m_transition = t;
    // A hidden panel opens from the closed place.
    m_animTop->setStartValue(ouvert && !m_visible ? topLie() : m_top);
    m_animTop->setEndValue(top);
    m_animOpacite->setStartValue(ouvert && !m_visible ? 0.0 : m_opacite);
    m_animOpacite->setEndValue(ouvert ? 1.0 : 0.0);
    const QEasingCurve courbe(ouvert ? QEasingCurve::OutCubic : QEasingCurve::InCubic);
    m_animTop->setEasingCurve(courbe);
    m_animOpacite->setEasingCurve(courbe);
    // Visible from the start in both directions, or a closing panel would vanish before its fade.
    poserPanneau(m_animTop->startValue().toReal(), m_animOpacite->startValue().toReal(), true);
    emit itemsLayoutChanged();
    m_groupe.start();
}

void CustomViewMenuTop::terminerTransition()
{
    // Jumping to the end makes the group finish, so the handler set in the constructor applies the
    // final place.
    if (m_groupe.state() == QAbstractAnimation::Running)
        m_groupe.setCurrentTime(m_groupe.totalDuration());
}

void CustomViewMenuTop::poserPanneau(qreal top, qreal opacite, bool visible)
{
    if (top == m_top && opacite == m_opacite && visible == m_visible)
        return;
    m_top = top;
    m_opacite = opacite;
    m_visible = visible;
    emit panelChanged();
}

} // namespace skins
