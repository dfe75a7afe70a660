/*
 * Runs a program with its standard streams on the null device, tells by the return value whether
 * it started and by a callback how it ended.
 */
#include "platform/ProgrammeSilencieux.h"

#include <QProcess>

namespace platform {

bool lancerEnSilence(const QString &programme, const QStringList &arguments, QObject *contexte,
                     std::function<void(bool reussi)> fin)
{
    // Made without a parent: it is deleted by the finished handler or after a failed start.
    auto *processus = new QProcess;
    processus->setProgram(programme);
    processus->setArguments(arguments);
    processus->setStandardInputFile(QProcess::nullDevice());
    processus->setStandardOutputFile(QProcess::nullDevice());
    processus->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(processus, &QProcess::finished, contexte,
                     [processus, fin = std::move(fin)](int code, QProcess::ExitStatus statut) {
                         processus->disconnect();
                         processus->deleteLater();
                         if (fin)
                             fin(statut == QProcess::NormalExit && code == 0);
                     });
    processus->start();
    if (!processus->waitForStarted()) {
        // Disconnecting keeps fin from being called once false has been returned.
        processus->disconnect();
        processus->deleteLater();
        return false;
    }
    return true;
}

} // namespace platform
