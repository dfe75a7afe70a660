#pragma once

#include <QStringList>

#include <functional>

class QObject;

namespace platform {

// Starts `programme` with nothing on its input and what it prints thrown
// away (an address, often). It is not owned: it goes on if the application
// ends first. False when it could not start; else `fin` is called once it
// ends, on `contexte`'s thread, true when it ended well.
bool lancerEnSilence(const QString &programme, const QStringList &arguments, QObject *contexte,
                     std::function<void(bool reussi)> fin);

} // namespace platform
