// Memory that the map screen leaves behind: the RSS of the application (on a
// file of 100,000 visits) and of every process below it (the web view's
// program and the engine's processes, while they run), 5 s
// after its first frame, then while the map screen shows a page (served on
// 127.0.0.1, a canvas drawn by a script), then 15 s after the screen is left.
// The ratio is the RSS 15 s after leaving against the RSS before the map was
// opened, helpers included. Run it under `xvfb-run -a` with QT_QPA_PLATFORM=xcb.
//   bench_carte
#include "ApplicationDeBanc.h"
#include "GenerateurVisites.h"
#include "Processus.h"

#include "KorvaneRizirira.h"
#include "gui/AfficherSimpleStageWebView.h"
#include "gui/ViewNavigator.h"
#include "views/GeolocaliserView.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QGuiApplication>
#include <QHostAddress>
#include <QPointer>
#include <QProcess>
#include <QQmlPropertyMap>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest/QTest>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <unistd.h>
#include <vector>

namespace {

constexpr double Objectif = 1.15;
// In seconds. The label of the last row in the table spells out 15 s on its own, so the two must
// change together.
constexpr int ApresDepartS = 15;

// Everything is inline, so a single response is enough to draw the page, and the fixed arithmetic
// paints the same 400 rectangles on each run.
const QByteArray Page = R"(<!DOCTYPE html><html><body style="margin:0">
<canvas id="c" width="476" height="724"></canvas>
<script>
const c = document.getElementById('c').getContext('2d');
for (let i = 0; i < 400; ++i) {
    c.fillStyle = 'hsl(' + (i * 37 % 360) + ',60%,60%)';
    c.fillRect((i * 53) % 476, (i * 97) % 724, 40, 30);
}
c.fillStyle = '#222'; c.font = '20px sans-serif'; c.fillText('Carte', 20, 40);
</script></body></html>)";

// Serves the page to every request and counts the requests.
class ServeurPage : public QTcpServer
{
public:
    ServeurPage()
    {
        connect(this, &QTcpServer::pendingConnectionAvailable, this, [this] {
            // One signal may stand for several waiting connections, so the queue is emptied each
            // time.
            while (QTcpSocket *s = nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    if (!s->readAll().contains("\r\n\r\n"))
                        return;
                    // The main function polls this count to know that the web view really reached
                    // the server.
                    ++requetes;
                    s->write("HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nConnection: close\r\n"
                             "Content-Length: "
                             + QByteArray::number(Page.size()) + "\r\n\r\n" + Page);
                    // Closes only after the pending bytes are written, so the response isn't cut
                    // short.
                    s->disconnectFromHost();
                });
                connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
        // Port 0 lets the system pick a free one, which serverPort() then gives for the map's
        // address.
        listen(QHostAddress(QStringLiteral("127.0.0.1")), 0);
    }
    int requetes = 0;
};

// The process and every process below it.
std::vector<int> processusEtAides()
{
    // Children by parent pid, from a single pass over /proc. Entries that aren't numbers are
    // skipped, and so is a process that ends before its stat file is read.
    std::map<int, std::vector<int>> enfants;
    for (const QString &nom : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool ok = false;
        const int pid = nom.toInt(&ok);
        if (!ok)
            continue;
        std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
        std::string s((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        // The command name stands in parentheses and may itself hold spaces or parentheses, so
        // fields are counted from the last one: in "12 (a) b) S 7" the state is S and the parent
        // 7.
        const size_t fin = s.rfind(')');
        if (fin == std::string::npos)
            continue;
        std::istringstream reste(s.substr(fin + 2));
        char etat;
        int parent;
        if (reste >> etat >> parent)
            enfants[parent].push_back(pid);
    }
    // The list grows while it is walked, which reaches children of children at any depth. This
    // process comes first, and relever relies on that to tell it from the helpers.
    std::vector<int> tous{int(::getpid())};
    for (size_t i = 0; i < tous.size(); ++i)
        for (int e : enfants[tous[i]])
            tous.push_back(e);
    return tous;
}

// One reading of the memory. Adding up RSS counts a page shared by several processes once for each
// of them, so total() may exceed the memory really in use; pss doesn't have that effect.
struct Releve
{
    double rssProcessus = 0; // MiB
    double rssAides = 0;
    int aides = 0;
    double pss = 0; // everything, shared pages split between the processes
    double total() const { return rssProcessus + rssAides; }
};

Releve relever()
{
    Releve r;
    const std::vector<int> pids = processusEtAides();
    for (size_t i = 0; i < pids.size(); ++i) {
        const banc::Memoire m = banc::memoire(pids[i]);
        // A helper may end between the listing and this reading; it is then left out of the sums
        // and of the count.
        if (m.rssKio < 0)
            continue;
        r.pss += m.pssKio / 1024.0;
        if (i == 0) {
            r.rssProcessus = m.rssKio / 1024.0;
        } else {
            r.rssAides += m.rssKio / 1024.0;
            ++r.aides;
        }
    }
    return r;
}

void afficher(const char *nom, const Releve &r)
{
    // The column widths match those of the header line that main prints.
    std::printf("%-34s %10.1f %10d %10.1f %10.1f %10.1f\n", nom, r.rssProcessus, r.aides, r.rssAides, r.total(), r.pss);
}

} // namespace

int main(int argc, char **argv)
{
    banc::preparerPlateforme();
    QGuiApplication application(argc, argv);
    std::printf("plateforme : %s\n", qPrintable(QGuiApplication::platformName()));

    // The replacements of the program and of the map's address come before the map screen is
    // pushed, so that it opens on the local page.
    gui::AfficherSimpleStageWebView::remplacerProgramme(QStringLiteral(KORVANE_VUE_WEB));
    ServeurPage serveur;
    views::GeolocaliserView::remplacerUrlAffichageCarte(
        QStringLiteral("http://127.0.0.1:%1/korvane/geocoder-afficher.php").arg(serveur.serverPort()));
    QTemporaryDir dossier;
    const QString fichier = banc::fichierMoisPeuple(dossier);
    banc::ApplicationDeBanc banc(fichier);
    KorvaneRizirira &app = banc.app();
    app.demarrer();
    if (!app.fenetre() || !banc::attendreImage(app.fenetre())) {
        std::fprintf(stderr, "no first frame\n");
        return 1;
    }
    // qWait keeps the event loop running, so work the application starts after its first frame can
    // finish before the reference reading.
    QTest::qWait(5000);
    const Releve avant = relever();

    auto ligne = std::make_shared<QQmlPropertyMap>();
    ligne->insert(QStringLiteral("nom"), QStringLiteral("CPAM"));
    ligne->insert(QStringLiteral("adresse"), QStringLiteral("1 rue de la Paix"));
    ligne->insert(QStringLiteral("ville"), QStringLiteral("Lyon"));
    ligne->insert(QStringLiteral("region"), QString());
    gui::ViewNavigator *nav = app.navigator();
    nav->pushView(views::GeolocaliserView::classeVue(), ligne);
    auto *carte = qobject_cast<views::GeolocaliserView *>(nav->activeView());
    // Each link may be null: another active screen, a map screen without its stage, or a stage
    // without a web view all end the run with an error.
    QQuickItem *vue = carte && carte->mySSWV ? carte->mySSWV->webView() : nullptr;
    if (!vue) {
        std::fprintf(stderr, "no web view\n");
        return 1;
    }
    const QDeadlineTimer delai(30000);
    // Waits for a request as well as for the end of loading, since a view that hasn't begun to
    // load isn't loading either. After 30 s only a page never requested is an error; one still
    // loading is measured as it is.
    while ((serveur.requetes == 0 || vue->property("loading").toBool()) && !delai.hasExpired())
        QTest::qWait(50);
    if (serveur.requetes == 0) {
        std::fprintf(stderr, "the page was never requested\n");
        return 1;
    }
    // Leaves time for the script's drawing to be shown and for the engine's memory to settle.
    QTest::qWait(2000);
    const Releve ouverte = relever();

    // Taken before the screen is popped, because carte may be gone afterwards. A QPointer turns
    // null when its object is destroyed, which is how the report tells whether the view and its
    // program outlived the screen.
    const QPointer<QObject> vueSuivie = vue;
    const QPointer<QProcess> programme = carte->mySSWV->programme();
    nav->popView();
    QTest::qWait(ApresDepartS * 1000);
    const Releve apres = relever();

    std::printf("%-34s %10s %10s %10s %10s %10s\n", "mémoire (Mio)", "RSS", "aides", "RSS aides", "total", "PSS total");
    afficher("avant la carte", avant);
    afficher("carte affichée", ouverte);
    afficher("15 s après l'avoir quittée", apres);
    std::printf("après le départ : vue %s, programme %s\n", vueSuivie ? "encore là" : "détruite",
                programme ? "encore là" : "terminé");
    std::printf("charge moyenne (1, 5, 15 min) : %s\n", banc::chargeMoyenne().c_str());
    // Printed for information only: the verdict below uses the total with the helpers.
    std::printf("le processus seul : %.2f fois son RSS d'avant la carte\n", apres.rssProcessus / avant.rssProcessus);
    // With 200 MiB before and 220 after, the ratio is 1.10 and the target is met. A missed target
    // still returns 0; the other exit codes mean that nothing could be measured.
    const double r = apres.total() / avant.total();
    std::printf("ratio carte-RSS %.2f objectif %.2f %s\n", r, Objectif, r <= Objectif ? "atteint" : "manqué");
    return 0;
}
