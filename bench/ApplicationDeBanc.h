#pragma once

#include "KorvaneRizirira.h"

#include <QQuickWindow>
#include <QSize>
#include <memory>

namespace banc {

// Headless by default and without high-DPI scaling; call before the QGuiApplication.
void preparerPlateforme();

// Runs the event loop until the window has shown a new frame.
bool attendreImage(QQuickWindow *fenetre);

// The application on a database file, with its own device, alert layer and banner.
class ApplicationDeBanc
{
public:
    explicit ApplicationDeBanc(const QString &fichierDb, QSize ecran = QSize(480, 800));
    ~ApplicationDeBanc();
    KorvaneRizirira &app() { return *m_app; }

private:
    std::unique_ptr<KorvaneRizirira> m_app;
};

} // namespace banc
