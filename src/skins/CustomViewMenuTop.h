#pragma once

#include "skins/SkinBase.h"

#include <QParallelAnimationGroup>
#include <QPointer>
#include <QVariantAnimation>

namespace skins {

// Skin of the application's view menu: a panel (`chromeGroup`) hanging just
// below the action bar, with the divider line (`dividerStroke`), `background`
// and `contentGroup` laid out by `contentGroupLayout`. Geometry follows
// `applicationDPI`; the panel's top edge, opacity and visibility follow the
// six states, with the opening and closing transitions. The host is the view
// menu: it reports `opened`, `enabled`, `landscape`, `itemCount`, its width,
// and `actionBarHeight` (read once, at the end of the initialisation).
class CustomViewMenuTop : public SkinBase
{
    Q_OBJECT
    Q_PROPERTY(int applicationDPI READ applicationDPI CONSTANT)
    Q_PROPERTY(int actionBarHeight READ actionBarHeight NOTIFY actionBarHeightChanged)
    Q_PROPERTY(qreal dividerWeight READ dividerWeight CONSTANT)
    Q_PROPERTY(qreal backgroundTop READ backgroundTop CONSTANT)
    Q_PROPERTY(qreal contentTop READ contentTop CONSTANT)
    Q_PROPERTY(qreal contentBottom READ contentBottom CONSTANT)
    Q_PROPERTY(qreal horizontalGap READ horizontalGap CONSTANT)
    Q_PROPERTY(qreal verticalGap READ verticalGap CONSTANT)
    Q_PROPERTY(qreal measuredWidth READ measuredWidth NOTIFY mesureChanged)
    Q_PROPERTY(qreal measuredHeight READ measuredHeight CONSTANT)
    Q_PROPERTY(int requestedMaxColumns READ requestedMaxColumns NOTIFY currentStateChanged)
    Q_PROPERTY(int columns READ columns NOTIFY itemsLayoutChanged)
    Q_PROPERTY(qreal itemWidth READ itemWidth NOTIFY itemsLayoutChanged)
    Q_PROPERTY(qreal lastColumnWidth READ lastColumnWidth NOTIFY itemsLayoutChanged)
    Q_PROPERTY(qreal itemHeight READ itemHeight NOTIFY itemsLayoutChanged)
    Q_PROPERTY(qreal panelTop READ panelTop NOTIFY panelChanged)
    Q_PROPERTY(qreal panelOpacity READ panelOpacity NOTIFY panelChanged)
    Q_PROPERTY(bool panelVisible READ panelVisible NOTIFY panelChanged)
    Q_PROPERTY(int transitionEnCours READ transitionEnCours NOTIFY panelChanged)

public:
    static constexpr qreal TOP_OUVERT = 68;
    static constexpr int DUREE_TRANSITION = 150;

    explicit CustomViewMenuTop(int applicationDPI, QObject *parent = nullptr);

    static QString etatPour(bool opened, bool enabled, bool landscape);
    QStringList etats() const override;
    QStringList groupesDe(const QString &etat) const override;

    int applicationDPI() const { return m_dpi; }
    int actionBarHeight() const { return m_actionBarHeight; }

    // Divider weight s and gap g of the density class.
    qreal dividerWeight() const { return m_dpi == 320 ? 2 : 1; }
    qreal gap() const { return m_dpi == 320 ? 4 : m_dpi == 240 ? 2 : 1; }
    qreal backgroundTop() const { return dividerWeight(); }
    qreal contentTop() const { return dividerWeight() + gap(); }
    qreal contentBottom() const { return gap(); }
    qreal horizontalGap() const { return gap(); }
    qreal verticalGap() const { return gap(); }

    qreal measuredWidth() const { return m_largeur; }
    qreal measuredHeight() const { return 200; }

    // 6 in the landscape states, 3 otherwise.
    int requestedMaxColumns() const;
    void setItemCount(int n);
    void setLargeur(qreal w);
    int columns() const;
    int rows() const;
    // Items of the last column take what the others leave of the width.
    qreal itemWidth() const;
    qreal lastColumnWidth() const;
    qreal itemHeight() const;

    qreal panelTop() const { return m_top; }
    qreal panelOpacity() const { return m_opacite; }
    bool panelVisible() const { return m_visible; }
    // The panel top of the closed states, kept up to date: tucked under the
    // action bar, an eighth of the panel up.
    qreal topLie() const { return m_actionBarHeight + 1 - measuredHeight() / 8; }

    // The transition from one state to another: 1 opening, 2 closing,
    // 3 opening into landscape, 4 closing into landscape; 0 none.
    static int transitionPour(const QString &de, const QString &vers);
    int transitionEnCours() const { return m_transition; }
    // Ends the running transition at its end values.
    Q_INVOKABLE void terminerTransition();
    void setAnimations(bool actives) { m_animations = actives; }

    // Places the created panel one pixel below the action bar.
    Q_INVOKABLE void onChromeGroup_CreationComplete();

signals:
    void actionBarHeightChanged();
    void mesureChanged();
    void itemsLayoutChanged();
    void panelChanged();

protected:
    QByteArrayList proprietesObservees() const override;
    void lireHote() override;
    void etatChange(const QString &ancien, const QString &nouveau) override;
    void finInitialisation() override;

private:
    void poserPanneau(qreal top, qreal opacite, bool visible);

    int m_dpi;
    int m_actionBarHeight = 0;
    qreal m_largeur = 0;
    int m_items = 0;
    qreal m_top = TOP_OUVERT;
    qreal m_opacite = 1;
    bool m_visible = true;
    bool m_topEstLie = false;
    bool m_pret = false;
    bool m_animations = true;
    int m_transition = 0;
    QParallelAnimationGroup m_groupe;
    QVariantAnimation *m_animTop;
    QVariantAnimation *m_animOpacite;
};

} // namespace skins
