#pragma once

#include "skins/SkinBase.h"

#include <QColor>
#include <QPointer>
#include <QRectF>

class QQmlComponent;

namespace skins {

// Skin of the multi-line text area: `border`, `shadow`, `background`, then
// `scroller` holding `textDisplay`, and `promptDisplay` over them in the
// prompt states. It hands the padding, line-break and vertical-alignment
// styles on to the text display and the prompt. The host is the text area:
// it reports `enabled`, `text`, `prompt`, `styleName`, its size, and gives the
// prompt's component as `promptComponent`.
class CustomTextAreaSkin : public SkinBase
{
    Q_OBJECT
    Q_PROPERTY(bool lineBreakChanged READ lineBreakChanged NOTIFY drapeauxChanged)
    Q_PROPERTY(bool paddingChanged READ paddingChanged NOTIFY drapeauxChanged)
    Q_PROPERTY(bool verticalAlignChanged READ verticalAlignChanged NOTIFY drapeauxChanged)
    Q_PROPERTY(QQuickItem *promptDisplay READ promptDisplay NOTIFY promptDisplayChanged)
    Q_PROPERTY(bool borderVisible READ borderVisible NOTIFY layoutChanged)
    Q_PROPERTY(qreal backgroundInset READ backgroundInset NOTIFY layoutChanged)
    Q_PROPERTY(qreal textDisplayInset READ textDisplayInset NOTIFY layoutChanged)
    Q_PROPERTY(QColor borderStrokeColor READ borderStrokeColor NOTIFY layoutChanged)
    Q_PROPERTY(QString blendMode READ blendMode CONSTANT)

public:
    explicit CustomTextAreaSkin(int densite, QObject *parent = nullptr);

    static QString etatPour(bool enabled, bool prompt);
    QStringList etats() const override;
    QStringList groupesDe(const QString &etat) const override;
    QStringList partiesNonTeintees() const override;
    QString blendMode() const { return QStringLiteral("normal"); }

    bool lineBreakChanged() const { return m_lineBreakChanged; }
    bool paddingChanged() const { return m_paddingChanged; }
    bool verticalAlignChanged() const { return m_verticalAlignChanged; }

    QQuickItem *promptDisplay() const { return m_prompt; }
    // The prompt's component when the host gives none.
    void setPromptComponent(QQmlComponent *c) { m_composantPrompt = c; }

    // The text area reports a changed style (empty name: all styles).
    Q_INVOKABLE void signalerStyle(const QString &nom) { styleChanged(nom); }
    // Hands the flagged styles on, in order, clearing each flag.
    Q_INVOKABLE void commitProperties();
    // Style names handed on by the last commit, in order.
    QStringList stylesTransmis() const { return m_transmis; }

    // Lays the parts out for width w and height h.
    Q_INVOKABLE void layoutContents(qreal w, qreal h);
    bool borderVisible() const { return m_borderVisible; }
    qreal backgroundInset() const { return m_backgroundInset; }
    qreal textDisplayInset() const { return m_textDisplayInset; }
    QColor borderStrokeColor() const { return m_borderStroke; }
    QRectF promptRect() const { return m_promptRect; }

signals:
    void drapeauxChanged();
    void promptDisplayChanged();
    void layoutChanged();

protected:
    QByteArrayList proprietesObservees() const override;
    void lireHote() override;
    void etatChange(const QString &ancien, const QString &nouveau) override;
    void styleChanged(const QString &nom) override;
    void finInitialisation() override;

private:
    void invaliderProprietes();
    void transmettre(const QString &style);
    void relayout();
    QQuickItem *textDisplay() const { return partie(QStringLiteral("textDisplay")); }
    QQuickItem *scroller() const { return partie(QStringLiteral("scroller")); }
    void montrerPrompt(bool montrer);

    bool m_lineBreakChanged = false;
    bool m_paddingChanged = false;
    bool m_verticalAlignChanged = false;
    bool m_commitPrevu = false;
    QStringList m_transmis;
    QPointer<QQuickItem> m_prompt;
    QPointer<QQmlComponent> m_composantPrompt;
    bool m_borderVisible = true;
    qreal m_backgroundInset = 1;
    qreal m_textDisplayInset = 0;
    QColor m_borderStroke;
    QRectF m_promptRect;
};

} // namespace skins
