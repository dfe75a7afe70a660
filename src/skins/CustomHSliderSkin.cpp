/*
 * Measures a horizontal slider and its data tip, and derives the slider's state from its host.
 * Both classes take host values in lireHote and keep their size in m_mesure, signalling only when
 * it changes. The slider looks up its track and thumb once initialised, then follows their signals
 * to measure again; dataTip makes the tip through the density subclass.
 */
#include "skins/CustomHSliderSkin.h"

#include <QQmlEngine>

namespace skins {

CustomHSliderSkinInnerClass0::CustomHSliderSkinInnerClass0(int densite, QObject *parent) : SkinBase(densite, parent)
{
    poserEtatInitial(QStringLiteral("normal"));
    mesurer(QSizeF());
}

void CustomHSliderSkinInnerClass0::setData(const QVariant &d)
{
    // Validity is compared too, so that going between an unset value and a set one that compares
    // equal still counts as a change.
    if (d == m_data && d.isValid() == m_data.isValid())
        return;
    m_data = d;
    emit dataChanged();
    // An emptied label falls back to the minimum size at once; otherwise the measure waits for the
    // label size the host reports.
    if (label().isEmpty())
        mesurer(QSizeF());
}

void CustomHSliderSkinInnerClass0::mesurer(const QSizeF &taille)
{
    const QSizeF label = CustomHSliderSkinInnerClass0::label().isEmpty() ? QSizeF() : taille;
    // A label of 60 by 18 gives 76 by 24: the width is 60 + 2 * 8, while 18 + 2 * 2 = 22 stays
    // under the minimum height. Without a label, QSizeF() is -1 by -1 and the minimum of 40 by 24
    // wins.
    const QSizeF m(qMax(minWidth(), label.width() + 2 * PADDING_H), qMax(minHeight(), label.height() + 2 * PADDING_V));
    if (m == m_mesure)
        return;
    m_mesure = m;
    emit measuredSizeChanged();
}

QByteArrayList CustomHSliderSkinInnerClass0::proprietesObservees() const
{
    return {"donnee", "labelImplicitWidth", "labelImplicitHeight"};
}

void CustomHSliderSkinInnerClass0::lireHote()
{
    // The data goes first, because mesurer ignores the size while label() is empty.
    setData(valeurHote("donnee"));
    mesurer(QSizeF(valeurHote("labelImplicitWidth").toReal(), valeurHote("labelImplicitHeight").toReal()));
}

CustomHSliderSkin::CustomHSliderSkin(int densite, QObject *parent) : SkinBase(densite, parent)
{
    poserEtatInitial(QStringLiteral("normal"));
    mesurer();
}

void CustomHSliderSkin::lireHote()
{
    const QVariant enabled = valeurHote("enabled");
    // A host that has no "enabled" value counts as enabled.
    setCurrentState(!enabled.isValid() || enabled.toBool() ? QStringLiteral("normal") : QStringLiteral("disabled"));
}

void CustomHSliderSkin::finInitialisation()
{
    // A part already set through setTrack or setThumb is kept.
    if (!m_track)
        setTrack(partie(QStringLiteral("track")));
    if (!m_thumb)
        setThumb(partie(QStringLiteral("thumb")));
    setColorizeChrome(true);
}

void CustomHSliderSkin::suivre(QQuickItem *p)
{
    if (!p)
        return;
    // The thumb's x is left out on purpose: it does not change the measure.
    for (auto signal : {&QQuickItem::implicitWidthChanged, &QQuickItem::implicitHeightChanged})
        connect(p, signal, this, &CustomHSliderSkin::mesurer);
    connect(p, &QQuickItem::yChanged, this, &CustomHSliderSkin::mesurer);
}

void CustomHSliderSkin::setTrack(QQuickItem *t)
{
    if (t == m_track)
        return;
    // Without this the former part would go on triggering mesurer.
    if (m_track)
        disconnect(m_track, nullptr, this, nullptr);
    m_track = t;
    suivre(t);
    emit partiesChanged();
    mesurer();
}

void CustomHSliderSkin::setThumb(QQuickItem *t)
{
    if (t == m_thumb)
        return;
    if (m_thumb)
        disconnect(m_thumb, nullptr, this, nullptr);
    m_thumb = t;
    suivre(t);
    emit partiesChanged();
    mesurer();
}

QObject *CustomHSliderSkin::dataTip(QObject *hote)
{
    CustomHSliderSkinInnerClass0 *tip = nouveauDataTip(hote ? hote : this);
    // An object returned by an invokable method could otherwise be taken over and collected by the
    // QML engine; here its QObject parent, the host or else this skin, decides its lifetime.
    QQmlEngine::setObjectOwnership(tip, QQmlEngine::CppOwnership);
    tip->setSelecteur(selecteur());
    tip->setHost(hote);
    return tip;
}

void CustomHSliderSkin::mesurer()
{
    // The base measure is the bounding box of the parts from the origin; the
    // thumb counts as standing at x = 0, its y unchanged.
    qreal w = 0;
    qreal h = minHeight();
    if (m_track) {
        w = qMax(w, m_track->x() + m_track->implicitWidth());
        h = qMax(h, m_track->y() + m_track->implicitHeight());
    }
    if (m_thumb) {
        w = qMax(w, m_thumb->implicitWidth());
        h = qMax(h, m_thumb->y() + m_thumb->implicitHeight());
    }
    // A track at (0, 3) of 200 by 4 and a thumb at y = 0 of 20 by 20 give 200 by 20; with no parts
    // the measure is 0 by 11.
    const QSizeF m(w, h);
    if (m == m_mesure)
        return;
    m_mesure = m;
    emit measuredSizeChanged();
}

} // namespace skins
