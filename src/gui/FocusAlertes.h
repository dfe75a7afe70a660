#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include "gui/SuiviFocus.h"

namespace gui {

// The keyboard focus of the alert layer. While an alert shows, its last
// button (the one that does nothing: "Non", "Annuler") has the focus, Tab
// and Shift+Tab move it among the buttons, and a focus that the screen
// below asks for meanwhile (the field to fill in) is given back once the
// last alert closes, as is the focus the alert took.
class FocusAlertes : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // The layer: focus inside it stays there.
    Q_PROPERTY(QQuickItem *couche READ couche WRITE setCouche NOTIFY coucheChanged)
    // The Repeater of the alert's buttons.
    Q_PROPERTY(QObject *boutons READ boutons WRITE setBoutons NOTIFY boutonsChanged)
    // What takes the focus when the one to give back is gone.
    Q_PROPERTY(QQuickItem *repli READ repli WRITE setRepli NOTIFY repliChanged)

public:
    explicit FocusAlertes(QObject *parent = nullptr);

    QQuickItem *couche() const { return m_couche; }
    void setCouche(QQuickItem *couche);
    QObject *boutons() const { return m_boutons; }
    void setBoutons(QObject *boutons);
    QQuickItem *repli() const { return m_repli; }
    void setRepli(QQuickItem *repli);

    // An alert shows (true) or the last one closed (false).
    Q_INVOKABLE void alerteChangee(bool affichee);
    // The last button takes the focus, now or once the current event is done.
    Q_INVOKABLE void focaliser();
    Q_INVOKABLE void focaliserPlusTard();
    // The focus one button on (pas 1) or back (pas -1), round the buttons.
    Q_INVOKABLE void deplacerFocus(int pas);

signals:
    void coucheChanged();
    void boutonsChanged();
    void repliChanged();

private:
    void focusChange();
    int nombreBoutons() const;
    QQuickItem *bouton(int i) const;
    bool dansLaCouche(QQuickItem *item) const;

    QPointer<QQuickItem> m_couche;
    QPointer<QObject> m_boutons;
    QPointer<QQuickItem> m_repli;
    QPointer<QQuickItem> m_focusAvant;
    SuiviFocus *m_suiviFocus;
    bool m_affichee = false;
};

} // namespace gui
