/*
 * Turns the host's properties into a state name and a measured size. lireHote reads the flags and
 * passes them through setEntrees to etatPour, then adds the paddings to the content size and hands
 * the sum to mesurer. The names built by etatPour, listed by etats and parsed by groupesDe must
 * stay in step.
 */
#include "skins/buttons/SkinBouton.h"

namespace skins::buttons {

SkinBouton::SkinBouton(QSizeF minimum, bool fleche, int densite, QObject *parent)
    : SkinBase(densite, parent), m_min(minimum), m_fleche(fleche)
{
    // m_mesure keeps QSizeF's default of -1 × -1 until setMesure runs.
    poserEtatInitial(QStringLiteral("up"));
}

QString SkinBouton::etatPour(bool enabled, bool pressed, bool hovered, bool checked)
{
    // The order sets the priority: disabled hides pressed, and pressed hides hovered, so a checked
    // button both pressed and hovered gives "downAndSelected".
    const QString base = !enabled ? QStringLiteral("disabled")
                         : pressed ? QStringLiteral("down")
                         : hovered ? QStringLiteral("over")
                                   : QStringLiteral("up");
    return checked ? base + QStringLiteral("AndSelected") : base;
}

QStringList SkinBouton::etats() const
{
    return {QStringLiteral("up"),           QStringLiteral("over"),
            QStringLiteral("down"),         QStringLiteral("disabled"),
            QStringLiteral("upAndSelected"), QStringLiteral("overAndSelected"),
            QStringLiteral("downAndSelected"), QStringLiteral("disabledAndSelected")};
}

QStringList SkinBouton::groupesDe(const QString &etat) const
{
    QStringList g;
    const bool choisi = etat.endsWith(QLatin1String("AndSelected"));
    if (etat.startsWith(QLatin1String("over")))
        g << QStringLiteral("overStates");
    else if (etat.startsWith(QLatin1String("down")))
        g << QStringLiteral("downStates");
    else if (etat.startsWith(QLatin1String("disabled")))
        g << QStringLiteral("disabledStates");
    if (choisi) {
        // Selected buttons that are neither hovered nor pressed share one group:
        // "disabledAndSelected" gives disabledStates, selectedUpStates and selectedStates, while
        // plain "up" gives no group.
        if (etat == QLatin1String("upAndSelected") || etat == QLatin1String("disabledAndSelected"))
            g << QStringLiteral("selectedUpStates");
        g << QStringLiteral("selectedStates");
    }
    return g;
}

void SkinBouton::setEntrees(bool enabled, bool pressed, bool hovered, bool checked)
{
    setCurrentState(etatPour(enabled, pressed, hovered, checked));
}

void SkinBouton::mesurer(const QSizeF &contenu)
{
    // Width and height are clamped separately: content of 230 × 30 against a minimum of 200 × 40
    // measures 230 × 40.
    setMesure(QSizeF(qMax(m_min.width(), contenu.width()), qMax(m_min.height(), contenu.height())));
}

void SkinBouton::setMesure(const QSizeF &m)
{
    if (m == m_mesure)
        return;
    m_mesure = m;
    emit measuredSizeChanged();
}

QByteArrayList SkinBouton::proprietesObservees() const
{
    return {"enabled",      "pressed",          "hovered",     "checked",    "implicitContentWidth",
            "implicitContentHeight", "leftPadding", "rightPadding", "topPadding", "bottomPadding"};
}

void SkinBouton::lireHote()
{
    const QVariant enabled = valeurHote("enabled");
    // A host without an "enabled" property counts as enabled; the other flags default to false.
    setEntrees(!enabled.isValid() || enabled.toBool(), valeurHote("pressed").toBool(),
               valeurHote("hovered").toBool(), valeurHote("checked").toBool());
    const QVariant cw = valeurHote("implicitContentWidth");
    // Without a content width the previous measure stays.
    if (cw.isValid())
        mesurer(QSizeF(cw.toReal() + valeurHote("leftPadding").toReal() + valeurHote("rightPadding").toReal(),
                       valeurHote("implicitContentHeight").toReal() + valeurHote("topPadding").toReal()
                           + valeurHote("bottomPadding").toReal()));
}

} // namespace skins::buttons
