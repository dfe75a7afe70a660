/*
 * Drives the patient list, editor, detail and add screens by simulated taps and typing, then
 * compares titles, fields, alerts, stored columns and the addresses handed to the opener. Apart
 * from markup() and captures(), the tests start a bench with demarrer(), which loads SQL fixtures,
 * and reach a screen by tapping or through ouvrirEditeur() and ouvrirDetail(). The state they
 * share is the bench in m_banc, the device choice in m_tablette and the editor's static date hook,
 * which init() fixes and cleanup() restores. Much of the behaviour checked turns on
 * flagBackKeyPressed: raised, it makes a detail screen read its patient from the database again.
 */
#include "BancContacts.h"

#include "bo/AfficherNativeDialogs.h"
#include "bo/Patient.h"
#include "dao/Patient.h"
#include "dao/Valeurs.h"
#include "gui/DateSpinner.h"
#include "gui/ListeObjets.h"
#include "gui/MultiSelectComponent.h"
#include "gui/MultiSelectList.h"
#include "gui/ViewNavigator.h"
#include "platform/AlerteNative.h"
#include "platform/OuvreurAdresses.h"
#include "views/Contacts/EditeurContact.h"
#include "views/Contacts/PatientAjouterModifierView.h"
#include "views/Contacts/PatientDetaillerView.h"
#include "views/Contacts/PatientsView.h"
#include "views/Contacts/irListPatients.h"
#include "views/ContactsView.h"
#include "views/GeolocaliserView.h"
#include "views_tablettes/Contacts/PatientAjouterModifierView.h"
#include "views_tablettes/Contacts/PatientDetaillerView.h"
#include "views_tablettes/Contacts/PatientsView.h"
#include "views_tablettes/ContactsView.h"
#include "views_tablettes/GeolocaliserView.h"

#include <QQuickItem>
#include <QUrlQuery>
#include "dao/Valeurs.h"
#include <QtTest>
#include <cmath>

using Editeur = views::Contacts::PatientAjouterModifierView;
using Detail = views::Contacts::PatientDetaillerView;
using Liste = views::Contacts::PatientsView;

namespace {

// Three funds that pin the picker's labels and order. A fund with a town reads CPAM(Lyon), while
// the NULL town of MSA and the empty one of Alpha must both leave the bare name. The ids run 5, 6,
// 7 but Alpha sorts first, so an order by id would show up in ajoutEtatInitial().
const QString CAISSES = QStringLiteral(
    "INSERT INTO CaissesAssMaladie (id, nom, ville) VALUES (5, 'CPAM', 'Lyon'), (6, 'MSA', NULL), (7, 'Alpha', '');");

// A patient with every column filled, imported from the address book (recordId 4242).
const QString PATIENT_COMPLET = QStringLiteral(
    "INSERT INTO PATIENTS (id, sexe, prenom, nom, dateNaissance, adresse, cp, ville, region, idPays, latLng, "
    "telephoneFixe, telephoneMobile, email, symptomes, antecedents, hospitalisations, traitement, allergies, regime, "
    "note, date1ereVisite, idCaisseAssMaladie, recordId) VALUES (9, 1, 'Jean', 'Dupont', '1950-01-31 00:00:00.000', "
    "'12 rue des Lilas', '75011', 'Paris', 'IDF', 3, '48.8,2.3', '01 23 45 67 89', '06 11 22 33 44', 'jean@dupont.fr', "
    "'toux', 'asthme', 'aucune', 'ventoline', 'pollen', 'sans sel', 'sonner deux fois', '2014-06-15 00:00:00.000', "
    "5, 4242);");

// colonne is pasted into the SELECT as SQL, so callers can pass an expression as well as a column:
// quote(ville) tells NULL from an empty text, and substr(dateNaissance,1,10) drops the time. The
// second arg() call also scans the pasted text, so colonne must not contain a marker such as %1.
QString valeur(const BaseDeTest &b, const QString &colonne, qint64 id)
{
    return b.valeur(QStringLiteral("SELECT %1 FROM PATIENTS WHERE id=%2").arg(colonne).arg(id));
}

// Counts the whole table, so a test that expects 0 or 1 also notices a stray insert or delete.
int nombrePatients(const BaseDeTest &b)
{
    return b.valeur(QStringLiteral("SELECT count(*) FROM PATIENTS")).toInt();
}

} // namespace

// The patient screens, driven in a real window as a finger would.
class TstPatients : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around each data row, and fills a test's rows from the
    // slot of the same name ending in _data. Renaming one without the other detaches the rows, and
    // QFETCH then finds no value.
    void init();
    void cleanup();

    void markup_data();
    void markup();
    // donneesTelephoneTablette() supplies the boolean column tablette that the test fetches, so
    // one body runs against both families of views.
    void listeParNom_data() { donneesTelephoneTablette(); }
    void listeParNom();

    void ajoutEtatInitial_data();
    void ajoutEtatInitial();
    void sauvegardeIntacte();
    void validation_data();
    void validation();
    void allerRetourAjout_data() { donneesTelephoneTablette(); }
    void allerRetourAjout();
    void allerRetourModification();
    void ouvertureDesChamps();
    void datesGardeesSansRoues_data();
    void datesGardeesSansRoues();
    void naissanceLe31();
    void ajoutRefuse();
    void suppression_data();
    void suppression();
    void suppressionEnAjout();
    void texteInerte();
    void ecrituresRefusees_data();
    void ecrituresRefusees();

    void boutonsDuDetail_data();
    void boutonsDuDetail();
    void adressesRemises_data();
    void adressesRemises();
    void rechargement_data();
    void rechargement();
    void supprimepuisRetour_data() { donneesTelephoneTablette(); }
    void supprimepuisRetour();
    void disparuPuisRetour_data() { donneesTelephoneTablette(); }
    void disparuPuisRetour();
    void aucuneApplication_data() { donneesTelephoneTablette(); }
    void aucuneApplication();
    void lecturesQuiEchouent_data() { donneesTelephoneTablette(); }
    void lecturesQuiEchouent();

    void route_data() { donneesTelephoneTablette(); }
    void route();

    void captures_data();
    void captures();

private:
    void demarrer(bool tablette, const QString &fixtures = QString());
    // Reads the current view afresh at each call. A pointer kept from before a tap or the back key
    // may name a screen that is no longer in front.
    gui::View *active() const { return m_banc->active(); }
    // An empty record opens the editor in add mode, a filled one in modify mode.
    Editeur *ouvrirEditeur(std::shared_ptr<dao::Patient> record = {});
    Detail *ouvrirDetail(std::shared_ptr<dao::Patient> record);
    QString titre() const { return m_banc->titre(); }
    QString texte(const QString &id) const { return m_banc->texte(id); }
    QString style(const QString &id) const { return m_banc->style(id); }
    gui::MultiSelectComponent *picker(const QString &id) const;
    gui::DateSpinner *spinner(const QString &id) const;
    void attendreActive(const char *classe) { m_banc->attendreActive(classe); }

    // Holds the environment of the running test. Resetting it ends the life of what is reached
    // through it, so pointers to views or controls must not be kept across demarrer() or
    // cleanup().
    std::unique_ptr<BancContacts> m_banc;
    // Must agree with the device m_banc was built for, as ouvrirEditeur() and ouvrirDetail()
    // choose the phone or tablet class from it.
    bool m_tablette = false;
};

// Fixes the editor's idea of today to 10 February 2015, so default dates can be compared exactly.
// The hook is static and outlives the test, which is why cleanup() has to set it back. A day in
// February also makes the 31st a telling case in naissanceLe31().
void TstPatients::init()
{
    views::Contacts::EditeurContact::aujourdhui = [] { return QDate(2015, 2, 10); };
}

// Qt Test runs this even after a failed check, so neither the bench nor the fixed date leaks into
// the next row. The bench goes first, so its screens still see the fixed date while they are torn
// down.
void TstPatients::cleanup()
{
    m_banc.reset();
    views::Contacts::EditeurContact::aujourdhui = [] { return QDate::currentDate(); };
}

// The reset before make_unique matters: the assignment alone would build the new bench while the
// old one is still alive. fixtures is SQL and may hold several statements; without it the bench
// starts with no patient.
void TstPatients::demarrer(bool tablette, const QString &fixtures)
{
    m_tablette = tablette;
    m_banc.reset();
    m_banc = std::make_unique<BancContacts>(tablette, fixtures);
}

// Pushes the editor class that suits the device and returns the view then in front. The cast to
// the phone class also serves the tablet, whose view must therefore derive from it. A null result
// means that the push brought no editor to the front.
Editeur *TstPatients::ouvrirEditeur(std::shared_ptr<dao::Patient> record)
{
    const gui::ViewClass &c = m_tablette ? views_tablettes::Contacts::PatientAjouterModifierView::classeVue()
                                         : Editeur::classeVue();
    m_banc->pousser(c, record);
    return qobject_cast<Editeur *>(active());
}

// Works like ouvrirEditeur(). Whether the screen keeps record itself or reads the patient again
// depends on flagBackKeyPressed at the time of the push, as rechargement() checks.
Detail *TstPatients::ouvrirDetail(std::shared_ptr<dao::Patient> record)
{
    const gui::ViewClass &c = m_tablette ? views_tablettes::Contacts::PatientDetaillerView::classeVue()
                                         : Detail::classeVue();
    m_banc->pousser(c, record);
    return qobject_cast<Detail *>(active());
}

// Gives null when id names no such control or one of another type. The callers use the result
// without a check, so the id has to match the screen.
gui::MultiSelectComponent *TstPatients::picker(const QString &id) const
{
    return qobject_cast<gui::MultiSelectComponent *>(m_banc->doigt().ctl(id));
}

gui::DateSpinner *TstPatients::spinner(const QString &id) const
{
    return qobject_cast<gui::DateSpinner *>(m_banc->doigt().ctl(id));
}

// ---------------------------------------------------------------- list

void TstPatients::markup_data()
{
    QTest::addColumn<QString>("prenom");
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("adresse");
    QTest::addColumn<QString>("ville");
    QTest::addColumn<QString>("attendu");
    const QString debut = QStringLiteral("<b><font color='#ce0000'>");
    const QString milieu = QStringLiteral("</font></b>\n<p><font color='#008822'>");
    const QString fin = QStringLiteral("</font></p>");
    // A null text next to the empty ones of other rows: both must leave their part out.
    const QString nul;
    // The address is followed by a space and the town starts with one, so together they show two.
    // The two rows below show each half alone with its own space.
    QTest::newRow("adresse et ville") << "Jean" << "Dupont" << "12 rue" << "Paris"
                                      << debut + "Jean Dupont" + milieu + "12 rue  (Paris)" + fin;
    QTest::newRow("adresse seule") << "Jean" << "Dupont" << "12 rue" << "" << debut + "Jean Dupont" + milieu + "12 rue " + fin;
    QTest::newRow("ville seule") << "Jean" << "Dupont" << nul << "Paris" << debut + "Jean Dupont" + milieu + " (Paris)" + fin;
    QTest::newRow("ni l'une ni l'autre") << "Jean" << "Dupont" << "" << nul << debut + "Jean Dupont" + milieu + fin;
    // The space between first name and name stays even when both are missing.
    QTest::newRow("tout nul") << nul << nul << nul << nul << debut + " " + milieu + fin;
    // Stored text must come out escaped, or a name holding a tag would change the look of the row.
    // The apostrophe passes as it is, while the double quotes are replaced.
    QTest::newRow("balises et &") << "<b>Jo</b>" << "A & B" << "<i>1</i>" << "L'\"x\""
                                  << debut + "&lt;b&gt;Jo&lt;/b&gt; A &amp; B" + milieu
                                         + "&lt;i&gt;1&lt;/i&gt;  (L'&quot;x&quot;)" + fin;
}

// Calls the row builder directly on a patient built in memory, so no bench is needed. The last
// check guards the table itself: an expected text containing null would make the test accept the
// very output it looks out for.
void TstPatients::markup()
{
    QFETCH(QString, prenom);
    QFETCH(QString, nom);
    QFETCH(QString, adresse);
    QFETCH(QString, ville);
    QFETCH(QString, attendu);
    dao::Patient p;
    p.setPrenom(prenom);
    p.setNom(nom);
    p.setAdresse(adresse);
    p.setVille(ville);
    QCOMPARE(views::Contacts::irListPatients::markup(p), attendu);
    QVERIFY(!attendu.contains(QLatin1String("null")));
}

// Walks through hub, list, detail, back and the add button. The patients are inserted out of
// order, one with a tag in its name and NULL texts, so sorting, missing texts and escaping are
// covered by the same fixture.
void TstPatients::listeParNom()
{
    QFETCH(bool, tablette);
    demarrer(tablette, QStringLiteral("INSERT INTO PATIENTS (prenom, nom, adresse, ville) VALUES "
                                      "('Zoé', 'Martin', '3 place', 'Lyon'), ('<b>Al</b>', 'Blanc', NULL, NULL), "
                                      "('Jean', 'Dupont', '', 'Paris');"));
    // The flag is raised by hand before each forward step to check that moving forward lowers it.
    // Left raised, it would make the next detail screen read its record again and not use the one
    // it is given.
    m_banc->application().flagBackKeyPressed = true;
    m_banc->application().navigator()->pushView(*m_banc->application().myContactsView);
    QVERIFY(!m_banc->application().flagBackKeyPressed);
    m_banc->application().flagBackKeyPressed = true;
    m_banc->doigt().taper(QStringLiteral("btnPatients"));
    attendreActive("PatientsView");
    QCOMPARE(bool(qobject_cast<views_tablettes::Contacts::PatientsView *>(active())), tablette);
    QVERIFY(!m_banc->application().flagBackKeyPressed);
    QCOMPARE(titre(), QStringLiteral("Patients"));
    // The hub and the list, on top of the one view the bench starts with.
    QCOMPARE(m_banc->application().navigator()->length(), 3);

    auto *liste = static_cast<Liste *>(active());
    QCOMPARE(liste->lignes->count(), 3);
    QStringList noms;
    for (int i = 0; i < 3; ++i)
        noms << qobject_cast<dao::Patient *>(liste->lignes->at(i))->nom();
    QCOMPARE(noms, (QStringList{"Blanc", "Dupont", "Martin"}));

    // The rows show their escaped text, each line break as <br>.
    const QString vue = QStringLiteral("listPatients");

    // The rows may appear some time after the view becomes active, so their number is polled. They
    // are then searched by content, which avoids relying on the order of the displayed items.
    QTRY_VERIFY(m_banc->affichages(vue).size() == 3);
    QStringList textes;
    for (QQuickItem *t : m_banc->affichages(vue))
        textes << t->property("text").toString();
    QVERIFY(textes.contains(QStringLiteral("<b><font color='#ce0000'>&lt;b&gt;Al&lt;/b&gt; Blanc</font></b><br>"
                                           "<p><font color='#008822'></font></p>")));

    // A tap on a row opens its own record's detail screen.
    QQuickItem *ligne = nullptr;
    for (QQuickItem *t : m_banc->affichages(vue))
        if (t->property("text").toString().contains(QLatin1String("Martin")))
            ligne = t;
    QVERIFY(ligne);
    // lignes is sorted by name, so index 2 is Martin, the row tapped. Comparing pointers shows
    // that the detail receives the list's own object and not a copy.
    QObject *record = liste->lignes->at(2);
    m_banc->app().taper(ligne);
    attendreActive("PatientDetaillerView");
    QCOMPARE(active()->dataObjet(), record);
    QCOMPARE(titre(), QStringLiteral("Zoé Martin\n3 place (Lyon)"));

    // Back to the list, then its add button opens an empty editor.
    m_banc->app().toucheRetour();
    attendreActive("PatientsView");
    m_banc->doigt().taper(QStringLiteral("btnAjouterPatient"));
    attendreActive("PatientAjouterModifierView");
    QCOMPARE(bool(qobject_cast<views_tablettes::Contacts::PatientAjouterModifierView *>(active())), tablette);
    QVERIFY(static_cast<Editeur *>(active())->modeAjout());
}

// ---------------------------------------------------------------- editor

void TstPatients::ajoutEtatInitial_data()
{
    QTest::addColumn<bool>("tablette");
    QTest::addColumn<QString>("fixtures");
    QTest::addColumn<QString>("texteCaisses");
    // Each device is crossed with both fixtures: with funds the picker invites a choice, without
    // them it says that there is no data.
    for (bool t : {false, true}) {
        QTest::addRow("%s, avec caisses", t ? "tablette" : "téléphone") << t << CAISSES << "Choisissez une valeur";
        QTest::addRow("%s, sans caisse", t ? "tablette" : "téléphone") << t << QString() << "Aucune donnée";
    }
}

void TstPatients::ajoutEtatInitial()
{
    QFETCH(bool, tablette);
    QFETCH(QString, fixtures);
    QFETCH(QString, texteCaisses);
    demarrer(tablette, fixtures);
    Editeur *e = ouvrirEditeur();
    QVERIFY(e);
    QVERIFY(m_banc->application().navigator()->erreurs().isEmpty());
    QCOMPARE(titre(), QStringLiteral("Ajouter un patient"));
    QVERIFY(e->modeAjout());

    gui::MultiSelectComponent *sexe = picker(QStringLiteral("multiselectSexe"));
    QCOMPARE(sexe->text(), QStringLiteral("Choisissez une valeur"));
    // A new patient has no sex preselected, which is what lets validation() refuse a form where
    // none was chosen.
    QVERIFY(!sexe->selectedItem());
    // The two choices match the stored values: ouvertureDesChamps() opens a stored 0 as Femme, and
    // allerRetourAjout() finds 1 after choosing Homme.
    QCOMPARE(e->acSexe->count(), 2);
    QCOMPARE(e->acSexe->at(0)->label(), QStringLiteral("Femme"));
    QCOMPARE(e->acSexe->at(1)->label(), QStringLiteral("Homme"));
    gui::MultiSelectComponent *caisses = picker(QStringLiteral("multiselectCaissesAssMaladie"));
    QCOMPARE(caisses->text(), texteCaisses);
    QVERIFY(!caisses->selectedItem());
    if (!fixtures.isEmpty()) {
        QStringList labels;
        for (int i = 0; i < e->acCaissesAssMaladie->count(); ++i)
            labels << e->acCaissesAssMaladie->at(i)->label();
        QCOMPARE(labels, (QStringList{"Alpha", "CPAM(Lyon)", "MSA"}));
    }
    // Both spinners start on the day fixed by init(); with the real clock this comparison would
    // depend on the date of the run.
    for (const char *id : {"dsDateNaissance", "dsDate1ereVisite"}) {
        QCOMPARE(spinner(QString::fromLatin1(id))->selectedDate().date(), QDate(2015, 2, 10));
        QCOMPARE(spinner(QString::fromLatin1(id))->locale(), QStringLiteral("fr_FR"));
    }

    // Pairs each text field with its index in aLabelsPatient. The indices skip 0, 3 and 8, so the
    // position in this list cannot stand in for them: tiAdresse is third here but uses label 4.
    const QList<QPair<const char *, int>> champs = {
        {"tiPrenom", 1}, {"tiNom", 2}, {"tiAdresse", 4}, {"tiCp", 5}, {"tiVille", 6}, {"tiRegion", 7},
        {"tiTelephoneFixe", 9}, {"tiTelephoneMobile", 10}, {"tiEmail", 11}, {"taSymptomes", 12},
        {"taAntecedents", 13}, {"taHospitalisations", 14}, {"taTraitement", 15}, {"taAllergies", 16},
        {"taRegime", 17}, {"taNote", 18}};
    QCOMPARE(e->aLabelsPatient.size(), 19);
    for (const auto &[id, label] : champs) {
        // An empty field holds its label as ordinary text, so the text alone cannot tell a label
        // from typed input; the grey style can.
        QCOMPARE(texte(QString::fromLatin1(id)), e->aLabelsPatient.at(label));
        QCOMPARE(style(QString::fromLatin1(id)), QStringLiteral("textInputTexteGrisDeLabel"));
    }
    QCOMPARE(texte(QStringLiteral("tiRegion")), QStringLiteral("[Région]"));

    // A tap on the empty fund picker opens nothing.
    if (fixtures.isEmpty()) {
        m_banc->doigt().enVue(caisses);
        m_banc->app().taper(caisses->findChild<QQuickItem *>(QStringLiteral("toggleButton")));
        QVERIFY(!caisses->isOpen());
    }
}

// Saves a form nobody touched and follows the refusal to its end: one alert, no row written, then
// the focus on the first name once the alert is answered.
void TstPatients::sauvegardeIntacte()
{
    demarrer(false, CAISSES);
    ouvrirEditeur();
    m_banc->doigt().taper(QStringLiteral("btnModifier"));
    platform::Alerte *a = m_banc->doigt().seuleAlerte();
    QVERIFY(a);
    QCOMPARE(a->message(), QStringLiteral("Les champs marqués par une étoile sont obligatoires !"));
    QCOMPARE(a->titre(), QStringLiteral("Attention"));
    QCOMPARE(a->boutons(), QStringList{QStringLiteral("OK")});
    QCOMPARE(a->theme(), 5);
    QCOMPARE(nombrePatients(m_banc->base()), 0);
    // The alert holds the keyboard's focus; the first name gets it once it is closed.
    QTRY_VERIFY(m_banc->doigt().ctl(QStringLiteral("boutonAlerte0"))->hasActiveFocus());
    // -1 means that no button has been chosen yet. suppression() expects the same value again
    // after an answer of Non.
    QCOMPARE(static_cast<Editeur *>(active())->resultatNativeDialogEventIndex->resultIndex(), -1);
    m_banc->doigt().repondre(0);
    QTRY_VERIFY(m_banc->doigt().ctl(QStringLiteral("tiPrenom"))->hasActiveFocus());
    // The grey label leaves the field when it gains the focus, so the user types into an empty
    // one.
    QCOMPARE(texte(QStringLiteral("tiPrenom")), QString());
}

void TstPatients::validation_data()
{
    QTest::addColumn<QString>("sexe");
    QTest::addColumn<QString>("prenom");
    QTest::addColumn<QString>("nom");
    QTest::addColumn<bool>("valide");
    // Sex, first name and name are required. In the rows that leave a name out, its field still
    // holds the grey label, which must not pass for a value.
    QTest::newRow("tout") << "Femme" << "Anne" << "Roy" << true;
    QTest::newRow("sans sexe") << "" << "Anne" << "Roy" << false;
    QTest::newRow("sans prénom") << "Homme" << "" << "Roy" << false;
    QTest::newRow("sans nom") << "Homme" << "Anne" << "" << false;
    // Two spaces count as a first name: the check is for emptiness, without trimming, and the
    // spaces are stored as typed.
    QTest::newRow("prénom de blancs") << "Homme" << "  " << "Roy" << true;
}

void TstPatients::validation()
{
    QFETCH(QString, sexe);
    QFETCH(QString, prenom);
    QFETCH(QString, nom);
    QFETCH(bool, valide);
    demarrer(false);
    ouvrirEditeur();
    // An empty column leaves the control untouched, so a text field keeps its label. Typing an
    // empty text would be a different case.
    if (!sexe.isEmpty())
        m_banc->doigt().choisir(QStringLiteral("multiselectSexe"), sexe);
    if (!prenom.isEmpty())
        m_banc->doigt().saisir(QStringLiteral("tiPrenom"), prenom);
    if (!nom.isEmpty())
        m_banc->doigt().saisir(QStringLiteral("tiNom"), nom);
    m_banc->doigt().taper(QStringLiteral("btnModifier"));
    if (valide) {
        QCOMPARE(nombrePatients(m_banc->base()), 1);
        // The table starts empty, so the first inserted row gets id 1.
        QCOMPARE(valeur(m_banc->base(), QStringLiteral("prenom"), 1), prenom);
        QVERIFY(m_banc->doigt().alertes().isEmpty());
    } else {
        QVERIFY(m_banc->doigt().seuleAlerte());
        QCOMPARE(m_banc->doigt().seuleAlerte()->titre(), QStringLiteral("Attention"));
        QCOMPARE(nombrePatients(m_banc->base()), 0);
        m_banc->doigt().repondre(0);
        // The focus goes to the first name whichever field is missing, even when that is the sex
        // or the name.
        QTRY_VERIFY(m_banc->doigt().ctl(QStringLiteral("tiPrenom"))->hasActiveFocus());
    }
}

void TstPatients::allerRetourAjout()
{
    QFETCH(bool, tablette);
    demarrer(tablette, CAISSES);
    // Taken before the editor is pushed. A successful add closes the editor by itself, so the
    // stack must come back to this length, and no alert is shown.
    const qsizetype avant = m_banc->application().navigator()->length();
    ouvrirEditeur();
    m_banc->doigt().choisir(QStringLiteral("multiselectSexe"), QStringLiteral("Homme"));
    const QList<QPair<const char *, QString>> saisies = {
        {"tiPrenom", "Jean"}, {"tiNom", "Dupont"}, {"tiAdresse", "12 rue"}, {"tiCp", "75011"}, {"tiVille", "Paris"},
        {"tiRegion", "IDF"}, {"tiTelephoneFixe", "01 23"}, {"tiTelephoneMobile", "06 11"}, {"tiEmail", "j@d.fr"},
        {"taSymptomes", "toux"}, {"taAntecedents", "asthme"}, {"taHospitalisations", "aucune"},
        {"taTraitement", "ventoline"}, {"taAllergies", "pollen"}, {"taRegime", "sans sel"}, {"taNote", "note"}};
    for (const auto &[id, t] : saisies)
        m_banc->doigt().saisir(QString::fromLatin1(id), t);
    // The date is set on the control and not by turning its wheels. Noon keeps it clear of
    // midnight, and substr() compares the day alone, so the stored time does not matter.
    spinner(QStringLiteral("dsDateNaissance"))->setSelectedDate(QDateTime(QDate(1950, 1, 31), QTime(12, 0)));
    m_banc->doigt().choisir(QStringLiteral("multiselectCaissesAssMaladie"), QStringLiteral("CPAM(Lyon)"));
    m_banc->doigt().taper(QStringLiteral("btnModifier"));

    QTRY_COMPARE(m_banc->application().navigator()->length(), avant);
    QVERIFY(m_banc->doigt().alertes().isEmpty());
    QCOMPARE(nombrePatients(m_banc->base()), 1);
    const qint64 id = m_banc->base().valeur(QStringLiteral("SELECT id FROM PATIENTS")).toLongLong();
    // Columns that were not filled in above are expected at fixed values: idPays 0, an empty
    // latLng and recordId 0. The visit date was not touched either, yet an add stores the day
    // shown, 2015-02-10, whereas a modified patient whose date was empty keeps it empty.
    const QList<QPair<const char *, QString>> colonnes = {
        {"sexe", "1"}, {"prenom", "Jean"}, {"nom", "Dupont"}, {"substr(dateNaissance,1,10)", "1950-01-31"},
        {"adresse", "12 rue"}, {"cp", "75011"}, {"ville", "Paris"}, {"region", "IDF"}, {"idPays", "0"},
        {"quote(latLng)", "''"}, {"telephoneFixe", "01 23"}, {"telephoneMobile", "06 11"}, {"email", "j@d.fr"},
        {"symptomes", "toux"}, {"antecedents", "asthme"}, {"hospitalisations", "aucune"},
        {"traitement", "ventoline"}, {"allergies", "pollen"}, {"regime", "sans sel"}, {"note", "note"},
        {"substr(date1ereVisite,1,10)", "2015-02-10"}, {"idCaisseAssMaladie", "5"}, {"recordId", "0"}};
    // PATIENT_COMPLET fills id and these 23 columns, so an entry dropped from the list stops the
    // test here and does not go unchecked.
    QCOMPARE(colonnes.size(), 23);
    for (const auto &[c, v] : colonnes)
        QCOMPARE(valeur(m_banc->base(), QString::fromLatin1(c), id), v);
}

// Changes two fields of a full patient on the tablet views and checks what the save does to the
// rest of the row. The title follows the new values, and the editor stays open in modify mode,
// unlike after an add.
void TstPatients::allerRetourModification()
{
    demarrer(true, CAISSES + PATIENT_COMPLET);
    auto record = bo::Patient().getPatientParId(9);
    QVERIFY(record);
    Editeur *e = ouvrirEditeur(record);
    QCOMPARE(titre(), QStringLiteral("Jean Dupont\n12 rue des Lilas (Paris)"));
    QCOMPARE(picker(QStringLiteral("multiselectSexe"))->text(), QStringLiteral("Homme"));
    QCOMPARE(picker(QStringLiteral("multiselectCaissesAssMaladie"))->text(), QStringLiteral("CPAM(Lyon)"));
    // The town is cleared, not left alone, and must be stored as an empty text. quote() shows that
    // as two single quotes, where a NULL would read NULL.
    m_banc->doigt().saisir(QStringLiteral("tiVille"), QString());
    m_banc->doigt().saisir(QStringLiteral("tiNom"), QStringLiteral("Durand"));
    m_banc->doigt().taper(QStringLiteral("btnModifier"));

    platform::Alerte *a = m_banc->doigt().seuleAlerte();
    QVERIFY(a);
    QCOMPARE(a->message(), QStringLiteral("Le contact Jean Durand a été modifié !"));
    QCOMPARE(a->titre(), QStringLiteral("Modification"));
    QCOMPARE(a->theme(), 5);
    QCOMPARE(titre(), QStringLiteral("Jean Durand\n12 rue des Lilas"));
    QCOMPARE(active(), static_cast<gui::View *>(e));
    QVERIFY(!e->modeAjout());
    m_banc->doigt().repondre(0);

    // The save replaces the stored idPays 3 by 0 and empties latLng, but keeps recordId 4242, the
    // tie to the address book.
    const QList<QPair<const char *, QString>> colonnes = {
        {"sexe", "1"}, {"prenom", "Jean"}, {"nom", "Durand"}, {"substr(dateNaissance,1,10)", "1950-01-31"},
        {"adresse", "12 rue des Lilas"}, {"cp", "75011"}, {"quote(ville)", "''"}, {"region", "IDF"},
        {"idPays", "0"}, {"quote(latLng)", "''"}, {"telephoneFixe", "01 23 45 67 89"},
        {"telephoneMobile", "06 11 22 33 44"}, {"email", "jean@dupont.fr"}, {"symptomes", "toux"},
        {"antecedents", "asthme"}, {"hospitalisations", "aucune"}, {"traitement", "ventoline"},
        {"allergies", "pollen"}, {"regime", "sans sel"}, {"note", "sonner deux fois"},
        {"substr(date1ereVisite,1,10)", "2014-06-15"}, {"idCaisseAssMaladie", "5"}, {"recordId", "4242"}};
    for (const auto &[c, v] : colonnes)
        QCOMPARE(valeur(m_banc->base(), QString::fromLatin1(c), 9), v);
}

// A patient stored with null and empty texts, sexe false and a fund that is gone.
void TstPatients::ouvertureDesChamps()
{
    // CAISSES holds funds 5 to 7, so 99 matches none of them. ville is left out of the INSERT and
    // must open with its grey label, like the NULL and empty texts.
    demarrer(false, CAISSES + QStringLiteral("INSERT INTO PATIENTS (id, sexe, prenom, nom, adresse, email, note, "
                                             "idCaisseAssMaladie) VALUES (3, 0, 'Anne', 'Roy', '', NULL, NULL, 99);"));
    auto record = bo::Patient().getPatientParId(3);
    ouvrirEditeur(record);
    QCOMPARE(picker(QStringLiteral("multiselectSexe"))->text(), QStringLiteral("Femme"));
    // Id 0 is a real choice, so code that took 0 for nothing chosen would open this patient
    // without a sex.
    QCOMPARE(picker(QStringLiteral("multiselectSexe"))->selectedItem()->id().toInt(), 0);
    QVERIFY(!picker(QStringLiteral("multiselectCaissesAssMaladie"))->selectedItem());
    for (const char *id : {"tiAdresse", "tiEmail", "taNote", "tiVille"})
        QCOMPARE(style(QString::fromLatin1(id)), QStringLiteral("textInputTexteGrisDeLabel"));
    QCOMPARE(titre(), QStringLiteral("Anne Roy\n"));
    QCOMPARE(spinner(QStringLiteral("dsDate1ereVisite"))->selectedDate().date(), QDate(2015, 2, 10));
    m_banc->doigt().taper(QStringLiteral("btnModifier"));
    m_banc->doigt().repondre(0);
    // Saving without touching a field still rewrites the row: the sex stays 0, the NULL e-mail
    // becomes an empty text, and the fund that was not found becomes 0.
    QCOMPARE(valeur(m_banc->base(), QStringLiteral("sexe"), 3), QStringLiteral("0"));
    QCOMPARE(valeur(m_banc->base(), QStringLiteral("quote(email)"), 3), QStringLiteral("''"));
    QCOMPARE(valeur(m_banc->base(), QStringLiteral("idCaisseAssMaladie"), 3), QStringLiteral("0"));
    // The wheels show today, but a date that was empty stays empty.
    QCOMPARE(valeur(m_banc->base(), QStringLiteral("quote(date1ereVisite)"), 3), QStringLiteral("NULL"));
    QCOMPARE(valeur(m_banc->base(), QStringLiteral("quote(dateNaissance)"), 3), QStringLiteral("NULL"));
}

void TstPatients::datesGardeesSansRoues_data()
{
    QTest::addColumn<QString>("naissance");  // SQL literal
    QTest::addColumn<bool>("tourner");      // the birth date's day wheel turned
    QTest::addColumn<QString>("attendu");    // quote(dateNaissance) after the save
    QTest::newRow("NULL") << "NULL" << false << "NULL";
    QTest::newRow("texte illisible") << "'vers 1950'" << false << "'vers 1950'";
    // Well formed, but 30 February does not exist. It must be kept as stored and not moved to a
    // nearby day.
    QTest::newRow("jour inexistant") << "'1950-02-30 00:00:00.000'" << false << "'1950-02-30 00:00:00.000'";
    // A number and not a text: quote() returns it without quotes, so a save that wrote it back as
    // text would be noticed.
    QTest::newRow("nombre") << "2433282.5" << false << "2433282.5";
    // The test fills %1 with the date shown after the turn. The single quotes are those that
    // quote() puts around a text.
    QTest::newRow("NULL, roue tournée") << "NULL" << true << "'%1'";
    QTest::newRow("illisible, roue tournée") << "'vers 1950'" << true << "'%1'";
}

// A save that changed another field leaves an empty or unreadable date as
// stored; a turn of its wheels writes the date shown.
void TstPatients::datesGardeesSansRoues()
{
    QFETCH(QString, naissance);
    QFETCH(bool, tourner);
    QFETCH(QString, attendu);
    // %1 takes an SQL literal that brings its own quotes, which lets a row store NULL, a text or a
    // number.
    demarrer(false, QStringLiteral("INSERT INTO PATIENTS (id, sexe, prenom, nom, dateNaissance, date1ereVisite) "
                                   "VALUES (3, 0, 'Anne', 'Roy', %1, NULL);").arg(naissance));
    ouvrirEditeur(bo::Patient().getPatientParId(3));
    if (tourner) {
        gui::DateSpinner *ds = spinner(QStringLiteral("dsDateNaissance"));
        // The turn has to move the wheel, or there would be no change to save. With NULL stored
        // the wheels show 10 February, so day() is 10 and 0 is passed; 1 serves when the wheel
        // already stands on day 1.
        ds->tournerJour(ds->date().day() == 1 ? 1 : 0);
        // Read from the control after the turn, so the expected text follows the day the wheel
        // landed on.
        attendu = attendu.arg(dao::valeurs::texteDate(ds->date()));
    }
    m_banc->doigt().saisir(QStringLiteral("tiNom"), QStringLiteral("Royer"));
    m_banc->doigt().taper(QStringLiteral("btnModifier"));
    QVERIFY(m_banc->doigt().seuleAlerte());
    QCOMPARE(m_banc->doigt().seuleAlerte()->message(), QStringLiteral("Le contact Anne Royer a été modifié !"));
    m_banc->doigt().repondre(0);
    QCOMPARE(valeur(m_banc->base(), QStringLiteral("nom"), 3), QStringLiteral("Royer"));
    QCOMPARE(valeur(m_banc->base(), QStringLiteral("quote(dateNaissance)"), 3), attendu);
    // The visit date is NULL in each row and its wheels are left alone, so turning those of the
    // birth date must not write it.
    QCOMPARE(valeur(m_banc->base(), QStringLiteral("quote(date1ereVisite)"), 3), QStringLiteral("NULL"));
    if (!tourner) {
        // A second save of the same screen keeps it too.
        m_banc->doigt().taper(QStringLiteral("btnModifier"));
        m_banc->doigt().repondre(0);
        QCOMPARE(valeur(m_banc->base(), QStringLiteral("quote(dateNaissance)"), 3), attendu);
    }
}

// Guards the way a spinner takes over a date. Applied part by part on top of 10 February 2015, day
// 31 could meet a month of 28 days before the month changed, and the birth date would end up on
// another day.
void TstPatients::naissanceLe31()
{
    demarrer(false, PATIENT_COMPLET);
    // Today is in February: the 31st of January stays the 31st.
    ouvrirEditeur(bo::Patient().getPatientParId(9));
    QCOMPARE(spinner(QStringLiteral("dsDateNaissance"))->selectedDate().date(), QDate(1950, 1, 31));
    QCOMPARE(spinner(QStringLiteral("dsDate1ereVisite"))->selectedDate().date(), QDate(2014, 6, 15));
}

void TstPatients::ajoutRefuse()
{
    demarrer(false);
    // The trigger aborts the INSERT while reads go on working. Its text, refus, comes back as the
    // database's error and must stand in brackets at the end of the alert.
    m_banc->base().executer(QStringLiteral(
        "CREATE TRIGGER refus BEFORE INSERT ON PATIENTS BEGIN SELECT RAISE(ABORT, 'refus'); END;"));
    Editeur *e = ouvrirEditeur();
    m_banc->doigt().choisir(QStringLiteral("multiselectSexe"), QStringLiteral("Femme"));
    m_banc->doigt().saisir(QStringLiteral("tiPrenom"), QStringLiteral("Anne"));
    m_banc->doigt().saisir(QStringLiteral("tiNom"), QStringLiteral("Roy"));
    m_banc->doigt().taper(QStringLiteral("btnModifier"));
    platform::Alerte *a = m_banc->doigt().seuleAlerte();
    QVERIFY(a);
    QCOMPARE(a->message(), QStringLiteral("Le contact Anne Roy n'a pas été ajouté !\n\nLa modification n'a pas été "
                                          "enregistrée : la base de données a refusé la modification.\n\n(refus)"));
    QCOMPARE(a->titre(), QStringLiteral("Erreur d'Android"));
    m_banc->doigt().repondre(0);
    QCOMPARE(active(), static_cast<gui::View *>(e));
    // The editor must remain in add mode after the failure: in modify mode the next save would aim
    // at a row that does not exist.
    QVERIFY(e->modeAjout());
    QCOMPARE(titre(), QStringLiteral("Ajouter un patient"));

    // Once the file takes it, the next save inserts once.
    m_banc->base().executer(QStringLiteral("DROP TRIGGER refus;"));
    // Counts the editor, so one less means that it closed after the save. Nothing is typed again
    // before this second save, which also shows that the form kept its values.
    const qsizetype pile = m_banc->application().navigator()->length();
    m_banc->doigt().taper(QStringLiteral("btnModifier"));
    QTRY_COMPARE(m_banc->application().navigator()->length(), pile - 1);
    QCOMPARE(nombrePatients(m_banc->base()), 1);
}

void TstPatients::suppression_data()
{
    QTest::addColumn<int>("reponse");
    QTest::addColumn<bool>("supprime");
    QTest::newRow("Oui") << 0 << true;
    QTest::newRow("Non") << 1 << false;
    // -1 answers for an alert closed without a button; it must count as a refusal, like Non.
    QTest::newRow("fermée") << -1 << false;
}

void TstPatients::suppression()
{
    QFETCH(int, reponse);
    QFETCH(bool, supprime);
    demarrer(false, PATIENT_COMPLET);
    Editeur *e = ouvrirEditeur(bo::Patient().getPatientParId(9));
    const qsizetype pile = m_banc->application().navigator()->length();
    m_banc->doigt().taper(QStringLiteral("btnSupprimer"));
    platform::Alerte *a = m_banc->doigt().seuleAlerte();
    QVERIFY(a);
    QCOMPARE(a->message(), QStringLiteral("Confirmez-vous la suppression ?"));
    QCOMPARE(a->titre(), QStringLiteral("Question"));
    QCOMPARE(a->boutons(), (QStringList{"Oui", "Non"}));
    QCOMPARE(a->theme(), 3);
    m_banc->doigt().repondre(reponse);
    QCOMPARE(nombrePatients(m_banc->base()), supprime ? 0 : 1);
    if (supprime) {
        // The editor was pushed directly and no list was opened before it, so the delete itself
        // has to bring one up.
        attendreActive("PatientsView");
        // The list takes the editor's place.
        QCOMPARE(m_banc->application().navigator()->length(), pile);
        return;
    }
    QCOMPARE(active(), static_cast<gui::View *>(e));
    // The choice is cleared after use; a leftover answer could be taken for the reply to the next
    // question.
    QCOMPARE(e->resultatNativeDialogEventIndex->resultIndex(), -1);
    // A later delete asks again.
    m_banc->doigt().taper(QStringLiteral("btnSupprimer"));
    QVERIFY(m_banc->doigt().seuleAlerte());
    QCOMPARE(m_banc->doigt().seuleAlerte()->titre(), QStringLiteral("Question"));
}

// Confirms a delete in an editor that has no stored patient. Patient 9 is in the table to show
// that no other row is touched.
void TstPatients::suppressionEnAjout()
{
    demarrer(false, PATIENT_COMPLET);
    ouvrirEditeur();
    m_banc->doigt().taper(QStringLiteral("btnSupprimer"));
    m_banc->doigt().repondre(0);
    platform::Alerte *a = m_banc->doigt().seuleAlerte();
    QVERIFY(a);
    // First name and name are both empty, so the spaces around and between them make three in a
    // row, and the grey labels stay out of the message. No cause follows, because the database
    // refused nothing.
    QCOMPARE(a->message(), QStringLiteral("Le contact   n'a pas été supprimé !"));
    QCOMPARE(a->titre(), QStringLiteral("Erreur d'Android"));
    QCOMPARE(nombrePatients(m_banc->base()), 1);
    // The failure alert's close reaches no listener.
    m_banc->doigt().repondre(0);
    QVERIFY(m_banc->doigt().alertes().isEmpty());
    attendreActive("PatientAjouterModifierView");
}

void TstPatients::ecrituresRefusees_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("bouton");
    QTest::addColumn<QString>("message");
    QTest::newRow("modification") << "UPDATE" << "btnModifier" << "Le contact Jean Dupont n'a pas été modifié !";
    QTest::newRow("suppression") << "DELETE" << "btnSupprimer" << "Le contact Jean Dupont n'a pas été supprimé !";
}

// A write that the database refuses is told as a failure, never as a success.
void TstPatients::ecrituresRefusees()
{
    QFETCH(QString, operation);
    QFETCH(QString, bouton);
    QFETCH(QString, message);
    demarrer(false, PATIENT_COMPLET);
    // operation is UPDATE or DELETE, so the trigger blocks the write under test while the patient
    // can still be read and opened.
    m_banc->base().executer(QStringLiteral("CREATE TRIGGER refus BEFORE %1 ON PATIENTS BEGIN "
                                           "SELECT RAISE(ABORT, 'refus'); END;").arg(operation));
    Editeur *e = ouvrirEditeur(bo::Patient().getPatientParId(9));
    m_banc->doigt().taper(bouton);
    // A delete asks first and writes after Oui, whereas a save writes at once. The delete
    // therefore needs one answer before the failure alert is there.
    if (bouton == QLatin1String("btnSupprimer"))
        m_banc->doigt().repondre(0);
    platform::Alerte *a = m_banc->doigt().seuleAlerte();
    QVERIFY(a);
    // The failure and its cause.
    QCOMPARE(a->message(), message + QStringLiteral("\n\nLa modification n'a pas été enregistrée : la base de "
                                                    "données a refusé la modification.\n\n(refus)"));
    QCOMPARE(a->titre(), QStringLiteral("Erreur d'Android"));
    QCOMPARE(active(), static_cast<gui::View *>(e));
    QCOMPARE(nombrePatients(m_banc->base()), 1);
    QCOMPARE(valeur(m_banc->base(), QStringLiteral("nom"), 9), QStringLiteral("Dupont"));
}

// Stored text shows as plain text in the title, on the picker and in its list.
void TstPatients::texteInerte()
{
    // The fund and the first name hold tags and the name is a written-out entity, so a control
    // that interpreted rich text would show something other than the stored characters.
    demarrer(false, QStringLiteral("INSERT INTO CaissesAssMaladie (id, nom, ville) VALUES (5, '<i>C</i>', '<b>V</b>');"
                                   "INSERT INTO PATIENTS (id, prenom, nom, idCaisseAssMaladie) "
                                   "VALUES (2, '<b>Al</b>', '&amp;', 5);"));
    ouvrirEditeur(bo::Patient().getPatientParId(2));
    QQuickItem *titreBarre = m_banc->doigt().ctl(QStringLiteral("titreActionBar"));
    QCOMPARE(titreBarre->property("text").toString(), QStringLiteral("<b>Al</b> &amp;\n"));
    // The text property gives the stored characters whatever the format, so the format has to be
    // checked as well: plain text is what makes the tags appear as typed.
    QCOMPARE(titreBarre->property("textFormat").toInt(), int(Qt::PlainText));
    gui::MultiSelectComponent *caisses = picker(QStringLiteral("multiselectCaissesAssMaladie"));
    QCOMPARE(caisses->text(), QStringLiteral("<i>C</i>(<b>V</b>)"));
    QQuickItem *affiche = caisses->findChild<QQuickItem *>(QStringLiteral("labelDisplay"));
    QVERIFY(affiche);
    QCOMPARE(affiche->property("textFormat").toInt(), int(Qt::PlainText));
    m_banc->doigt().enVue(caisses);
    m_banc->app().taper(caisses->findChild<QQuickItem *>(QStringLiteral("toggleButton")));
    QTRY_VERIFY(caisses->isOpen());
    QQuickItem *liste = caisses->derniereListe()->selectListDisplay();
    QQuickItem *ligne = nullptr;
    // itemAtIndex gives null until the list has created its row, so the call is repeated until
    // ligne is set. The comma expression makes the call first and then yields ligne; the extra
    // brackets keep the macro from taking its commas for argument separators.
    QTRY_VERIFY((QMetaObject::invokeMethod(liste, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, ligne), Q_ARG(int, 0)),
                 ligne));
    QQuickItem *label = ligne->findChild<QQuickItem *>(QStringLiteral("libelle"));
    QVERIFY(label);
    QCOMPARE(label->property("text").toString(), QStringLiteral("<i>C</i>(<b>V</b>)"));
    QCOMPARE(label->property("textFormat").toInt(), int(Qt::PlainText));
    // Closes the open list before cleanup() takes the bench down.
    caisses->fermer();
}

// ---------------------------------------------------------------- detail

void TstPatients::boutonsDuDetail_data()
{
    QTest::addColumn<QVariantList>("champs"); // fixe, mobile, email, adresse, cp, ville, region
    QTest::addColumn<QList<bool>>("actifs");  // phone 1, phone 2, e-mail, map
    QTest::addColumn<QString>("titre");
    // A null text wrapped in a QVariant: toString() gives back a null QString, so the setters are
    // tried with null as well as empty texts.
    const QVariant nul = QVariant(QString());
    // The phone and e-mail buttons each follow their own field. The map button needs one of
    // address, postcode, town or region, and the last rows try postcode, region and town alone.
    QTest::newRow("tout rempli") << QVariantList{"01", "06", "a@b.fr", "1 rue", "75001", "Paris", "IDF"}
                                 << QList<bool>{true, true, true, true} << "Jean Dupont\n1 rue (Paris)";
    QTest::newRow("vides") << QVariantList{"", "", "", "", "", "", ""} << QList<bool>{false, false, false, false}
                           << "Jean Dupont\n";
    QTest::newRow("nuls") << QVariantList{nul, nul, nul, nul, nul, nul, nul}
                          << QList<bool>{false, false, false, false} << "Jean Dupont\n";
    // Blanks are not trimmed: one space is enough to switch a button on, and the title shows the
    // address's own space and one more.
    QTest::newRow("blancs") << QVariantList{" ", " ", " ", " ", "", "", ""} << QList<bool>{true, true, true, true}
                            << "Jean Dupont\n  ";
    QTest::newRow("cp seul") << QVariantList{"", "", nul, nul, "75001", nul, nul}
                             << QList<bool>{false, false, false, true} << "Jean Dupont\n";
    QTest::newRow("région seule") << QVariantList{"", "", nul, nul, nul, nul, "IDF"}
                                  << QList<bool>{false, false, false, true} << "Jean Dupont\n";
    QTest::newRow("ville seule") << QVariantList{"", "", nul, nul, nul, "Lyon", nul}
                                 << QList<bool>{false, false, false, true} << "Jean Dupont\n(Lyon)";
}

void TstPatients::boutonsDuDetail()
{
    QFETCH(QVariantList, champs);
    QFETCH(QList<bool>, actifs);
    QFETCH(QString, titre);
    // Both devices run inside one data row, so each pass builds and drops its own bench.
    for (bool tablette : {false, true}) {
        demarrer(tablette);
        // The patient is built in memory and stored nowhere, so what the screen shows comes from
        // this object.
        auto p = std::make_shared<dao::Patient>();
        p->setId(1);
        p->setPrenom(QStringLiteral("Jean"));
        p->setNom(QStringLiteral("Dupont"));
        p->setTelephoneFixe(champs[0].toString());
        p->setTelephoneMobile(champs[1].toString());
        p->setEmail(champs[2].toString());
        p->setAdresse(champs[3].toString());
        p->setCp(champs[4].toString());
        p->setVille(champs[5].toString());
        p->setRegion(champs[6].toString());
        QVERIFY(ouvrirDetail(p));
        // this-> is needed because the fetched column titre hides the method of the same name.
        QCOMPARE(this->titre(), titre);
        const char *boutons[] = {"btnAppelerPhone1", "btnAppelerPhone2", "btnEnvoyerEmail", "btnGeolocaliser"};
        for (int i = 0; i < 4; ++i)
            QVERIFY2(m_banc->doigt().ctl(QString::fromLatin1(boutons[i]))->isEnabled() == actifs[i], boutons[i]);
        QVERIFY(m_banc->doigt().ctl(QStringLiteral("btnModifierContact"))->isEnabled());
        // A button that is off opens nothing.
        for (int i = 0; i < 3; ++i)
            m_banc->doigt().taper(QString::fromLatin1(boutons[i]));
        // The map button is left out of the taps because it opens another screen. The opener must
        // have seen as many addresses as there are enabled buttons among the first three: 3 for
        // the row of blanks, 0 for the empty one.
        QCOMPARE(m_banc->ouvreur().joints.size(), int(actifs[0]) + int(actifs[1]) + int(actifs[2]));
        for (const QString &j : m_banc->ouvreur().joints)
            QVERIFY(!j.contains(QLatin1String("null")));
        // Called by hand to drop this pass's bench. It also puts the real date back, so the day
        // fixed by init() does not hold for the tablet pass; nothing compared here is a date.
        cleanup();
    }
}

void TstPatients::adressesRemises_data()
{
    QTest::addColumn<QString>("bouton");
    QTest::addColumn<QString>("fixe");
    QTest::addColumn<QString>("mobile");
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("joint");
    QTest::addColumn<QString>("chemin");
    // joint is the readable address with its scheme, chemin the decoded path of the URL without
    // it. The blanks inside the number must survive in both.
    QTest::newRow("mobile avec blancs") << "btnAppelerPhone2" << "" << "06 11 22 33 44" << ""
                                        << "tel:06 11 22 33 44" << "06 11 22 33 44";
    QTest::newRow("fixe") << "btnAppelerPhone1" << "0123456789" << "" << "" << "tel:0123456789" << "0123456789";
    QTest::newRow("e-mail") << "btnEnvoyerEmail" << "" << "" << "a@b.fr" << "mailto:a@b.fr" << "a@b.fr";
    // The question mark belongs to the stored address. cc must not become a header of the message,
    // so it has to stay in the path.
    QTest::newRow("e-mail avec cc") << "btnEnvoyerEmail" << "" << "" << "a@b.fr?cc=x@y.z"
                                    << "mailto:a@b.fr?cc=x@y.z" << "a@b.fr?cc=x@y.z";
    QTest::newRow("numéro avec ? et #") << "btnAppelerPhone1" << "01?x=1#f" << "" << "" << "tel:01?x=1#f"
                                        << "01?x=1#f";
    // Only the first line of a stored number or address is handed over.
    QTest::newRow("numéro avec saut") << "btnAppelerPhone2" << "" << "06\n?body=x" << "" << "tel:06" << "06";
    QTest::newRow("numéro sur deux lignes") << "btnAppelerPhone1" << "01 02 03 04 05\nTEL:0899" << "" << ""
                                            << "tel:01 02 03 04 05" << "01 02 03 04 05";
    // The cut falls before the carriage return too, so neither it nor the Bcc line reaches the
    // mail program.
    QTest::newRow("e-mail sur deux lignes") << "btnEnvoyerEmail" << "" << "" << "a@b.fr\r\nBcc: c@d.fr"
                                            << "mailto:a@b.fr" << "a@b.fr";
}

void TstPatients::adressesRemises()
{
    QFETCH(QString, bouton);
    QFETCH(QString, fixe);
    QFETCH(QString, mobile);
    QFETCH(QString, email);
    QFETCH(QString, joint);
    QFETCH(QString, chemin);
    demarrer(false);
    auto p = std::make_shared<dao::Patient>();
    p->setId(1);
    p->setTelephoneFixe(fixe);
    p->setTelephoneMobile(mobile);
    p->setEmail(email);
    ouvrirDetail(p);
    m_banc->doigt().taper(bouton);
    QCOMPARE(m_banc->ouvreur().joints, QStringList{joint});
    // value(0) gives an empty URL when none was recorded, and isValid() rejects that.
    const QUrl url = m_banc->ouvreur().urls.value(0);
    QVERIFY(url.isValid());
    // The part of joint before its first colon: tel:0123456789 gives tel.
    QCOMPARE(url.scheme(), joint.section(QLatin1Char(':'), 0, 0));
    // One address, no header, query or fragment added.
    QVERIFY(!url.hasQuery());
    QVERIFY(!url.hasFragment());
    // Decoding shows that the characters were kept. In 01?x=1#f the ? and # are encoded in the
    // URL, so they count neither as query nor as fragment, and they come back here.
    QCOMPARE(url.path(QUrl::FullyDecoded), chemin);
}

void TstPatients::rechargement_data()
{
    QTest::addColumn<bool>("tablette");
    QTest::addColumn<bool>("drapeau");
    for (bool t : {false, true}) {
        QTest::addRow("%s, drapeau levé", t ? "tablette" : "téléphone") << t << true;
        QTest::addRow("%s, drapeau baissé", t ? "tablette" : "téléphone") << t << false;
    }
}

void TstPatients::rechargement()
{
    QFETCH(bool, tablette);
    QFETCH(bool, drapeau);
    demarrer(tablette, PATIENT_COMPLET);
    // An outdated object with the id of a stored patient: the name on the screen tells whether the
    // detail used it or read row 9 again.
    auto ancien = std::make_shared<dao::Patient>();
    ancien->setId(9);
    ancien->setPrenom(QStringLiteral("Vieux"));
    ancien->setNom(QStringLiteral("Nom"));
    // Set before the push, because the detail consults the flag as it opens.
    m_banc->application().flagBackKeyPressed = drapeau;
    Detail *d = ouvrirDetail(ancien);
    // On a return by the back key the patient may have changed in the meantime, so a raised flag
    // makes the screen replace the object it was given. With the flag down it keeps that very
    // object.
    QCOMPARE(d->patient() == ancien.get(), !drapeau);
    QCOMPARE(titre(), drapeau ? QStringLiteral("Jean Dupont\n12 rue des Lilas (Paris)") : QStringLiteral("Vieux Nom\n"));
    QCOMPARE(m_banc->doigt().ctl(QStringLiteral("btnAppelerPhone1"))->isEnabled(), drapeau);
    QVERIFY(m_banc->application().flagBackKeyPressed == drapeau);

    // The editor and the map screen get the record the screen holds.
    QObject *tenu = d->dataObjet();
    m_banc->doigt().taper(QStringLiteral("btnGeolocaliser"));
    if (!drapeau) {
        QVERIFY(qobject_cast<Detail *>(active())); // no address: the map button is off
        m_banc->doigt().taper(QStringLiteral("btnModifierContact"));
        attendreActive("PatientAjouterModifierView");
        QCOMPARE(active()->dataObjet(), tenu);
        return;
    }
    attendreActive("GeolocaliserView");
    QCOMPARE(bool(qobject_cast<views_tablettes::GeolocaliserView *>(active())), tablette);
    QCOMPARE(active()->dataObjet(), tenu);
    QCOMPARE(titre(), QStringLiteral("Géolocalisation de Jean Dupont"));
}

// Deletes from an editor opened over the detail, which leaves two screens of the same patient to
// be taken off the stack.
void TstPatients::supprimepuisRetour()
{
    QFETCH(bool, tablette);
    demarrer(tablette, PATIENT_COMPLET);
    ouvrirDetail(bo::Patient().getPatientParId(9));
    m_banc->doigt().taper(QStringLiteral("btnModifierContact"));
    attendreActive("PatientAjouterModifierView");
    m_banc->doigt().taper(QStringLiteral("btnSupprimer"));
    m_banc->doigt().repondre(0);
    attendreActive("PatientsView");
    QCOMPARE(nombrePatients(m_banc->base()), 0);

    // The back key never leads to a screen of the deleted patient.
    while (m_banc->app().toucheRetour()) {
        // The loop steps back for as long as toucheRetour() returns true. The view's item is
        // awaited first, so that the check runs on a screen that has been built.
        QTRY_VERIFY(active() && active()->item());
        QVERIFY2(!qobject_cast<Editeur *>(active()) && !qobject_cast<Detail *>(active()), active()->classe().nom);
    }
    QVERIFY(m_banc->doigt().alertes().isEmpty());
    QVERIFY(m_banc->application().navigator()->erreurs().isEmpty());
}

// A patient deleted while its editor is open: back on its detail screen,
// which reads it again and finds nothing.
void TstPatients::disparuPuisRetour()
{
    QFETCH(bool, tablette);
    demarrer(tablette, PATIENT_COMPLET);
    ouvrirDetail(bo::Patient().getPatientParId(9));
    m_banc->doigt().taper(QStringLiteral("btnModifierContact"));
    attendreActive("PatientAjouterModifierView");
    // Removes the row behind the open editor. The UPDATE then matches nothing, which must be told
    // as a failure; the message gives no cause, as the database refused nothing.
    m_banc->base().executer(QStringLiteral("DELETE FROM PATIENTS;"));
    m_banc->doigt().taper(QStringLiteral("btnModifier"));
    QVERIFY(m_banc->doigt().seuleAlerte());
    QCOMPARE(m_banc->doigt().seuleAlerte()->message(), QStringLiteral("Le contact Jean Dupont n'a pas été modifié !"));
    m_banc->doigt().repondre(0);
    m_banc->app().toucheRetour();
    attendreActive("PatientDetaillerView");
    // The raised flag is what makes the detail read patient 9 again on the way back.
    QVERIFY(m_banc->application().flagBackKeyPressed);
    QVERIFY(static_cast<Detail *>(active())->introuvable());
    // With the patient gone no name may linger in the title, and the modify button goes off with
    // the others, since an editor would have no row to save to.
    QCOMPARE(titre(), QString());
    for (const char *id : {"btnAppelerPhone1", "btnAppelerPhone2", "btnEnvoyerEmail", "btnGeolocaliser",
                           "btnModifierContact"})
        QVERIFY2(!m_banc->doigt().ctl(QString::fromLatin1(id))->isEnabled(), id);
    QVERIFY(m_banc->application().navigator()->erreurs().isEmpty());
}

// No application takes a number or an address: the user is told.
void TstPatients::aucuneApplication()
{
    QFETCH(bool, tablette);
    demarrer(tablette, PATIENT_COMPLET);
    // The opener still records each address before it reports failure, which is why the final
    // count is 3.
    m_banc->ouvreur().refuser = true;
    ouvrirDetail(bo::Patient().getPatientParId(9));
    const QList<QPair<const char *, QString>> cas = {
        {"btnAppelerPhone1", QStringLiteral("Aucune application n'a pu appeler ce numéro.")},
        {"btnAppelerPhone2", QStringLiteral("Aucune application n'a pu appeler ce numéro.")},
        {"btnEnvoyerEmail", QStringLiteral("Aucune application n'a pu écrire à cette adresse e-mail.")}};
    for (const auto &[bouton, message] : cas) {
        m_banc->doigt().taper(QString::fromLatin1(bouton));
        platform::Alerte *a = m_banc->doigt().seuleAlerte();
        QVERIFY(a);
        QCOMPARE(a->message(), message);
        // The title here is Erreur, while refused writes use Erreur d'Android.
        QCOMPARE(a->titre(), QStringLiteral("Erreur"));
        m_banc->doigt().repondre(0);
        QVERIFY(m_banc->doigt().alertes().isEmpty());
    }
    QCOMPARE(m_banc->ouvreur().joints.size(), 3);
}

// Reads that fail are told; what can still work works.
void TstPatients::lecturesQuiEchouent()
{
    QFETCH(bool, tablette);
    // The three parts share one bench. Each hides a table by renaming it, which makes reads of it
    // fail while the rows are kept. PATIENTS has to be back under its name before the next part,
    // which reads patient 9.
    demarrer(tablette, CAISSES + PATIENT_COMPLET);
    // The list.
    m_banc->base().executer(QStringLiteral("ALTER TABLE PATIENTS RENAME TO PATIENTS_CACHES;"));
    m_banc->pousser(tablette ? views_tablettes::Contacts::PatientsView::classeVue() : Liste::classeVue());
    attendreActive("PatientsView");
    QVERIFY(m_banc->doigt().seuleAlerte());
    // The start alone is compared, as the rest may carry the database's own wording; the whole
    // message is printed if the check fails.
    QVERIFY2(m_banc->doigt().seuleAlerte()->message().startsWith(QStringLiteral("Les contacts n'ont pas pu être lus.")),
             qPrintable(m_banc->doigt().seuleAlerte()->message()));
    m_banc->doigt().repondre(0);
    m_banc->base().executer(QStringLiteral("ALTER TABLE PATIENTS_CACHES RENAME TO PATIENTS;"));

    // The detail's reload: no action offered.
    ouvrirDetail(bo::Patient().getPatientParId(9));
    m_banc->doigt().taper(QStringLiteral("btnModifierContact"));
    attendreActive("PatientAjouterModifierView");
    // The detail was opened while the table could be read. The rename comes while the editor
    // covers it, so the failure strikes the reload on the way back.
    m_banc->base().executer(QStringLiteral("ALTER TABLE PATIENTS RENAME TO PATIENTS_CACHES;"));
    m_banc->app().toucheRetour();
    attendreActive("PatientDetaillerView");
    QVERIFY(m_banc->doigt().seuleAlerte());
    QVERIFY(m_banc->doigt().seuleAlerte()->message().startsWith(QStringLiteral("Le contact n'a pas pu être relu.")));
    m_banc->doigt().repondre(0);
    for (const char *id : {"btnAppelerPhone1", "btnAppelerPhone2", "btnEnvoyerEmail", "btnGeolocaliser",
                           "btnModifierContact"}) {
        QVERIFY2(!m_banc->doigt().ctl(QString::fromLatin1(id))->isEnabled(), id);
        // Tapped as well as checked: no address may reach the opener from a record that could not
        // be read again.
        m_banc->doigt().taper(QString::fromLatin1(id));
    }
    QVERIFY(m_banc->ouvreur().joints.isEmpty());
    m_banc->base().executer(QStringLiteral("ALTER TABLE PATIENTS_CACHES RENAME TO PATIENTS;"));

    // The editor without its funds: the typed change is saved, the fund kept.
    m_banc->base().executer(QStringLiteral("ALTER TABLE CaissesAssMaladie RENAME TO CAISSES_CACHEES;"));
    // PATIENTS can be read again here, so the editor opens with its record and lacks the choice of
    // funds alone.
    ouvrirEditeur(bo::Patient().getPatientParId(9));
    QVERIFY(m_banc->doigt().seuleAlerte());
    QVERIFY(m_banc->doigt().seuleAlerte()->message().startsWith(
        QStringLiteral("Les listes de choix n'ont pas pu être lues.")));
    m_banc->doigt().repondre(0);
    m_banc->doigt().saisir(QStringLiteral("tiVille"), QStringLiteral("Lyon"));
    m_banc->doigt().taper(QStringLiteral("btnModifier"));
    QVERIFY(m_banc->doigt().seuleAlerte());
    QCOMPARE(m_banc->doigt().seuleAlerte()->message(), QStringLiteral("Le contact Jean Dupont a été modifié !"));
    m_banc->doigt().repondre(0);
    QCOMPARE(valeur(m_banc->base(), QStringLiteral("ville"), 9), QStringLiteral("Lyon"));
    // Funds that could not be read do not mean that fund 5 is gone, so its id must survive the
    // save. In ouvertureDesChamps() the funds are read, 99 is not among them, and the id becomes
    // 0.
    QCOMPARE(valeur(m_banc->base(), QStringLiteral("idCaisseAssMaladie"), 9), QStringLiteral("5"));
}

// ---------------------------------------------------------------- the contact road

void TstPatients::route()
{
    QFETCH(bool, tablette);
    // Takes one patient from creation to deletion. Each screen is reached by a tap or the back
    // key, so the flag and the stack are those of real use and not set up by hand.
    demarrer(tablette, CAISSES);
    m_banc->doigt().taper(QStringLiteral("btnActionBar_Menu"));
    m_banc->doigt().taper(QStringLiteral("bouton_vmiContacts"));
    attendreActive("ContactsView");
    // The menu must be shut and its control gone before the next tap, which could otherwise land
    // on a menu still closing over the hub.
    QTRY_VERIFY(!m_banc->application().viewMenuOuvert());
    QTRY_VERIFY(!m_banc->doigt().ctl(QStringLiteral("viewMenu")));
    QCOMPARE(titre(), QStringLiteral("Contacts"));
    m_banc->doigt().taper(QStringLiteral("btnPatients"));
    attendreActive("PatientsView");
    QVERIFY(static_cast<Liste *>(active())->lignes->count() == 0);

    // Add.
    m_banc->doigt().taper(QStringLiteral("btnAjouterPatient"));
    attendreActive("PatientAjouterModifierView");
    m_banc->doigt().choisir(QStringLiteral("multiselectSexe"), QStringLiteral("Femme"));
    m_banc->doigt().saisir(QStringLiteral("tiPrenom"), QStringLiteral("Anne"));
    m_banc->doigt().saisir(QStringLiteral("tiNom"), QStringLiteral("Roy"));
    m_banc->doigt().saisir(QStringLiteral("tiTelephoneMobile"), QStringLiteral("06 12 34 56 78"));
    m_banc->doigt().saisir(QStringLiteral("tiEmail"), QStringLiteral("anne@roy.fr"));
    m_banc->doigt().taper(QStringLiteral("btnModifier"));
    // The add closes the editor and the list comes back to the front. It was empty before, so a
    // count of 1 shows that it read the table again.
    attendreActive("PatientsView");
    auto *liste = static_cast<Liste *>(active());
    QCOMPARE(liste->lignes->count(), 1);

    // Row, detail, dial and e-mail.
    const QString vue = QStringLiteral("listPatients");
    // value(0) is null while the list has no row yet, which makes it the condition to wait for.
    QTRY_VERIFY(m_banc->affichages(vue).value(0));
    m_banc->app().taper(m_banc->affichages(vue).value(0));
    attendreActive("PatientDetaillerView");
    QCOMPARE(titre(), QStringLiteral("Anne Roy\n"));
    // No landline was typed. Its button being off also shows that the grey label was not stored as
    // a number.
    QVERIFY(!m_banc->doigt().ctl(QStringLiteral("btnAppelerPhone1"))->isEnabled());
    m_banc->doigt().taper(QStringLiteral("btnAppelerPhone2"));
    m_banc->doigt().taper(QStringLiteral("btnEnvoyerEmail"));
    QCOMPARE(m_banc->ouvreur().joints, (QStringList{"tel:06 12 34 56 78", "mailto:anne@roy.fr"}));

    // Modify, then back.
    m_banc->doigt().taper(QStringLiteral("btnModifierContact"));
    attendreActive("PatientAjouterModifierView");
    m_banc->doigt().saisir(QStringLiteral("tiVille"), QStringLiteral("Lyon"));
    m_banc->doigt().taper(QStringLiteral("btnModifier"));
    QVERIFY(m_banc->doigt().seuleAlerte());
    QCOMPARE(m_banc->doigt().seuleAlerte()->message(), QStringLiteral("Le contact Anne Roy a été modifié !"));
    m_banc->doigt().repondre(0);
    m_banc->app().toucheRetour();
    attendreActive("PatientDetaillerView");
    // The back key made the detail read the patient again, which brings in the new town. The town
    // alone is enough to switch the map button on.
    QCOMPARE(titre(), QStringLiteral("Anne Roy\n(Lyon)"));
    QVERIFY(m_banc->doigt().ctl(QStringLiteral("btnGeolocaliser"))->isEnabled());

    // Delete: a fresh list in place of the editor and the detail.
    m_banc->doigt().taper(QStringLiteral("btnModifierContact"));
    attendreActive("PatientAjouterModifierView");
    // Counted with the detail and the editor on the stack. The delete takes these 2 away and adds
    // 1 list, hence one less. In suppression() no detail lay below the editor, so the length
    // stayed the same.
    const qsizetype pile = m_banc->application().navigator()->length();
    m_banc->doigt().taper(QStringLiteral("btnSupprimer"));
    m_banc->doigt().repondre(0);
    attendreActive("PatientsView");
    QCOMPARE(m_banc->application().navigator()->length(), pile - 1);
    QCOMPARE(static_cast<Liste *>(active())->lignes->count(), 0);
    // The earlier back key raised the flag; the moves forward since then must have lowered it.
    QVERIFY(!m_banc->application().flagBackKeyPressed);
    QVERIFY(m_banc->application().navigator()->erreurs().isEmpty());
}

void TstPatients::captures_data()
{
    // Has to supply the columns tablette and dpi, which captures() fetches.
    BancContacts::donneesCaptures();
}

// Writes PNGs of the hub, the list, the editor and the detail screen into
// $KORVANE_CAPTURE_DIR, the long screens scrolled from top to bottom.
void TstPatients::captures()
{
    // Tested before the fetch and the bench, so an ordinary run skips the row without building a
    // bench.
    const QString dossier = qEnvironmentVariable("KORVANE_CAPTURE_DIR");
    if (dossier.isEmpty())
        QSKIP("KORVANE_CAPTURE_DIR is not set");
    QFETCH(bool, tablette);
    QFETCH(int, dpi);
    // demarrer() is bypassed because this bench takes further arguments, so m_tablette has to be
    // set here; the choice of the add screen's class below reads it.
    m_tablette = tablette;
    m_banc = std::make_unique<BancContacts>(
        tablette,
        CAISSES + PATIENT_COMPLET
            + QStringLiteral("INSERT INTO PATIENTS (prenom, nom, adresse, ville) VALUES "
                             "('Zoé', 'Martin', '3 place du Marché', 'Lyon'), "
                             "('<b>Al</b>', 'Blanc & fils', NULL, NULL);"),
        dpi, QStringLiteral("Linux 6.1"));
    const auto prendre = [&](const QString &nom) { m_banc->capturer(dossier, nom); };
    m_banc->application().navigator()->pushView(*m_banc->application().myContactsView);
    prendre(QStringLiteral("hub"));
    m_banc->doigt().taper(QStringLiteral("btnPatients"));
    attendreActive("PatientsView");
    prendre(QStringLiteral("patients"));
    const QString vue = QStringLiteral("listPatients");
    QTRY_VERIFY(m_banc->affichages(vue).size() == 3);
    m_banc->app().taper(m_banc->affichages(vue).value(1));
    attendreActive("PatientDetaillerView");
    prendre(QStringLiteral("detail"));
    m_banc->doigt().taper(QStringLiteral("btnModifierContact"));
    attendreActive("PatientAjouterModifierView");
    prendre(QStringLiteral("editeur"));
    // Pushed without a record on top of the filled editor, so the last picture shows the empty add
    // form.
    m_banc->application().navigator()->pushView(m_tablette ? views_tablettes::Contacts::PatientAjouterModifierView::classeVue()
                                                  : Editeur::classeVue());
    prendre(QStringLiteral("ajout"));
}

// Supplies main(). The moc output is included below it because the Q_OBJECT class is declared in a
// .cpp file and not in a header; without it the class would lack its meta-object and fail to link.
QTEST_MAIN(TstPatients)
#include "tst_patients.moc"
