/*
 * Starts the application on data files in different states (sound, altered, damaged, missing,
 * already open) and checks what demarrer() returns, how many screens the navigator holds, which
 * alerts appear and what is left on disk. The in-process tests build an Application, read alerts
 * through Doigt::alertes() and answer them with appuyer(); secondeInstance and codeDeSortie also
 * launch the built executable through QProcess. Where the data file's bytes are compared, the
 * snapshot is taken before the Application under test is created and compared after it is
 * destroyed. The tests on the default data folder rely on initTestCase() moving that folder to a
 * test location and on init() clearing it.
 */
#include "ApplicationDeTest.h"
#include "Doigt.h"

#include "dao/Database.h"
#include "gui/ViewNavigator.h"
#include "platform/AlerteNative.h"
#include "platform/ExtensionPublicite.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>
#include <sqlite3.h>
#include <sys/stat.h>

namespace {

// A file that can't be opened reads as an empty array, the same result as an empty file.
QByteArray contenu(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The mask keeps only the permission bits and drops the file type: a regular file with st_mode
// 0100600 gives 0600. When stat fails the result is -1, which no real mode can equal, so a missing
// file fails the comparison.
int mode(const QString &chemin)
{
    struct stat s {};
    return ::stat(QFile::encodeName(chemin).constData(), &s) == 0 ? int(s.st_mode & 0777) : -1;
}

// An application on `fichier` (empty: the user's data folder), not started yet.
struct Application
{
    // The same device object goes into the options and stays reachable through `appareil`, so a
    // test can read `sorties`. The tests read it while `app` is still alive.
    explicit Application(const QString &fichier)
        : appareil(new AppareilDeTest(platform::Appareil::Reglages{QSize(480, 800), 240, QStringLiteral("TestOS")}))
    {
        KorvaneRizirira::Options o;
        o.appareil = appareil;
        o.alertes = new platform::AlerteNative;
        o.publicite = new platform::ExtensionPublicite;
        o.fichierDb = fichier;
        app = std::make_unique<KorvaneRizirira>(o);
    }
    AppareilDeTest *appareil;
    // Tests call reset() on this to end the application early, either to compare the file after
    // shutdown or to let another Application open it.
    std::unique_ptr<KorvaneRizirira> app;
};

// Starts from the system environment so the child keeps paths and library settings, then selects
// Qt's offscreen platform and software rendering so that it needs no display.
QProcessEnvironment environnementHorsEcran()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    return env;
}

} // namespace

// The data file at start: what is checked, what the user is told, and that
// the file is left as it was.
class TstSureteDemarrage : public QObject
{
    Q_OBJECT

    QString dossierDonnees() const
    {
        return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    }

private slots:
    void initTestCase()
    {
        // Must come before the first use of dossierDonnees(): from here on QStandardPaths answers
        // with test locations instead of the user's real folders.
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName(QStringLiteral("KorvaneEssai"));
        QCoreApplication::setApplicationName(QStringLiteral("SureteDemarrage"));
        // AppDataLocation is built from the organisation and application names set above. This
        // guards init(), which deletes recursively from the parent folder: when initTestCase()
        // fails, Qt Test runs none of the test functions.
        QVERIFY(dossierDonnees().contains(QStringLiteral("KorvaneEssai")));
    }
    // Qt Test calls this before each data row too, so a data file or journal left in the data
    // folder by one row is not met by the next.
    void init()
    {
        // The organisation's folder and the data folder are made by the start.
        QDir(dossierDonnees() + QStringLiteral("/..")).removeRecursively();
    }

    void fichierInattendu_data();
    void fichierInattendu();
    void configurationLueCommeElleEst_data();
    void configurationLueCommeElleEst();
    void secondeInstance();
    void premierDemarrage();
    void controleApresPremiereImage();
    void fichierDisparu_data();
    void fichierDisparu();
    void fichierEndommage();
    void fichierNommeAbsent_data();
    void fichierNommeAbsent();
    void codeDeSortie_data();
    void codeDeSortie();
};

// The first three rows remove part of the schema and expect the alert to name the exact table or
// column. The last one has no SQL: the test overwrites the file instead.
void TstSureteDemarrage::fichierInattendu_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("table absente") << QStringLiteral("DROP TABLE TYPESPATHOLOGIES")
                                   << QStringLiteral("la table TYPESPATHOLOGIES est absente");
    QTest::newRow("colonne absente") << QStringLiteral("ALTER TABLE RDVMEDICAUX DROP COLUMN statutFeuilleDeSoinsTransmise")
                                     << QStringLiteral("la table RDVMEDICAUX n'a pas la colonne statutFeuilleDeSoinsTransmise");
    QTest::newRow("colonne de configuration absente")
        << QStringLiteral("ALTER TABLE CONFIGURATIONAPPLI DROP COLUMN RDVTriSens")
        << QStringLiteral("la table CONFIGURATIONAPPLI n'a pas la colonne RDVTriSens");
    QTest::newRow("pas une base") << QString() << QStringLiteral("le fichier de données est endommagé");
}

void TstSureteDemarrage::fichierInattendu()
{
    QFETCH(QString, sql);
    QFETCH(QString, attendu);
    BaseDeTest base;
    if (sql.isEmpty()) {
        QFile f(base.chemin());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Truncate has dropped the old content, so these 8192 bytes are the whole file. A SQLite
        // database begins with a fixed header string, which a run of 'k' does not match.
        f.write(QByteArray(8192, 'k'));
    } else {
        base.executer(sql);
    }
    // Read after the damage is done and before the start, so the final comparison covers only what
    // the application does to the file.
    const QByteArray avant = contenu(base.chemin());

    Application a(base.chemin());
    QVERIFY(!a.app->demarrer());
    QCOMPARE(a.app->navigator()->length(), 0);
    QCOMPARE(Doigt::alertes().size(), 1);
    platform::Alerte *alerte = Doigt::alertes().first();
    QCOMPARE(alerte->titre(), QStringLiteral("Erreur"));
    QVERIFY(alerte->message().startsWith(QStringLiteral("La base de données de l'application n'a pa")));
    QVERIFY2(alerte->message().contains(attendu), qPrintable(alerte->message()));
    QVERIFY(alerte->message().contains(QStringLiteral("Fichier : ") + QDir::toNativeSeparators(base.chemin())));
    QVERIFY(alerte->message().contains(QStringLiteral("vos données n'ont pas été modifiées")));
    // Answering the alert must end the application. The exit is awaited with QTRY_COMPARE because
    // it may come only once the event loop runs.
    alerte->appuyer(0);
    QTRY_COMPARE(a.appareil->sorties, 1);
    // Destroyed before the comparison, so that anything written while shutting down would show up
    // as well.
    a.app.reset();
    QCOMPARE(contenu(base.chemin()), avant);
}

// Unlike the rows of fichierInattendu, these leave the schema whole and change only values or the
// number of rows: an unknown word, NULL, a weekday of 7, text, a second row, no row at all.
void TstSureteDemarrage::configurationLueCommeElleEst_data()
{
    QTest::addColumn<QString>("sql");
    QTest::newRow("regroupement inconnu") << QStringLiteral("UPDATE CONFIGURATIONAPPLI SET RDVRegrouperPar = 'annee'");
    QTest::newRow("regroupement NULL") << QStringLiteral("UPDATE CONFIGURATIONAPPLI SET RDVRegrouperPar = NULL");
    QTest::newRow("premier jour hors plage") << QStringLiteral("UPDATE CONFIGURATIONAPPLI SET RDVFirstDayOfWeek = 7");
    QTest::newRow("montant en texte")
        << QStringLiteral("UPDATE CONFIGURATIONAPPLI SET typeActifMontantHonoraires = 'oui'");
    QTest::newRow("seconde ligne") << QStringLiteral(
        "INSERT INTO CONFIGURATIONAPPLI (id, RDVRegrouperPar, RDVFirstDayOfWeek) VALUES (2, 'trimestre', 'x')");
    QTest::newRow("sans ligne") << QStringLiteral("DELETE FROM CONFIGURATIONAPPLI");
}

// Values of the configuration that the screens handle open the file as it is.
void TstSureteDemarrage::configurationLueCommeElleEst()
{
    QFETCH(QString, sql);
    BaseDeTest base;
    base.executer(sql);
    const QByteArray avant = contenu(base.chemin());
    Application a(base.chemin());
    // On failure the message printed is the application's own start error, which tells which row's
    // value was refused.
    QVERIFY2(a.app->demarrer(), qPrintable(a.app->erreurDemarrage()));
    QVERIFY(Doigt::alertes().isEmpty());
    QCOMPARE(a.app->navigator()->length(), 1);
    a.app.reset();
    QCOMPARE(contenu(base.chemin()), avant);
}

void TstSureteDemarrage::secondeInstance()
{
    BaseDeTest base;
    // A first instance: the program itself, on the same file.
    QProcess premiere;
    premiere.setProcessEnvironment(environnementHorsEcran());
    premiere.start(QStringLiteral(KORVANE_EXECUTABLE),
                   {QStringLiteral("--db"), base.chemin(), QStringLiteral("--screen"), QStringLiteral("480x800"),
                    QStringLiteral("--dpi"), QStringLiteral("160"), QStringLiteral("--os"), QStringLiteral("TestOS")});
    QVERIFY(premiere.waitForStarted());
    // The lock file beside the data file is the sign that the child process has reached it.
    // Starting a second instance before that would let it take the file first.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(base.chemin() + QStringLiteral(".lock")), 20000);
    // The lock may appear while the child is still starting; the pause lets it settle before the
    // bytes are read as a reference.
    QTest::qWait(300);
    const QByteArray avant = contenu(base.chemin());
    {
        // The inner block destroys the refused instance before the file is compared, while the
        // child process still runs.
        Application a(base.chemin());
        QVERIFY(!a.app->demarrer());
        QCOMPARE(a.app->navigator()->length(), 0);
        QCOMPARE(Doigt::alertes().size(), 1);
        QVERIFY2(Doigt::alertes().first()->message().startsWith(QStringLiteral(
                     "Le fichier de données est déjà ouvert par une autre fenêtre de l'application.")),
                 qPrintable(Doigt::alertes().first()->message()));
        QVERIFY(Doigt::alertes().first()->message().contains(QDir::toNativeSeparators(base.chemin())));
    }
    QCOMPARE(contenu(base.chemin()), avant);
    // kill() gives the process no chance to clean up on Unix, so what follows also covers a lock
    // left by an instance that died abruptly.
    premiere.kill();
    // Waiting also reaps the child. Until then the system would still list its process, and its
    // lock could pass for one in use.
    QVERIFY(premiere.waitForFinished());

    // The first one gone, its lock goes with it: the file opens again.
    Application a(base.chemin());
    QVERIFY(a.app->demarrer());
    QCOMPARE(a.app->navigator()->length(), 1);
    // And while this one runs, another one in this process is refused too.
    Application b(base.chemin());
    // `a` must stay alive up to here, since it is the one holding the file.
    QVERIFY(!b.app->demarrer());
    QVERIFY(b.app->erreurDemarrage().contains(QStringLiteral("déjà ouvert")));
}

void TstSureteDemarrage::premierDemarrage()
{
    // With no mask, the modes checked below can come only from the application. Under a mask of
    // 077, a file created with 0666 would end up 0600 without any effort on its part.
    const mode_t ancien = ::umask(0);
    // Braces are needed: with parentheses, `Application a(QString())` would declare a function.
    Application a{QString()};
    // The result is stored rather than verified at once because a failing QVERIFY returns from the
    // function, which would leave the process with a mask of 0 for the tests that follow.
    const bool demarre = a.app->demarrer();
    ::umask(ancien);
    QVERIFY2(demarre, qPrintable(a.app->erreurDemarrage()));
    QVERIFY(a.app->avisDemarrage().isEmpty());
    QVERIFY(Doigt::alertes().isEmpty());
    QCOMPARE(a.app->navigator()->length(), 1);
    const QString fichier = QDir(dossierDonnees()).filePath(QStringLiteral("KorvaneRizirira.db"));
    QCOMPARE(a.app->fichierDonnees(), fichier);
    QCOMPARE(mode(fichier), 0600);
    // Folders carry the execute bit, without which even their owner could not enter them, hence
    // 0700 against 0600 for the file.
    QCOMPARE(mode(dossierDonnees()), 0700);
    QCOMPARE(mode(dossierDonnees() + QStringLiteral("/..")), 0700);
    // Frees the data file: a second Application in the same process is refused while the first one
    // lives.
    a.app.reset();
    // A data folder left open by an earlier version is closed at the next start.
    QVERIFY(QFile::setPermissions(dossierDonnees(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                        | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                                        | QFileDevice::ExeOther | QFileDevice::ReadGroup
                                                        | QFileDevice::ExeGroup));
    // Confirms the setup: rwx for the owner and r-x for group and others make 0755, so a later
    // 0700 can only come from the second start.
    QCOMPARE(mode(dossierDonnees()), 0755);
    Application b{QString()};
    QVERIFY(b.app->demarrer());
    QCOMPARE(mode(dossierDonnees()), 0700);
    QCOMPARE(b.app->fichierDonnees(), fichier);
    QVERIFY(b.app->avisDemarrage().isEmpty());
    QCOMPARE(b.app->navigator()->length(), 1);
}

void TstSureteDemarrage::controleApresPremiereImage()
{
    Application a{QString()};
    QVERIFY(a.app->demarrer());
    // The sound file passes the check made after the first frame, without a word.
    QSignalSpy controle(a.app.get(), &KorvaneRizirira::integriteControlee);
    // The spy can be attached after demarrer() because the signal is expected later, from the
    // event loop that wait() runs. The wait gives up after ten seconds.
    QVERIFY(controle.wait(10000));
    // The signal carries the list of problems found; an empty list means a sound file.
    QCOMPARE(controle.first().first().toStringList(), QStringList());
    QVERIFY(Doigt::alertes().isEmpty());
}

// Either trace, a leftover journal or the installation marker, is enough to tell a vanished file
// from a first start. The row with neither is left out, as that is the case premierDemarrage
// covers, where no notice is expected.
void TstSureteDemarrage::fichierDisparu_data()
{
    QTest::addColumn<bool>("journal");
    QTest::addColumn<bool>("installeAvant");
    QTest::newRow("journal resté") << true << false;
    QTest::newRow("installé avant") << false << true;
    QTest::newRow("installé avant, journal resté") << true << true;
}

void TstSureteDemarrage::fichierDisparu()
{
    QFETCH(bool, journal);
    QFETCH(bool, installeAvant);
    const QDir dossier(dossierDonnees());
    // init() has removed the folder, and the journal and marker are written before the application
    // could create it.
    QVERIFY(QDir().mkpath(dossier.path()));
    const QString fichier = dossier.filePath(QStringLiteral("KorvaneRizirira.db"));
    // A journal as a crash in the middle of a save leaves it.
    QByteArray octetsJournal;
    if (journal) {
        BaseDeTest ancienne;
        // The bytes are kept in octetsJournal so that the file set aside can be compared with them
        // after the start.
        octetsJournal = contenu(ancienne.chemin()).left(4096) + QByteArray(512, '\x5a');
        QFile f(fichier + QStringLiteral("-journal"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(octetsJournal);
    }
    if (installeAvant) {
        QFile f(dao::Database::marqueInstallation(dossier.path()));
        // Opening for writing is enough to create the marker, which stays empty. It is closed at
        // the end of the block, before the application starts.
        QVERIFY(f.open(QIODevice::WriteOnly));
    }

    Application a{QString()};
    // The start succeeds although no screen is shown yet: the first one is held back until the
    // alert is answered.
    QVERIFY(a.app->demarrer());
    // The user hears of it before the first screen.
    QCOMPARE(a.app->navigator()->length(), 0);
    QCOMPARE(Doigt::alertes().size(), 1);
    platform::Alerte *alerte = Doigt::alertes().first();
    QCOMPARE(alerte->titre(), QStringLiteral("Attention"));
    QVERIFY(alerte->message().startsWith(QStringLiteral("Le fichier de données KorvaneRizirira.db a disparu du dossier ")
                                         + QDir::toNativeSeparators(dossier.path())));
    QVERIFY(alerte->message().contains(QStringLiteral("Un fichier de données vide vient d'être installé")));
    // Comparing with `journal` checks both directions: the sentence must be there when a journal
    // was set aside and absent when there was none.
    QCOMPARE(alerte->message().contains(QStringLiteral("mis de côté, intact")), journal);

    // Never beside the old journal: it is kept aside, byte for byte.
    QVERIFY(!QFile::exists(fichier + QStringLiteral("-journal")));
    if (journal) {
        // The end of the name is chosen at run time, so it is matched by a wildcard, and the alert
        // must quote the exact name found.
        const QStringList mis = dossier.entryList({QStringLiteral("KorvaneRizirira.db-journal.mis-de-cote-*")});
        QCOMPARE(mis.size(), 1);
        QCOMPARE(contenu(dossier.filePath(mis.first())), octetsJournal);
        QVERIFY(alerte->message().contains(mis.first()));
    }
    QVERIFY(QFile::exists(fichier));

    // Once told, the user works on the new file.
    alerte->appuyer(0);
    // The same button 0 that ends the application after a refused start opens the first screen
    // here, with no exit counted.
    QTRY_COMPARE(a.app->navigator()->length(), 1);
    QCOMPARE(a.appareil->sorties, 0);
}

void TstSureteDemarrage::fichierEndommage()
{
    BaseDeTest base;
    // Enough patients for a tree of several pages, then one of its pages overwritten.
    base.executer(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
        "INSERT INTO PATIENTS (prenom, nom, adresse) SELECT 'Prénom ' || i, 'Nom ' || i, 'Adresse ' || i FROM n;"));
    // The root page of the table's tree: losing it cuts off the whole table. Page 1, which holds
    // the schema, is left alone, so the tables and columns can still be listed at the start.
    const int page = base.valeur(QStringLiteral("SELECT rootpage FROM sqlite_schema WHERE name = 'PATIENTS'")).toInt();
    const int taille = base.valeur(QStringLiteral("PRAGMA page_size")).toInt();
    {
        QFile f(base.chemin());
        QVERIFY(f.open(QIODevice::ReadWrite));
        // SQLite numbers pages from 1, so page 5 with a size of 4096 begins at byte 16384. The
        // cast makes the product 64-bit before it is computed.
        QVERIFY(f.seek(qint64(page - 1) * taille));
        // Exactly one page is replaced, so the length of the file and its other pages stay the
        // same.
        f.write(QByteArray(taille, '\xa5'));
    }
    const QByteArray avant = contenu(base.chemin());

    Application a(base.chemin());
    QSignalSpy controle(a.app.get(), &KorvaneRizirira::integriteControlee);
    // The damage does not stop the start: the first screen opens, and the later check is what
    // reports it. In fichierInattendu, by contrast, the start itself is refused.
    QVERIFY(a.app->demarrer());
    QCOMPARE(a.app->navigator()->length(), 1);
    QVERIFY(controle.wait(10000));
    QVERIFY(!controle.first().first().toStringList().isEmpty());
    QCOMPARE(Doigt::alertes().size(), 1);
    QVERIFY(Doigt::alertes().first()->message().startsWith(QStringLiteral("Le fichier de données est endommagé.")));
    QVERIFY(Doigt::alertes().first()->message().contains(QDir::toNativeSeparators(base.chemin())));
    a.app.reset();
    QCOMPARE(contenu(base.chemin()), avant);
}

void TstSureteDemarrage::fichierNommeAbsent_data()
{
    QTest::addColumn<bool>("journal");
    QTest::newRow("dossier vide") << false;
    QTest::newRow("journal resté") << true;
}

// --db on a file that is not there: the shipped file is installed there,
// readable by the user only; what a vanished file left is set aside.
void TstSureteDemarrage::fichierNommeAbsent()
{
    QFETCH(bool, journal);
    QTemporaryDir dossier;
    const QString fichier = dossier.filePath(QStringLiteral("mes-donnees.db"));
    if (journal) {
        QFile f(fichier + QStringLiteral("-journal"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(600, '\x5a'));
    }
    const mode_t ancien = ::umask(0);
    Application a(fichier);
    const bool demarre = a.app->demarrer();
    ::umask(ancien);
    QVERIFY2(demarre, qPrintable(a.app->erreurDemarrage()));
    QCOMPARE(a.app->fichierDonnees(), fichier);
    QCOMPARE(mode(fichier), 0600);
    QVERIFY(!QFile::exists(fichier + QStringLiteral("-journal")));
    // Only a leftover journal brings an alert, and it must be answered before the first screen can
    // appear. Without one there is nothing to press and the screen comes by itself.
    if (journal) {
        QCOMPARE(Doigt::alertes().size(), 1);
        QVERIFY(Doigt::alertes().first()->message().contains(QStringLiteral("mis de côté, intact")));
        Doigt::alertes().first()->appuyer(0);
    }
    QTRY_COMPARE(a.app->navigator()->length(), 1);
    // No partial file may remain next to the installed one.
    QVERIFY(!QFile::exists(fichier + QStringLiteral(".part")));
    a.app.reset();
    // Installed once: the next start opens it as it is.
    const QByteArray octets = contenu(fichier);
    // The previous instance is gone by now, so this start finds an existing, unlocked file and
    // must not install over it.
    Application b(fichier);
    QVERIFY(b.app->demarrer());
    QCOMPARE(b.app->navigator()->length(), 1);
    b.app.reset();
    QCOMPARE(contenu(fichier), octets);
}

void TstSureteDemarrage::codeDeSortie_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<int>("code");
    QTest::newRow("fichier sain") << QString() << 0;
    QTest::newRow("table absente") << QStringLiteral("DROP TABLE PATIENTS") << 1;
    // A file named that is not there is made, as at the first start.
    QTest::newRow("fichier absent") << QStringLiteral("-") << 0;
}

void TstSureteDemarrage::codeDeSortie()
{
    QFETCH(QString, sql);
    QFETCH(int, code);
    BaseDeTest base;
    QString fichier = base.chemin();
    // The dash is a marker, not SQL: it turns the path into one where no file exists, while the
    // base created above stays untouched.
    if (sql == QLatin1String("-"))
        fichier += QStringLiteral(".absent");
    else if (!sql.isEmpty())
        base.executer(sql);
    QTemporaryDir sortie;
    QProcess p;
    p.setProcessEnvironment(environnementHorsEcran());
    // With --capture the program is expected to save an image and end by itself, so the test has
    // no window to close. The image goes to a temporary folder of its own, so one found there
    // comes from this run.
    p.start(QStringLiteral(KORVANE_EXECUTABLE),
            {QStringLiteral("--db"), fichier, QStringLiteral("--capture"), sortie.filePath(QStringLiteral("e.png")),
             QStringLiteral("--capture-delay"), QStringLiteral("300")});
    QVERIFY(p.waitForFinished(30000));
    // Checked before the code, because exitCode() means nothing after a crash.
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), code);
    // The image is expected in every row, including the one that exits with 1: a refused start is
    // captured too.
    QVERIFY(QFile::exists(sortie.filePath(QStringLiteral("e.png"))));
}

// The class is declared in a .cpp file, so the moc output has to be included here for its Q_OBJECT
// code to be compiled.
QTEST_MAIN(TstSureteDemarrage)
#include "tst_surete_demarrage.moc"
