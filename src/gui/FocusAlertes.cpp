/*
 * Holds the keyboard focus in the alert layer while an alert shows and hands it back afterwards.
 * alerteChangee starts and ends this; in between, the callback given to m_suiviFocus runs
 * focusChange, which notes the outside item in m_focusAvant and calls focaliser. These steps run
 * inside garde, so an exception stops there.
 */
#include "gui/FocusAlertes.h"

#include "gui/Garde.h"

#include <QQuickWindow>
#include <QTimer>

namespace gui {

FocusAlertes::FocusAlertes(QObject *parent)
    : QObject(parent), m_suiviFocus(new SuiviFocus([this] { garde([this] { focusChange(); }); }, this))
{
}

void FocusAlertes::setCouche(QQuickItem *couche)
{
    if (couche == m_couche)
        return;
    m_couche = couche;
    m_suiviFocus->suivre(couche);
    emit coucheChanged();
}

void FocusAlertes::setBoutons(QObject *boutons)
{
    if (boutons == m_boutons)
        return;
    m_boutons = boutons;
    emit boutonsChanged();
}

void FocusAlertes::setRepli(QQuickItem *repli)
{
    if (repli == m_repli)
        return;
    m_repli = repli;
    emit repliChanged();
}

int FocusAlertes::nombreBoutons() const
{
    return m_boutons ? m_boutons->property("count").toInt() : 0;
}

QQuickItem *FocusAlertes::bouton(int i) const
{
    QQuickItem *item = nullptr;
    if (m_boutons)
        QMetaObject::invokeMethod(m_boutons, "itemAt", Q_RETURN_ARG(QQuickItem *, item), Q_ARG(int, i));
    return item;
}

bool FocusAlertes::dansLaCouche(QQuickItem *item) const
{
    for (QQuickItem *p = item; p; p = p->parentItem())
        if (p == m_couche)
            return true;
    return false;
}

void FocusAlertes::alerteChangee(bool affichee)
{
    garde([&] {
        // Set before any focus moves: once it is false, focusChange returns early, so handing the
        // focus back does not pull it to the buttons again.
        m_affichee = affichee;
        if (affichee) {
            QQuickWindow *fenetre = m_suiviFocus->fenetre();
            QQuickItem *f = fenetre ? fenetre->activeFocusItem() : nullptr;
            // When the layer already has the focus, as with a second alert, the item noted for the
            // first is kept.
            if (m_couche && !m_couche->hasActiveFocus() && f)
                m_focusAvant = f;
            focaliserPlusTard();
            return;
        }
        QQuickItem *avant = m_focusAvant;
        m_focusAvant = nullptr;
        // A destroyed item reads as null here; the fallback is used only if the layer still has
        // the focus.
        if (avant && avant->isVisible() && avant->isEnabled())
            avant->forceActiveFocus(Qt::OtherFocusReason);
        else if (m_couche && m_couche->hasActiveFocus() && m_repli)
            m_repli->forceActiveFocus(Qt::OtherFocusReason);
    });
}

void FocusAlertes::focaliser()
{
    garde([this] {
        const int n = nombreBoutons();
        if (!m_affichee || n == 0)
            return;
        if (QQuickItem *b = bouton(n - 1))
            b->forceActiveFocus(Qt::OtherFocusReason);
    });
}

void FocusAlertes::focaliserPlusTard()
{
    QTimer::singleShot(0, this, &FocusAlertes::focaliser);
}

void FocusAlertes::deplacerFocus(int pas)
{
    garde([&] {
        const int n = nombreBoutons();
        if (n == 0)
            return;
        int i = n - 1;
        for (int k = 0; k < n; ++k)
            if (QQuickItem *b = bouton(k); b && b->hasActiveFocus())
                i = k;
        // The added n keeps the index from going negative: with n = 3, i = 0 and pas -1, -1
        // becomes 2.
        if (QQuickItem *b = bouton(((i + pas) % n + n) % n))
            b->forceActiveFocus(pas > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    });
}

// A screen that gives the focus to one of its fields while an alert shows
// gets it back once the alert is closed; the alert keeps it meanwhile.
void FocusAlertes::focusChange()
{
    QQuickWindow *fenetre = m_suiviFocus->fenetre();
    if (!m_affichee || !fenetre)
        return;
    QQuickItem *f = fenetre->activeFocusItem();
    if (!f || dansLaCouche(f))
        return;
    // The content item and the fallback are not noted, so an item noted earlier stays the one to
    // return to.
    if (f != fenetre->contentItem() && f != m_repli)
        m_focusAvant = f;
    focaliser();
}

} // namespace gui
