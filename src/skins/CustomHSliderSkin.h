#pragma once

#include "skins/SkinBase.h"

#include <QPointer>
#include <QSizeF>

namespace skins {

// Data-tip renderer of the horizontal slider: a gradient background under
// `labelDisplay`, which shows the data the slider hands over. Its host is the
// drawn tip, which reports `donnee` and the label's implicit size.
class CustomHSliderSkinInnerClass0 : public SkinBase
{
    Q_OBJECT
    Q_PROPERTY(QVariant data READ data WRITE setData NOTIFY dataChanged)
    Q_PROPERTY(QString label READ label NOTIFY dataChanged)
    Q_PROPERTY(qreal minWidth READ minWidth CONSTANT)
    Q_PROPERTY(qreal minHeight READ minHeight CONSTANT)
    Q_PROPERTY(qreal y READ y CONSTANT)
    Q_PROPERTY(qreal measuredWidth READ measuredWidth NOTIFY measuredSizeChanged)
    Q_PROPERTY(qreal measuredHeight READ measuredHeight NOTIFY measuredSizeChanged)

public:
    static constexpr qreal PADDING_H = 8;
    static constexpr qreal PADDING_V = 2;

    QStringList etats() const override { return {QStringLiteral("normal")}; }
    QStringList groupesDe(const QString &) const override { return {}; }

    QVariant data() const { return m_data; }
    void setData(const QVariant &d);
    QString label() const { return m_data.isNull() ? QString() : m_data.toString(); }
    qreal minWidth() const { return 40; }
    qreal minHeight() const { return 24; }
    // The tip's top edge stands 100 pixels above the slider's.
    qreal y() const { return -100; }
    qreal measuredWidth() const { return m_mesure.width(); }
    qreal measuredHeight() const { return m_mesure.height(); }
    // Measures from the label's size (none while it is empty), never below
    // the minimum size.
    void mesurer(const QSizeF &label);

signals:
    void dataChanged();
    void measuredSizeChanged();

protected:
    explicit CustomHSliderSkinInnerClass0(int densite, QObject *parent);
    QByteArrayList proprietesObservees() const override;
    void lireHote() override;

private:
    QVariant m_data;
    QSizeF m_mesure;
};

// Horizontal-slider skin: `track` and `thumb` (found among the host's parts
// by objectName) and the `dataTip` factory; two states, "normal" and
// "disabled". One subclass per density class, which differ by name only.
class CustomHSliderSkin : public SkinBase
{
    Q_OBJECT
    Q_PROPERTY(qreal minHeight READ minHeight CONSTANT)
    Q_PROPERTY(qreal measuredWidth READ measuredWidth NOTIFY measuredSizeChanged)
    Q_PROPERTY(qreal measuredHeight READ measuredHeight NOTIFY measuredSizeChanged)
    Q_PROPERTY(QQuickItem *track READ track WRITE setTrack NOTIFY partiesChanged)
    Q_PROPERTY(QQuickItem *thumb READ thumb WRITE setThumb NOTIFY partiesChanged)

public:
    QStringList etats() const override { return {QStringLiteral("normal"), QStringLiteral("disabled")}; }
    QStringList groupesDe(const QString &) const override { return {}; }
    QStringList partiesNonTeintees() const override { return {QStringLiteral("track"), QStringLiteral("thumb")}; }

    qreal minHeight() const { return 11; }
    qreal measuredWidth() const { return m_mesure.width(); }
    qreal measuredHeight() const { return m_mesure.height(); }
    QQuickItem *track() const { return m_track; }
    void setTrack(QQuickItem *t);
    QQuickItem *thumb() const { return m_thumb; }
    void setThumb(QQuickItem *t);

    // The data tip, a renderer of the same density class, drawn by `hote`.
    Q_INVOKABLE QObject *dataTip(QObject *hote);
    // Measures the slider as it would stand with its thumb at x = 0.
    Q_INVOKABLE void mesurer();

signals:
    void measuredSizeChanged();
    void partiesChanged();

protected:
    explicit CustomHSliderSkin(int densite, QObject *parent);
    virtual CustomHSliderSkinInnerClass0 *nouveauDataTip(QObject *parent) const = 0;
    QByteArrayList proprietesObservees() const override { return {"enabled"}; }
    void lireHote() override;
    void finInitialisation() override;

private:
    void suivre(QQuickItem *partie);
    QPointer<QQuickItem> m_track;
    QPointer<QQuickItem> m_thumb;
    QSizeF m_mesure;
};

} // namespace skins
