// The patient list, in one run:
// - its query on a file of 5,000 patients through bo::Patient (open, prepare,
//   run, close on every call, rows made into records) against the typed limit:
//   the same statement prepared once on a connection kept open, every column
//   read into a plain C++ value of its type;
// - the tap on the contacts hub's patients button up to the first frame of the
//   list, on 20,000 patients, against the same tap on 1 patient plus the typed
//   limit of the query on the 20,000.
// Each side runs in blocks of calls (as a user's repeated taps would run), the
// blocks alternated; medians; zone pinned, files in the page cache.
//   bench_patients [--tours N]
#include "ApplicationDeBanc.h"
#include "CellulesTypees.h"
#include "GenerateurVisites.h"
#include "Processus.h"

#include "KorvaneRizirira.h"
#include "bo/Patient.h"
#include "dao/Database.h"
#include "gui/ViewNavigator.h"
#include "views/ContactsView.h"
#include "views/Contacts/PatientsView.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <sqlite3.h>
#include <vector>

namespace {

using banc::chiffres;
using banc::texte;
using banc::verifier;

// The column order is a contract with Limite::lire, which reads by position from 0 (id) to 23
// (recordId). Adding or moving a column here means renumbering the reads there.
const char *const Selection =
    "SELECT id, sexe, prenom, nom, dateNaissance, adresse, cp, ville, region, idPays, latLng, telephoneFixe, "
    "telephoneMobile, email, symptomes, antecedents, hospitalisations, traitement, allergies, regime, note, "
    "date1ereVisite, idCaisseAssMaladie, recordId FROM PATIENTS ORDER BY nom asc";

// Adds `n` patients (fixed seed): a birth date for four in five, a first visit
// for one in two, the rest of the columns filled as a nurse would.
void genererPatients(const QString &chemin, int n)
{
    sqlite3 *db = banc::ouvrir(chemin);
    // One transaction for all rows; otherwise each insert would be its own commit, up to 20,000 of
    // them.
    verifier(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), db);
    sqlite3_stmt *st = nullptr;
    // The numbered parameters ?1 to ?13 match the bind calls of the loop, and the remaining
    // columns are constants written into the statement.
    verifier(sqlite3_prepare_v2(db,
                                "INSERT INTO PATIENTS (sexe, prenom, nom, dateNaissance, adresse, cp, ville, region, "
                                "idPays, latLng, telephoneFixe, telephoneMobile, email, symptomes, antecedents, "
                                "hospitalisations, traitement, allergies, regime, note, date1ereVisite, "
                                "idCaisseAssMaladie, recordId) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, 'IDF', 0, '', ?8, "
                                "?9, ?10, 'toux', 'asthme', '', 'ventoline', 'pollen', 'sans sel', ?11, ?12, 0, ?13)",
                                -1, &st, nullptr),
             db);
    static const char *const prenoms[] = {"Anne", "Jean", "Chloé", "Marc", "Lucie", "Paul", "Élise", "Hugo"};
    static const char *const noms[] = {"Durand", "Martin", "Bernard", "Petit", "Robert", "Richard", "Lefèvre", "Moreau"};
    unsigned graine = 12345;
    // Small linear congruential generator returning 0 to m - 1. Unsigned overflow wraps by
    // definition, so the sequence doesn't depend on the C library. The shift drops the low bits,
    // which repeat with short periods. Each call advances the shared seed, so adding or moving a
    // draw changes all the data after it. From seed 12345 the state becomes 3554416254, shifted to
    // 13884438, and hasard(2) gives 0.
    const auto hasard = [&graine](unsigned m) {
        graine = graine * 1103515245u + 12345u;
        return (graine >> 8) % m;
    };
    for (int i = 0; i < n; ++i) {
        sqlite3_bind_int(st, 1, int(hasard(2)));
        banc::lierOctets(st, 2, prenoms[hasard(8)]);
        // The row number makes each name unique, so ORDER BY nom has no ties among these rows.
        banc::lierOctets(st, 3, QByteArray(noms[hasard(8)]) + ' ' + QByteArray::number(i));
        // Draws 1 to 4 give a date and 0 gives NULL. The offset runs from 0 to 24,999 days, so
        // births fall between 1930 and mid-1998. The text starts with the ten characters that jour
        // reads, followed by a time part.
        if (hasard(5) != 0)
            banc::lierOctets(st, 4, QDate(1930, 1, 1).addDays(hasard(25000)).toString(u"yyyy-MM-dd").toUtf8() + " 00:00:00.000");
        else
            sqlite3_bind_null(st, 4);
        banc::lierOctets(st, 5, QByteArray::number(1 + hasard(120)) + " rue des Lilas");
        // Gives the postcodes 75001 to 75020.
        banc::lierOctets(st, 6, QByteArray::number(75001 + hasard(20)));
        banc::lierOctets(st, 7, "Paris");
        banc::lierOctets(st, 8, "01 23 45 67 " + QByteArray::number(10 + hasard(90)));
        banc::lierOctets(st, 9, "06 11 22 33 " + QByteArray::number(10 + hasard(90)));
        banc::lierOctets(st, 10, "patient" + QByteArray::number(i) + "@exemple.fr");
        banc::lierOctets(st, 11, "sonner deux fois");
        if (hasard(2) != 0)
            banc::lierOctets(st, 12, QDate(2010, 1, 1).addDays(hasard(5000)).toString(u"yyyy-MM-dd").toUtf8() + " 00:00:00.000");
        else
            sqlite3_bind_null(st, 12);
        sqlite3_bind_int(st, 13, i);
        banc::inserer(st, db);
    }
    sqlite3_finalize(st);
    verifier(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
    sqlite3_close(db);
}

// One row, every column in a value of its type.
struct Ligne
{
    qint64 id = 0;
    bool sexe = false;
    QString prenom, nom;
    QDate dateNaissance;
    QString adresse, cp, ville, region;
    qint64 idPays = 0;
    QString latLng, telephoneFixe, telephoneMobile, email, symptomes, antecedents, hospitalisations, traitement,
        allergies, regime, note;
    QDate date1ereVisite;
    qint64 idCaisseAssMaladie = 0, recordId = 0;
};

// Reads a date at fixed positions: in "1950-01-01 00:00:00.000" the year is taken at offset 0, the
// month at 5 and the day at 8, and the time part is ignored.
QDate jour(sqlite3_stmt *st, int c)
{
    const unsigned char *p = sqlite3_column_text(st, c);
    // A NULL cell or a text under ten bytes gives a null QDate, and the check keeps the reads
    // below inside the cell. The text is requested first so that the byte count refers to it.
    if (!p || sqlite3_column_bytes(st, c) < 10)
        return {};
    return QDate(chiffres(p, 4), chiffres(p + 5, 2), chiffres(p + 8, 2));
}

// The typed limit: the statement prepared once, on a connection kept open.
class Limite
{
public:
    // Opening and preparing happen here, outside the timed calls, whereas the bo side pays for
    // them on each call.
    explicit Limite(const QString &fichier)
    {
        m_db = banc::ouvrir(fichier);
        verifier(sqlite3_prepare_v2(m_db, Selection, -1, &m_st, nullptr), m_db);
    }
    ~Limite()
    {
        // The statement must be finalized first, since an open one makes sqlite3_close fail.
        sqlite3_finalize(m_st);
        sqlite3_close(m_db);
    }
    // Runs the whole query and builds a new vector on each call, so allocating the rows is part of
    // the limit's cost.
    std::vector<Ligne> lire()
    {
        // Starts the statement again from the first row after the previous call read it to the
        // end.
        sqlite3_reset(m_st);
        std::vector<Ligne> l;
        while (sqlite3_step(m_st) == SQLITE_ROW) {
            Ligne v;
            // From here on each read uses the position of the column in Selection, and the type of
            // the call follows the type of the field.
            v.id = sqlite3_column_int64(m_st, 0);
            v.sexe = sqlite3_column_int(m_st, 1) != 0;
            v.prenom = texte(m_st, 2);
            v.nom = texte(m_st, 3);
            v.dateNaissance = jour(m_st, 4);
            v.adresse = texte(m_st, 5);
            v.cp = texte(m_st, 6);
            v.ville = texte(m_st, 7);
            v.region = texte(m_st, 8);
            v.idPays = sqlite3_column_int64(m_st, 9);
            v.latLng = texte(m_st, 10);
            v.telephoneFixe = texte(m_st, 11);
            v.telephoneMobile = texte(m_st, 12);
            v.email = texte(m_st, 13);
            v.symptomes = texte(m_st, 14);
            v.antecedents = texte(m_st, 15);
            v.hospitalisations = texte(m_st, 16);
            v.traitement = texte(m_st, 17);
            v.allergies = texte(m_st, 18);
            v.regime = texte(m_st, 19);
            v.note = texte(m_st, 20);
            v.date1ereVisite = jour(m_st, 21);
            v.idCaisseAssMaladie = sqlite3_column_int64(m_st, 22);
            v.recordId = sqlite3_column_int64(m_st, 23);
            // Moving the row hands its strings over to the vector without copying them; v is
            // created anew on each turn.
            l.push_back(std::move(v));
        }
        return l;
    }

private:
    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_st = nullptr;
};

// Returns the elapsed time in microseconds on a monotonic clock, so changes to the system time
// can't distort it. The results printed in milliseconds are divided by 1000 in main.
template <class F>
double chronometrer(F &&f)
{
    const auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
}

// Prints one result line; a ratio equal to the objective counts as met.
void ratio(const char *nom, double r, double objectif)
{
    std::printf("ratio %s %.2f objectif %.2f %s\n", nom, r, objectif, r <= objectif ? "atteint" : "manqué");
}

} // namespace

int main(int argc, char **argv)
{
    const int tours = banc::tours(argc, argv, 8);
    banc::fixerZone();
    // Comes before the QGuiApplication, which chooses its platform plugin on construction.
    banc::preparerPlateforme();
    QGuiApplication application(argc, argv);

    // These folders are removed with their files when main returns, after the inner blocks have
    // closed their Limite connections.
    QTemporaryDir d5000, d20000, d1;
    const QString f5000 = banc::copierBaseLivree(d5000), f20000 = banc::copierBaseLivree(d20000),
                  f1 = banc::copierBaseLivree(d1);
    genererPatients(f5000, 5000);
    genererPatients(f20000, 20000);
    // The single patient keeps the list screen the same while making its data negligible, which
    // isolates the fixed cost of opening it.
    genererPatients(f1, 1);
    for (const QString &f : {f5000, f20000, f1})
        banc::chaufferFichier(f.toStdString());

    // The query on 5,000 patients.
    constexpr int ParBloc = 5;
    std::vector<double> tBo, tLimite;
    {
        dao::Database::setFichier(f5000);
        Limite limite(f5000);
        bo::Patient metier;
        // This first read is not timed. It warms up both sides and checks that they return the
        // same 5,000 rows, which also requires the delivered base to hold no patients of its own.
        const qsizetype n = metier.getPatients(QStringLiteral("nom")).size();
        if (n != qsizetype(limite.lire().size()) || n != 5000) {
            std::fprintf(stderr, "row counts differ\n");
            return 1;
        }
        for (int t = 0; t < tours; ++t) {
            // The returned list is dropped inside the lambda, so its destruction is timed, as it
            // is for the limit below. Eight rounds of five calls give 40 samples per side.
            for (int k = 0; k < ParBloc; ++k)
                tBo.push_back(chronometrer([&] { metier.getPatients(QStringLiteral("nom")); }));
            for (int k = 0; k < ParBloc; ++k)
                tLimite.push_back(chronometrer([&] { limite.lire(); }));
        }
    }

    // The tap on the patients button, up to the first frame of the list.
    std::vector<double> tTap20000, tTap1, tLimite20000;
    {
        banc::ApplicationDeBanc banc(f1);
        KorvaneRizirira &app = banc.app();
        if (!app.demarrer() || !app.fenetre() || !banc::attendreImage(app.fenetre()))
            return 1;
        gui::ViewNavigator *nav = app.navigator();
        // Puts the contacts hub on top of the stack, which is the state that taper expects each
        // time it starts.
        nav->pushView(*app.myContactsView);
        if (!banc::attendreImage(app.fenetre()))
            return 1;
        // Stays open on the 20,000 patients throughout, whichever file setFichier selects for the
        // application.
        Limite limite(f20000);
        // Times one tap and returns microseconds. It starts and ends with the hub as the active
        // view, so calls can follow one another; attendu is the row count that the selected file
        // must produce.
        const auto taper = [&](qsizetype attendu) {
            auto *hub = qobject_cast<views::ContactsView *>(nav->activeView());
            if (!hub)
                std::abort();
            // Only the click and the wait for the next frame are timed; the checks and the return
            // to the hub stay outside.
            const double us = chronometrer([&] {
                hub->btnPatients_click();
                if (!banc::attendreImage(app.fenetre()))
                    std::abort();
            });
            // Proves that the tap led to the patient list with the rows of the file just selected.
            // A wrong screen or count aborts rather than adding a false sample.
            auto *liste = qobject_cast<views::Contacts::PatientsView *>(nav->activeView());
            if (!liste || !liste->dataPatients || liste->dataPatients->size() != attendu)
                std::abort();
            nav->popView();
            // Carries out pending deferred deletions now, so that their cost can't slip into the
            // next timed tap.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            // Lets the hub be drawn again before returning, so that this redraw is not taken for
            // the first frame of the next list.
            banc::attendreImage(app.fenetre());
            return us;
        };
        // Once each before timing.
        dao::Database::setFichier(f20000);
        taper(20000);
        dao::Database::setFichier(f1);
        taper(1);
        for (int t = 0; t < tours; ++t) {
            // The file is switched between blocks and outside the timed span; the taps of the
            // block then read from it.
            dao::Database::setFichier(f20000);
            for (int k = 0; k < ParBloc; ++k)
                tTap20000.push_back(taper(20000));
            dao::Database::setFichier(f1);
            for (int k = 0; k < ParBloc; ++k)
                tTap1.push_back(taper(1));
            for (int k = 0; k < ParBloc; ++k)
                tLimite20000.push_back(chronometrer([&] { limite.lire(); }));
        }
        nav->popToFirstView();
    }

    const double bo = banc::mediane(tBo), li = banc::mediane(tLimite);
    const double t20 = banc::mediane(tTap20000), t1 = banc::mediane(tTap1), l20 = banc::mediane(tLimite20000);
    std::printf("requête des patients (5 000) : bo %.1f ms, limite typée %.1f ms\n", bo / 1000, li / 1000);
    std::printf("tape jusqu'à la liste : 20 000 patients %.1f ms ; 1 patient %.1f ms + limite typée (20 000) %.1f ms"
                "   (médianes, %d tours de blocs de %d)\n",
                t20 / 1000, t1 / 1000, l20 / 1000, tours, ParBloc);
    ratio("patients-requete", bo / li, 1.5);
    // The limit is the sum of the fixed cost of the screen (one patient) and the bare reading of
    // 20,000 rows. For example, a tap of 120 ms against 20 ms + 50 ms gives 1.71, within the
    // objective of 2.00.
    ratio("patients-tape-liste", t20 / (t1 + l20), 2.0);
    return 0;
}
