/*
 * Runs the appointment list and editor on a real SQLite file while a second connection changes or
 * locks it, or while the file refuses writes. A screen test starts with demarrer, which seeds one
 * patient and one visit and then launches the app; results are read both from the controls and
 * from the file. The two tests that need no window use a BaseDeTest alone. Lock tests hold the
 * write lock in a second thread, with a promise so that the save under test begins only once the
 * lock is held.
 */
#include "ApplicationDeTest.h"
#include "Doigt.h"

#include "bo/RendezVous.h"
#include "dao/Database.h"
#include "gui/MultiSelectComponent.h"
#include "gui/MultiSelectList.h"
#include "gui/ViewNavigator.h"
#include "platform/AlerteNative.h"
#include "views/RendezVousAjouterModifierView.h"
#include "views/RendezVousView.h"

#include <QCryptographicHash>
#include <QFile>
#include <QQuickItem>
#include <QtTest>
#include <future>
#include <sqlite3.h>
#include <thread>

using Editeur = views::RendezVousAjouterModifierView;

namespace {

// A file that can't be opened gives an empty array, never the 32 bytes of a SHA-256 digest, so it
// can't pass for the content of a readable file.
QByteArray empreinte(const QString &chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// Another writer on the same file, on a connection of its own.
class AutreConnexion
{
public:
    // Opened without SQLITE_OPEN_CREATE, so a wrong path makes no new file.
    explicit AutreConnexion(const QString &chemin)
    {
        sqlite3_open_v2(QFile::encodeName(chemin).constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_busy_timeout(m_db, 5000);
    }
    ~AutreConnexion() { sqlite3_close(m_db); }
    int executer(const char *sql) { return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr); }

private:
    sqlite3 *m_db = nullptr;
};

} // namespace

// Writes of the appointment screens against other writers and refused writes:
// nothing is lost, nothing fails silently, nothing looks like a success.
class TstSureteEcriture : public QObject
{
    Q_OBJECT

    std::unique_ptr<ApplicationDeTest> m_t;
    // Id of the seeded visit, set by demarrer and used by colonne; 0 until then.
    qint64 m_visite = 0;

    ApplicationDeTest &t() { return *m_t; }
    // The argument is pasted in as SQL, so it can be an expression: basculeSurLigneAncienne joins
    // four columns with '|' to compare them at once.
    QString colonne(const char *c)
    {
        return t().base().valeur(QStringLiteral("SELECT %1 FROM RDVMEDICAUX WHERE id = %2").arg(QLatin1String(c)).arg(m_visite));
    }

    // The app on a file with one patient and one visit today, shown by the first list.
    void demarrer(bool tablette, const std::function<void()> &avant = {})
    {
        m_t = std::make_unique<ApplicationDeTest>(tablette ? QSize(1280, 800) : QSize(480, 800), 240,
                                                  QStringLiteral("TestOS"), false);
        // The visit has no explicit id, so SQLite picks it and the next step reads it back. Its
        // values, statutFait 0 and description 'avant', are what ecrituresRefusees expects to find
        // untouched at the end.
        t().base().executer(QStringLiteral(
            "INSERT INTO PATIENTS (id, prenom, nom, adresse, cp, ville) VALUES (1, 'Jean', 'Dupont', '1 rue A', '75001', 'Paris');"
            "INSERT INTO RDVMEDICAUX (dateHeure, idPatient, statutFait, description, honorairesMontantLibre)"
            " VALUES ('%1 00:00:00.000', 1, 0, 'avant', '10');")
                                .arg(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))));
        m_visite = t().base().valeur(QStringLiteral("SELECT max(id) FROM RDVMEDICAUX")).toLongLong();
        // The hook runs after the seeding and before the app starts: triggers that refuse INSERT,
        // or a read-only file, would otherwise stop the two rows above from being stored.
        if (avant)
            avant();
        QVERIFY(t().app().demarrer());
        QVERIFY(QTest::qWaitForWindowExposed(t().fenetre()));
        QTRY_VERIFY(t().controle(QStringLiteral("tgbtFait")));
    }
    QQuickItem *bascule() { return t().controle(QStringLiteral("tgbtFait")); }
    // Null while another kind of view is active. ouvrirEditeur polls on that, and
    // ecrituresRefusees compares the pointer before and after a refused write to see that the same
    // editor is still there.
    Editeur *editeur() { return qobject_cast<Editeur *>(t().app().navigator()->activeView()); }
    void ouvrirEditeur(bool ajout)
    {
        if (ajout) {
            t().taper(QStringLiteral("btnAjouterRendezVous"));
        } else {
            QQuickItem *corps = t().controle(QStringLiteral("taLabelCorps"));
            QTest::mouseClick(t().fenetre(), Qt::LeftButton, Qt::NoModifier, corps->mapToScene(QPointF(20, 10)).toPoint());
        }
        QTRY_VERIFY(editeur() && editeur()->item() && editeur()->item()->isVisible());
        QTest::qWait(50);
    }
    void choisirPatient()
    {
        auto *p = qobject_cast<gui::MultiSelectComponent *>(t().controle(QStringLiteral("multiselectPatients")));
        QVERIFY(p);
        QQuickItem *ligne = t().ouvrirPicker(p);
        QVERIFY(ligne);
        t().taper(ligne);
        QTRY_VERIFY(!p->isOpen());
    }
    // The one alert open: its message begins with `debut`; closed with a tap on "OK".
    void fermerSeuleAlerte(const QString &debut, const QString &titre)
    {
        QTRY_COMPARE(Doigt::alertes().size(), 1);
        platform::Alerte *a = Doigt::alertes().first();
        // Only the start is compared, which lets lectureImpossible stop at 'Cause : ' and leave
        // what follows unchecked.
        QVERIFY2(a->message().startsWith(debut), qPrintable(a->message()));
        QCOMPARE(a->titre(), titre);
        t().taper(QStringLiteral("boutonAlerte0"));
        QTRY_VERIFY(Doigt::alertes().isEmpty());
    }

private slots:
    void cleanup() { m_t.reset(); }

    void reglagesDeConnexion();

    void basculeSurLigneAncienne_data();
    void basculeSurLigneAncienne();
    void attenteDUnAutreEcrivain_data();
    void attenteDUnAutreEcrivain();
    void verrouTenuAuDelaDuDelai();
    void ecrituresRefusees_data();
    void ecrituresRefusees();
    void lectureImpossible_data();
    void lectureImpossible();
};

void TstSureteEcriture::reglagesDeConnexion()
{
    BaseDeTest base;
    // Every call's connection waits for other writers and syncs the folder on commit.
    auto pragma = [](const char *nom) {
        const dao::ResultatSelection r =
            dao::Database::Instance()->selectionDbMultiItems(QStringLiteral("PRAGMA %1").arg(QLatin1String(nom)));
        // With no result the value is -1, which equals neither a delay of at least 2000 nor 3, so
        // a failed read fails the test.
        return r.data ? r.data->first().first().toInt() : -1;
    };
    QCOMPARE(pragma("busy_timeout"), dao::Database::DELAI_OCCUPE_MS);
    // attenteDUnAutreEcrivain holds the lock for 1000 ms: a delay of 2000 ms or more outlasts it.
    QVERIFY(dao::Database::DELAI_OCCUPE_MS >= 2000);
    QCOMPARE(pragma("synchronous"), 3); // EXTRA
}

void TstSureteEcriture::basculeSurLigneAncienne_data()
{
    donneesTelephoneTablette();
}

// The list still holds 'avant' and '10' when the toggle is tapped. A save of the whole row from
// those values would put them back over 'autre' and '55'; the test passes only if statutFait
// changes and the four other columns keep the other writer's values.
void TstSureteEcriture::basculeSurLigneAncienne()
{
    QFETCH(bool, tablette);
    demarrer(tablette);
    // Another window saves the visit after this list was read.
    {
        AutreConnexion autre(t().base().chemin());
        QCOMPARE(autre.executer("UPDATE RDVMEDICAUX SET description = 'autre', honorairesMontantLibre = '55',"
                                " honorairesStatutPaye = 1, dateHeure = '2030-01-02 08:30:00.000'"),
                 SQLITE_OK);
    }
    t().taper(bascule());
    QCOMPARE(bascule()->property("checked").toBool(), true);
    QCOMPARE(colonne("statutFait"), QStringLiteral("1"));
    QCOMPARE(colonne("description || '|' || honorairesMontantLibre || '|' || honorairesStatutPaye || '|' || dateHeure"),
             QStringLiteral("autre|55|1|2030-01-02 08:30:00.000"));
    QVERIFY(Doigt::alertes().isEmpty());
}

void TstSureteEcriture::attenteDUnAutreEcrivain_data()
{
    QTest::addColumn<bool>("bascule");
    QTest::newRow("bascule de la ligne") << true;
    QTest::newRow("ajout par l'objet métier") << false;
}

void TstSureteEcriture::attenteDUnAutreEcrivain()
{
    QFETCH(bool, bascule);
    demarrer(false);
    const QString chemin = t().base().chemin();
    // Another process holds the write lock for one second, then commits its own row.
    std::promise<bool> verrouille;
    // std::jthread joins in its destructor, so a check that fails and returns early still waits
    // for the thread. The promise is declared first and so outlives it, which keeps the captured
    // reference valid; the path is copied.
    std::jthread autre([chemin, &verrouille] {
        AutreConnexion c(chemin);
        // EXCLUSIVE takes the lock at once, where a plain BEGIN would wait for the first access to
        // the file.
        const bool ok = c.executer("BEGIN EXCLUSIVE") == SQLITE_OK
            && c.executer("INSERT INTO RDVMEDICAUX (dateHeure, idPatient, description)"
                          " VALUES ('2030-01-01 00:00:00.000', 1, 'autre')") == SQLITE_OK;
        // Signalled after the INSERT and before the pause, so the save below starts while the lock
        // is held.
        verrouille.set_value(ok);
        std::this_thread::sleep_for(std::chrono::seconds(1));
        c.executer("COMMIT");
    });
    QVERIFY(verrouille.get_future().get());
    qint64 id = 0;
    if (bascule) {
        t().taper(this->bascule());
        QCOMPARE(this->bascule()->property("checked").toBool(), true);
        QCOMPARE(colonne("statutFait"), QStringLiteral("1"));
    } else {
        id = bo::RendezVous().ajouter(QDateTime(QDate(2030, 1, 1), QTime(9, 0)), 1, false, QStringLiteral("moi"), 0, 0,
                                      QString(), QVariant(), false, 0, false);
    }
    autre.join();
    QVERIFY(Doigt::alertes().isEmpty());
    // The other row was there first: this save waited for it.
    const qint64 autreId =
        t().base().valeur(QStringLiteral("SELECT id FROM RDVMEDICAUX WHERE description = 'autre'")).toLongLong();
    QVERIFY(autreId > 0);
    if (!bascule) {
        // Ids grow with each insertion: with the seeded visit at 1, the other row takes 2 and this
        // one 3. The reverse order would mean the save had not waited.
        QVERIFY(id > autreId);
        QCOMPARE(t().base().valeur(QStringLiteral("SELECT description FROM RDVMEDICAUX WHERE id = %1").arg(id)),
                 QStringLiteral("moi"));
    }
}

// Another process holds the file longer than the delay: the call waits once,
// fails and writes nothing, even though the lock goes before a second delay.
void TstSureteEcriture::verrouTenuAuDelaDuDelai()
{
    BaseDeTest base;
    const QString chemin = base.chemin();
    std::promise<bool> verrouille;
    std::jthread autre([chemin, &verrouille] {
        AutreConnexion c(chemin);
        const bool ok = c.executer("BEGIN EXCLUSIVE") == SQLITE_OK
            && c.executer("INSERT INTO PATIENTS (nom) VALUES ('autre')") == SQLITE_OK;
        verrouille.set_value(ok);
        // Multiplied before dividing, since 3 / 2 alone is 1 in integers. With a delay of 2000 ms
        // the lock lasts 3000: one wait ends at 2000 and fails, while a second try could run until
        // 4000, get the lock at 3000 and store 'moi'.
        std::this_thread::sleep_for(std::chrono::milliseconds(dao::Database::DELAI_OCCUPE_MS * 3 / 2));
        c.executer("COMMIT");
    });
    QVERIFY(verrouille.get_future().get());
    // Stays SQLITE_OK if nothing is thrown, and the comparison with SQLITE_BUSY then fails.
    int code = SQLITE_OK;
    try {
        bo::RendezVous().ajouter(QDateTime(QDate(2030, 1, 1), QTime(9, 0)), 1, false, QStringLiteral("moi"), 0, 0,
                                 QString(), QVariant(), false, 0, false);
    } catch (const dao::DatabaseError &e) {
        // The low byte is the primary code; an extended one such as 517 (SQLITE_BUSY_SNAPSHOT)
        // becomes 5, SQLITE_BUSY.
        code = e.code() & 0xff;
    }
    autre.join();
    QCOMPARE(code, SQLITE_BUSY);
    QCOMPARE(base.valeur(QStringLiteral("SELECT count(*) FROM RDVMEDICAUX WHERE description = 'moi'")),
             QStringLiteral("0"));
    QCOMPARE(base.valeur(QStringLiteral("SELECT count(*) FROM PATIENTS WHERE nom = 'autre'")), QStringLiteral("1"));
}

void TstSureteEcriture::ecrituresRefusees_data()
{
    QTest::addColumn<bool>("tablette");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("panne");
    for (const char *op : {"ajout", "modification", "suppression", "bascule"})
        for (const char *panne : {"déclencheur", "lecture seule"}) {
            QTest::addRow("%s, %s, téléphone", op, panne) << false << QString::fromUtf8(op) << QString::fromUtf8(panne);
            QTest::addRow("%s, %s, tablette", op, panne) << true << QString::fromUtf8(op) << QString::fromUtf8(panne);
        }
}

void TstSureteEcriture::ecrituresRefusees()
{
    QFETCH(bool, tablette);
    QFETCH(QString, operation);
    QFETCH(QString, panne);
    const bool lectureSeule = panne == QLatin1String("lecture seule");
    demarrer(tablette, [&] {
        if (lectureSeule) {
            // A write version above 2 in the header: SQLite opens the file read only.
            QFile f(t().base().chemin());
            // ReadWrite keeps the content, and only the byte at offset 18 changes. The file is
            // closed at the end of this block, before the app starts.
            QVERIFY(f.open(QIODevice::ReadWrite));
            f.seek(18);
            f.write(QByteArray(1, char(3)));
        } else {
            // One trigger for each kind of write; RAISE(ABORT) makes the statement fail and undoes
            // what it did, while reads still work.
            t().base().executer(QStringLiteral(
                "CREATE TRIGGER refusI BEFORE INSERT ON RDVMEDICAUX BEGIN SELECT RAISE(ABORT, 'refus'); END;"
                "CREATE TRIGGER refusU BEFORE UPDATE ON RDVMEDICAUX BEGIN SELECT RAISE(ABORT, 'refus'); END;"
                "CREATE TRIGGER refusD BEFORE DELETE ON RDVMEDICAUX BEGIN SELECT RAISE(ABORT, 'refus'); END;"));
        }
    });
    // Taken once the app is running, so what it may write on starting isn't counted as a change.
    const QByteArray avant = empreinte(t().base().chemin());
    const QString raison = lectureSeule ? QStringLiteral("le fichier de données ne peut pas être modifié")
                                        : QStringLiteral("la base de données a refusé la modification");
    const QString nonEnregistre = QStringLiteral("\n\nLa modification n'a pas été enregistrée : ") + raison;
    const QString titre = QStringLiteral("Erreur d'Android");

    if (operation == QLatin1String("bascule")) {
        t().taper(bascule());
        fermerSeuleAlerte(QStringLiteral("Le rendez-vous n'a pas été modifié !") + nonEnregistre, titre);
        QCOMPARE(bascule()->property("checked").toBool(), false);
        QCOMPARE(bascule()->property("text").toString(), QStringLiteral("Fait"));
    } else if (operation == QLatin1String("suppression")) {
        ouvrirEditeur(false);
        Editeur *e = editeur();
        t().taper(QStringLiteral("btnSupprimer"));
        QTRY_COMPARE(Doigt::alertes().size(), 1);
        t().taper(QStringLiteral("boutonAlerte0")); // "Oui"
        fermerSeuleAlerte(QStringLiteral("Le rendez-vous n'a pas été supprimé !") + nonEnregistre, titre);
        QCOMPARE(editeur(), e);
    } else {
        const bool ajout = operation == QLatin1String("ajout");
        ouvrirEditeur(ajout);
        Editeur *e = editeur();
        if (ajout)
            choisirPatient();
        t().taper(QStringLiteral("btnModifier"));
        fermerSeuleAlerte(ajout ? QStringLiteral("Le rendez-vous n'a pas été ajouté !") + nonEnregistre
                                : QStringLiteral("Le rendez-vous n'a pas été modifié !") + nonEnregistre,
                          titre);
        // The editor stays, in its mode: the next save tries again.
        QCOMPARE(editeur(), e);
        QCOMPARE(e->modeAjout(), ajout);
    }
    // The digest covers the whole file, so a write to another table would show too; the query then
    // confirms one visit with its seeded values.
    QCOMPARE(empreinte(t().base().chemin()), avant);
    QCOMPARE(t().base().valeur(QStringLiteral("SELECT count(*) || '|' || statutFait || '|' || description FROM RDVMEDICAUX")),
             QStringLiteral("1|0|avant"));
}

void TstSureteEcriture::lectureImpossible_data()
{
    donneesTelephoneTablette();
}

void TstSureteEcriture::lectureImpossible()
{
    QFETCH(bool, tablette);
    // The list has to load before the tables are renamed; after that, a query on the old name
    // fails with a missing table.
    demarrer(tablette);
    // The editor cannot read its patients: it says so instead of offering none.
    t().base().executer(QStringLiteral("ALTER TABLE PATIENTS RENAME TO PATIENTS_X"));
    ouvrirEditeur(true);
    fermerSeuleAlerte(QStringLiteral("Les données de cet écran n'ont pas pu être lues.\n\nCause : "),
                      QStringLiteral("Erreur"));
    // The list cannot read its period: the same, instead of an empty planner.
    t().base().executer(QStringLiteral("ALTER TABLE RDVMEDICAUX RENAME TO RDVMEDICAUX_X"));
    t().app().navigator()->pushView(*t().app().myRendezVousView);
    fermerSeuleAlerte(QStringLiteral("Les rendez-vous n'ont pas pu être lus.\n\nCause : "), QStringLiteral("Erreur"));
}

QTEST_MAIN(TstSureteEcriture)
#include "tst_surete_ecriture.moc"
