#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>

namespace dao {
class RendezVous;
}
namespace gui {
struct ViewClass;
}

namespace views {

class RendezVousView;

// Glow of the done toggle: applied at once, no animation.
struct GlowFait
{
    static constexpr const char *couleur = "#CC3333";
    static constexpr double alpha = 1.0;
    static constexpr int blurX = 0;
    static constexpr int blurY = 5;
};

// The controller of one row of the appointment list: the summary of its
// visit and the done toggle. Made by the list screen, owned by the row's item.
class irListRendezVous : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *data READ dataObjet WRITE setData NOTIFY dataChanged)
    Q_PROPERTY(bool fait READ fait NOTIFY faitChanged)
    Q_PROPERTY(QString fontWeight READ fontWeight NOTIFY fontWeightChanged)
    Q_PROPERTY(QString glowCouleur READ glowCouleur CONSTANT)
    Q_PROPERTY(double glowAlpha READ glowAlpha CONSTANT)
    Q_PROPERTY(int glowBlurX READ glowBlurX CONSTANT)
    Q_PROPERTY(int glowBlurY READ glowBlurY CONSTANT)

public:
    explicit irListRendezVous(QObject *parent = nullptr);

    QPointer<RendezVousView> ecran;
    QPointer<QQuickItem> item;

    dao::RendezVous *rendezVous() const { return m_rdv; }
    QObject *dataObjet() const;
    void setData(QObject *data);

    bool fait() const { return m_fait; }
    QString fontWeight() const { return m_fontWeight; }
    QString glowCouleur() const { return QString::fromLatin1(GlowFait::couleur); }
    double glowAlpha() const { return GlowFait::alpha; }
    int glowBlurX() const { return GlowFait::blurX; }
    int glowBlurY() const { return GlowFait::blurY; }

    // Set-up of the row, on creation and on every change of its record.
    void view_creationCompleteHandler();
    // Builds the summary, hands it to the text display and sizes the display.
    void peuplerRegrouperParDate();
    // The summary of a visit; its texts are escaped as HTML.
    static QString markup(const dao::RendezVous &rdv);
    // The form that the display holds: a rich-text display folds a newline
    // into a blank, so the address line break is written as <br>.
    static QString texteAffiche(const QString &markup);

    // The editor of this row's set.
    virtual const gui::ViewClass &classeEditeur() const;

    Q_INVOKABLE void onModifierStatutFaitRdv(bool fait);
    Q_INVOKABLE void taLabelCorps_click();

signals:
    void dataChanged();
    void faitChanged();
    void fontWeightChanged();

private:
    void setFait(bool f);
    void setFontWeight(bool gras);

    QPointer<dao::RendezVous> m_rdv;
    bool m_fait = false;
    QString m_fontWeight = QStringLiteral("normal");
};

} // namespace views
