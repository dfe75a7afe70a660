#pragma once

#include <QObject>
#include <QString>

namespace gui {

// Dial, e-mail and web addresses handed to the system's opener
// (`platform::OuvreurAdresses`). When nothing takes the address, at once or
// when the program that took it fails, an alert says so in French, owned by
// `proprietaire` while it lives (the screen), else by the application.
void appeler(QObject *proprietaire, const QString &numero);
void ecrireA(QObject *proprietaire, const QString &adresse);
// The address as joined; one that cannot be opened is told as well.
void ouvrirSite(QObject *proprietaire, const QString &adresse);

} // namespace gui
