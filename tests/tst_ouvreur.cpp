/*
 * Checks how phone numbers, e-mail addresses and web addresses become URLs, without launching
 * anything. A subclass overrides the last step, remettre, and keeps the joined text and the URL it
 * is given, so a test calls one public opening method and then reads those fields. Each data row
 * builds a new recorder, so the call count starts at 0.
 */
#include "platform/OuvreurAdresses.h"

#include <QTest>
#include <QUrlQuery>

namespace {

class OuvreurEnregistreur : public platform::OuvreurAdresses
{
public:
    QString joint;
    QUrl url;
    // Lets a test require exactly one hand-over per request.
    int appels = 0;

protected:
    // The returned validity stands in for the outcome of a real opening.
    bool remettre(const QString &texteJoint, const QUrl &u) override
    {
        joint = texteJoint;
        url = u;
        ++appels;
        return u.isValid();
    }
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
        // The joined text keeps the spaces as stored, while the encoded URL carries each as %20.
        QTest::newRow("numero avec blancs") << false << "01 23 45 67 89" << "tel:01 23 45 67 89"
                                            << "tel:01%2023%2045%2067%2089";
        // Unescaped, ? would start a query and # a fragment; %3F and %23 keep both inside the
        // number.
        QTest::newRow("numero avec ? et #") << false << "0123?x=1#f" << "tel:0123?x=1#f" << "tel:0123%3Fx=1%23f";
        QTest::newRow("numero avec saut") << false << "01\n?body=x" << "tel:01\n?body=x" << "tel:01%0A%3Fbody=x";
        QTest::newRow("mail simple") << true << "a@b.fr" << "mailto:a@b.fr" << "mailto:a@b.fr";
        QTest::newRow("mail avec cc") << true << "a@b.fr?cc=x@y.z" << "mailto:a@b.fr?cc=x@y.z"
                                      << "mailto:a@b.fr%3Fcc=x@y.z";
        QTest::newRow("mail avec &") << true << "a@b.fr&to=c@d.e" << "mailto:a@b.fr&to=c@d.e"
                                     << "mailto:a@b.fr&to=c@d.e";
        // A stored % is taken literally and becomes %25, so "%3F" is sent as "%253F" and decodes
        // back to "%3F", not to a question mark.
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
        QCOMPARE(o.url.path(QUrl::FullyDecoded), stocke);
    }

    void pageWeb_data()
    {
        QTest::addColumn<QString>("adresse");
        QTest::addColumn<bool>("ouverte");
        // The second column says whether the URL must be valid; the refused rows expect an invalid
        // one.
        QTest::newRow("https") << "https://a.fr" << true;
        QTest::newRow("http avec chemin") << "http://a.fr/x?y=1" << true;
        QTest::newRow("blanc dedans") << "http:// http://a.fr" << false;
        QTest::newRow("javascript prefixe") << "http://javascript:alert(1)" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("fichier") << "file:///etc/passwd" << false;
        QTest::newRow("vide") << "" << false;
    }
    void pageWeb()
    {
        QFETCH(QString, adresse);
        QFETCH(bool, ouverte);
        OuvreurEnregistreur o;
        o.ouvrirPageWeb(adresse);
        // The text is recorded as given even for a refused address; only the URL differs.
        QCOMPARE(o.joint, adresse);
        QCOMPARE(o.url.isValid(), ouverte);
    }
};

QTEST_GUILESS_MAIN(TestOuvreur)
#include "tst_ouvreur.moc"
