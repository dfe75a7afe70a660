// The QML plugins loaded before the application is made: the files that the
// modules' qmldir name, and the list of the start's modules against the
// plugins that a real start loads.
#include "ApplicationDeTest.h"

#include "platform/PrechargementModules.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

class TstPrechargementModules : public QObject
{
    Q_OBJECT
private slots:
    void fichierPlugin_data();
    void fichierPlugin();
    void lesPluginsDuDemarrage();
    void chargement();
    void cheminsDImportsDonnes();
};

namespace {

// The QML plugin files mapped in this process.
QSet<QString> pluginsCharges()
{
    const QString imports = QDir(QLibraryInfo::path(QLibraryInfo::QmlImportsPath)).canonicalPath() + u'/';
    QSet<QString> charges;
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return charges;
    for (const QByteArray &ligne : maps.readAll().split('\n')) {
        const qsizetype i = ligne.indexOf('/');
        if (i < 0)
            continue;
        const QString fichier = QString::fromUtf8(ligne.mid(i));
        if (fichier.startsWith(imports) && fichier.endsWith(QLatin1String(".so")))
            charges.insert(fichier);
    }
    return charges;
}

QSet<QString> pluginsDesModules()
{
    const QString imports = QLibraryInfo::path(QLibraryInfo::QmlImportsPath);
    QSet<QString> fichiers;
    for (const QString &module : KorvaneRizirira::modulesDemarrage()) {
        const QString f = platform::PrechargementModules::fichierPlugin(imports, module);
        fichiers.insert(f.isEmpty() ? module : QFileInfo(f).canonicalFilePath());
    }
    return fichiers;
}

} // namespace

void TstPrechargementModules::fichierPlugin_data()
{
    QTest::addColumn<QString>("qmldir");
    QTest::addColumn<QString>("attendu"); // relative to the module's folder; "-": none

    QTest::newRow("plugin") << "module A.B\nplugin abplugin\nclassname P\n" << "libabplugin.so";
    QTest::newRow("optional plugin") << "module A.B\noptional plugin abplugin\n" << "libabplugin.so";
    QTest::newRow("plugin in a folder") << "plugin abplugin sous\n" << "sous/libabplugin.so";
    QTest::newRow("plugin in an absolute folder") << "plugin abplugin @/sous\n" << "sous/libabplugin.so";
    QTest::newRow("spaces and tabs") << "  plugin \t abplugin  \n" << "libabplugin.so";
    QTest::newRow("no plugin") << "module A.B\ntypeinfo plugins.qmltypes\ndepends QtQuick auto\n" << "-";
    QTest::newRow("plugin file missing") << "plugin autreplugin\n" << "-";
    QTest::newRow("no qmldir") << QString() << "-";
}

void TstPrechargementModules::fichierPlugin()
{
    QFETCH(QString, qmldir);
    QFETCH(QString, attendu);
    QTemporaryDir imports;
    QVERIFY(QDir(imports.path()).mkpath(QStringLiteral("A/B/sous")));
    const QString dossier = imports.path() + QStringLiteral("/A/B");
    for (const QString &f : {QStringLiteral("/libabplugin.so"), QStringLiteral("/sous/libabplugin.so")}) {
        QFile so(dossier + f);
        QVERIFY(so.open(QIODevice::WriteOnly));
    }
    if (!qmldir.isNull()) {
        QFile f(dossier + QStringLiteral("/qmldir"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(qmldir.replace(u'@', dossier).toUtf8());
    }
    const QString trouve = platform::PrechargementModules::fichierPlugin(imports.path(), QStringLiteral("A.B"));
    QCOMPARE(trouve, attendu == QLatin1String("-") ? QString() : dossier + u'/' + attendu);
}

// Each module of the list has its plugin, and a start of each screen set
// loads those plugins and no other: a plugin missing from the list would wait
// for the driver's loading, one too many would be loaded for nothing. First in
// this process, before anything else loads a module.
void TstPrechargementModules::lesPluginsDuDemarrage()
{
    const QSet<QString> liste = pluginsDesModules();
    for (const QString &module : KorvaneRizirira::modulesDemarrage())
        QVERIFY2(!liste.contains(module), qPrintable(module + QStringLiteral(": no plugin")));
    QVERIFY(pluginsCharges().isEmpty());
    {
        ApplicationDeTest telephone(QSize(480, 800), 240);
        QCOMPARE(pluginsCharges(), liste);
    }
    {
        ApplicationDeTest tablette(QSize(1280, 800), 160);
        QCOMPARE(pluginsCharges(), liste);
    }
}

void TstPrechargementModules::chargement()
{
    platform::PrechargementModules prechargement(KorvaneRizirira::modulesDemarrage());
    prechargement.attendre(); // not started: nothing to wait for
    QVERIFY(!prechargement.complet());
    prechargement.lancer();
    prechargement.lancer(); // started once
    prechargement.attendre();
    QVERIFY(prechargement.complet());
    prechargement.lancer();
    prechargement.attendre();

    platform::PrechargementModules inconnu({QStringLiteral("QtQuick.Controls.Basic"), QStringLiteral("Pas.Un.Module")});
    inconnu.lancer();
    inconnu.attendre();
    QVERIFY(!inconnu.complet());
}

// The engine may then take the modules from elsewhere: nothing is loaded.
void TstPrechargementModules::cheminsDImportsDonnes()
{
    for (const char *variable : {"QML_IMPORT_PATH", "QML2_IMPORT_PATH"}) {
        qputenv(variable, QDir::tempPath().toUtf8());
        platform::PrechargementModules prechargement(KorvaneRizirira::modulesDemarrage());
        prechargement.lancer();
        prechargement.attendre();
        qunsetenv(variable);
        QVERIFY2(!prechargement.complet(), variable);
    }
}

QTEST_MAIN(TstPrechargementModules)

#include "tst_prechargement_modules.moc"
