#pragma once

#include "skins/SkinBase.h"

#include <QSizeF>

namespace skins::buttons {

// What the view-choice and combo-box toggle-button skins share: a gradient
// fill under the label, eight states from (enabled, pressed, hovered,
// checked), a minimum size per density class and the measured size.
class SkinBouton : public SkinBase
{
    Q_OBJECT
    Q_PROPERTY(qreal minWidth READ minWidth CONSTANT)
    Q_PROPERTY(qreal minHeight READ minHeight CONSTANT)
    Q_PROPERTY(qreal measuredWidth READ measuredWidth NOTIFY measuredSizeChanged)
    Q_PROPERTY(qreal measuredHeight READ measuredHeight NOTIFY measuredSizeChanged)
    Q_PROPERTY(bool arrow READ arrow CONSTANT)

public:
    static QString etatPour(bool enabled, bool pressed, bool hovered, bool checked);

    QStringList etats() const override;
    QStringList groupesDe(const QString &etat) const override;

    qreal minWidth() const { return m_min.width(); }
    qreal minHeight() const { return m_min.height(); }
    qreal measuredWidth() const { return m_mesure.width(); }
    qreal measuredHeight() const { return m_mesure.height(); }
    bool arrow() const { return m_fleche; }

    // Inputs, as the host reports them.
    void setEntrees(bool enabled, bool pressed, bool hovered, bool checked);
    // Measures from the content's size (label with its paddings): never below
    // the minimum size.
    void mesurer(const QSizeF &contenu);

signals:
    void measuredSizeChanged();

protected:
    SkinBouton(QSizeF minimum, bool fleche, int densite, QObject *parent);
    QByteArrayList proprietesObservees() const override;
    void lireHote() override;
    void setMesure(const QSizeF &m);

private:
    QSizeF m_min;
    QSizeF m_mesure;
    bool m_fleche;
};

} // namespace skins::buttons
