/*
 * Drives the phone and tablet map screens through a test application and checks the title, the
 * address, the request, the page's freedom to navigate, and the life of the web view with its
 * separate program. Rendering tests first point the screens' shared map address at a small local
 * server, then push a screen with a contact and compare what the server recorded. The server and
 * the screens run in the test's own thread, so requests and deletions show up while the event loop
 * runs; hence the many QTRY and qWait waits. The map address is static state, so it has to be set
 * before the push and is replaced after each test.
 */
#include "ApplicationDeTest.h"

#include "dao/Etablissement.h"
#include "dao/Patient.h"
#include "gui/AfficherSimpleStageWebView.h"
#include "gui/ViewNavigator.h"
#include "views/ContactsView.h"
#include "views/GeolocaliserView.h"
#include "views_tablettes/GeolocaliserView.h"

#include <QDir>
#include <QHostAddress>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QTemporaryDir>
#include <QQmlPropertyMap>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrlQuery>
#include <QtTest>

namespace {

// Used on both sides: tests append it to the server's base to build the map address, and the
// server recognises map requests by it. Changing it in one place keeps the two in step.
const QString CHEMIN_CARTE = QStringLiteral("/korvane/geocoder-afficher.php");

// A map page server on 127.0.0.1 that records the request lines it gets.
class ServeurCarte : public QObject
{
public:
    // With a configuration: https, with its certificate.
    explicit ServeurCarte(const QSslConfiguration *tls = nullptr)
        : m_serveur(tls ? new QSslServer : new QTcpServer)
    {
        // The same test on tls picked the QSslServer in the initialiser, which is what makes the
        // static_cast valid. The handshake counter is connected before listen(), so the first
        // client is counted too.
        if (tls) {
            auto *ssl = static_cast<QSslServer *>(m_serveur.get());
            ssl->setSslConfiguration(*tls);
            connect(ssl, &QSslServer::startedEncryptionHandshake, this, [this] { ++poignees; });
            m_schema = QStringLiteral("https");
        }
        // One signal may stand for several waiting connections, so the loop takes sockets until
        // none is left. Both connections have the socket as context or receiver, so they end with
        // it, and deleteLater lets a running slot finish first.
        connect(m_serveur.get(), &QTcpServer::pendingConnectionAvailable, this, [this] {
            while (QTcpSocket *s = m_serveur->nextPendingConnection()) {
                ++connexions;
                connect(s, &QTcpSocket::readyRead, s, [this, s] { lire(s); });
                connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
        // Port 0 lets the system choose a free port, so port() and base() have a usable value from
        // here on, and two servers never fight over a fixed number.
        m_serveur->listen(QHostAddress(QStringLiteral("127.0.0.1")), 0);
    }
    quint16 port() const { return m_serveur->serverPort(); }
    QString base(const QString &hote = QStringLiteral("127.0.0.1")) const
    {
        return QStringLiteral("%1://%2:%3").arg(m_schema, hote).arg(port());
    }
    // Connections ready for a request (https: after the handshake), and
    // handshakes started.
    int connexions = 0;
    // Stays 0 on a plain http server. A count above 0 with no recorded target means that a client
    // came but sent no request.
    int poignees = 0;
    // Request targets (path and raw query), favicon requests left out.
    QStringList cibles() const { return m_cibles; }
    QStringList ciblesCarte() const
    {
        // Compares the start of the target, not the whole, because the query follows the path. The
        // order of arrival is kept, so at(1) is the second map request.
        QStringList r;
        for (const QString &c : m_cibles)
            if (c.startsWith(CHEMIN_CARTE))
                r << c;
        return r;
    }
    // Runs parallel to m_cibles: the method at an index belongs to the target at the same index,
    // and favicon requests enter neither list.
    QStringList methodes;
    // Body sent for the map path; other paths get a short fixed page. A test that needs its own
    // script replaces it before it pushes the screen.
    QByteArray page = "<html><body style='background:#2E8B57'><h1>Carte</h1></body></html>";

private:
    // A request can arrive in several pieces, so the bytes are gathered per socket until the blank
    // line that ends the headers. Until then the method returns and waits for the next readyRead.
    void lire(QTcpSocket *s)
    {
        QByteArray &tampon = m_tampons[s];
        tampon += s->readAll();
        const int fin = tampon.indexOf("\r\n\r\n");
        if (fin < 0)
            return;
        // "GET /a?x=1 HTTP/1.1" splits into three parts, of which the second is the target. The
        // parts are copies, which matters for the next step.
        const QList<QByteArray> ligne = tampon.left(tampon.indexOf("\r\n")).split(' ');
        // This destroys the array that tampon refers to, so tampon must not be read below this
        // point.
        m_tampons.remove(s);
        const QString cible = ligne.size() > 1 ? QString::fromLatin1(ligne.at(1)) : QString();
        QByteArray corps;
        QByteArray statut = "200 OK";
        // Browsers ask for this icon on their own. Recording it would upset the tests that compare
        // the full list of targets.
        if (cible.startsWith(QLatin1String("/favicon"))) {
            statut = "404 Not Found";
        } else {
            m_cibles << cible;
            methodes << QString::fromLatin1(ligne.value(0));
            corps = cible.startsWith(CHEMIN_CARTE) ? page : QByteArray("<html><body>suite</body></html>");
        }
        // The length counts the bytes of the body, so an accented page stays correct. After
        // "Connection: close" the socket is shut; disconnectFromHost() first sends what is still
        // waiting to be written, so the answer is not cut short.
        s->write("HTTP/1.1 " + statut + "\r\nContent-Type: text/html; charset=utf-8\r\nConnection: close\r\n"
                 "Content-Length: " + QByteArray::number(corps.size()) + "\r\n\r\n" + corps);
        s->disconnectFromHost();
    }

    std::unique_ptr<QTcpServer> m_serveur;
    QString m_schema = QStringLiteral("http");
    // Unfinished requests by socket. An entry appears with the first bytes and goes once the
    // headers are complete.
    QHash<QTcpSocket *, QByteArray> m_tampons;
    QStringList m_cibles;
};

QVariant nul()
{
    // A variant that has a type and yet answers true to isNull(). contact() relies on that to tell
    // a null field from an empty text.
    return QVariant(QMetaType::fromType<std::nullptr_t>());
}

// A contact of one of the three kinds the detail screens push.
enum Genre { PatientG, EtablissementG, CaisseG };

// Builds a fund as a property map and the other two as data objects, both handed back as a plain
// QObject, so the screens must read the fields by name. The caller keeps the shared pointer while
// a raw pointer from get() is in use.
std::shared_ptr<QObject> contact(int genre, const QVariantMap &champs)
{
    if (genre == CaisseG) {
        auto ligne = std::make_shared<QQmlPropertyMap>();
        // A fund row has all fifteen keys: those missing from champs are filled with a null, so an
        // empty map gives a row whose name is null rather than absent. A key outside this list is
        // dropped.
        for (const char *cle : {"id", "nom", "adresse", "cp", "ville", "region", "idPays", "latLng",
                                "telephonePrincipal", "telephoneSecondaire", "fax", "email", "siteInternet",
                                "evaluationPerso", "note"})
            ligne->insert(QLatin1String(cle), champs.value(QLatin1String(cle), nul()));
        return ligne;
    }
    std::shared_ptr<QObject> r;
    if (genre == PatientG)
        r = std::make_shared<dao::Patient>();
    else
        r = std::make_shared<dao::Etablissement>();
    for (auto it = champs.begin(); it != champs.end(); ++it) {
        // A null stays a null text.
        const QVariant v = it.value().isNull() ? QVariant(QString()) : it.value();
        // setProperty() turns a name the class does not declare into a dynamic property, so a
        // misspelt key raises no error here and shows up later as a missing value.
        r->setProperty(it.key().toLatin1().constData(), v);
    }
    return r;
}

QQuickItem *webViewDe(gui::ViewNavigator *nav)
{
    // The tablet tests call this as well, so the cast has to succeed for the tablet screen too. It
    // gives null when another screen is active or the map screen made no web view, which lets
    // callers fail on a QVERIFY instead of crashing.
    auto *geo = qobject_cast<views::GeolocaliserView *>(nav->activeView());
    return geo && geo->mySSWV ? geo->mySSWV->webView() : nullptr;
}

// Every process below this one (the web view's program and its own).
QList<int> descendants()
{
    // Parent to children, built from one pass over /proc. A process may end between the listing
    // and the open; the failed open then skips it, as it does entries whose name is not a number.
    QMultiHash<int, int> enfants;
    for (const QString &nom : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool ok = false;
        const int pid = nom.toInt(&ok);
        QFile f(QStringLiteral("/proc/%1/stat").arg(nom));
        if (!ok || !f.open(QIODevice::ReadOnly))
            continue;
        const QByteArray stat = f.readAll();
        // The program name stands in brackets and may itself hold blanks or brackets, so the cut
        // is made after the last one. From "812 (a (b) c) S 700 ..." this leaves "S 700 ...", with
        // the state at 0 and the parent at 1.
        const QList<QByteArray> champs = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
        // State Z is a process that has ended but has not been collected by its parent; it counts
        // as gone.
        if (champs.size() > 1 && champs.at(0) != "Z")
            enfants.insert(champs.at(1).toInt(), pid);
    }
    // The list grows while the loop reads it, which walks the tree level by level. With 100 as
    // this process, 120 as its child and 130 below that, it goes from 100 to 100, 120 and then
    // 100, 120, 130.
    QList<int> tous{int(QCoreApplication::applicationPid())};
    for (qsizetype i = 0; i < tous.size(); ++i)
        tous += enfants.values(tous.at(i));
    // Takes out this process itself, which was only the starting point, so an empty list means
    // that nothing runs below the test.
    tous.removeFirst();
    return tous;
}

} // namespace

// Every address the web view shows, as it changes.
class EspionUrl : public QObject
{
    Q_OBJECT
public:
    explicit EspionUrl(QObject *vue) : m_vue(vue)
    {
        // The view is known here as a plain QObject, so the signal and the slot are matched by
        // name at run time. That is why the class needs Q_OBJECT and a declared slot.
        connect(vue, SIGNAL(urlChanged()), this, SLOT(noter()));
    }
    // Starts empty: the address shown when the spy is attached is not noted, just the changes
    // after it.
    QStringList urls;
public slots:
    void noter() { urls << m_vue->property("url").toUrl().toString(); }

private:
    QObject *m_vue;
};

// A screen that notes its hooks, named after its data object.
QStringList g_journal;

// Entries read "name:hook", so one list shows the order across several screens. The QML page is
// borrowed from the map screen, as the macro needs one to load.
class VueJournal : public gui::View
{
    Q_OBJECT
    KORVANE_VIEW_CLASS(VueJournal, "VueJournal", "qrc:/views/GeolocaliserView.qml")
public:
    QString nom() const { return dataObjet() ? dataObjet()->objectName() : QStringLiteral("?"); }
    void view_creationCompleteHandler() override
    {
        g_journal << nom() + ":creation";
        // Connected at creation so that the signal is logged apart from the handler of the same
        // event. The tests expect the handler's entry first, then the signal's.
        connect(this, &View::viewDeactivate, this, [this] { g_journal << nom() + ":signal"; });
    }
    void viewActivateHandler() override { g_journal << nom() + ":activation"; }
    void viewDeactivateHandler() override { g_journal << nom() + ":desactivation"; }
};

// Qt Test runs the private slots in the order declared here, and a slot whose name ends in _data
// supplies the rows of the test it is named after.
class TstGeolocaliser : public QObject
{
    Q_OBJECT
private slots:
    void titres_data();
    void titres();
    void adresses_data();
    void adresses();
    void encodage_data();
    void encodage();
    void navigationsPermises_data();
    void navigationsPermises();
    void crochetsDActivation();
    void ecranSansContact();
    void requeteImpossible();
    void porteurFerme();
    void certificatRefuse();
    void carteTelephone();
    void carteTablette();
    void pageQuiVeutSortir();
    void pageInjoignable_data();
    void pageInjoignable();
    void consoleMuette();
    void aucunProcessusApresDepart_data();
    void aucunProcessusApresDepart();
    void adresseSansCommande();
    void programmeRebelle_data();
    void programmeRebelle();
    // Runs after each row, failed ones included, so that the address of a server that is already
    // gone does not reach the next test.
    void cleanup() { views::GeolocaliserView::remplacerUrlAffichageCarte(QString()); }
};

void TstGeolocaliser::titres_data()
{
    // For a patient the title joins the first name, a blank and the name, and the blank stays when
    // a part is missing: an empty first name gives two blanks before "Martin". Nulls count as
    // empty text and must not be printed as a word.
    QTest::addColumn<int>("genre");
    QTest::addColumn<QVariantMap>("champs");
    QTest::addColumn<QString>("titre");
    QTest::newRow("patient") << int(PatientG)
                             << QVariantMap{{"prenom", "Élise"}, {"nom", "Martin"}, {"adresse", "3 rue Haute"}}
                             << QStringLiteral("Géolocalisation de Élise Martin");
    QTest::newRow("patient, empty first name")
        << int(PatientG) << QVariantMap{{"prenom", ""}, {"nom", "Martin"}}
        << QStringLiteral("Géolocalisation de  Martin");
    QTest::newRow("patient, null first name and name")
        << int(PatientG) << QVariantMap{{"prenom", nul()}, {"nom", nul()}} << QStringLiteral("Géolocalisation de  ");
    QTest::newRow("establishment") << int(EtablissementG) << QVariantMap{{"nom", "Clinique du Parc"}}
                                   << QStringLiteral("Géolocalisation de Clinique du Parc");
    QTest::newRow("fund row") << int(CaisseG) << QVariantMap{{"nom", "CPAM du Rhône"}}
                              << QStringLiteral("Géolocalisation de CPAM du Rhône");
    QTest::newRow("fund row, null name") << int(CaisseG) << QVariantMap{} << QStringLiteral("Géolocalisation de ");
}

// The title comes from a static function, so no application or screen is needed to check it.
void TstGeolocaliser::titres()
{
    QFETCH(int, genre);
    QFETCH(QVariantMap, champs);
    QFETCH(QString, titre);
    const auto c = contact(genre, champs);
    QCOMPARE(views::GeolocaliserView::titre(c.get()), titre);
}

void TstGeolocaliser::adresses_data()
{
    QTest::addColumn<int>("genre");
    QTest::addColumn<QVariantMap>("champs");
    QTest::addColumn<QString>("adresseCompl");
    // The expected text is street, ", ", town, " ," and region, with FRANCE for an empty or null
    // region. With street and town null this leaves ",  ,FRANCE". The postcode is in the fields
    // but never in the result.
    const QVariantMap rue{{"adresse", "3 rue Haute"}, {"ville", "Lyon"}, {"cp", "69001"}};
    // Takes the map by value, so a row's change does not leak into rue and the rows after it.
    auto avec = [](QVariantMap m, const char *cle, const QVariant &v) {
        m.insert(QLatin1String(cle), v);
        return m;
    };
    for (int g : {int(PatientG), int(EtablissementG), int(CaisseG)}) {
        const QByteArray k = g == PatientG ? "patient" : g == EtablissementG ? "establishment" : "fund";
        QTest::newRow(k + ": region") << g << avec(rue, "region", "Rhône") << "3 rue Haute, Lyon ,Rhône";
        QTest::newRow(k + ": empty region") << g << avec(rue, "region", "") << "3 rue Haute, Lyon ,FRANCE";
        QTest::newRow(k + ": null region") << g << avec(rue, "region", nul()) << "3 rue Haute, Lyon ,FRANCE";
        QTest::newRow(k + ": nothing but the postcode")
            << g << QVariantMap{{"cp", "69001"}, {"adresse", nul()}, {"ville", nul()}} << ",  ,FRANCE";
    }
    QTest::newRow("region ending with a comma") << int(PatientG) << avec(rue, "region", "Bretagne,")
                                                << "3 rue Haute, Lyon ,Bretagne";
    // Just one comma is taken off the end: "Bretagne,," keeps one of its two.
    QTest::newRow("two commas: one goes") << int(PatientG) << avec(rue, "region", "Bretagne,,")
                                          << "3 rue Haute, Lyon ,Bretagne,";
    // The separator's own comma survives: "3 rue Haute, Lyon ," plus the region "," ends in two
    // commas, and one of them goes.
    QTest::newRow("region a comma") << int(CaisseG) << avec(rue, "region", ",") << "3 rue Haute, Lyon ,";
    QTest::newRow("empty street and town") << int(EtablissementG)
                                           << QVariantMap{{"adresse", ""}, {"ville", ""}, {"region", "Alsace"}}
                                           << ",  ,Alsace";
    // A region of one blank is kept as it is, so the fallback depends on emptiness and not on
    // trimmed text.
    QTest::newRow("blank region is not empty") << int(PatientG) << QVariantMap{{"region", " "}} << ",  , ";
    QTest::newRow("street ending with a comma") << int(PatientG)
                                                << QVariantMap{{"adresse", "3, rue Haute,"}, {"region", "Var"}}
                                                << "3, rue Haute,,  ,Var";
}

// For patients and establishments the region is read again after the call, which shows that the
// FRANCE fallback was not written into the record. Fund rows skip this second check.
void TstGeolocaliser::adresses()
{
    QFETCH(int, genre);
    QFETCH(QVariantMap, champs);
    QFETCH(QString, adresseCompl);
    const auto c = contact(genre, champs);
    QCOMPARE(views::GeolocaliserView::adresseCompl(c.get()), adresseCompl);
    // The record keeps its own region.
    if (genre != CaisseG)
        QCOMPARE(c->property("region").toString(), champs.value("region").toString());
}

void TstGeolocaliser::encodage_data()
{
    // Values are encoded as UTF-8 bytes, so É becomes %C3%89. A blank must be %20 and a plus %2B,
    // because many servers read a bare plus in a query as a blank.
    QTest::addColumn<QString>("valeur");
    QTest::addColumn<QByteArray>("encode");
    QTest::newRow("blank") << "a b" << QByteArray("a%20b");
    QTest::newRow("comma") << "a,b" << QByteArray("a%2Cb");
    QTest::newRow("accents") << "Église Saint-Étienne" << QByteArray("%C3%89glise%20Saint-%C3%89tienne");
    QTest::newRow("ampersand") << "A & B=1" << QByteArray("A%20%26%20B%3D1");
    QTest::newRow("plus") << "1+1" << QByteArray("1%2B1");
    QTest::newRow("quote") << "l'allée" << QByteArray("l%27all%C3%A9e");
    QTest::newRow("hash") << "n#5" << QByteArray("n%235");
    QTest::newRow("question mark") << "où?" << QByteArray("o%C3%B9%3F");
    QTest::newRow("percent and slash") << "50%/b" << QByteArray("50%25%2Fb");
}

void TstGeolocaliser::encodage()
{
    QFETCH(QString, valeur);
    QFETCH(QByteArray, encode);
    const QString base = QStringLiteral("https://cartes.exemple/korvane/geocoder-afficher.php");
    const QUrl url = views::GeolocaliserView::requete(base, valeur, QStringLiteral("480"), QStringLiteral("724"));
    // Compares the encoded form, since the readable form of a QUrl may show some of these
    // characters decoded and hide a difference.
    QCOMPARE(url.toEncoded(),
             base.toUtf8() + "?adresseCompl=" + encode + "&viewPortW=480&viewPortH=724");
    // The way back: decoding must give the original value and exactly three parameters. If the
    // ampersand of "A & B=1" were left bare, the address would break into two parameters and the
    // count would be 4.
    const auto items = QUrlQuery(url).queryItems(QUrl::FullyDecoded);
    QCOMPARE(items.size(), 3);
    QCOMPARE(items.at(0), qMakePair(QStringLiteral("adresseCompl"), valeur));
    QCOMPARE(items.at(1), qMakePair(QStringLiteral("viewPortW"), QStringLiteral("480")));
    QCOMPARE(items.at(2), qMakePair(QStringLiteral("viewPortH"), QStringLiteral("724")));
}

void TstGeolocaliser::navigationsPermises_data()
{
    // The rule under test is the same origin: scheme, host and port must all match, and the path
    // is free. A port left out counts as the scheme's default, so :80 matches a plain http
    // address.
    QTest::addColumn<QString>("cible");
    QTest::addColumn<bool>("permise");
    QTest::newRow("same page") << "http://cartes.exemple/korvane/geocoder-afficher.php?x=1" << true;
    QTest::newRow("same origin, other path") << "http://cartes.exemple/autre?x=1" << true;
    QTest::newRow("same origin, default port written") << "http://cartes.exemple:80/autre" << true;
    QTest::newRow("same host, other port") << "http://cartes.exemple:8080/autre" << false;
    QTest::newRow("same host, other scheme") << "https://cartes.exemple/autre" << false;
    QTest::newRow("same host, other scheme and port") << "https://cartes.exemple:8443/autre" << false;
    QTest::newRow("other host") << "http://ailleurs.exemple/korvane/geocoder-afficher.php" << false;
    QTest::newRow("sub-domain") << "http://x.cartes.exemple/" << false;
    // What stands before the @ is a user name; the host of this address is ailleurs.exemple, so a
    // check on the start of the text would get it wrong.
    QTest::newRow("host as user name") << "http://cartes.exemple@ailleurs.exemple/" << false;
    QTest::newRow("javascript") << "javascript:alert(1)" << false;
    QTest::newRow("data") << "data:text/html,<p>x</p>" << false;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("tel") << "tel:0102030405" << false;
}

void TstGeolocaliser::navigationsPermises()
{
    QFETCH(QString, cible);
    QFETCH(bool, permise);
    // The query of the current page plays no part in the decision, as none of the permitted
    // targets repeats it.
    const QUrl page(QStringLiteral("http://cartes.exemple/korvane/geocoder-afficher.php?adresseCompl=a"));
    QCOMPARE(gui::AfficherSimpleStageWebView::navigationPermise(page, QUrl(cible)), permise);
}

void TstGeolocaliser::crochetsDActivation()
{
    g_journal.clear();
    // The object name is what VueJournal writes in front of each hook.
    auto nomme = [](const char *nom) {
        auto o = std::make_shared<QObject>();
        o->setObjectName(QLatin1String(nom));
        return o;
    };
    {
        // Lives in its own block so that its destruction happens before the last comparison.
        ApplicationDeTest t(QSize(480, 800), 240);
        gui::ViewNavigator *nav = t.app().navigator();
        nav->pushView(VueJournal::classeVue(), nomme("A"));
        nav->pushView(VueJournal::classeVue(), nomme("B"));
        nav->popView();
        // A is fully deactivated before B is created. After the pop A goes through creation again,
        // so a covered screen is rebuilt on return rather than woken up; pointers to the old
        // screen must not be kept.
        QCOMPARE(g_journal, (QStringList{"A:creation", "A:activation", "A:desactivation", "A:signal", "B:creation",
                                         "B:activation", "B:desactivation", "B:signal", "A:creation",
                                         "A:activation"}));
        // Leaves the list empty, so that it then holds just what the end of the application adds.
        g_journal.clear();
    }
    // The last screen stops being the active one when the application goes.
    QCOMPARE(g_journal, (QStringList{"A:desactivation", "A:signal"}));
}

void TstGeolocaliser::ecranSansContact()
{
    // No record: no title beyond the first one, no web view, and a second
    // close or a resize change nothing.
    ServeurCarte serveur;
    views::GeolocaliserView::remplacerUrlAffichageCarte(serveur.base() + CHEMIN_CARTE);
    ApplicationDeTest t(QSize(480, 800), 240);
    gui::ViewNavigator *nav = t.app().navigator();
    nav->pushView(views::GeolocaliserView::classeVue());
    auto *geo = qobject_cast<views::GeolocaliserView *>(nav->activeView());
    QVERIFY(geo);
    QCOMPARE(geo->title(), QStringLiteral("Géolocalisation"));
    QVERIFY(!geo->mySSWV);
    // Called by hand, so that the pop below runs the same handler a second time.
    geo->viewDeactivateHandler();
    t.fenetre()->resize(800, 480);
    nav->popView();
    // The server shares this thread, so a stray request could be recorded only if the event loop
    // gets some time before the check.
    QTest::qWait(50);
    QVERIFY(serveur.cibles().isEmpty());
}

// The address has an opening bracket with no closing one, which makes it an invalid QUrl. The
// title is built from the contact alone, so it is still set.
void TstGeolocaliser::requeteImpossible()
{
    // An address that makes no request: no web view, the title stays.
    views::GeolocaliserView::remplacerUrlAffichageCarte(QStringLiteral("http://[::1/korvane/geocoder-afficher.php"));
    ApplicationDeTest t(QSize(480, 800), 240);
    gui::ViewNavigator *nav = t.app().navigator();
    nav->pushView(views::GeolocaliserView::classeVue(), contact(PatientG, {{"prenom", "A"}, {"nom", "B"}}));
    auto *geo = qobject_cast<views::GeolocaliserView *>(nav->activeView());
    QVERIFY(geo);
    QCOMPARE(geo->title(), QStringLiteral("Géolocalisation de A B"));
    QVERIFY(!geo->mySSWV);
    QVERIFY(!t.controle(QStringLiteral("webView")));
}

void TstGeolocaliser::porteurFerme()
{
    ServeurCarte serveur;
    views::GeolocaliserView::remplacerUrlAffichageCarte(serveur.base() + CHEMIN_CARTE);
    ApplicationDeTest t(QSize(480, 800), 240);
    gui::ViewNavigator *nav = t.app().navigator();
    nav->pushView(views::GeolocaliserView::classeVue(), contact(CaisseG, {{"nom", "CPAM"}, {"ville", "Lyon"}}));
    auto *geo = qobject_cast<views::GeolocaliserView *>(nav->activeView());
    QVERIFY(geo && geo->mySSWV);
    gui::AfficherSimpleStageWebView *porteur = geo->mySSWV;
    // Guarded pointers, because the item and the process are deleted later than close() and become
    // null at that moment. The holder itself stays alive and is used again further down.
    QPointer<QQuickItem> vue = porteur->webView();
    QVERIFY(vue);
    const QPointer<QProcess> programme = porteur->programme();
    QVERIFY(programme);
    // The program reports this property, so a true value shows that it has started and is talking
    // to the application.
    QTRY_VERIFY_WITH_TIMEOUT(vue->property("offTheRecord").toBool(), 20000);
    // Read before close(), because the process object is gone by the time the number is looked up
    // among the running processes.
    const qint64 pid = programme->processId();
    QVERIFY(pid > 0);
    porteur->close();
    // close() lets go of the view, the program and the rectangle at once. The deletions themselves
    // follow through the event loop, hence the waits below.
    QVERIFY(!porteur->webView());
    QVERIFY(!porteur->programme());
    QVERIFY(porteur->rectangle().isEmpty());
    // The view goes, and its program with it.
    QTRY_VERIFY(!vue);
    QTRY_VERIFY_WITH_TIMEOUT(!programme, 10000);
    QVERIFY(!descendants().contains(int(pid)));
    // Closed for good: a second close, a resize, a new init and the
    // deactivation change nothing.
    porteur->close();
    t.fenetre()->resize(800, 480);
    // The resize above may already have led here; the direct call makes sure that the handler runs
    // on a closed holder.
    porteur->onStageResized();
    porteur->init();
    QVERIFY(!porteur->webView());
    QVERIFY(!porteur->programme());
    QVERIFY(!t.controle(QStringLiteral("webView")));
    nav->pushView(views::ContactsView::classeVue());
    // The application's first screen, the map and the contacts: the push went through although the
    // map's web view had already been closed.
    QCOMPARE(nav->length(), 3);
}

void TstGeolocaliser::certificatRefuse()
{
    // A map server whose certificate the web view cannot trust: the page is
    // never requested.
    QTemporaryDir dossier;
    const QString cle = dossier.filePath("cle.pem"), cert = dossier.filePath("cert.pem");
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", cle, "-out", cert, "-days", "2",
                   "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"});
    // A missing openssl makes waitForFinished() return false, which skips the test instead of
    // failing it.
    if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0)
        QSKIP("openssl could not make a certificate");
    QFile fc(cert), fk(cle);
    QVERIFY(fc.open(QIODevice::ReadOnly) && fk.open(QIODevice::ReadOnly));
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(QSslCertificate(fc.readAll()));
    tls.setPrivateKey(QSslKey(fk.readAll(), QSsl::Rsa));
    ServeurCarte serveur(&tls);
    views::GeolocaliserView::remplacerUrlAffichageCarte(serveur.base() + CHEMIN_CARTE);
    ApplicationDeTest t(QSize(480, 800), 240);
    gui::ViewNavigator *nav = t.app().navigator();
    nav->pushView(views::GeolocaliserView::classeVue(), contact(PatientG, {{"nom", "B"}, {"ville", "Lyon"}}));
    QQuickItem *vue = webViewDe(nav);
    QVERIFY(vue);
    // Without this wait an empty list of targets would prove nothing, as the web view might not
    // have reached the server yet. Next comes the end of loading, then a short pause for a late
    // request.
    QTRY_VERIFY_WITH_TIMEOUT(serveur.poignees > 0, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!vue->property("loading").toBool(), 20000);
    QTest::qWait(300);
    QCOMPARE(serveur.cibles(), QStringList());
}

void TstGeolocaliser::carteTelephone()
{
    ServeurCarte serveur;
    views::GeolocaliserView::remplacerUrlAffichageCarte(serveur.base() + CHEMIN_CARTE);
    ApplicationDeTest t(QSize(480, 800), 240);
    gui::ViewNavigator *nav = t.app().navigator();
    const auto patient = contact(PatientG, {{"prenom", "Élise"},
                                            {"nom", "Martin"},
                                            {"adresse", "3, rue de l'Église & fils"},
                                            {"cp", "42000"},
                                            {"ville", "Saint-Étienne"},
                                            {"region", nul()}});
    nav->pushView(views::GeolocaliserView::classeVue(), patient);
    auto *geo = qobject_cast<views::GeolocaliserView *>(nav->activeView());
    QVERIFY(geo);
    QCOMPARE(geo->title(), QStringLiteral("Géolocalisation de Élise Martin"));
    QCOMPARE(t.controle(QStringLiteral("titreActionBar"))->property("text").toString(), geo->title());
    // The size sent to the server is the full width and the height less the strip: 800 - 76 = 724.
    // The bar's 69 is not taken off here, unlike in the rectangle of the web view.
    QCOMPARE(geo->viewPortW, QStringLiteral("480"));
    QCOMPARE(geo->viewPortH, QStringLiteral("724"));
    // The phone's action bar has no menu button.
    QVERIFY(!t.controle(QStringLiteral("btnActionBar_Menu")));

    QPointer<QQuickItem> vue = webViewDe(nav);
    QVERIFY(vue);
    // Between the action bar and the advert strip.
    QCOMPARE(geo->mySSWV->rectangle(), QRect(0, 69, 476, 800 - 69 - 76));
    // Reported by the program.
    QTRY_VERIFY_WITH_TIMEOUT(vue->property("offTheRecord").toBool(), 20000);

    // The street, ", Saint-Étienne" and " ,FRANCE" in encoded form. The ampersand of "& fils" must
    // arrive as %26, or the address would stop there.
    const QString attendu = CHEMIN_CARTE
        + "?adresseCompl=3%2C%20rue%20de%20l%27%C3%89glise%20%26%20fils%2C%20Saint-%C3%89tienne%20%2CFRANCE"
          "&viewPortW=480&viewPortH=724";
    QTRY_COMPARE_WITH_TIMEOUT(serveur.ciblesCarte().size(), 1, 20000);
    QCOMPARE(serveur.ciblesCarte().first(), attendu);
    QCOMPARE(serveur.methodes.first(), QStringLiteral("GET"));
    QTRY_VERIFY_WITH_TIMEOUT(!vue->property("loading").toBool(), 10000);
    QTest::qWait(200);
    // Compares the whole list after a pause, so a second load or a request to another path would
    // show.
    QCOMPARE(serveur.cibles(), QStringList{attendu});
    // The record keeps its null region.
    QVERIFY(patient->property("region").toString().isNull());

    // Saves a picture just when the variable names a directory; nothing is compared with it.
    if (const QString dossier = qEnvironmentVariable("KORVANE_CAPTURE_DIR"); !dossier.isEmpty()) {
        QTest::qWait(500);
        t.fenetre()->grabWindow().save(dossier + "/geolocaliser-telephone.png");
    }

    // A rotation: the new width less 4, still between the bar and the strip.
    t.fenetre()->resize(800, 480);
    // The new size reaches the holder through the event loop, so the comparison is retried. The
    // height becomes 480 - 69 - 76 = 335.
    QTRY_COMPARE(geo->mySSWV->rectangle(), QRect(0, 69, 796, 480 - 69 - 76));
    t.fenetre()->resize(480, 800);
    QTRY_COMPARE(geo->mySSWV->rectangle(), QRect(0, 69, 476, 800 - 69 - 76));

    // Another screen pushed over the map closes the web view at once and
    // ends its program.
    QPointer<gui::AfficherSimpleStageWebView> porteur = geo->mySSWV.data();
    QPointer<QProcess> programme = porteur->programme();
    QVERIFY(programme);
    nav->pushView(views::ContactsView::classeVue());
    // Checked without a wait: the item may live a little longer, but it must not be seen over the
    // new screen.
    QVERIFY(!vue || !vue->isVisible());
    QTRY_VERIFY(!vue);
    QTRY_VERIFY(!porteur);
    QTRY_VERIFY_WITH_TIMEOUT(!programme, 10000);

    // Back: a new screen, a new program, a new request.
    t.toucheRetour();
    QVERIFY(webViewDe(nav));
    // The screen was rebuilt, so geo is fetched again; the earlier pointer refers to a screen that
    // no longer exists.
    geo = qobject_cast<views::GeolocaliserView *>(nav->activeView());
    programme = geo->mySSWV->programme();
    QVERIFY(programme);
    // The second map request belongs to the new screen, so the rotations above are expected to
    // have sent none.
    QTRY_COMPARE_WITH_TIMEOUT(serveur.ciblesCarte().size(), 2, 20000);
    QCOMPARE(serveur.ciblesCarte().at(1), attendu);

    // Back again: the map screen goes and takes its web view and program
    // with it.
    vue = webViewDe(nav);
    // Taps the web view first, so that the back key is tried after the view has taken input.
    t.taper(vue);
    t.toucheRetour();
    QTRY_VERIFY(!vue);
    QCOMPARE(nav->length(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(!programme, 10000);
}

void TstGeolocaliser::carteTablette()
{
    ServeurCarte serveur;
    views::GeolocaliserView::remplacerUrlAffichageCarte(serveur.base() + CHEMIN_CARTE);
    ApplicationDeTest t(QSize(1280, 800), 160);
    gui::ViewNavigator *nav = t.app().navigator();
    nav->pushView(views_tablettes::GeolocaliserView::classeVue(),
                  contact(CaisseG, {{"nom", "CPAM"}, {"cp", "75001"}, {"ville", "Paris"}, {"region", "IDF,"}}));
    auto *geo = qobject_cast<views_tablettes::GeolocaliserView *>(nav->activeView());
    QVERIFY(geo);
    QCOMPARE(geo->title(), QStringLiteral("Géolocalisation de CPAM"));
    QVERIFY(webViewDe(nav));
    QCOMPARE(geo->mySSWV->rectangle(), QRect(0, 69, 1276, 800 - 69 - 76));
    t.fenetre()->resize(1000, 700);
    QTRY_COMPARE(geo->mySSWV->rectangle(), QRect(0, 69, 996, 700 - 69 - 76));
    t.fenetre()->resize(1280, 800);
    QTRY_COMPARE(geo->mySSWV->rectangle(), QRect(0, 69, 1276, 800 - 69 - 76));
    // Still a single request after two resizes, and it carries the width the screen was opened
    // with.
    QTRY_COMPARE_WITH_TIMEOUT(serveur.ciblesCarte().size(), 1, 20000);
    QCOMPARE(serveur.ciblesCarte().first(),
             CHEMIN_CARTE + "?adresseCompl=%2C%20Paris%20%2CIDF&viewPortW=1280&viewPortH=724");

    // The menu button opens the view menu, which lies over the web view.
    QQuickItem *bouton = t.controle(QStringLiteral("btnActionBar_Menu"));
    QVERIFY(bouton);
    t.taper(bouton);
    QVERIFY(t.app().viewMenuOuvert());
    QQuickItem *menu = t.controle(QStringLiteral("viewMenu"));
    QTRY_VERIFY(menu);
    QQuickItem *vue = webViewDe(nav);
    QVERIFY(vue);
    // A point inside the web view, 100 below its top, in scene coordinates, where the menu is
    // expected to cover it.
    const QPointF centre = vue->mapToScene(QPointF(vue->width() / 2, 100));
    // Over the screens, whose container shares its parent.
    QCOMPARE(menu->parentItem()->childAt(centre.x(), centre.y()), menu);

    if (const QString dossier = qEnvironmentVariable("KORVANE_CAPTURE_DIR"); !dossier.isEmpty()) {
        QTest::qWait(800);
        t.fenetre()->grabWindow().save(dossier + "/geolocaliser-tablette-menu.png");
    }

    // A view-menu choice pushes a new screen and closes the web view.
    QPointer<QQuickItem> ancienne = vue;
    t.taper(QStringLiteral("bouton_vmiContacts"));
    // Compares the pointer without following it, because the old screen may already be deleted.
    QVERIFY(nav->activeView() != geo);
    QTRY_VERIFY(!ancienne);

    // An establishment on the tablet.
    nav->pushView(views_tablettes::GeolocaliserView::classeVue(),
                  contact(EtablissementG, {{"nom", "Clinique"}, {"adresse", "1 av. Foch"}, {"ville", "Nice"},
                                           {"region", "PACA"}}));
    QCOMPARE(nav->activeView()->title(), QStringLiteral("Géolocalisation de Clinique"));
    QTRY_COMPARE_WITH_TIMEOUT(serveur.ciblesCarte().size(), 2, 20000);
    QCOMPARE(serveur.ciblesCarte().at(1),
             CHEMIN_CARTE + "?adresseCompl=1%20av.%20Foch%2C%20Nice%20%2CPACA&viewPortW=1280&viewPortH=724");
}

void TstGeolocaliser::pageQuiVeutSortir()
{
    // A page that tries another host, a new window and a permission: it
    // stays where it is, opens nothing and is refused, then goes on to a
    // page of its own host, which is allowed.
    ServeurCarte serveur;
    // The steps are told apart by path: /korvane/fenetre would betray a new window, and the
    // permission's answer travels in the query of the last address. The 400 ms let the refused
    // navigation settle before the next one starts.
    serveur.page = QStringLiteral(
                       "<html><body><script>"
                       "window.open('/korvane/fenetre');"
                       "location.href = '%1/ailleurs';"
                       "setTimeout(function () {"
                       "  Notification.requestPermission().then(function (p) {"
                       "    location.href = '/korvane/suite?permission=' + p; });"
                       "}, 400);"
                       "</script></body></html>")
                       .arg(serveur.base(QStringLiteral("127.0.0.2")))
                       .toUtf8();
    views::GeolocaliserView::remplacerUrlAffichageCarte(serveur.base() + CHEMIN_CARTE);
    ApplicationDeTest t(QSize(480, 800), 240);
    gui::ViewNavigator *nav = t.app().navigator();
    nav->pushView(views::GeolocaliserView::classeVue(),
                  contact(EtablissementG, {{"nom", "Clinique"}, {"ville", "Nice"}}));
    QQuickItem *vue = webViewDe(nav);
    QVERIFY(vue);
    EspionUrl espion(vue);
    QTRY_VERIFY_WITH_TIMEOUT(serveur.cibles().size() >= 2, 20000);
    // The second request is already the last step of the script, so the two forbidden steps before
    // it sent nothing to this server.
    QCOMPARE(serveur.cibles().at(1), QStringLiteral("/korvane/suite?permission=denied"));
    QVERIFY(!serveur.cibles().contains(QStringLiteral("/korvane/fenetre")));
    // The web view went from the map page to the allowed one, nowhere else.
    QTRY_VERIFY_WITH_TIMEOUT(!espion.urls.isEmpty() && espion.urls.last().contains(QLatin1String("/korvane/suite")),
                             10000);
    for (const QString &u : espion.urls)
        QVERIFY2(!u.contains(QLatin1String("127.0.0.2")), qPrintable(u));
}

void TstGeolocaliser::pageInjoignable_data()
{
    donneesTelephoneTablette();
}

// A map page that cannot be reached: our French message, not the engine's
// page; the web view keeps its place.
void TstGeolocaliser::pageInjoignable()
{
    QFETCH(bool, tablette);
    quint16 port = 0;
    {
        // Listens just long enough to get a free port, then closes, so that a connection to that
        // number is refused at once instead of running into a long timeout.
        QTcpServer ferme;
        QVERIFY(ferme.listen(QHostAddress(QStringLiteral("127.0.0.1")), 0));
        port = ferme.serverPort();
    }
    views::GeolocaliserView::remplacerUrlAffichageCarte(QStringLiteral("http://127.0.0.1:%1").arg(port) + CHEMIN_CARTE);
    ApplicationDeTest t(tablette ? QSize(1280, 800) : QSize(480, 800), 240);
    gui::ViewNavigator *nav = t.app().navigator();
    nav->pushView(tablette ? views_tablettes::GeolocaliserView::classeVue() : views::GeolocaliserView::classeVue(),
                  contact(PatientG, {{"prenom", "A"}, {"nom", "B"}, {"ville", "Lyon"}}));
    QQuickItem *vue = webViewDe(nav);
    QVERIFY(vue);
    // The engine's error page is off in the program.
    QTRY_VERIFY_WITH_TIMEOUT(!vue->property("errorPageEnabled").toBool(), 20000);
    // The message item is looked up before it is shown, so it has to exist from the start and be
    // made visible by the failure.
    QQuickItem *message = vue->findChild<QQuickItem *>(QStringLiteral("messageCarte"));
    QVERIFY(message);
    QTRY_VERIFY_WITH_TIMEOUT(message->isVisible(), 20000);
    QQuickItem *texte = vue->findChild<QQuickItem *>(QStringLiteral("texteMessageCarte"));
    QCOMPARE(texte->property("text").toString(),
             QStringLiteral("La carte n'a pas pu être chargée : le serveur de cartes est injoignable. Vérifiez la "
                            "connexion à Internet."));
    // The message must fill exactly the place of the web view. The cast also serves the tablet
    // screen, which has to derive from the phone one.
    QCOMPARE(message->mapRectToScene(message->boundingRect()).toRect(),
             static_cast<views::GeolocaliserView *>(nav->activeView())->mySSWV->rectangle());
}

// The page's console messages, which may hold the address, are never printed.
void TstGeolocaliser::consoleMuette()
{
    ServeurCarte serveur;
    // The query of the page holds the address, so each of the three console levels would give it
    // away. The title is set last: once it reads "fini", the console calls have run.
    serveur.page = "<html><body><script>console.error('adresse ' + location.search);"
                   "console.warn('adresse ' + location.search); console.log('adresse ' + location.search);"
                   "document.title = 'fini';</script></body></html>";
    views::GeolocaliserView::remplacerUrlAffichageCarte(serveur.base() + CHEMIN_CARTE);
    // Static because a message handler is a plain function pointer: the lambda cannot capture, but
    // it can reach a static variable. Cleared for that reason before use.
    static QStringList messages;
    messages.clear();
    const QtMessageHandler avant = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext &, const QString &m) { messages << m; });
    {
        // Ends before the old handler is put back, so messages printed while the application shuts
        // down are checked as well.
        ApplicationDeTest t(QSize(480, 800), 240);
        gui::ViewNavigator *nav = t.app().navigator();
        nav->pushView(views::GeolocaliserView::classeVue(),
                      contact(PatientG, {{"nom", "Martin"}, {"adresse", "3 rue Haute"}, {"ville", "Lyon"}}));
        QQuickItem *vue = webViewDe(nav);
        QVERIFY(vue);
        QTRY_COMPARE_WITH_TIMEOUT(vue->property("title").toString(), QStringLiteral("fini"), 20000);
        QTest::qWait(200);
    }
    qInstallMessageHandler(avant);
    for (const QString &m : std::as_const(messages))
        QVERIFY2(!m.contains(QLatin1String("adresse")) && !m.contains(QLatin1String("Haute")), qPrintable(m));
}

void TstGeolocaliser::aucunProcessusApresDepart_data()
{
    donneesTelephoneTablette();
}

// The map screen left, no process of the web view stays: the program, the
// engine's and the page's are gone.
void TstGeolocaliser::aucunProcessusApresDepart()
{
    QFETCH(bool, tablette);
    // Processes left from an earlier test may still be ending; the count must start from none.
    QTRY_VERIFY_WITH_TIMEOUT(descendants().isEmpty(), 10000);
    ServeurCarte serveur;
    views::GeolocaliserView::remplacerUrlAffichageCarte(serveur.base() + CHEMIN_CARTE);
    ApplicationDeTest t(tablette ? QSize(1280, 800) : QSize(480, 800), 240);
    gui::ViewNavigator *nav = t.app().navigator();
    nav->pushView(tablette ? views_tablettes::GeolocaliserView::classeVue() : views::GeolocaliserView::classeVue(),
                  contact(PatientG, {{"nom", "B"}, {"ville", "Lyon"}}));
    QQuickItem *vue = webViewDe(nav);
    QVERIFY(vue);
    // The page has to be requested and loaded first, so that its processes exist. The count of at
    // least two then gives the empty list at the end its meaning.
    QTRY_COMPARE_WITH_TIMEOUT(serveur.ciblesCarte().size(), 1, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!vue->property("loading").toBool(), 20000);
    // The engine's helpers run below the program.
    QVERIFY2(descendants().size() >= 2, qPrintable(QString::number(descendants().size())));
    nav->popView();
    QCOMPARE(nav->length(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(descendants().isEmpty(), 10000);
}

// An address with a blank and a line break reaches the program as one
// address, which it does not load: nothing of it is read as a command.
void TstGeolocaliser::adresseSansCommande()
{
    ServeurCarte serveur;
    views::GeolocaliserView::remplacerUrlAffichageCarte(serveur.base() + CHEMIN_CARTE);
    ApplicationDeTest t(QSize(480, 800), 240);
    gui::ViewNavigator *nav = t.app().navigator();
    nav->pushView(views::GeolocaliserView::classeVue());
    auto *geo = qobject_cast<views::GeolocaliserView *>(nav->activeView());
    QVERIFY(geo && !geo->mySSWV);
    // Pushed without a contact, the screen makes no web view of its own, and this holder gets its
    // raw address directly, past the encoding done by requete(). The last line of the address is a
    // word that would stand alone if the text were split at the break.
    auto *porteur = new gui::AfficherSimpleStageWebView(geo, 67, serveur.base() + CHEMIN_CARTE + "?a=1 b\nquitter", 76);
    // Two separate links in Qt Quick: the parent owns the object and deletes it, the parent item
    // places it in the scene.
    porteur->setParent(geo->item());
    porteur->setParentItem(geo->item());
    const QPointer<QProcess> programme = porteur->programme();
    QVERIFY(programme);
    QTRY_VERIFY_WITH_TIMEOUT(porteur->webView()->property("offTheRecord").toBool(), 20000);
    // Time for a wrongly split address to take effect. The program still running and no request on
    // the server together show that neither half was acted on.
    QTest::qWait(1000);
    QCOMPARE(programme->state(), QProcess::Running);
    QCOMPARE(serveur.cibles(), QStringList());
    porteur->close();
    QTRY_VERIFY_WITH_TIMEOUT(!programme, 10000);
}

void TstGeolocaliser::programmeRebelle_data()
{
    // Signals ignored with trap stay ignored after exec, and the input is closed, so sleep reacts
    // to neither. Its 60 seconds outlast the 10 second waits of the test, so it can vanish in time
    // only by being killed.
    QTest::addColumn<QString>("script");
    // A program that ignores what it is told and its input's end.
    QTest::newRow("deaf") << QStringLiteral("#!/bin/sh\ntrap '' TERM INT HUP\nexec sleep 60 <&-\n");
    // An empty script means that no file is written, so the path leads to nothing.
    QTest::newRow("missing") << QString();
}

// A program that does not end when asked is killed; one that cannot start
// shows nothing, and the screen still goes.
void TstGeolocaliser::programmeRebelle()
{
    QFETCH(QString, script);
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("vueweb"));
    if (!script.isEmpty()) {
        QFile f(chemin);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(script.toUtf8());
        // Closing writes out what is still buffered, so the program starts from the complete
        // script; the execute permission is needed as well to run it by its path.
        f.close();
        QVERIFY(f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    }
    ServeurCarte serveur;
    views::GeolocaliserView::remplacerUrlAffichageCarte(serveur.base() + CHEMIN_CARTE);
    ApplicationDeTest t(QSize(480, 800), 240);
    // Has to come before the push, since the map screen starts the program as it opens.
    gui::AfficherSimpleStageWebView::remplacerProgramme(chemin);
    gui::ViewNavigator *nav = t.app().navigator();
    nav->pushView(views::GeolocaliserView::classeVue(), contact(PatientG, {{"nom", "B"}}));
    auto *geo = qobject_cast<views::GeolocaliserView *>(nav->activeView());
    QVERIFY(geo && geo->mySSWV && geo->mySSWV->webView());
    const QPointer<QProcess> programme = geo->mySSWV->programme();
    // Holds for the missing program too: the process object exists although its start fails. That
    // is also why the wait for Running is limited to the case with a script.
    QVERIFY(programme);
    if (!script.isEmpty())
        QTRY_COMPARE(programme->state(), QProcess::Running);
    nav->popView();
    // The screen is gone as soon as the pop returns, without waiting for a stubborn program to
    // end.
    QCOMPARE(nav->length(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(!programme, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(descendants().isEmpty(), 10000);
}

// The classes marked Q_OBJECT are defined in this source, so the code moc generates for them has
// to be included after their definitions.
QTEST_MAIN(TstGeolocaliser)
#include "tst_geolocaliser.moc"
