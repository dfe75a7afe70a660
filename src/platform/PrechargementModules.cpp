/*
 * Finds the shared library behind each QML module's qmldir and loads it on a worker thread. The
 * constructor makes one loader per module, lancer starts the thread that fills them, and attendre
 * joins it. m_complet and the loaders are shared without a lock, so they may be read only after
 * attendre.
 */
#include "platform/PrechargementModules.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>

namespace platform {

PrechargementModules::PrechargementModules(QStringList modules) : m_modules(std::move(modules))
{
    // Made here, on the thread that owns them to the end.
    for (qsizetype i = 0; i < m_modules.size(); ++i)
        m_chargeurs.push_back(std::make_unique<QPluginLoader>());
}

PrechargementModules::~PrechargementModules()
{
    // The thread uses this object's members, and destroying a std::thread that is still joinable
    // ends the process, so it is joined first.
    attendre();
}

QString PrechargementModules::fichierPlugin(const QString &imports, const QString &module)
{
    const QString dossier = imports + u'/' + QString(module).replace(u'.', u'/');
    QFile qmldir(dossier + QStringLiteral("/qmldir"));
    if (!qmldir.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    while (!qmldir.atEnd()) {
        QStringList mots = QString::fromUtf8(qmldir.readLine()).simplified().split(u' ', Qt::SkipEmptyParts);
        // "optional plugin abc" is thus read like "plugin abc" and gives libabc.so in the module's
        // folder.
        if (!mots.isEmpty() && mots.first() == QLatin1String("optional"))
            mots.removeFirst();
        if (mots.size() < 2 || mots.first() != QLatin1String("plugin"))
            continue;
        // plugin <name> [<folder: absolute, or relative to the qmldir's>]
        const QString base = mots.size() < 3                   ? dossier
                             : QDir::isAbsolutePath(mots.at(2)) ? mots.at(2)
                                                                : dossier + u'/' + mots.at(2);
        const QString fichier = base + QStringLiteral("/lib") + mots.at(1) + QStringLiteral(".so");
        // The first plugin line decides: later ones are not tried when its file is missing.
        return QFileInfo::exists(fichier) ? fichier : QString();
    }
    return {};
}

void PrechargementModules::lancer()
{
    if (m_lance || qEnvironmentVariableIsSet("QML_IMPORT_PATH") || qEnvironmentVariableIsSet("QML2_IMPORT_PATH"))
        return;
    m_lance = true;
    m_fil = std::thread([this] {
        try {
            const QString imports = QLibraryInfo::path(QLibraryInfo::QmlImportsPath);
            bool tous = true;
            for (qsizetype i = 0; i < m_modules.size(); ++i) {
                const QString fichier = fichierPlugin(imports, m_modules.at(i));
                QPluginLoader &chargeur = *m_chargeurs[size_t(i)];
                if (!fichier.isEmpty())
                    chargeur.setFileName(fichier);
                // load() stands before tous so that one module's failure does not keep the next
                // ones from being tried.
                tous = !fichier.isEmpty() && chargeur.load() && tous;
            }
            m_complet = tous;
        } catch (...) {
        }
    });
}

void PrechargementModules::attendre()
{
    if (m_fil.joinable())
        m_fil.join();
}

} // namespace platform
