#pragma once

#include "ApplicationDeTest.h"

#include <QList>
#include <QString>

namespace platform {
class Alerte;
}

// A finger on the application's window: taps, typing, pickers and alerts.
class Doigt
{
public:
    explicit Doigt(ApplicationDeTest &app) : m_app(app) {}

    QQuickItem *ctl(const QString &id) const { return m_app.controle(id); }
    // Scrolls the main scroller until the item is in view.
    void enVue(QQuickItem *item) const;
    void taper(const QString &id) const;
    // Clears a text control with the keyboard and types the text.
    void saisir(const QString &id, const QString &texte) const;
    // Opens a picker and taps the row with that label.
    void choisir(const QString &pickerId, const QString &label) const;
    // The alerts open on any window.
    static QList<platform::Alerte *> alertes();
    // Every visual descendant of `racine` (itself included) whose class name starts with `type`.
    static QList<QQuickItem *> itemsDeType(QQuickItem *racine, const char *type);
    // Waits for exactly one open alert and returns it; null when the wait
    // failed: the caller verifies it before use.
    static platform::Alerte *seuleAlerte();
    // Presses a button of the alert on top (-1: dismissed).
    void repondre(int bouton) const;

private:
    ApplicationDeTest &m_app;
};
