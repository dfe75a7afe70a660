#pragma once

#include <QPluginLoader>
#include <QString>
#include <QStringList>

#include <memory>
#include <thread>
#include <vector>

namespace platform {

// Loads the plugins of the QML modules that the start imports, on a thread of
// its own, before QGuiApplication is made: the same files through
// QPluginLoader, as the QML engine loads them, so that the engine then finds
// them loaded and does not load them again. Libraries load one at a time in a
// process; with the plugins loaded while the application is made, the OpenGL
// driver's loading, tens of milliseconds, can start as soon as the
// application exists without holding the layout's modules up.
// Nothing is loaded when QML_IMPORT_PATH or QML2_IMPORT_PATH is set, since the
// engine may then take the modules from elsewhere.
class PrechargementModules
{
public:
    // modules: URIs, such as "QtQuick.Controls.Basic".
    explicit PrechargementModules(QStringList modules);
    ~PrechargementModules();
    PrechargementModules(const PrechargementModules &) = delete;
    PrechargementModules &operator=(const PrechargementModules &) = delete;

    // Starts it, once.
    void lancer();
    void attendre();
    // After attendre: every module's plugin is loaded.
    bool complet() const { return m_complet; }

    // The plugin file that the module's qmldir names in imports, the folder of
    // Qt's QML modules; empty when it names none or the file is missing.
    static QString fichierPlugin(const QString &imports, const QString &module);

private:
    QStringList m_modules;
    std::vector<std::unique_ptr<QPluginLoader>> m_chargeurs;
    std::thread m_fil;
    bool m_lance = false;
    bool m_complet = false;
};

} // namespace platform
