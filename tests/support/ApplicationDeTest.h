#pragma once

#include "BaseDeTest.h"
#include "KorvaneRizirira.h"
#include "platform/Appareil.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSize>
#include <memory>

// A device whose exit call is only counted.
class AppareilDeTest : public platform::Appareil
{
public:
    explicit AppareilDeTest(const Reglages &r) : platform::Appareil(r) {}
    void quitter() override { ++sorties; }
    int sorties = 0;
};

// The rows of a test run on both screen sets: a column "tablette", rows
// "téléphone" and "tablette".
void donneesTelephoneTablette();

// The application started on a temporary database copy, with a device of the
// given resolution, density and system name.
class ApplicationDeTest
{
public:
    explicit ApplicationDeTest(QSize ecran = QSize(480, 800), int dpi = 240,
                               const QString &systeme = QStringLiteral("TestOS"), bool demarrer = true);
    ~ApplicationDeTest();

    KorvaneRizirira &app() { return *m_app; }
    BaseDeTest &base() { return m_base; }
    AppareilDeTest &appareil() { return *m_appareil; }
    QQuickWindow *fenetre() { return m_app->fenetre(); }

    // A control of the window by objectName (the live screen included).
    QQuickItem *controle(const QString &objectName) const;
    // Taps an item at its centre, as a finger would.
    void taper(QQuickItem *item);
    void taper(const QString &objectName) { taper(controle(objectName)); }
    // Presses and releases the back key (Escape, or Qt's back key) on the window;
    // true when the application took the release, false when it leaves it to the system.
    bool toucheRetour(int touche = Qt::Key_Escape);
    // Sends one key event to the window; true when it was taken.
    bool envoyerTouche(QEvent::Type type, int touche, bool repetition = false);
    // Scrolls the live screen's main scroller until the item is in view.
    void enVue(QQuickItem *item);
    // Opens a pop-up picker with a tap on its toggle and returns its list's row
    // `index`, laid out and in view (null when it never showed).
    QQuickItem *ouvrirPicker(QQuickItem *picker, int index = 0);

private:
    BaseDeTest m_base;
    AppareilDeTest *m_appareil;
    std::unique_ptr<KorvaneRizirira> m_app;
};
