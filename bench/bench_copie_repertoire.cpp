// Copy of 35 address-book contacts (5 of them copied before) into a file of
// 20,000 patients, as the selection screen runs it: the duplicate check, then
// one insert per turn of the event loop. Against the typed limit of the same
// statements: the check's SELECT and the 30 inserts prepared once on a
// connection kept open and set as the program's (durable commits), recordId
// read as an integer. Whole rounds of the two sides alternate; the inserted
// rows are deleted between rounds. The longest step is what the window waits for
// between two frames.
//   bench_copie_repertoire [--tours N]
#include "GenerateurVisites.h"
#include "Processus.h"

#include "bo/ContactsDuRepertoire.h"
#include "dao/Database.h"

#include <QCoreApplication>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <sqlite3.h>
#include <vector>

namespace {

using banc::verifier;
using banc::Horloge;
using banc::ms;

constexpr int NombrePatients = 20000;
constexpr int NombreChoisis = 35;
// Must not exceed the number of even patients, since the contacts already copied borrow their
// recordId.
constexpr int DejaCopies = 5;
constexpr double ObjectifRatio = 1.5;
constexpr double ObjectifEtapeMs = 50;

// Distinct for each i and computed in 64 bits, as the product passes the 32-bit range from i =
// 2147. The largest one stored, for i = 19998, is 19,999,059,997, well below 2^40 where the new
// contacts' ids start.
qint64 recordIdDe(int i)
{
    return 1000003LL * (i + 1);
}

void peupler(const QString &chemin)
{
    sqlite3 *db = banc::ouvrir(chemin);
    verifier(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), db);
    sqlite3_stmt *st = nullptr;
    verifier(sqlite3_prepare_v2(db,
                                "INSERT INTO PATIENTS (sexe, prenom, nom, dateNaissance, adresse, cp, ville, region, "
                                "idPays, latLng, telephoneFixe, telephoneMobile, email, note, idCaisseAssMaladie, "
                                "recordId) VALUES (0, ?, ?, '1950-01-01 00:00:00.000', ?, '75011', 'Paris', '', 0, '', "
                                "'01 43 00 00 00', '06 12 34 56 78', ?, '', 0, ?)",
                                -1, &st, nullptr),
             db);
    // A fixed seed gives the same sequence of names on each run with a given C library.
    std::srand(7);
    for (int i = 0; i < NombrePatients; ++i) {
        const QByteArray prenom = "Prénom" + QByteArray::number(i % 700);
        const QByteArray nom = "Nom" + QByteArray::number(std::rand() % 100000);
        const QByteArray adresse = QByteArray::number(i % 90) + " rue de la République";
        const QByteArray email = "p" + QByteArray::number(i) + "@exemple.fr";
        banc::lierOctets(st, 1, prenom);
        banc::lierOctets(st, 2, nom);
        banc::lierOctets(st, 3, adresse);
        banc::lierOctets(st, 4, email);
        // Every other patient came from the address book.
        sqlite3_bind_int64(st, 5, i % 2 == 0 ? recordIdDe(i) : 0);
        banc::inserer(st, db);
    }
    sqlite3_finalize(st);
    verifier(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
    sqlite3_close(db);
}

// The ids of contacts 0 to 4 are those of patients 0, 2, 4, 6 and 8, so the duplicate check finds
// them. Contacts 5 to 34 get 2^40 + i, which no patient holds until a copy is made.
bo::ContactsSelectionnes selection()
{
    bo::ContactsSelectionnes s;
    for (int i = 0; i < NombreChoisis; ++i) {
        bo::ContactSelectionne c;
        c.name = c.compositename = QStringLiteral("Contact Numéro %1").arg(i);
        // The first ones were copied before (even patients hold a recordId).
        c.recordId = i < DejaCopies ? recordIdDe(2 * i) : (qint64(1) << 40) + i;
        // Days stop at 28, so the date is valid in every month: contact 34 is born on 7 November
        // 1960.
        c.birthdate = QDate(1960, 1 + i % 12, 1 + i % 28);
        c.adressTitle = QStringLiteral("%1 avenue Foch").arg(i);
        c.adressCp = QStringLiteral("75016");
        c.adressVille = QStringLiteral("Paris");
        c.phones = {QStringLiteral("01 02 03 04 05"), QStringLiteral("06 07 08 09 10")};
        c.emailSelectionne = QStringLiteral("c%1@exemple.fr").arg(i);
        s << c;
    }
    return s;
}

// The same statements on a connection kept open, each prepared once.
class Limite
{
public:
    explicit Limite(const QString &fichier)
    {
        m_db = banc::ouvrir(fichier);
        // Applies the program's own connection settings, so that both sides pay the same price for
        // a commit.
        dao::Database::reglerConnexion(m_db);
        // The statement text is the program's own constant, so a change to its SQL reaches this
        // side too.
        verifier(sqlite3_prepare_v2(m_db, bo::ContactsDuRepertoire::SELECTION_PATIENTS.toUtf8().constData(), -1,
                                    &m_lecture, nullptr),
                 m_db);
        verifier(sqlite3_prepare_v2(m_db, bo::ContactsDuRepertoire::INSERTION.toUtf8().constData(), -1, &m_insertion,
                                    nullptr),
                 m_db);
        m_colonne = -1;
        // Finds the column by name once, so the reading loop uses a plain index and doesn't depend
        // on the order of the SELECT's columns.
        for (int c = 0; c < sqlite3_column_count(m_lecture); ++c)
            if (std::strcmp(sqlite3_column_name(m_lecture, c), "recordId") == 0)
                m_colonne = c;
    }
    ~Limite()
    {
        // The statements are finalized first, because sqlite3_close refuses a connection that
        // still has some.
        sqlite3_finalize(m_lecture);
        sqlite3_finalize(m_insertion);
        sqlite3_close(m_db);
    }

    // Returns the number of contacts inserted. The known ids are read again on each call, as the
    // rows change between rounds. They aren't extended during the inserts, so the ids within a
    // selection must be distinct.
    int copier(const bo::ContactsSelectionnes &s)
    {
        QSet<qint64> ids;
        sqlite3_reset(m_lecture);
        // Read to the end, which finishes the SELECT and releases its read lock before the
        // inserts.
        while (sqlite3_step(m_lecture) == SQLITE_ROW)
            ids.insert(sqlite3_column_int64(m_lecture, m_colonne));
        int copies = 0;
        for (const bo::ContactSelectionne &c : s) {
            if (ids.contains(c.recordId))
                continue;
            const auto [prenom, nom] = bo::ContactsDuRepertoire::prenomEtNom(c.compositename);
            // These arrays must outlive the step below: SQLITE_STATIC binds their bytes without
            // copying them. The birth date is dereferenced, so each contact must have one.
            const QByteArray t[] = {prenom.toUtf8(),
                                    nom.toUtf8(),
                                    c.birthdate->toString(QStringLiteral("yyyy-MM-dd 00:00:00.000")).toUtf8(),
                                    c.adressTitle.toString().toUtf8(),
                                    c.adressCp.toString().toUtf8(),
                                    c.adressVille.toString().toUtf8(),
                                    c.phones.value(0).toUtf8(),
                                    c.phones.value(1).toUtf8(),
                                    c.emailSelectionne.toUtf8()};
            // SQLite rejects a bind on a statement that has been stepped and not reset.
            sqlite3_reset(m_insertion);
            // The 17 values follow the order of the parameters in INSERTION, so a column added or
            // moved there must be matched here.
            int i = 1;
            sqlite3_bind_int(m_insertion, i++, 0);
            sqlite3_bind_text(m_insertion, i++, t[0].constData(), int(t[0].size()), SQLITE_STATIC);
            sqlite3_bind_text(m_insertion, i++, t[1].constData(), int(t[1].size()), SQLITE_STATIC);
            sqlite3_bind_text(m_insertion, i++, t[2].constData(), int(t[2].size()), SQLITE_STATIC);
            for (int k = 3; k <= 5; ++k)
                sqlite3_bind_text(m_insertion, i++, t[k].constData(), int(t[k].size()), SQLITE_STATIC);
            sqlite3_bind_text(m_insertion, i++, "", 0, SQLITE_STATIC);
            sqlite3_bind_int(m_insertion, i++, 0);
            sqlite3_bind_text(m_insertion, i++, "", 0, SQLITE_STATIC);
            for (int k = 6; k <= 8; ++k)
                sqlite3_bind_text(m_insertion, i++, t[k].constData(), int(t[k].size()), SQLITE_STATIC);
            sqlite3_bind_text(m_insertion, i++, "", 0, SQLITE_STATIC);
            sqlite3_bind_null(m_insertion, i++);
            sqlite3_bind_int(m_insertion, i++, 0);
            sqlite3_bind_int64(m_insertion, i++, c.recordId);
            // No transaction is opened around the loop, so each of the 30 inserts commits on its
            // own.
            if (sqlite3_step(m_insertion) != SQLITE_DONE)
                verifier(sqlite3_errcode(m_db), m_db);
            ++copies;
        }
        return copies;
    }

private:
    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_lecture = nullptr;
    sqlite3_stmt *m_insertion = nullptr;
    int m_colonne = -1;
};

// The bound is 2^40, where selection() starts its new ids: it removes the 30 copies and keeps the
// 20,000 patients. The two values must change together. The deletion has its own connection and
// runs outside the timed parts.
void effacerCopies(const QString &fichier)
{
    sqlite3 *db = banc::ouvrir(fichier);
    verifier(sqlite3_exec(db, "DELETE FROM PATIENTS WHERE recordId >= 1099511627776", nullptr, nullptr, nullptr), db);
    sqlite3_close(db);
}

} // namespace

int main(int argc, char **argv)
{
    const int tours = banc::tours(argc, argv, 11);
    // Comes before the application object, so that dates use the pinned zone from the start.
    banc::fixerZone();
    QCoreApplication application(argc, argv);

    QTemporaryDir dossier;
    const QString fichier = banc::copierBaseLivree(dossier);
    peupler(fichier);
    // Points the program's data layer at the copy, so it must precede any use of
    // ContactsDuRepertoire.
    dao::Database::setFichier(fichier);
    banc::chaufferFichier(fichier.toStdString());
    const bo::ContactsSelectionnes choix = selection();

    std::vector<double> tempsCopie, tempsLimite, etapes;
    // Opened once for all the rounds: opening and preparing aren't part of the limit's time.
    Limite limite(fichier);
    // Once each before timing: the same result on both sides.
    {
        bo::ContactsDuRepertoire m(nullptr);
        const QString texte = m.copierSelectionContacts(choix);
        effacerCopies(fichier);
        const int n = limite.copier(choix);
        effacerCopies(fichier);
        // Both sides must copy 35 - 5 = 30 contacts. The copies are deleted after each side, or
        // the next one would find every contact already there and insert nothing.
        if (m.contactsCopies != n || n != NombreChoisis - DejaCopies) {
            std::fprintf(stderr, "copies differ: %d / %d\n%s\n", m.contactsCopies, n, qPrintable(texte));
            return 1;
        }
    }
    // Whole rounds alternated, which side first alternating too: the commits'
    // syncs drift with the machine's load, and both sides see the same drift.
    auto uneCopie = [&] {
        bo::ContactsDuRepertoire m(nullptr);
        const auto t0 = Horloge::now();
        m.commencerCopie(choix);
        auto t1 = Horloge::now();
        // The first step is the call that starts the copy; it counts towards the longest step like
        // the inserts.
        double pire = ms(t0, t1);
        while (!m.copieTerminee()) {
            const auto a = Horloge::now();
            m.copierSuivant();
            t1 = Horloge::now();
            pire = std::max(pire, ms(a, t1));
        }
        // t1 is the end of the last step, so the total covers the start and all the steps, but not
        // the deletion that follows.
        tempsCopie.push_back(ms(t0, t1));
        etapes.push_back(pire);
        effacerCopies(fichier);
    };
    auto uneLimite = [&] {
        const auto t0 = Horloge::now();
        limite.copier(choix);
        tempsLimite.push_back(ms(t0, Horloge::now()));
        effacerCopies(fichier);
    };
    for (int t = 0; t < tours; ++t) {
        // Round 0 runs the copy first, round 1 the limit first, and so on.
        if (t % 2 == 0) {
            uneCopie();
            uneLimite();
        } else {
            uneLimite();
            uneCopie();
        }
    }
    // Medians keep one slow sync from deciding the ratio, while the longest step below is the
    // worst of all rounds, because a single long wait already shows in the window.
    const double c = banc::mediane(tempsCopie), l = banc::mediane(tempsLimite);
    double pire = 0;
    for (double e : etapes)
        pire = std::max(pire, e);
    std::printf("copie de %d contacts (%d déjà copiés) dans %d patients, médianes de %d tours alternés\n",
                NombreChoisis, DejaCopies, NombrePatients, tours);
    std::printf("%-28s %10.1f ms\n%-28s %10.1f ms\n%-28s %10.1f ms (plus longue sur tous les tours)\n", "copie", c,
                "limite typée", l, "étape la plus longue", pire);
    // For example, 60 ms against 45 ms gives 1.33, within the target of 1.5.
    const double r = c / l;
    std::printf("ratio copie-repertoire %.2f objectif %.2f %s\n", r, ObjectifRatio,
                r <= ObjectifRatio ? "atteint" : "manqué");
    // Expressed as a share of the 50 ms allowed, so a longest step of 40 ms prints 0.80 against a
    // target of 1.00.
    std::printf("ratio copie-etape-50ms %.2f objectif 1.00 %s\n", pire / ObjectifEtapeMs,
                pire <= ObjectifEtapeMs ? "atteint" : "manqué");
    // A missed target doesn't change the exit code; only copies that differ return 1.
    return 0;
}
