// The map's web view on a real X display (xvfb-run, xcb): its program's
// window lies in the application's window over the holder's rectangle, shows
// the page there, follows the window's size, hides under the view menu and
// the alerts, and hands the back key to the application.
#include "ApplicationDeTest.h"

#include "dao/Patient.h"
#include "gui/AfficherSimpleStageWebView.h"
#include "gui/ViewNavigator.h"
#include "platform/AlerteNative.h"
#include "views/GeolocaliserView.h"
#include "views_tablettes/GeolocaliserView.h"

#include <QGuiApplication>
#include <QHostAddress>
#include <QImage>
#include <QProcess>
#include <QScreen>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>
#include <xcb/xcb.h>

namespace {

// Serves one green page to every request and counts those of the map page.
class ServeurPage : public QTcpServer
{
public:
    ServeurPage()
    {
        connect(this, &QTcpServer::pendingConnectionAvailable, this, [this] {
            // One signal can stand for several waiting connections, so the queue is drained until
            // it gives null.
            while (QTcpSocket *s = nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    const QByteArray requete = s->readAll();
                    if (!requete.contains("\r\n\r\n"))
                        return;
                    // Only the map's path counts, so that other requests the browser makes on its
                    // own, such as for an icon, leave the number alone.
                    if (requete.startsWith("GET /korvane/"))
                        ++requetes;
                    const QByteArray page = "<html><body style='margin:0;background:#2E8B57'></body></html>";
                    s->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nConnection: close\r\nContent-Length: "
                             + QByteArray::number(page.size()) + "\r\n\r\n" + page);
                    // Closes only after the written bytes have gone out; the disconnected signal
                    // then deletes the socket.
                    s->disconnectFromHost();
                });
                connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
        // Port 0 lets the system choose a free port, which the test reads back with serverPort().
        listen(QHostAddress(QStringLiteral("127.0.0.1")), 0);
    }
    int requetes = 0;
};

xcb_connection_t *connexion()
{
    // Qt's own connection, borrowed: it must not be closed here. The native interface is null on a
    // platform other than xcb, so these helpers count on the check in initTestCase.
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

xcb_atom_t atome(const char *nom)
{
    // With 0 as its second argument the request creates an atom the server lacks, so XCB_ATOM_NONE
    // comes back only when there is no reply.
    auto *r = xcb_intern_atom_reply(connexion(), xcb_intern_atom(connexion(), 0, uint16_t(strlen(nom)), nom), nullptr);
    const xcb_atom_t a = r ? r->atom : XCB_ATOM_NONE;
    // The caller owns xcb replies and releases them with free, which accepts null.
    free(r);
    return a;
}

// The child window of `parent` made by the process `pid` (0 when none).
xcb_window_t fenetreDe(xcb_window_t parent, qint64 pid)
{
    xcb_connection_t *c = connexion();
    auto *arbre = xcb_query_tree_reply(c, xcb_query_tree(c, parent), nullptr);
    if (!arbre)
        return 0;
    xcb_window_t trouvee = 0;
    const xcb_window_t *enfants = xcb_query_tree_children(arbre);
    // Looks at direct children only and stops at the first match. A window can vanish between the
    // two queries; its reply is then null and it is passed over.
    for (int i = 0; i < xcb_query_tree_children_length(arbre) && !trouvee; ++i) {
        auto *p = xcb_get_property_reply(
            c, xcb_get_property(c, 0, enfants[i], atome("_NET_WM_PID"), XCB_ATOM_CARDINAL, 0, 1), nullptr);
        // The length is in bytes, so 4 means one 32-bit value; a window without the property gives
        // 0 and is not read.
        if (p && xcb_get_property_value_length(p) == 4 && *static_cast<uint32_t *>(xcb_get_property_value(p)) == pid)
            trouvee = enfants[i];
        free(p);
    }
    free(arbre);
    return trouvee;
}

// Its rectangle in its parent, and whether it shows.
QRect geometrie(xcb_window_t w)
{
    auto *g = xcb_get_geometry_reply(connexion(), xcb_get_geometry(connexion(), w), nullptr);
    // A window that is gone gives a null rectangle, which cannot equal the holder's in the
    // comparisons.
    const QRect r = g ? QRect(g->x, g->y, g->width, g->height) : QRect();
    free(g);
    return r;
}

bool montree(xcb_window_t w)
{
    auto *a = xcb_get_window_attributes_reply(connexion(), xcb_get_window_attributes(connexion(), w), nullptr);
    // Viewable means that the window and all its ancestors are mapped. No reply, as for a window
    // that is gone, counts as not showing.
    const bool v = a && a->map_state == XCB_MAP_STATE_VIEWABLE;
    free(a);
    return v;
}

// What the screen shows of a window, its children included.
QImage ecran(xcb_window_t w)
{
    xcb_connection_t *c = connexion();
    // The window's origin is turned into root coordinates because the grab is made from the whole
    // screen (window 0). That way the picture holds what the other program draws in its child
    // window, and also whatever lies over it.
    auto *t = xcb_translate_coordinates_reply(
        c, xcb_translate_coordinates(c, w, xcb_setup_roots_iterator(xcb_get_setup(c)).data->root, 0, 0), nullptr);
    const QRect g = geometrie(w);
    const QImage image = t ? QGuiApplication::primaryScreen()->grabWindow(0, t->dst_x, t->dst_y, g.width(), g.height())
                               .toImage()
                           : QImage();
    free(t);
    return image;
}

// The Escape key pressed and released on a window, as the X server sends it.
void escape(xcb_window_t w)
{
    xcb_connection_t *c = connexion();
    const xcb_setup_t *setup = xcb_get_setup(c);
    // Key codes depend on the keyboard mapping, so the code for Escape is looked up in the
    // server's table rather than written down.
    auto *m = xcb_get_keyboard_mapping_reply(
        c, xcb_get_keyboard_mapping(c, setup->min_keycode, uint8_t(setup->max_keycode - setup->min_keycode + 1)),
        nullptr);
    QVERIFY(m);
    const xcb_keysym_t *symboles = xcb_get_keyboard_mapping_keysyms(m);
    xcb_keycode_t code = 0;
    // The table holds keysyms_per_keycode entries for each code in turn. With 7 entries per code
    // and a lowest code of 8, entry 380 belongs to code 8 + 380 / 7 = 62. Code 0 means not found.
    for (int i = 0; i < xcb_get_keyboard_mapping_keysyms_length(m) && !code; ++i)
        if (symboles[i] == 0xff1b) // XK_Escape
            code = xcb_keycode_t(setup->min_keycode + i / m->keysyms_per_keycode);
    free(m);
    QVERIFY(code);
    // The release has the same layout as the press, so one struct serves both and response_type
    // tells them apart.
    for (uint8_t type : {uint8_t(XCB_KEY_PRESS), uint8_t(XCB_KEY_RELEASE)}) {
        xcb_key_press_event_t e{};
        e.response_type = type;
        e.detail = code;
        e.root = xcb_setup_roots_iterator(setup).data->root;
        e.event = w;
        e.same_screen = 1;
        e.event_x = e.event_y = 10;
        // Without propagation (0), the event goes to the clients that selected this kind of event
        // on this very window and does not climb to its parents.
        xcb_send_event(c, 0, w, type == XCB_KEY_PRESS ? XCB_EVENT_MASK_KEY_PRESS : XCB_EVENT_MASK_KEY_RELEASE,
                       reinterpret_cast<const char *>(&e));
    }
    // Requests wait in xcb's buffer, and nothing here asks for a reply that would push them out.
    xcb_flush(c);
}

} // namespace

class TstCarteX11 : public QObject
{
    Q_OBJECT
private slots:
    // The xcb helpers need Qt's X11 connection; when this check fails, QtTest runs none of the
    // tests.
    void initTestCase() { QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb")); }
    void carteIncrustee_data();
    void carteIncrustee();
    void messageInjoignable();
    // Runs after each test and each data row, failed ones included, and replaces the local address
    // that the test had set.
    void cleanup() { views::GeolocaliserView::remplacerUrlAffichageCarte(QString()); }
};

void TstCarteX11::carteIncrustee_data()
{
    donneesTelephoneTablette();
}

void TstCarteX11::carteIncrustee()
{
    QFETCH(bool, tablette);
    // Declared before the application, so that it is destroyed after it and can answer for as long
    // as the page may ask.
    ServeurPage serveur;
    views::GeolocaliserView::remplacerUrlAffichageCarte(
        QStringLiteral("http://127.0.0.1:%1/korvane/geocoder-afficher.php").arg(serveur.serverPort()));
    const QSize taille = tablette ? QSize(1280, 800) : QSize(480, 800);
    ApplicationDeTest t(taille, tablette ? 160 : 240);
    QVERIFY(t.fenetre());
    QCOMPARE(t.fenetre()->size(), taille);
    gui::ViewNavigator *nav = t.app().navigator();
    auto patient = std::make_shared<dao::Patient>();
    patient->setProperty("nom", QStringLiteral("Martin"));
    patient->setProperty("ville", QStringLiteral("Lyon"));
    nav->pushView(tablette ? views_tablettes::GeolocaliserView::classeVue() : views::GeolocaliserView::classeVue(),
                  patient);
    auto *geo = qobject_cast<views::GeolocaliserView *>(nav->activeView());
    QVERIFY(geo && geo->mySSWV && geo->mySSWV->programme());
    gui::AfficherSimpleStageWebView *porteur = geo->mySSWV;
    // A guarded pointer, because the process object goes away with the view: the last check of
    // this test waits for it to turn null.
    const QPointer<QProcess> programme = porteur->programme();
    QTRY_COMPARE_WITH_TIMEOUT(programme->state(), QProcess::Running, 10000);
    const xcb_window_t parent = xcb_window_t(t.fenetre()->winId());

    // The program's window, a child of ours, at the holder's rectangle.
    xcb_window_t carte = 0;
    // Each try looks the window up again and stores it, so carte ends up as the window that was
    // found showing.
    QTRY_VERIFY_WITH_TIMEOUT((carte = fenetreDe(parent, programme->processId())) && montree(carte), 20000);
    // On the phone, 480 by 800, this is 476 by 655 at (0, 69): 69 is taken off above and 76 below.
    // On the tablet it is 1276 by 655.
    QCOMPARE(porteur->rectangle(), QRect(0, 69, taille.width() - 4, taille.height() - 69 - 76));
    QTRY_COMPARE(geometrie(carte), porteur->rectangle());
    // The page shows there, on the screen.
    QTRY_COMPARE_WITH_TIMEOUT(serveur.requetes, 1, 20000);
    const QPoint centre = porteur->rectangle().center();
    // The page's own background colour, read back from the screen: it shows that the page is
    // painted and uncovered there, which a mapped window alone would not prove.
    QTRY_COMPARE_WITH_TIMEOUT(ecran(parent).pixelColor(centre), QColor(0x2E, 0x8B, 0x57), 20000);
    // Pictures are saved only when the variable names a directory; no check depends on them.
    const QString dossier = qEnvironmentVariable("KORVANE_CAPTURE_DIR");
    if (!dossier.isEmpty())
        ecran(parent).save(dossier + (tablette ? "/carte-tablette.png" : "/carte-telephone.png"));

    // It follows the window's size.
    t.fenetre()->resize(taille.width() - 200, taille.height() - 100);
    // On the phone the window is now 280 by 700, which leaves 276 by 555. The holder is checked
    // first, then the X window that has to follow it.
    QTRY_COMPARE(porteur->rectangle(), QRect(0, 69, taille.width() - 204, taille.height() - 100 - 69 - 76));
    QTRY_COMPARE(geometrie(carte), porteur->rectangle());
    t.fenetre()->resize(taille);
    QTRY_COMPARE(geometrie(carte), porteur->rectangle());

    // An alert lies over it: the page hides until the alert goes.
    platform::Alerte *alerte = platform::AlerteNative::instance()->afficher(
        QStringLiteral("Message"), QStringLiteral("Titre"), {QStringLiteral("OK")}, true, 0);
    QVERIFY(alerte);
    QTRY_VERIFY(!montree(carte));
    // The back key must close the alert and leave the view in place: the steps below still use the
    // map's window.
    t.toucheRetour();
    QTRY_VERIFY(!platform::AlerteNative::instance()->alerteCourante());
    QTRY_VERIFY(montree(carte));

    if (tablette) {
        // The view menu lies over it too.
        t.taper(QStringLiteral("btnActionBar_Menu"));
        QVERIFY(t.app().viewMenuOuvert());
        QTRY_VERIFY(!montree(carte));
        if (!dossier.isEmpty()) {
            // This wait serves the saved picture alone.
            QTest::qWait(800);
            ecran(parent).save(dossier + "/carte-tablette-menu.png");
        }
        t.app().setViewMenuOuvert(false);
        QTRY_VERIFY(montree(carte));
    }

    // The back key pressed on the page goes back, and the program ends.
    escape(carte);
    // Escape was sent to the other program's window, yet it is the application's navigator that
    // must drop the map's view and keep the one below it.
    QTRY_COMPARE(nav->length(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(!programme, 10000);
}

// A page that cannot be reached: the application's message shows where the
// page would, the program's window hidden.
void TstCarteX11::messageInjoignable()
{
    quint16 port = 0;
    {
        // Listening and then closing yields a port where nothing answers, so the connection is
        // refused quickly instead of running into a timeout.
        QTcpServer ferme;
        QVERIFY(ferme.listen(QHostAddress(QStringLiteral("127.0.0.1")), 0));
        port = ferme.serverPort();
    }
    views::GeolocaliserView::remplacerUrlAffichageCarte(
        QStringLiteral("http://127.0.0.1:%1/korvane/geocoder-afficher.php").arg(port));
    ApplicationDeTest t(QSize(480, 800), 240);
    gui::ViewNavigator *nav = t.app().navigator();
    auto patient = std::make_shared<dao::Patient>();
    patient->setProperty("nom", QStringLiteral("Martin"));
    nav->pushView(views::GeolocaliserView::classeVue(), patient);
    auto *geo = qobject_cast<views::GeolocaliserView *>(nav->activeView());
    QVERIFY(geo && geo->mySSWV && geo->mySSWV->programme());
    gui::AfficherSimpleStageWebView *porteur = geo->mySSWV;
    const QPointer<QProcess> programme = porteur->programme();
    const xcb_window_t parent = xcb_window_t(t.fenetre()->winId());
    QTRY_VERIFY_WITH_TIMEOUT(!porteur->messageErreur().isEmpty(), 20000);
    // The window must be found before it is checked as hidden: montree also gives false for a
    // window that does not exist, so the check below would pass without one.
    QTRY_VERIFY_WITH_TIMEOUT(programme->state() == QProcess::Running && fenetreDe(parent, programme->processId()),
                             10000);
    const xcb_window_t carte = fenetreDe(parent, programme->processId());
    QTRY_VERIFY(!montree(carte));
    // The grab would include the program's window if it were showing, so this grey means that the
    // application's own drawing is uncovered there.
    QTRY_COMPARE(ecran(parent).pixelColor(porteur->rectangle().topLeft() + QPoint(10, 10)), QColor(0xF4, 0xF4, 0xF4));
    if (const QString dossier = qEnvironmentVariable("KORVANE_CAPTURE_DIR"); !dossier.isEmpty())
        ecran(parent).save(dossier + "/carte-injoignable.png");
}

QTEST_MAIN(TstCarteX11)
#include "tst_carte_x11.moc"
