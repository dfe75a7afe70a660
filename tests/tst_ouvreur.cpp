/*
 * Checks how stored phone numbers, mail addresses and web addresses become URLs, and what happens
 * when they are handed to the desktop. The first two tests use a subclass that records the
 * hand-over, so nothing is launched. The last two run the real class in an altered environment:
 * Bureau replaces what PATH can find, and ErreurStandard collects what is written to descriptor 2.
 * Both put the process back when they go out of scope, which matters because environment and
 * descriptors are shared by all tests.
 */
#include "platform/OuvreurAdresses.h"

#include <QFile>
#include <QTemporaryFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

#include <fcntl.h>
#include <unistd.h>

namespace {

class OuvreurEnregistreur : public platform::OuvreurAdresses
{
public:
    QString joint;
    QUrl url;
    int appels = 0;

protected:
    // Takes the place of the real hand-over and keeps its arguments. Returning isValid() lets the
    // base class see a refusal for a URL that could not be built.
    bool remettre(const QString &texteJoint, const QUrl &u) override
    {
        joint = texteJoint;
        url = u;
        ++appels;
        return u.isValid();
    }
};

// Global because a Qt message handler is a plain function and cannot carry an object with it.
QStringList g_messages;

void noterMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    g_messages << message;
}

// PATH holds only a stand-in xdg-open (none when `script` is empty); the
// session bus is out of reach. Put back when the object goes.
class Bureau
{
public:
    // The old values are read in the initialisers, before the body overwrites them. An empty
    // `script` creates no program at all, so a search of PATH finds nothing.
    explicit Bureau(const QByteArray &script)
        : m_path(qgetenv("PATH")), m_bus(qgetenv("DBUS_SESSION_BUS_ADDRESS"))
    {
        if (!script.isEmpty()) {
            QFile f(m_dossier.filePath(QStringLiteral("xdg-open")));
            f.open(QIODevice::WriteOnly);
            QByteArray texte = script;
            // "@FINI@" becomes the path of a marker file in the same folder. A script creates it
            // to show that it has run, and the test waits for it.
            texte.replace("@FINI@", QFile::encodeName(fichier(QStringLiteral("fini"))));
            // The shell is named by its full path, and the scripts keep to built-in commands such
            // as echo and exit, because PATH no longer leads to any others.
            f.write("#!/bin/sh\n" + texte + "\n");
            f.close();
            // Without the execute permission the file would not be accepted as a program.
            f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        }
        qputenv("PATH", QFile::encodeName(m_dossier.path()));
        // Nothing creates a socket at this path, so connecting to the bus fails and leaves no
        // second way to open an address.
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + QFile::encodeName(m_dossier.filePath("aucun-bus")));
    }
    ~Bureau()
    {
        qputenv("PATH", m_path);
        qputenv("DBUS_SESSION_BUS_ADDRESS", m_bus);
    }
    QString fichier(const QString &nom) const { return m_dossier.filePath(nom); }

private:
    QTemporaryDir m_dossier;
    QByteArray m_path, m_bus;
};

// The standard error of the process goes to a file while the object lives.
class ErreurStandard
{
public:
    ErreurStandard()
    {
        // Opening gives the temporary file a descriptor, and dup() keeps the old standard error.
        // Only then is descriptor 2 replaced; a program started afterwards can inherit the
        // replacement.
        m_fichier.open();
        m_ancienne = ::dup(2);
        ::dup2(m_fichier.handle(), 2);
    }
    ~ErreurStandard() { rendre(); }
    // Restores standard error, then returns all that was collected. m_ancienne = -1 marks it as
    // done, so the destructor's second call leaves the descriptors alone.
    QByteArray rendre()
    {
        if (m_ancienne >= 0) {
            ::dup2(m_ancienne, 2);
            ::close(m_ancienne);
            m_ancienne = -1;
        }
        // Opened a second time in order to read from the beginning: m_fichier's own descriptor
        // shares its position with the one that was written to.
        QFile f(m_fichier.fileName());
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }

private:
    QTemporaryFile m_fichier;
    int m_ancienne = -1;
};

} // namespace

class TestOuvreur : public QObject
{
    Q_OBJECT
private slots:
    void telEtMailto_data()
    {
        QTest::addColumn<bool>("mail");
        QTest::addColumn<QString>("stocke");
        QTest::addColumn<QString>("joint");
        QTest::addColumn<QString>("encode");
        QTest::newRow("numero avec blancs") << false << "01 23 45 67 89" << "tel:01 23 45 67 89"
                                            << "tel:01%2023%2045%2067%2089";
        // Left as they are, "?" would start a query and "#" a fragment. Encoded as %3F and %23
        // they remain part of the number.
        QTest::newRow("numero avec ? et #") << false << "0123?x=1#f" << "tel:0123?x=1#f" << "tel:0123%3Fx=1%23f";
        // Only the first line of a stored text is handed over.
        QTest::newRow("numero avec saut") << false << "01\n?body=x" << "tel:01" << "tel:01";
        QTest::newRow("numero sur deux lignes") << false << "01 02 03 04 05\nTEL:0899" << "tel:01 02 03 04 05"
                                                << "tel:01%2002%2003%2004%2005";
        QTest::newRow("mail sur deux lignes") << true << "a@b.fr\r\nc@d.fr" << "mailto:a@b.fr" << "mailto:a@b.fr";
        QTest::newRow("mail simple") << true << "a@b.fr" << "mailto:a@b.fr" << "mailto:a@b.fr";
        QTest::newRow("mail avec cc") << true << "a@b.fr?cc=x@y.z" << "mailto:a@b.fr?cc=x@y.z"
                                      << "mailto:a@b.fr%3Fcc=x@y.z";
        QTest::newRow("mail avec &") << true << "a@b.fr&to=c@d.e" << "mailto:a@b.fr&to=c@d.e"
                                     << "mailto:a@b.fr&to=c@d.e";
        // The percent sign itself is encoded, %3F becoming %253F, so the stored characters come
        // back when decoded and do not turn into a question mark.
        QTest::newRow("mail avec %") << true << "a%3Fb@c.fr" << "mailto:a%3Fb@c.fr" << "mailto:a%253Fb@c.fr";
    }
    void telEtMailto()
    {
        QFETCH(bool, mail);
        QFETCH(QString, stocke);
        QFETCH(QString, joint);
        QFETCH(QString, encode);
        OuvreurEnregistreur o;
        if (mail)
            o.ouvrirEmail(stocke);
        else
            o.ouvrirTelephone(stocke);
        QCOMPARE(o.appels, 1);
        QCOMPARE(o.joint, joint);
        QVERIFY(o.url.isValid());
        QCOMPARE(QString::fromLatin1(o.url.toEncoded()), encode);
        // The stored text is the path, whole, and nothing else.
        QVERIFY(!o.url.hasQuery());
        QVERIFY(!o.url.hasFragment());
        QCOMPARE(o.url.path(QUrl::FullyDecoded), platform::OuvreurAdresses::premiereLigne(stocke));
    }

    void pageWeb_data()
    {
        QTest::addColumn<QString>("adresse");
        QTest::addColumn<bool>("ouverte");
        QTest::addColumn<QString>("encodee");
        // Columns are the address, whether a valid URL results, and its encoded form. Schemes end
        // up in lower case, and a blank in the path becomes %20.
        QTest::newRow("https") << "https://a.fr" << true << "https://a.fr";
        QTest::newRow("http avec chemin") << "http://a.fr/x?y=1" << true << "http://a.fr/x?y=1";
        QTest::newRow("schema en capitales") << "HTTP://a.fr" << true << "http://a.fr";
        QTest::newRow("schema a capitale") << "Https://a.fr" << true << "https://a.fr";
        QTest::newRow("blanc dans le chemin") << "http://a.fr/mon site" << true << "http://a.fr/mon%20site";
        QTest::newRow("barre et accolades") << "http://a.fr/a|b{c}" << true << "http://a.fr/a%7Cb%7Bc%7D";
        // Refused rows expect an empty encoding, that of an invalid URL. A blank is not allowed in
        // a host, and "alert(1)" after the colon is no port number.
        QTest::newRow("blanc dans l'hote") << "http://a b.fr" << false << "";
        QTest::newRow("blanc dedans") << "http:// http://a.fr" << false << "";
        QTest::newRow("javascript prefixe") << "http://javascript:alert(1)" << false << "";
        QTest::newRow("javascript") << "javascript:alert(1)" << false << "";
        QTest::newRow("fichier") << "file:///etc/passwd" << false << "";
        QTest::newRow("vide") << "" << false << "";
    }
    void pageWeb()
    {
        QFETCH(QString, adresse);
        QFETCH(bool, ouverte);
        QFETCH(QString, encodee);
        OuvreurEnregistreur o;
        o.ouvrirPageWeb(adresse);
        // Web addresses are passed on unchanged, also when refused; no prefix is added as for tel:
        // and mailto:.
        QCOMPARE(o.joint, adresse);
        QCOMPARE(o.url.isValid(), ouverte);
        QCOMPARE(QString::fromLatin1(o.url.toEncoded()), encodee);
    }

    // With nothing to take the address, nothing of it is written anywhere:
    // neither a message of Qt nor the output of the program that took it.
    void rienDansLesJournaux()
    {
        const QString adresse = QStringLiteral("claire.martin@exemple.fr");
        {
            Bureau sansProgramme{QByteArray()};
            g_messages.clear();
            const QtMessageHandler avant = qInstallMessageHandler(noterMessage);
            platform::OuvreurAdresses o;
            const bool pris = o.ouvrirEmail(adresse);
            // The former handler returns before the checks, since a failing QVERIFY leaves the
            // function at once.
            qInstallMessageHandler(avant);
            QVERIFY(!pris);
            QVERIFY2(!g_messages.join(QLatin1Char('\n')).contains(QStringLiteral("claire")),
                     qPrintable(g_messages.join(QLatin1Char('\n'))));
        }
        // This program repeats the address on both outputs, creates the marker and ends with an
        // error, so a failure is handled as well.
        Bureau bavard("echo \"ouverture de $1\" >&2; echo \"$1\"; : > @FINI@; exit 4");
        ErreurStandard erreur;
        platform::OuvreurAdresses o;
        o.ouvrirEmail(adresse);
        QTRY_VERIFY(QFile::exists(bavard.fichier(QStringLiteral("fini"))));
        // The marker appears before the script exits; the pause leaves time for its end to be
        // noticed and for any message about it.
        QTest::qWait(100);
        const QByteArray ecrit = erreur.rendre();
        QVERIFY2(!ecrit.contains("claire"), ecrit.constData());
    }

    void aboutissement_data()
    {
        QTest::addColumn<QByteArray>("script"); // empty: no xdg-open
        QTest::addColumn<bool>("pris");
        QTest::newRow("xdg-open qui réussit") << QByteArray("exit 0") << true;
        QTest::newRow("xdg-open qui échoue") << QByteArray("exit 3") << false;
        QTest::newRow("ni xdg-open ni portail") << QByteArray() << false;
    }

    // The outcome is told once, false when no application took the address.
    void aboutissement()
    {
        QFETCH(QByteArray, script);
        QFETCH(bool, pris);
        // The marker is written ahead of the script's exit. An empty script must stay empty, or
        // Bureau would create a program after all.
        Bureau bureau(script.isEmpty() ? script : ": > @FINI@; " + script);
        platform::OuvreurAdresses o;
        QList<bool> aboutissements;
        for (int genre = 0; genre < 3; ++genre) {
            aboutissements.clear();
            // Removed before each launch; otherwise the wait below would be satisfied by the
            // marker of the previous one.
            QFile::remove(bureau.fichier(QStringLiteral("fini")));
            const auto noter = [&aboutissements](bool p) { aboutissements << p; };
            if (genre == 0)
                o.ouvrirTelephone(QStringLiteral("01 02"), noter);
            else if (genre == 1)
                o.ouvrirEmail(QStringLiteral("a@b.fr"), noter);
            else
                o.ouvrirPageWeb(QStringLiteral("https://a.fr"), noter);
            if (!script.isEmpty())
                QTRY_VERIFY(QFile::exists(bureau.fichier(QStringLiteral("fini"))));
            // Time for a late or repeated call. As a list, the result shows two calls as two
            // entries: "exit 3" must give exactly one false, "exit 0" no call.
            QTest::qWait(200);
            QCOMPARE(aboutissements, pris ? QList<bool>() : QList<bool>{false});
        }
        // An address that cannot be opened is refused at once.
        aboutissements.clear();
        // No wait here: the refusal must arrive both as the return value and through the callback
        // before ouvrirPageWeb() returns.
        QVERIFY(!o.ouvrirPageWeb(QStringLiteral("http://"), [&aboutissements](bool p) { aboutissements << p; }));
        QCOMPARE(aboutissements, QList<bool>{false});
    }
};

QTEST_MAIN(TestOuvreur)
#include "tst_ouvreur.moc"
