// Copying patients from the address book: the engine, the selection screen
// and its rows, the launch with its poll, on both sets.
#include "ApplicationDeTest.h"
#include "BaseDeTest.h"
#include "Doigt.h"
#include "JournalSql.h"
#include "bo/ContactsDuRepertoire.h"
#include "dao/DatabaseError.h"
#include "gui/Horloge.h"
#include "gui/LignesDeListe.h"
#include "gui/ListeObjets.h"
#include "gui/ViewNavigator.h"
#include "platform/AlerteNative.h"
#include "platform/RepertoireContacts.h"
#include "views/Contacts/ContactsDuRepertoireView.h"
#include "views/Contacts/LancementImportContacts.h"
#include "views/Contacts/PatientsView.h"
#include "views/Contacts/irListContactsDuRepertoire.h"
#include "views_tablettes/Contacts/ContactsDuRepertoireView.h"
#include "views_tablettes/Contacts/PatientsView.h"

#include <QFile>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtTest>

using bo::ContactDuRepertoire;
using bo::ContactSelectionne;
using bo::ContactsDuRepertoire;
using views::Contacts::LancementImportContacts;

namespace {

// QFINDTESTDATA searches relative to this source file and the test binary, and gives an empty
// string when the folder is nowhere to be found. In that case the tests on the fixture fail on
// their counts, not here.
QString dossierFixture()
{
    return QFINDTESTDATA("fixtures/kpeoplevcard");
}

// Builds one vCard 3.0 as UTF-8 bytes, with UID and FN present in each card and the extra lines
// placed just before END. Cards can be joined with + to make a file of several contacts, since
// each ends with its own line break.
QByteArray carte(const QString &fn, const QString &uid, const QStringList &lignes = {})
{
    // The two-argument form of arg() replaces both markers in one pass, so a percent sign inside a
    // name or identifier is not taken for a marker.
    QString t = QStringLiteral("BEGIN:VCARD\r\nVERSION:3.0\r\nUID:%1\r\nFN:%2\r\n").arg(uid, fn);
    for (const QString &l : lignes)
        t += l + QStringLiteral("\r\n");
    return (t + QStringLiteral("END:VCARD\r\n")).toUtf8();
}

// Overwrites the file if it exists. The QFile closes on return, so the bytes are on disk before a
// test reads the folder.
void ecrire(const QString &chemin, const QByteArray &contenu)
{
    QFile f(chemin);
    // In a helper, QVERIFY leaves the helper only: the failure is recorded, but the calling test
    // runs on.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(contenu);
}

// The address book installed for the application for as long as it lives,
// and a clock that moves when told.
struct Appareil
{
    // The application is never handed these two objects; it finds them through the static
    // registrations made here. So an Appareil must be built before the ApplicationDeTest of the
    // same test, and being declared first it is also destroyed last, once nothing can use its
    // pointers.
    explicit Appareil(const QString &dossier) : repertoire(dossier)
    {
        platform::RepertoireContacts::installer(&repertoire);
        gui::Horloge::definirParDefaut(&horloge);
    }
    // Both registrations are cleared before the members are destroyed, so no later test can reach
    // a dead address book or clock.
    ~Appareil()
    {
        platform::RepertoireContacts::installer(nullptr);
        gui::Horloge::definirParDefaut(nullptr);
    }
    platform::RepertoireContacts repertoire;
    // Time stands still until a test calls avancer(), so the import poll ticks at moments the test
    // chooses and not by chance of machine speed.
    gui::HorlogeManuelle horloge;
};

// Returned without a copy or move. The engine reads through the pointer later, at
// getContactsDetails(), so the address book must outlive it.
ContactsDuRepertoire moteur(platform::RepertoireContacts &r)
{
    return ContactsDuRepertoire(&r);
}

// Keeps the order of the list, so a comparison checks the order as well as the content.
QStringList noms(const bo::ContactsDuRepertoireListe &l)
{
    QStringList r;
    for (const auto &c : l)
        r << c->name;
    return r;
}

// Flattens the selection to "name=address" texts in selection order. A contact with no address
// gives "Bernard=", and a selection that was never created gives the same empty list as one with
// nothing in it.
QStringList emailsChoisis(const std::optional<bo::ContactsSelectionnes> &s)
{
    QStringList r;
    if (s)
        for (const ContactSelectionne &c : *s)
            r << c.name + QLatin1Char('=') + c.emailSelectionne;
    return r;
}

// Makes a selected contact without an address book. The address texts are set to empty because
// that is how the engine fills a contact with no address; phones, e-mails and birth date stay at
// their defaults.
ContactSelectionne choix(const QString &nom, qint64 recordId, const QString &email = QString())
{
    ContactDuRepertoire c;
    c.name = c.compositename = nom;
    c.recordId = recordId;
    c.adressTitle = c.adressCp = c.adressVille = QStringLiteral("");
    return ContactSelectionne::depuis(c, email);
}

} // namespace

// Qt Test runs the private slots in declaration order, calling each function once per row of the
// _data slot of the same name. The helpers sit under a plain private section so that they are not
// run as tests. Engine and row tests need no window; the screen tests run once for the phone set
// and once for the tablet set.
class TstImport : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each function and each data row. Alerts are kept in a list shared by the whole
    // process, so one left open by an earlier test is caught here instead of confusing the next
    // search for the only alert.
    void init() { QVERIFY(Doigt::alertes().isEmpty()); }

    // Engine.
    void quaranteContactsDonnentLesTrenteCinqPremiers();
    void carnetVideOuAbsent();
    void recordsDeLaFixture();
    void alternanceDesAdresses();
    void prenomEtNom_data();
    void prenomEtNom();
    void dateDeNaissance_data();
    void dateDeNaissance();
    void texteResultat_data();
    void texteResultat();
    void copieEtDoublons();
    void carteSansUidReconnueApresAjoutEtRenommage();
    void copieParEtapes();
    void erreurAuSecondInsert();

    // Rows.
    void texteDesLignes_data();
    void texteDesLignes();

    // Screens, both sets.
    void routeImport_data();
    void routeImport();
    void tickAvantLaRemiseDesContacts_data();
    void tickAvantLaRemiseDesContacts();
    void carnetAbsentDitPourquoi_data();
    void carnetAbsentDitPourquoi();
    void carnetVide_data();
    void carnetVide();
    void cochesEtChoixDEmail_data();
    void cochesEtChoixDEmail();
    void erreurDeCopieDite_data();
    void erreurDeCopieDite();
    void copieSousIndicateur_data();
    void copieSousIndicateur();
    void captures_data();
    void captures();

private:
    // Called from the _data slots of the screen tests, so a set added there is run by all of them
    // except captures(), which has its own rows.
    void donneesDesEnsembles();
    // The patient list of the set, over the first screen.
    views::Contacts::PatientsView *ouvrirPatients(ApplicationDeTest &a);
    // Starts the copy from the first screen and moves to the selection screen.
    void ouvrirSelection(ApplicationDeTest &a, Appareil &ap);
    // Gives nullptr when no such contact is listed or its row never comes fully into view. Look
    // the row up again before each use: scrolling or refilling the list can destroy the item.
    QQuickItem *ligne(ApplicationDeTest &a, const QString &nom);
    platform::Alerte *seuleAlerte() { return Doigt::seuleAlerte(); }
    void fermer(ApplicationDeTest &a, platform::Alerte *alerte);
};

// Checks the paging: a call without bounds gives the first 35 contacts, while the size field
// counts the whole book.
void TstImport::quaranteContactsDonnentLesTrenteCinqPremiers()
{
    QTemporaryDir d;
    QByteArray tout;
    // Padding to two digits makes reading order and alphabetical order the same: "Contact 02"
    // comes before "Contact 10", where "Contact 2" would not.
    for (int i = 1; i <= 40; ++i)
        tout += carte(QStringLiteral("Contact %1").arg(i, 2, 10, QLatin1Char('0')), QString::number(i));
    ecrire(d.filePath(QStringLiteral("carnet.vcf")), tout);
    platform::RepertoireContacts r(d.path());

    ContactsDuRepertoire m = moteur(r);
    // The loaded flag is a list of one boolean. It turns true when a read succeeds and stays so
    // until it is reset explicitly, as checked below.
    QCOMPARE(m.flagAcContactsCharge->length(), 1);
    QCOMPARE(m.flagAcContactsCharge->item(0), false);
    const bo::ContactsDuRepertoireListe page = m.getContactsDetails();
    QCOMPARE(page.size(), 35);
    QCOMPARE(page.first()->name, QStringLiteral("Contact 01"));
    QCOMPARE(page.last()->name, QStringLiteral("Contact 35"));
    QCOMPARE(m.intAcContactsTaille, 40);
    QCOMPARE(m.flagAcContactsCharge->item(0), true);
    m.resetFlagAcContactCharge();
    QCOMPARE(m.flagAcContactsCharge->item(0), false);

    // Other bounds, counted from 1, both included.
    QCOMPARE(noms(m.getContactsDetails(39, 45)), QStringList({"Contact 39", "Contact 40"}));
    // Bounds 39 to 45 ask for seven contacts and two exist, so the page is cut short without an
    // error. The size still tells the whole book, not the page.
    QCOMPARE(m.intAcContactsTaille, 40);
}

// Both cases give an empty list, so the list alone cannot tell them apart. An empty folder is a
// successful read (flag true, no error text), while an absent folder leaves the flag false and
// fills erreurLecture.
void TstImport::carnetVideOuAbsent()
{
    QTemporaryDir d;
    platform::RepertoireContacts vide(d.path());
    ContactsDuRepertoire m = moteur(vide);
    QVERIFY(m.getContactsDetails().isEmpty());
    QCOMPARE(m.flagAcContactsCharge->item(0), true);
    QCOMPARE(m.intAcContactsTaille, 0);
    QVERIFY(m.erreurLecture.isEmpty());

    // This subfolder is never created. Building the address book on it is allowed; the failure
    // shows only when the engine reads.
    platform::RepertoireContacts absent(d.filePath(QStringLiteral("kpeoplevcard")));
    ContactsDuRepertoire n = moteur(absent);
    QVERIFY(n.getContactsDetails().isEmpty());
    QCOMPARE(n.flagAcContactsCharge->item(0), false);
    QVERIFY(!n.erreurLecture.isEmpty());
}

// The list must stay in scope for the whole test, as the references below point into the records
// it holds.
void TstImport::recordsDeLaFixture()
{
    platform::RepertoireContacts r(dossierFixture());
    ContactsDuRepertoire m = moteur(r);
    const bo::ContactsDuRepertoireListe l = m.getContactsDetails();
    QCOMPARE(l.size(), 6);
    QCOMPARE(m.intAcContactsTaille, 6);
    const ContactDuRepertoire &helene = *l[0];
    QCOMPARE(helene.compositename, helene.name);
    // Fields are compared as QVariant because the engine tells an absent value (invalid) from an
    // empty text (valid), a difference that toString() would erase.
    QCOMPARE(helene.birthdate, QVariant(QStringLiteral("1977-01-01")));
    QCOMPARE(helene.adressTitle, QVariant(QStringLiteral("12 allée des Châtaigniers")));
    QCOMPARE(helene.adressCp, QVariant(QStringLiteral("42000")));
    QCOMPARE(helene.adressVille, QVariant(QStringLiteral("Saint-Étienne")));
    QCOMPARE(helene.listePhones().size(), 2);
    // The identifier is computed from the whole key, "UID:" prefix included. It is what later
    // recognises a patient already copied, so a change in how it is computed would make known
    // contacts look new.
    QCOMPARE(helene.recordId, platform::RepertoireContacts::identifiant(QStringLiteral("UID:leveque-helene-2001")));
    // No address: three empty texts; no phone, e-mail or birth date: none.
    const ContactDuRepertoire &bernard = *l[2];
    QCOMPARE(bernard.adressTitle, QVariant(QStringLiteral("")));
    QCOMPARE(bernard.adressCp, QVariant(QStringLiteral("")));
    QCOMPARE(bernard.adressVille, QVariant(QStringLiteral("")));
    QVERIFY(!bernard.phones.isValid());
    QVERIFY(!bernard.emails.isValid());
    QVERIFY(!l[3]->birthdate.isValid());
    QCOMPARE(ContactSelectionne::depuis(bernard, QString()).birthdate, std::nullopt);
    // With no phone, the selected contact still carries two empty texts, one for the landline and
    // one for the mobile, so code that takes both by position needs no size check.
    QCOMPARE(ContactSelectionne::depuis(bernard, QString()).phones, QStringList({"", ""}));
}

// A contact with two addresses shows its first or its second in turn, and the turn moves on only
// at such contacts. A takes the first, B has one address, C takes the second, D has none, E is
// back to the first. Had B counted, C would have shown the first again.
void TstImport::alternanceDesAdresses()
{
    QTemporaryDir d;
    const QString a1 = QStringLiteral("ADR:;;1 rue Une;Ville1;;01000;");
    const QString a2 = QStringLiteral("ADR:;;2 rue Deux;Ville2;;02000;");
    const QString seule = QStringLiteral("ADR:;;;Seule;;;");
    ecrire(d.filePath(QStringLiteral("c.vcf")),
           carte("A", "a", {a1, a2}) + carte("B", "b", {seule}) + carte("C", "c", {a1, a2})
               + carte("D", "d") + carte("E", "e", {a1, a2}));
    platform::RepertoireContacts r(d.path());
    ContactsDuRepertoire m = moteur(r);
    QStringList rues;
    // An invalid street is written as "<absent>" to keep it distinct from an empty one: B has an
    // address without a street, while D has no address at all and gets empty texts, hence "|".
    for (const auto &c : m.getContactsDetails())
        rues << (c->adressTitle.isValid() ? c->adressTitle.toString() : QStringLiteral("<absent>")) + QLatin1Char('|')
                + c->adressVille.toString();
    QCOMPARE(rues, QStringList({"1 rue Une|Ville1", "<absent>|Seule", "2 rue Deux|Ville2", "|", "1 rue Une|Ville1"}));
}

// The name is cut at the first blank: what precedes is the first name, the rest the last name. So
// a second blank stays in front of "Garnier", while a trailing one is dropped. One word leaves the
// last name empty; the placeholder texts appear only when the whole name is empty.
void TstImport::prenomEtNom_data()
{
    QTest::addColumn<QString>("compositename");
    QTest::addColumn<QString>("prenom");
    QTest::addColumn<QString>("nom");
    QTest::newRow("empty") << "" << QStringLiteral("Prénom indéfini !") << QStringLiteral("Nom indéfini !");
    QTest::newRow("one word") << "Bernard" << "Bernard" << "";
    QTest::newRow("three words") << "Jean Marc Dupont" << "Jean" << "Marc Dupont";
    QTest::newRow("two blanks in a row") << QStringLiteral("Zoé  Garnier") << QStringLiteral("Zoé") << " Garnier";
    QTest::newRow("trailing blank") << "Ana Lopez " << "Ana" << "Lopez";
}

void TstImport::prenomEtNom()
{
    QFETCH(QString, compositename);
    const auto [prenom, nom] = ContactsDuRepertoire::prenomEtNom(compositename);
    QTEST(prenom, "prenom");
    QTEST(nom, "nom");
}

// Only a full yyyy-MM-dd text naming a real day gives a date. 29 February 1980 passes because that
// year is a leap year, 30 February 1977 does not, and a birthday without a year gives none.
void TstImport::dateDeNaissance_data()
{
    QTest::addColumn<QVariant>("texte");
    QTest::addColumn<QDate>("date");
    QTest::newRow("yyyy-MM-dd") << QVariant("1977-01-01") << QDate(1977, 1, 1);
    QTest::newRow("leap day") << QVariant("1980-02-29") << QDate(1980, 2, 29);
    QTest::newRow("none") << QVariant() << QDate();
    QTest::newRow("empty") << QVariant("") << QDate();
    QTest::newRow("no year") << QVariant("--0415") << QDate();
    QTest::newRow("no such day") << QVariant("1977-02-30") << QDate();
    QTest::newRow("month 13") << QVariant("1977-13-01") << QDate();
    QTest::newRow("basic form") << QVariant("19770101") << QDate();
}

void TstImport::dateDeNaissance()
{
    QFETCH(QVariant, texte);
    QFETCH(QDate, date);
    const std::optional<QDate> d = ContactSelectionne::dateDeNaissance(texte);
    // No date is turned into an invalid QDate, the form the rows use for "none", so one comparison
    // serves both outcomes.
    QCOMPARE(d.value_or(QDate()), date);
}

// The singular is for exactly one, so zero takes the plural form. The first sentence ends with a
// line break even when nothing follows; the second appears only if some contacts exist already,
// their names joined by " ; ".
void TstImport::texteResultat_data()
{
    QTest::addColumn<int>("nouveaux");
    QTest::addColumn<QStringList>("existants");
    QTest::addColumn<QString>("texte");
    const QString un = QStringLiteral("1 contact a été copié dans l'application.\n");
    const QString plusieurs = QStringLiteral(" contacts ont été copiés dans l'application.\n");
    QTest::newRow("1, 0") << 1 << QStringList() << un;
    QTest::newRow("0, 0") << 0 << QStringList() << QStringLiteral("0") + plusieurs;
    QTest::newRow("3, 0") << 3 << QStringList() << QStringLiteral("3") + plusieurs;
    QTest::newRow("1, 1") << 1 << QStringList{"Anne"}
                          << un + QStringLiteral("1 contact existe déjà dans l'application (non copié) : Anne");
    QTest::newRow("2, 2") << 2 << QStringList({"Anne", "Paul"})
                          << QStringLiteral("2") + plusieurs
            + QStringLiteral("2 contacts existent déjà dans l'application (non copiés) : Anne ; Paul");
    QTest::newRow("0, 3") << 0 << QStringList({"A", "B", "C"})
                          << QStringLiteral("0") + plusieurs
            + QStringLiteral("3 contacts existent déjà dans l'application (non copiés) : A ; B ; C");
}

// QTEST compares the result with the named column of the current row.
void TstImport::texteResultat()
{
    QFETCH(int, nouveaux);
    QFETCH(QStringList, existants);
    QTEST(ContactsDuRepertoire::texteResultat(nouveaux, existants), "texte");
}

// The record identifier decides what is a duplicate: it is stored with each copied patient and
// looked up on the next copy. The selection holds a complete contact, one with only a name, and
// one with no name at all, to reach each default.
void TstImport::copieEtDoublons()
{
    // The database is never passed to the engine, which reaches it by itself, so it has to be set
    // up before any copy.
    BaseDeTest base;
    // A patient entered by hand holds recordId 0 and matches no contact.
    base.executer(QStringLiteral("INSERT INTO PATIENTS (prenom, nom, recordId) VALUES ('Main', 'Saisie', 0)"));
    platform::RepertoireContacts r(dossierFixture());
    ContactsDuRepertoire m = moteur(r);
    const bo::ContactsDuRepertoireListe l = m.getContactsDetails();
    bo::ContactsSelectionnes selection{ContactSelectionne::depuis(*l[0], QStringLiteral("helene.leveque@example.fr")),
                                       ContactSelectionne::depuis(*l[2], QString()),
                                       choix(QString(), 77)};
    QCOMPARE(m.copierSelectionContacts(selection),
             QStringLiteral("3 contacts ont été copiés dans l'application.\n"));
    // One patient entered by hand plus the three copied ones.
    QCOMPARE(base.valeur("SELECT count(*) FROM PATIENTS"), QStringLiteral("4"));

    const QString id = QString::number(l[0]->recordId);
    // quote() returns the value as an SQL literal, so NULL, the number 0 and the empty text ''
    // read differently. A plain read as text could show NULL and '' alike.
    auto colonne = [&](const char *c) {
        return base.valeur(QStringLiteral("SELECT quote(%1) FROM PATIENTS WHERE recordId = %2").arg(c, id));
    };
    QCOMPARE(colonne("sexe"), "0");
    QCOMPARE(colonne("prenom"), QStringLiteral("'Hélène'"));
    QCOMPARE(colonne("nom"), QStringLiteral("'Lévêque'"));
    // The birth date is stored as text with a midnight time down to the millisecond, not as a bare
    // date.
    QCOMPARE(colonne("dateNaissance"), QStringLiteral("'1977-01-01 00:00:00.000'"));
    QCOMPARE(colonne("adresse"), QStringLiteral("'12 allée des Châtaigniers'"));
    QCOMPARE(colonne("cp"), "'42000'");
    QCOMPARE(colonne("ville"), QStringLiteral("'Saint-Étienne'"));
    QCOMPARE(colonne("region"), "''");
    QCOMPARE(colonne("idPays"), "0");
    QCOMPARE(colonne("latLng"), "''");
    // Phones are assigned by position in the card, not by their digits: the first goes to the
    // landline column even though the number starts with 06.
    QCOMPARE(colonne("telephoneFixe"), "'06 12 34 56 78'");
    QCOMPARE(colonne("telephoneMobile"), "'01 23 45 67 89'");
    QCOMPARE(colonne("email"), "'helene.leveque@example.fr'");
    QCOMPARE(colonne("note"), "''");
    // Dates and symptoms that the address book cannot supply are NULL, whereas the other text
    // columns get '' and the numeric ones 0.
    QCOMPARE(colonne("date1ereVisite"), "NULL");
    QCOMPARE(colonne("idCaisseAssMaladie"), "0");
    QCOMPARE(colonne("symptomes"), "NULL");
    // No address, phone, e-mail or birth date: empty texts, no date.
    const QString idB = QString::number(l[2]->recordId);
    // Six empty texts give twelve quote marks, then NULL for the birth date, then two more marks
    // for the last name, empty because "Bernard" is a single word.
    QCOMPARE(base.valeur(QStringLiteral("SELECT quote(adresse) || quote(cp) || quote(ville) || quote(telephoneFixe) "
                                        "|| quote(telephoneMobile) || quote(email) || quote(dateNaissance) || "
                                        "quote(nom) FROM PATIENTS WHERE recordId = ")
                         + idB),
             QStringLiteral("''''''''''''NULL''"));
    // With no name at all, both placeholder texts are written to the table as if they were the
    // patient's names.
    QCOMPARE(base.valeur("SELECT prenom || '/' || nom FROM PATIENTS WHERE recordId = 77"),
             QStringLiteral("Prénom indéfini !/Nom indéfini !"));

    // The same selection again copies nothing and names the existing contacts.
    QCOMPARE(m.copierSelectionContacts(selection),
             QStringLiteral("0 contacts ont été copiés dans l'application.\n3 contacts existent déjà dans "
                            "l'application (non copiés) : Hélène Lévêque ; Bernard ; Nom indéfini !"));
    // Still four: the second copy wrote nothing, and the message named the three contacts in
    // selection order.
    QCOMPARE(base.valeur("SELECT count(*) FROM PATIENTS"), QStringLiteral("4"));

    // Once its patient is deleted, a contact can be copied again.
    base.executer(QStringLiteral("DELETE FROM PATIENTS WHERE recordId = ") + idB);
    // The engine asks the table at each copy and keeps no memory of earlier ones. Bernard's row is
    // gone, so he is new again while the two others are still known.
    QCOMPARE(m.copierSelectionContacts(selection),
             QStringLiteral("1 contact a été copié dans l'application.\n2 contacts existent déjà dans "
                            "l'application (non copiés) : Hélène Lévêque ; Nom indéfini !"));
}

// A card without a UID must keep the same identifier when its position in the file or the file's
// name changes. Otherwise a new export from the same phone would duplicate each patient already
// copied.
void TstImport::carteSansUidReconnueApresAjoutEtRenommage()
{
    BaseDeTest base;
    // A phone's 2.1 export: no UID.
    const QByteArray anne = "BEGIN:VCARD\r\nVERSION:2.1\r\nN:Durand;Anne;;;\r\nFN:Anne Durand\r\n"
                            "TEL;CELL:06 11 22 33 44\r\nEND:VCARD\r\n";
    const QByteArray paul = "BEGIN:VCARD\r\nVERSION:2.1\r\nN:Roux;Paul;;;\r\nFN:Paul Roux\r\nEND:VCARD\r\n";
    QTemporaryDir d;
    ecrire(d.filePath(QStringLiteral("contacts.vcf")), anne);
    platform::RepertoireContacts r(d.path());
    // Selects all contacts of the book, with no e-mail address, as if each row had been ticked.
    auto tout = [](ContactsDuRepertoire &m) {
        bo::ContactsSelectionnes s;
        for (const auto &c : m.getContactsDetails())
            s << ContactSelectionne::depuis(*c, QString());
        return s;
    };
    ContactsDuRepertoire m1 = moteur(r);
    QCOMPARE(m1.copierSelectionContacts(tout(m1)), QStringLiteral("1 contact a été copié dans l'application.\n"));

    // A contact added in front, the file renamed.
    QVERIFY(QFile::remove(d.filePath(QStringLiteral("contacts.vcf"))));
    ecrire(d.filePath(QStringLiteral("Contacts (2).vcf")), paul + anne);
    // A new engine, so that recognition can rest only on the table and the card, not on anything
    // the first engine holds.
    ContactsDuRepertoire m2 = moteur(r);
    QCOMPARE(m2.copierSelectionContacts(tout(m2)),
             QStringLiteral("1 contact a été copié dans l'application.\n1 contact existe déjà dans l'application (non "
                            "copié) : Anne Durand"));
    // SQLite promises no order inside group_concat(), so the rows are sorted in a subquery first.
    QCOMPARE(base.valeur("SELECT group_concat(prenom, ',') FROM (SELECT prenom FROM PATIENTS ORDER BY prenom)"),
             QStringLiteral("Anne,Paul"));
}

// Shows the protocol of a stepwise copy: commencerCopie() checks for duplicates and writes
// nothing, copierSuivant() inserts one patient and tells whether more remain, and resultatCopie()
// gives the text at the end.
void TstImport::copieParEtapes()
{
    BaseDeTest base;
    base.executer(QStringLiteral("INSERT INTO PATIENTS (prenom, nom, recordId) VALUES ('Deja', 'La', 2)"));
    // No address book is needed to copy: the selected contacts carry all their data.
    ContactsDuRepertoire m(nullptr);
    const bo::ContactsSelectionnes s{choix("Un A", 1), choix("Deux B", 2), choix("Trois C", 3)};
    JournalSql journal;
    m.commencerCopie(s);
    // The check reads the patients once for the whole selection.
    QCOMPARE(journal.requetes().count(ContactsDuRepertoire::SELECTION_PATIENTS), 1);
    // Only the patient inserted by the test is there, which proves that starting the copy writes
    // nothing.
    QCOMPARE(base.valeur("SELECT count(*) FROM PATIENTS"), QStringLiteral("1"));
    // One insert per step.
    QVERIFY(m.copierSuivant());
    // The patient already there plus "Un A". The call returned true because "Trois C" still waits;
    // "Deux B", a duplicate, takes no step of its own, so the next call is the last.
    QCOMPARE(base.valeur("SELECT count(*) FROM PATIENTS"), QStringLiteral("2"));
    QVERIFY(!m.copierSuivant());
    QVERIFY(m.copieTerminee());
    QCOMPARE(base.valeur("SELECT group_concat(recordId) FROM (SELECT recordId FROM PATIENTS ORDER BY recordId)"),
             QStringLiteral("1,2,3"));
    QCOMPARE(m.resultatCopie(), QStringLiteral("2 contacts ont été copiés dans l'application.\n1 contact existe déjà "
                                               "dans l'application (non copié) : Deux B"));
    // Still one read after both inserts: the duplicate check is not repeated for each contact,
    // which would slow a long selection.
    QCOMPARE(journal.requetes().count(ContactsDuRepertoire::SELECTION_PATIENTS), 1);
}

// A copy is not one transaction: what was inserted before the error stays, and contactsCopies
// tells how many that is.
void TstImport::erreurAuSecondInsert()
{
    BaseDeTest base;
    // The trigger lets an insert through while the table is empty and aborts it once a row exists,
    // so the first contact passes and the second fails.
    base.executer(QStringLiteral("CREATE TRIGGER refus BEFORE INSERT ON PATIENTS WHEN (SELECT count(*) FROM PATIENTS) "
                                 ">= 1 BEGIN SELECT RAISE(ABORT, 'refus'); END"));
    ContactsDuRepertoire m(nullptr);
    const bo::ContactsSelectionnes s{choix("Un Premier", 1), choix("Deux Second", 2)};
    QVERIFY_THROWS_EXCEPTION(dao::DatabaseError, m.copierSelectionContacts(s));
    QCOMPARE(m.contactsCopies, 1);
    QCOMPARE(base.valeur("SELECT group_concat(prenom) FROM PATIENTS"), QStringLiteral("Un"));

    // An insert that a trigger silently drops is a failed write too.
    base.executer(QStringLiteral("DROP TRIGGER refus"));
    // RAISE(IGNORE) drops the row while the statement still succeeds, so the engine cannot rely on
    // an SQL error alone to notice a lost write.
    base.executer(QStringLiteral("CREATE TRIGGER muet BEFORE INSERT ON PATIENTS BEGIN SELECT RAISE(IGNORE); END"));
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, m.copierSelectionContacts(s));
    // The counter starts again at each copy. Contact 1 is in the table from the first attempt and
    // so is a duplicate now; contact 2 is the only insert tried, and it is dropped.
    QCOMPARE(m.contactsCopies, 0);
}

void TstImport::texteDesLignes_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QVariantList>("adresse");
    QTest::addColumn<QVariant>("phones");
    QTest::addColumn<QString>("texte");
    // Three valid but empty texts, as the engine gives for a contact without an address. They
    // still leave the separating blanks and the line breaks in the row, unlike three invalid
    // values, which leave nothing between name and end.
    const QVariantList vide{QStringLiteral(""), QStringLiteral(""), QStringLiteral("")};
    QTest::newRow("no address, no phone") << "Anne" << vide << QVariant() << "<b>Anne</b>\n  \n\n";
    QTest::newRow("no name") << "" << vide << QVariant()
                             << QStringLiteral("<b>Prénom et nom indéfinis !</b>\n  \n\n");
    QTest::newRow("address and one phone")
        << "Anne" << QVariantList{"1 rue", "75001", "Paris"} << QVariant(QStringList{"01"})
        << QStringLiteral("<b>Anne</b>\n1 rue 75001 Paris\n\nTéléphone fixe : 01");
    // An absent street leaves the blank before the postcode. The third phone is not shown, as the
    // row has room for a landline and a mobile only.
    QTest::newRow("street missing, three phones")
        << "Anne" << QVariantList{QVariant(), "75001", "Paris"} << QVariant(QStringList{"01", "02", "03"})
        << QStringLiteral("<b>Anne</b>\n 75001 Paris\n\nTéléphone fixe : 01 - Téléphone mobile : 02");
    QTest::newRow("no part at all") << "Anne" << QVariantList{QVariant(), QVariant(), QVariant()} << QVariant()
                                    << "<b>Anne</b>\n";
    // The row text is markup, so name, address and phone are escaped; a contact called
    // "<i>A&B</i>" must show those characters, not turn italic.
    QTest::newRow("escaped") << "<i>A&B</i>" << QVariantList{"<img src=x>", QVariant(), QVariant()}
                             << QVariant(QStringList{"<b>"})
                             << QStringLiteral("<b>&lt;i&gt;A&amp;B&lt;/i&gt;</b>\n&lt;img src=x&gt;\n"
                                               "Téléphone fixe : &lt;b&gt;");
}

void TstImport::texteDesLignes()
{
    QFETCH(QString, nom);
    QFETCH(QVariantList, adresse);
    QFETCH(QVariant, phones);
    ContactDuRepertoire c;
    c.name = c.compositename = nom;
    c.adressTitle = adresse[0];
    c.adressCp = adresse[1];
    c.adressVille = adresse[2];
    c.phones = phones;
    // markup() is static and takes the record alone, so the text can be checked without a list or
    // a window.
    QTEST(views::Contacts::irListContactsDuRepertoire::markup(c), "texte");
}

// The two widths fall on either side of 800 pixels, the limit by which routeImport() decides which
// set of screens to expect.
void TstImport::donneesDesEnsembles()
{
    QTest::addColumn<QSize>("ecran");
    QTest::addColumn<int>("dpi");
    QTest::newRow("phone 240 dpi") << QSize(480, 800) << 240;
    QTest::newRow("tablet 160 dpi") << QSize(1280, 800) << 160;
}

void TstImport::fermer(ApplicationDeTest &a, platform::Alerte *alerte)
{
    // Taken before the tap, because the alert may be deleted by it: the guarded pointer then turns
    // null instead of dangling. The wait ends when the alert is deleted or has left the list of
    // open ones, whichever comes first.
    QPointer<platform::Alerte> p(alerte);
    a.taper(QStringLiteral("boutonAlerte0"));
    QTRY_VERIFY(!p || !Doigt::alertes().contains(p.data()));
}

// Pushes the list only if it is not already on top, so a second import in the same test reuses the
// screen. The tablet view passes the same cast as it derives from the phone one. Gives nullptr if
// the push did not bring up a patient list.
views::Contacts::PatientsView *TstImport::ouvrirPatients(ApplicationDeTest &a)
{
    gui::ViewNavigator *nav = a.app().navigator();
    if (!qobject_cast<views::Contacts::PatientsView *>(nav->activeView()))
        nav->pushView(a.app().tablette() ? views_tablettes::Contacts::PatientsView::classeVue()
                                         : views::Contacts::PatientsView::classeVue());
    return qobject_cast<views::Contacts::PatientsView *>(nav->activeView());
}

// Requires that nothing covers the patient list and that no read is running. Returns with the
// selection screen on top, unless a check failed, in which case the caller runs on.
void TstImport::ouvrirSelection(ApplicationDeTest &a, Appareil &ap)
{
    gui::View *liste = ouvrirPatients(a);
    QVERIFY(liste);
    a.taper(QStringLiteral("btnAjouterContactDuRepertoire"));
    QVERIFY(a.controle(QStringLiteral("hgSpinnerBitmap")));
    auto *lancement = qobject_cast<views::Contacts::PatientsView *>(liste)->lancementImport;
    // The wait turns the event loop, which lets the worker's records arrive. The clock stands
    // still meanwhile, so the selection screen cannot come early.
    QTRY_VERIFY(!lancement->lectureEnCours());
    // The read is done; the selection screen comes at the first tick.
    ap.horloge.avancer(999);
    // At 999 ms the list is still on top although the records are ready: the screen change belongs
    // to the poll, not to the end of the read.
    QCOMPARE(a.app().navigator()->activeView(), liste);
    ap.horloge.avancer(1);
    QTRY_VERIFY(qobject_cast<views::Contacts::ContactsDuRepertoireView *>(a.app().navigator()->activeView()));
}

QQuickItem *TstImport::ligne(ApplicationDeTest &a, const QString &nom)
{
    auto *ecran = qobject_cast<views::Contacts::ContactsDuRepertoireView *>(a.app().navigator()->activeView());
    QQuickItem *liste = ecran ? ecran->controle(QStringLiteral("listContacts")) : nullptr;
    if (!liste)
        return nullptr;
    // Finds the position in the model first, because the list builds items only for rows near the
    // visible part; a contact further down has no item to search for yet.
    for (int i = 0; i < ecran->acContacts->count(); ++i) {
        if (ecran->acContacts->at(i)->property("name").toString() != nom)
            continue;
        // Scrolled into view as a finger would, then found once laid out.
        for (int essai = 0; essai < 100; ++essai) {
            // Asked again at each try, since heights known only after layout can move the row. A
            // hundred tries of 10 ms give it about one second.
            QMetaObject::invokeMethod(liste, "positionViewAtIndex", Q_ARG(int, i), Q_ARG(int, 4 /* Contain */));
            QTest::qWait(10);
            const auto contenu = liste->property("contentItem").value<QQuickItem *>();
            // The content item also holds children that are not rows, and recycled rows may belong
            // to another contact, so both the object name and the index must match.
            for (QQuickItem *l : contenu->childItems()) {
                if (l->objectName() != QLatin1String("irListContactsDuRepertoire") || l->property("index").toInt() != i)
                    continue;
                // The row must lie wholly inside the list, with half a pixel of tolerance for
                // rounding; a tap on a part cut off by the edge would land elsewhere.
                const QRectF r = l->mapRectToItem(liste, QRectF(0, 0, l->width(), l->height()));
                if (r.top() >= -0.5 && r.bottom() <= liste->height() + 0.5)
                    return l;
            }
        }
    }
    return nullptr;
}

namespace {

// KORVANE_CAPTURE_DIR=DIR: pictures of the screens as the tests leave them.
void capturer(ApplicationDeTest &a, const QString &nom)
{
    const QString dossier = qEnvironmentVariable("KORVANE_CAPTURE_DIR");
    if (dossier.isEmpty())
        return;
    // Gives pending animations and frames time to be drawn before the window is grabbed.
    QTest::qWait(50);
    a.fenetre()->grabWindow().save(QStringLiteral("%1/import-%2-%3-%4.png")
                                       .arg(dossier, a.app().tablette() ? "tablette" : "telephone")
                                       .arg(a.app().densite())
                                       .arg(nom));
}

QQuickItem *dans(QQuickItem *racine, const QString &id)
{
    return gui::itemNomme(racine, id);
}

} // namespace

void TstImport::routeImport_data()
{
    donneesDesEnsembles();
}

// Follows the whole import by taps: patient list, read, selection, copy, result, then a refreshed
// list, and a second import that finds a duplicate.
void TstImport::routeImport()
{
    QFETCH(QSize, ecran);
    QFETCH(int, dpi);
    Appareil ap(dossierFixture());
    ApplicationDeTest a(ecran, dpi);
    const bool tablette = ecran.width() >= 800;

    views::Contacts::PatientsView *liste = ouvrirPatients(a);
    QVERIFY(liste);
    QCOMPARE(liste->lignes->count(), 0);
    a.taper(QStringLiteral("btnAjouterContactDuRepertoire"));
    // Counted rather than just found, so that a second indicator stacked by the second tap would
    // show.
    QCOMPARE(liste->item()->findChildren<QQuickItem *>(QStringLiteral("hgSpinnerBitmap")).size(), 1);
    QVERIFY(liste->lancementImport->enAttente());
    // A second tap while the read waits for its poll is ignored.
    a.taper(QStringLiteral("btnAjouterContactDuRepertoire"));
    QCOMPARE(liste->item()->findChildren<QQuickItem *>(QStringLiteral("hgSpinnerBitmap")).size(), 1);
    // The book is read on a worker while the window draws.
    QTRY_VERIFY(!liste->lancementImport->lectureEnCours());
    // The application now holds the result of the read. The contacts are sorted by name here,
    // accents included, whereas the engine gives them in the order of the book, with Hélène first.
    QCOMPARE(a.app().intAcContactsTaille, 6);
    QCOMPARE(noms(a.app().acContacts),
             QStringList({QStringLiteral("André François"), "Bernard", QStringLiteral("Hélène Lévêque"),
                          "Jean-Marc Dupont-Moretti", "Sophie Martin", QStringLiteral("Zoé  Garnier")}));
    ap.horloge.avancer(1000);
    QTRY_VERIFY(a.app().navigator()->activeView() != liste);
    gui::View *selection = a.app().navigator()->activeView();
    QCOMPARE(selection->classe().nom, tablette ? "views_tablettes::Contacts::ContactsDuRepertoireView"
                                               : "views::Contacts::ContactsDuRepertoireView");
    QCOMPARE(selection->dataObjet()->property("typeContact"), QVariant(0));
    QCOMPARE(selection->title(), QStringLiteral("Copier depuis le répertoire"));
    QVERIFY(Doigt::alertes().isEmpty());

    capturer(a, QStringLiteral("selection"));
    // Tick two contacts, the second with its second e-mail address.
    QQuickItem *jm = ligne(a, QStringLiteral("Jean-Marc Dupont-Moretti"));
    QVERIFY(jm);
    a.taper(dans(jm, QStringLiteral("chkElementListContact")));
    a.taper(dans(jm, QStringLiteral("rbChoixEmail1")));
    // This lookup may scroll the list and destroy the previous row's item, so the first row is not
    // touched after it.
    QQuickItem *helene = ligne(a, QStringLiteral("Hélène Lévêque"));
    a.taper(dans(helene, QStringLiteral("chkElementListContact")));
    // The selection keeps the order of the ticks, not that of the list. Hélène has a single
    // address, which is taken without any choice.
    QCOMPARE(emailsChoisis(a.app().acContactsSelectionnes),
             QStringList({"Jean-Marc Dupont-Moretti=jm.dupont@travail.example",
                          QStringLiteral("Hélène Lévêque=helene.leveque@example.fr")}));

    a.taper(QStringLiteral("btnValiderCopier"));
    platform::Alerte *resultat = seuleAlerte();
    QVERIFY(resultat);
    QCOMPARE(resultat->titre(), QStringLiteral("Résultat"));
    QCOMPARE(resultat->message(), QStringLiteral("2 contacts ont été copiés dans l'application.\n"));
    fermer(a, resultat);
    // Back on a patient list built anew, which shows them.
    QTRY_COMPARE(a.app().navigator()->length(), 2);
    // The pointer must be fetched again: the earlier list was replaced, and only the first screen
    // and the new list remain on the stack.
    liste = qobject_cast<views::Contacts::PatientsView *>(a.app().navigator()->activeView());
    QVERIFY(liste);
    QCOMPARE(liste->lignes->count(), 2);
    QCOMPARE(liste->lignes->at(0)->property("prenom"), QVariant(QStringLiteral("Jean-Marc")));
    QCOMPARE(liste->lignes->at(1)->property("nom"), QVariant(QStringLiteral("Lévêque")));
    QVERIFY(!a.controle(QStringLiteral("hgSpinnerBitmap")));
    QCOMPARE(a.base().valeur("SELECT group_concat(prenom || ' ' || nom || ' ' || email, ', ') FROM "
                             "(SELECT * FROM PATIENTS ORDER BY nom)"),
             QStringLiteral("Jean-Marc Dupont-Moretti jm.dupont@travail.example, "
                            "Hélène Lévêque helene.leveque@example.fr"));

    // A second import of one of them copies nothing and says so.
    ouvrirSelection(a, ap);
    a.taper(dans(ligne(a, QStringLiteral("Hélène Lévêque")), QStringLiteral("chkElementListContact")));
    a.taper(QStringLiteral("btnValiderCopier"));
    QVERIFY(seuleAlerte());
    QCOMPARE(seuleAlerte()->message(),
             QStringLiteral("0 contacts ont été copiés dans l'application.\n1 contact existe déjà dans "
                            "l'application (non copié) : Hélène Lévêque"));
    QVERIFY(seuleAlerte());
    fermer(a, seuleAlerte());
    QTRY_COMPARE(a.app().navigator()->length(), 2);
    // The duplicate added no row, though the result was shown and the screens closed as after a
    // real copy.
    QCOMPARE(a.base().valeur("SELECT count(*) FROM PATIENTS"), QStringLiteral("2"));
}

void TstImport::tickAvantLaRemiseDesContacts_data()
{
    donneesDesEnsembles();
}

// The loaded flag is set on the worker, before the records reach the window's thread. A poll
// trusting the flag alone would open an empty selection screen in that gap; this test holds the
// gap open and ticks inside it.
void TstImport::tickAvantLaRemiseDesContacts()
{
    QFETCH(QSize, ecran);
    QFETCH(int, dpi);
    Appareil ap(dossierFixture());
    ApplicationDeTest a(ecran, dpi);
    views::Contacts::PatientsView *liste = ouvrirPatients(a);
    QVERIFY(liste);
    // Called directly, and waitForDone() blocks without turning the event loop, so the hand-over
    // of the records stays queued until the wait further down.
    liste->lancementImport->onClickBtnCopierContactsDuRepertoire();
    // The worker is done and its records are on their way to the window's
    // thread: a tick now finds the loaded flag, but the records are not here yet.
    QThreadPool::globalInstance()->waitForDone();
    ap.horloge.avancer(LancementImportContacts::INTERVALLE_MS);
    QCOMPARE(a.app().navigator()->activeView(), liste);
    QVERIFY(Doigt::alertes().isEmpty());
    QVERIFY(liste->lancementImport->lectureEnCours());
    // Handed over: the next tick shows them all.
    QTRY_VERIFY(!liste->lancementImport->lectureEnCours());
    ap.horloge.avancer(LancementImportContacts::INTERVALLE_MS);
    // No waiting here: the tick itself pushes the screen before avancer() returns.
    auto *selection = qobject_cast<views::Contacts::ContactsDuRepertoireView *>(a.app().navigator()->activeView());
    QVERIFY(selection);
    QCOMPARE(selection->acContacts->count(), 6);
    QVERIFY(Doigt::alertes().isEmpty());
}

void TstImport::carnetAbsentDitPourquoi_data()
{
    donneesDesEnsembles();
}

// A failed read ends the wait at once. The clock has not moved when the alert is expected, so the
// message comes from the end of the read and not from a poll tick.
void TstImport::carnetAbsentDitPourquoi()
{
    QFETCH(QSize, ecran);
    QFETCH(int, dpi);
    QTemporaryDir d;
    Appareil ap(d.filePath(QStringLiteral("kpeoplevcard")));
    ApplicationDeTest a(ecran, dpi);
    views::Contacts::PatientsView *liste = ouvrirPatients(a);
    a.taper(QStringLiteral("btnAjouterContactDuRepertoire"));
    platform::Alerte *alerte = seuleAlerte();
    QVERIFY(alerte);
    QCOMPARE(alerte->titre(), QStringLiteral("Erreur"));
    QVERIFY2(alerte->message().startsWith(QStringLiteral("Le répertoire de l'appareil n'a pas pu être lu.")),
             qPrintable(alerte->message()));
    QVERIFY(alerte->message().contains(QStringLiteral("n'existe pas")));
    // The wait is over: no busy indicator, no poll, nothing pushed.
    QTRY_VERIFY(liste->item()->findChildren<QQuickItem *>(QStringLiteral("hgSpinnerBitmap")).isEmpty());
    QVERIFY(!liste->lancementImport->enAttente());
    // Time enough for five ticks: a poll left running would push a screen here.
    ap.horloge.avancer(5000);
    QCOMPARE(a.app().navigator()->activeView(), liste);
    fermer(a, alerte);
    // The user may try again.
    a.taper(QStringLiteral("btnAjouterContactDuRepertoire"));
    // The failed attempt must have cleared its waiting state, otherwise the second tap would be
    // ignored and no alert would come.
    QVERIFY(seuleAlerte());
    fermer(a, seuleAlerte());
}

void TstImport::carnetVide_data()
{
    donneesDesEnsembles();
}

// An empty book is not a read error: the selection screen does open and only then says that there
// is nothing to choose.
void TstImport::carnetVide()
{
    QFETCH(QSize, ecran);
    QFETCH(int, dpi);
    QTemporaryDir d;
    Appareil ap(d.path());
    ApplicationDeTest a(ecran, dpi);
    ouvrirSelection(a, ap);
    platform::Alerte *vide = seuleAlerte();
    QVERIFY(vide);
    QCOMPARE(vide->message(), QStringLiteral("Votre répertoire ne contient aucun contact actuellement !"));
    QCOMPARE(vide->titre(), QStringLiteral("Erreur"));
    fermer(a, vide);
    // First screen, patient list and selection screen: closing the alert leaves the user where
    // they were, and so does validating with nothing ticked.
    QCOMPARE(a.app().navigator()->length(), 3);
    a.taper(QStringLiteral("btnValiderCopier"));
    platform::Alerte *attention = seuleAlerte();
    QVERIFY(attention);
    QCOMPARE(attention->message(), QStringLiteral("Veuillez sélectionner un ou plusieurs contacts !"));
    QCOMPARE(attention->titre(), QStringLiteral("Attention"));
    fermer(a, attention);
    QCOMPARE(a.app().navigator()->length(), 3);
    // The back key leaves without copying.
    a.toucheRetour();
    QTRY_COMPARE(a.app().navigator()->length(), 2);
    QVERIFY(qobject_cast<views::Contacts::PatientsView *>(a.app().navigator()->activeView()));
}

void TstImport::cochesEtChoixDEmail_data()
{
    donneesDesEnsembles();
}

void TstImport::cochesEtChoixDEmail()
{
    QFETCH(QSize, ecran);
    QFETCH(int, dpi);
    Appareil ap(dossierFixture());
    ApplicationDeTest a(ecran, dpi);
    ouvrirSelection(a, ap);
    // The row is looked up for each tap, as the previous lookup may have scrolled it away.
    auto coche = [&](const QString &nom) { a.taper(dans(ligne(a, nom), QStringLiteral("chkElementListContact"))); };
    auto radio = [&](const QString &nom, const QString &id) { a.taper(dans(ligne(a, nom), id)); };
    const QString helene = QStringLiteral("Hélène Lévêque");
    const QString sophie = QStringLiteral("Sophie Martin");
    const QString jm = QStringLiteral("Jean-Marc Dupont-Moretti");

    // One address: shown in the label, no radio; none: no e-mail area.
    QQuickItem *l = ligne(a, helene);
    QCOMPARE(dans(l, QStringLiteral("labelChoixEmail"))->property("text").toString(),
             QStringLiteral("Adresse email : helene.leveque@example.fr"));
    // The radio exists in each row and is only hidden, so visibility is what has to be checked,
    // not whether the item is found.
    QVERIFY(!dans(l, QStringLiteral("rbChoixEmail0"))->isVisible());
    QVERIFY(!dans(ligne(a, QStringLiteral("Bernard")), QStringLiteral("vgEmailsCorps"))->isVisible());
    // Three addresses: three radios, the first chosen.
    l = ligne(a, sophie);
    QCOMPARE(dans(l, QStringLiteral("labelChoixEmail"))->property("text").toString(), QStringLiteral("Adresse email : "));
    QVERIFY(dans(l, QStringLiteral("rbChoixEmail0"))->property("checked").toBool());
    // The third radio goes by "rbChoix2", unlike the first two, "rbChoixEmail0" and
    // "rbChoixEmail1"; a name built from the index would not find it.
    QCOMPARE(dans(l, QStringLiteral("rbChoix2"))->property("text").toString(), QStringLiteral("sophie@famille.example"));

    coche(helene);
    coche(sophie);
    coche(QStringLiteral("Bernard"));
    QCOMPARE(emailsChoisis(a.app().acContactsSelectionnes),
             QStringList({QStringLiteral("Hélène Lévêque=helene.leveque@example.fr"),
                          "Sophie Martin=sophie.martin@example.org", "Bernard="}));
    // Untick and tick again: at the end, once.
    coche(helene);
    // Unticking removes the record and ticking appends a new one, so the order turns from Hélène,
    // Sophie, Bernard into Sophie, Bernard, Hélène.
    coche(helene);
    // Another address of a ticked contact replaces its record in place; the third radio counts too.
    radio(sophie, QStringLiteral("rbChoixEmail1"));
    // Sophie keeps the first place while her address changes, which shows a replacement in place
    // and not a removal followed by an append.
    QCOMPARE(emailsChoisis(a.app().acContactsSelectionnes),
             QStringList({"Sophie Martin=s.martin@cabinet.example", "Bernard=",
                          QStringLiteral("Hélène Lévêque=helene.leveque@example.fr")}));
    radio(sophie, QStringLiteral("rbChoix2"));
    QCOMPARE(emailsChoisis(a.app().acContactsSelectionnes).first(),
             QStringLiteral("Sophie Martin=sophie@famille.example"));
    // A radio of a contact not ticked chooses its address for a later tick only.
    radio(jm, QStringLiteral("rbChoixEmail1"));
    // The radio of an unticked contact must not select it: the count stays at three, and the
    // address comes into play only with the tick.
    QCOMPARE(a.app().acContactsSelectionnes->size(), 3);
    coche(jm);
    QCOMPARE(emailsChoisis(a.app().acContactsSelectionnes).last(),
             QStringLiteral("Jean-Marc Dupont-Moretti=jm.dupont@travail.example"));
    coche(QStringLiteral("Bernard"));
    coche(sophie);
    QCOMPARE(emailsChoisis(a.app().acContactsSelectionnes),
             QStringList({QStringLiteral("Hélène Lévêque=helene.leveque@example.fr"),
                          "Jean-Marc Dupont-Moretti=jm.dupont@travail.example"}));
    // A row built again shows what the selection holds for it.
    auto *ecranSelection = qobject_cast<views::Contacts::ContactsDuRepertoireView *>(a.app().navigator()->activeView());
    // Putting the same objects back through a copied list rebuilds the rows without touching the
    // selection. Tick and radio must then be read from the selection, since a new row has no state
    // of its own.
    ecranSelection->acContacts->remplacer(QList(ecranSelection->acContacts->objets()));
    l = ligne(a, jm);
    QVERIFY(dans(l, QStringLiteral("chkElementListContact"))->property("checked").toBool());
    QVERIFY(dans(l, QStringLiteral("rbChoixEmail1"))->property("checked").toBool());
}

void TstImport::erreurDeCopieDite_data()
{
    donneesDesEnsembles();
}

void TstImport::erreurDeCopieDite()
{
    QFETCH(QSize, ecran);
    QFETCH(int, dpi);
    Appareil ap(dossierFixture());
    ApplicationDeTest a(ecran, dpi);
    a.base().executer(QStringLiteral("CREATE TRIGGER refus BEFORE INSERT ON PATIENTS WHEN (SELECT count(*) FROM "
                                     "PATIENTS) >= 1 BEGIN SELECT RAISE(ABORT, 'refus'); END"));
    ouvrirSelection(a, ap);
    // Bernard is ticked first and so is copied first, though André stands above him in the list.
    // He is the one the trigger lets through.
    a.taper(dans(ligne(a, QStringLiteral("Bernard")), QStringLiteral("chkElementListContact")));
    a.taper(dans(ligne(a, QStringLiteral("André François")), QStringLiteral("chkElementListContact")));
    a.taper(QStringLiteral("btnValiderCopier"));
    platform::Alerte *alerte = seuleAlerte();
    QVERIFY(alerte);
    QCOMPARE(alerte->titre(), QStringLiteral("Erreur"));
    QVERIFY2(alerte->message().startsWith(QStringLiteral("La copie des contacts n'a pas pu se terminer : ")),
             qPrintable(alerte->message()));
    QVERIFY(alerte->message().endsWith(QStringLiteral("\n\n1 contact a été copié avant l'erreur.")));
    fermer(a, alerte);
    // The screen stays with its selection; the first patient stays in the table.
    QCOMPARE(a.app().navigator()->length(), 3);
    // The selection is kept, so the user can validate again; Bernard would then be reported as
    // already present.
    QCOMPARE(a.app().acContactsSelectionnes->size(), 2);
    QCOMPARE(a.base().valeur("SELECT group_concat(prenom) FROM PATIENTS"), QStringLiteral("Bernard"));
}

void TstImport::copieSousIndicateur_data()
{
    donneesDesEnsembles();
}

// Covers what may happen while a copy is under way: the back key, and a change of screen.
void TstImport::copieSousIndicateur()
{
    QFETCH(QSize, ecran);
    QFETCH(int, dpi);
    Appareil ap(dossierFixture());
    ApplicationDeTest a(ecran, dpi);
    ouvrirSelection(a, ap);
    auto *selection = qobject_cast<views::Contacts::ContactsDuRepertoireView *>(a.app().navigator()->activeView());
    // The card of the fixture that was begun and never ended is told.
    QCOMPARE(a.controle(QStringLiteral("avisCartesIgnorees"))->property("text").toString(),
             QStringLiteral("1 carte du répertoire n'a pas pu être lue : elle n'est pas proposée."));
    QVERIFY(a.controle(QStringLiteral("avisCartesIgnorees"))->isVisible());
    // The notice is built by a static function, so the plural can be checked without a fixture
    // holding three unreadable cards.
    QCOMPARE(views::Contacts::ContactsDuRepertoireView::avisCartesIgnorees(3),
             QStringLiteral("3 cartes du répertoire n'ont pas pu être lues : elles ne sont pas proposées."));
    a.taper(dans(ligne(a, QStringLiteral("Bernard")), QStringLiteral("chkElementListContact")));
    a.taper(dans(ligne(a, QStringLiteral("André François")), QStringLiteral("chkElementListContact")));
    QCOMPARE(a.app().acContactsSelectionnes->size(), 2);

    // The copy runs between frames, under the busy indicator; the back key waits for it.
    selection->onClickBtnValiderCopier();
    QVERIFY(selection->copieEnCours());
    QVERIFY(a.controle(QStringLiteral("hgSpinnerBitmap")));
    // Validating only starts the copy: the indicator is up and nothing is written yet, which lets
    // the window draw it first.
    QCOMPARE(a.base().valeur("SELECT count(*) FROM PATIENTS"), QStringLiteral("0"));
    // The key press is reported as handled, so it neither leaves the screen nor falls through to
    // the system.
    QVERIFY(a.toucheRetour());
    QCOMPARE(a.app().navigator()->length(), 3);
    platform::Alerte *resultat = seuleAlerte();
    QVERIFY(resultat);
    QCOMPARE(resultat->message(), QStringLiteral("2 contacts ont été copiés dans l'application.\n"));
    QVERIFY(!a.controle(QStringLiteral("hgSpinnerBitmap")));
    fermer(a, resultat);
    QTRY_COMPARE(a.app().navigator()->length(), 2);

    // Leaving the screen during a copy (the view menu) copies the chosen contacts all the same.
    ouvrirSelection(a, ap);
    selection = qobject_cast<views::Contacts::ContactsDuRepertoireView *>(a.app().navigator()->activeView());
    // Contacts are chosen through the screen's own method, without taps and with no e-mail
    // address, as this part is about the copy and not about the rows.
    for (const auto &c : a.app().acContacts)
        if (c->name == QStringLiteral("Hélène Lévêque") || c->name == QStringLiteral("Jean-Marc Dupont-Moretti"))
            selection->choisir(ContactSelectionne::depuis(*c, QString()));
    QCOMPARE(a.app().acContactsSelectionnes->size(), 2);
    selection->onClickBtnValiderCopier();
    a.app().navigator()->pushView(*a.app().myContactsView);
    // Two from the first copy and two from this one. There is no wait, so the remaining inserts
    // are finished by the time the push returns; no result alert follows, as its screen is no
    // longer on top.
    QCOMPARE(a.base().valeur("SELECT count(*) FROM PATIENTS"), QStringLiteral("4"));
    QVERIFY(Doigt::alertes().isEmpty());
}

// Each set comes at two densities. 2560 pixels at 320 dpi and 1280 at 160 are both eight inches
// wide, so the two tablet pictures should differ in sharpness and not in layout.
void TstImport::captures_data()
{
    QTest::addColumn<QSize>("ecran");
    QTest::addColumn<int>("dpi");
    QTest::newRow("phone 160") << QSize(480, 800) << 160;
    QTest::newRow("phone 320") << QSize(720, 1280) << 320;
    QTest::newRow("tablet 160") << QSize(1280, 800) << 160;
    QTest::newRow("tablet 320") << QSize(2560, 1600) << 320;
}

void TstImport::captures()
{
    // Checked before the application is built, so an ordinary run spends no time on the four
    // sizes.
    if (qEnvironmentVariableIsEmpty("KORVANE_CAPTURE_DIR"))
        QSKIP("pictures only when KORVANE_CAPTURE_DIR is set");
    QFETCH(QSize, ecran);
    QFETCH(int, dpi);
    Appareil ap(dossierFixture());
    ApplicationDeTest a(ecran, dpi);
    ouvrirSelection(a, ap);
    a.taper(dans(ligne(a, QStringLiteral("Hélène Lévêque")), QStringLiteral("chkElementListContact")));
    // Called only for its scrolling, which brings the row into view for the picture; the item it
    // returns is not needed.
    ligne(a, QStringLiteral("André François"));
    capturer(a, QStringLiteral("haut"));
    a.taper(dans(ligne(a, QStringLiteral("Sophie Martin")), QStringLiteral("chkElementListContact")));
    a.taper(dans(ligne(a, QStringLiteral("Sophie Martin")), QStringLiteral("rbChoix2")));
    capturer(a, QStringLiteral("emails"));
    a.taper(QStringLiteral("btnValiderCopier"));
    capturer(a, QStringLiteral("resultat"));
    QVERIFY(seuleAlerte());
    fermer(a, seuleAlerte());
    QTRY_COMPARE(a.app().navigator()->length(), 2);
    capturer(a, QStringLiteral("patients"));
}

// The screens need a full GUI application, which this macro creates before running the tests. The
// moc include that follows is required because the Q_OBJECT class is declared in a .cpp.
QTEST_MAIN(TstImport)
#include "tst_import.moc"
