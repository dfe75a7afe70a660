/*
 * Drives the appointment editor in a real window, on the phone and the tablet view, and checks the
 * screen, the alerts and the rows of RDVMEDICAUX. A test builds a fresh bench with its own
 * database, may insert a visit with SQL and read it back as a record, then opens the editor, taps
 * and types, and reads the stored columns. The bench and the device flag are shared by the
 * helpers, so the bench has to be built before a control is looked up. The editor's clock is a
 * replaceable function, fixed before each test and put back after it. The last tests do the same
 * with gestures on the date and time wheels.
 */
#include "ApplicationDeTest.h"
#include "BancContacts.h"
#include "Doigt.h"
#include "HeuresSautees.h"
#include "Roues.h"

#include "bo/AfficherNativeDialogs.h"
#include "bo/RendezVous.h"
#include "dao/RendezVous.h"
#include "dao/Valeurs.h"
#include "gui/CollectionItems.h"
#include "gui/DateSpinner.h"
#include "gui/MultiSelectComponent.h"
#include "gui/MultiSelectList.h"
#include "gui/ViewNavigator.h"
#include "platform/AlerteNative.h"
#include "views/ContactsView.h"
#include "views/RendezVousAjouterModifierView.h"
#include "views/RendezVousView.h"
#include "dao/ConfigurationAppli.h"
#include "views_tablettes/ContactsView.h"
#include "views_tablettes/RendezVousAjouterModifierView.h"
#include "views_tablettes/RendezVousView.h"

#include <QFont>
#include <QKeyEvent>
#include <QQuickItem>
#include <QtTest>

using Editeur = views::RendezVousAjouterModifierView;

namespace {

// The 27 seconds matter: a new visit takes its time from this clock, and the tests expect the
// stored text to end in ":00.000", so seconds that slipped through would show.
const QDateTime MAINTENANT(QDate(2015, 4, 30), QTime(9, 41, 27));

// Each patient stands for one form of the editor's title: 1 has a full address, 2 has a NULL
// postcode, which drops the address, and 3 has three empty texts, which keep the brackets.
// Changing these rows changes the titles expected below.
const QString PATIENTS = QStringLiteral(
    "INSERT INTO PATIENTS (id, prenom, nom, adresse, cp, ville) VALUES "
    "(1, 'Jean', 'Dupont', '12 rue des Lilas', '75011', 'Paris'), "
    "(2, 'Claire', 'Martin', '3 place du Marché', NULL, 'Lyon'), "
    "(3, 'Zoé', 'Blanc', '', '', '');");
// The id is 7 rather than 1 so that a list position stored in place of the id would be noticed.
// Type 1 supplies the second half of the label that the picker shows.
const QString ETABLISSEMENTS = QStringLiteral(
    "INSERT INTO ETABLISSEMENTS (id, nom, idTypeEtablissement) VALUES (7, 'Clinique du Parc', 1);");

// Reads one column of one visit as text. A NULL column comes back as a null string, which QCOMPARE
// treats as equal to an empty one, so the tests that must tell them apart call isNull().
QString colonne(const BaseDeTest &b, const QString &col, qint64 id)
{
    // The column name is pasted into the SQL as it stands, because a name cannot be a bound value;
    // pass only literal column names.
    return b.valeur(QStringLiteral("SELECT %1 FROM RDVMEDICAUX WHERE id=%2").arg(col).arg(id));
}

// Counts the whole table, with no filter on day or patient, so a row written by mistake on another
// date is counted too.
int nombreRdv(const BaseDeTest &b)
{
    return b.valeur(QStringLiteral("SELECT count(*) FROM RDVMEDICAUX")).toInt();
}

} // namespace

// The appointment editor, driven in a real window as a finger would.
class TstRdvEditeur : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init() and cleanup() around each data row, not just once for each function, so
    // no row inherits the bench or the clock of the one before.
    void init();
    void cleanup();

    // A slot ending in _data fills the table for the slot of the same name, which then runs once
    // for each row. The names must match exactly, or the test finds no data to fetch.
    void etatInitialAjout_data();
    void etatInitialAjout();
    void ouvertureDesDates_data();
    void ouvertureDesDates();
    void titreModification_data();
    void titreModification();
    void pickersDuRecord();
    void toggles_data();
    void toggles();

    void patientObligatoire_data();
    void patientObligatoire();
    void sauvegardeMinimale_data();
    void sauvegardeMinimale();
    void honoraires_data();
    void honoraires();
    void encaissementIllisibleGarde_data();
    void encaissementIllisibleGarde();
    void ajoutRefusePuisReussi();
    void secondTapApresAjout();
    void modificationRefuseePuisReussie();
    void editeurDUnRdvSupprime();

    void suppression_data();
    void suppression();
    void suppressionEchecBase();
    void retourSurEditeurCouvert_data();
    void retourSurEditeurCouvert();

    void route_data();
    void route();

    void captures_data();
    void captures();

    // The date and time wheels, turned and read as the user does.
    void rouesPuisSauvegarde_data();
    void rouesPuisSauvegarde();
    void heureSauteeOuverte_data();
    void heureSauteeOuverte();
    void routeDesRoues_data();
    void routeDesRoues();

private:
    // From here on the members are plain private functions, not slots, so Qt Test does not run
    // them as tests.
    void demarrer(bool tablette, const QString &fixtures = PATIENTS + ETABLISSEMENTS);
    // With no record the editor opens to add a visit; with one it opens to modify it.
    Editeur *ouvrir(std::shared_ptr<dao::RendezVous> record = {});
    Editeur *editeur() const;
    std::shared_ptr<dao::RendezVous> lireRdv(qint64 id);
    qint64 stocker(const QString &valeurs);

    // Dereferences the bench, so this and the short forms below can be used only after demarrer()
    // or, in captures(), after the bench made there.
    Doigt &doigt() const { return m_banc->doigt(); }
    QQuickItem *ctl(const QString &id) const { return doigt().ctl(id); }
    gui::MultiSelectComponent *picker(const QString &id) const;
    gui::DateSpinner *spinner(const QString &id) const;
    void enVue(QQuickItem *item) { doigt().enVue(item); }
    void taper(const QString &id) { doigt().taper(id); }
    void choisir(const QString &pickerId, const QString &label) { doigt().choisir(pickerId, label); }
    void saisir(const QString &champ, const QString &texte) { doigt().saisir(champ, texte); }
    QList<platform::Alerte *> alertes() const { return doigt().alertes(); }
    platform::Alerte *seuleAlerte() { return doigt().seuleAlerte(); }
    // The number is the button's position in the alert: 0 is the first one, "Oui" or "OK", 1 is
    // "Non", and -1 closes the alert without an answer.
    void repondre(int bouton) { doigt().repondre(bouton); }
    QQuickItem *roue(const QString &spinnerId, const QString &nom);
    void gestesSurLesRoues(const QString &gestes);

    // Owns the application under test, its window and its database. Replacing it ends all pointers
    // to views and controls taken from the old one.
    std::unique_ptr<BancContacts> m_banc;
    // Remembers which device the bench was built for, because ouvrir() has to push the view class
    // of the same device.
    bool m_tablette = false;
};

// A test that needs another "now" replaces the function again in its own body, before it opens the
// editor.
void TstRdvEditeur::init()
{
    Editeur::maintenant = [] { return MAINTENANT; };
}

void TstRdvEditeur::cleanup()
{
    // The bench goes first, while the test's clock is still in place, so its views do not see the
    // time change under them.
    m_banc.reset();
    Editeur::maintenant = [] { return QDateTime::currentDateTime(); };
}

// Starts the application anew with the given SQL. Calling it a second time within a test gives an
// empty table of visits again, as ouvertureDesDates() does for its second device.
void TstRdvEditeur::demarrer(bool tablette, const QString &fixtures)
{
    m_tablette = tablette;
    // The old bench is destroyed before the new one is built. With the assignment alone,
    // make_unique would construct the second while the first was still alive.
    m_banc.reset();
    m_banc = std::make_unique<BancContacts>(tablette, fixtures);
}

// Pushes the editor on the navigator as the application does and returns it, or null if another
// screen is active afterwards. The tests check the result before they use it.
Editeur *TstRdvEditeur::ouvrir(std::shared_ptr<dao::RendezVous> record)
{
    const gui::ViewClass &c = m_tablette ? views_tablettes::RendezVousAjouterModifierView::classeVue()
                                         : views::RendezVousAjouterModifierView::classeVue();
    m_banc->app().app().navigator()->pushView(c, record);
    QCoreApplication::processEvents();
    Editeur *e = editeur();
    // QTRY_VERIFY returns from the enclosing function without a value when it fails, which a
    // function returning a pointer cannot do; the lambda gives it a void function to leave. A
    // failure is still recorded, and the pointer is returned all the same.
    if (e && e->item())
        [&] { QTRY_VERIFY(e->item()->isVisible()); }();
    return e;
}

// Null when the active view is not an editor, which the tests use to see that the screen was left.
// The tablet editor passes the cast too, as it derives from the phone one.
Editeur *TstRdvEditeur::editeur() const
{
    return qobject_cast<Editeur *>(m_banc->app().app().navigator()->activeView());
}

// The record of a stored visit, as the list reads it.
std::shared_ptr<dao::RendezVous> TstRdvEditeur::lireRdv(qint64 id)
{
    // Only the list of one day is available to read records from, so the visit's own day is
    // fetched from the base first and set as the selected day.
    const QDateTime jour = dao::valeurs::lireDateHeure(colonne(m_banc->app().base(), QStringLiteral("dateHeure"), id));
    bo::RendezVous metier;
    metier.CONFIG_OPTION_JOUR_SELECTION = jour;
    for (const auto &r : metier.getRendezVousParJour())
        if (r->id().toLongLong() == id)
            return r;
    // An empty pointer means that the day's list does not hold the id. Given to ouvrir(), it opens
    // the editor for a new visit, so the title tells the two cases apart.
    return {};
}

// Inserts one visit: the columns from dateHeure to statutFeuilleDeSoinsTransmise.
qint64 TstRdvEditeur::stocker(const QString &valeurs)
{
    // The eleven values go into the SQL unchanged, so texts bring their own quotes and NULL stays
    // bare. For example "'2015-05-04 09:05:00.000', 1, 0, NULL, 0, 0, NULL, NULL, 0, 0, 0" is an
    // undone, unpaid visit of patient 1 with no type, place or method.
    m_banc->app().base().executer(QStringLiteral(
        "INSERT INTO RDVMEDICAUX (dateHeure, idPatient, statutFait, description, idTypePathologie, "
        "idEtablissement, honorairesMontantLibre, honorairesDateEncaissement, honorairesStatutPaye, "
        "honorairesMoyenDePaiement, statutFeuilleDeSoinsTransmise) VALUES (%1)").arg(valeurs));
    // The new row is taken to be the one with the highest id, which holds here since the tests
    // insert one visit at a time into a fresh table.
    return m_banc->app().base().valeur(QStringLiteral("SELECT max(id) FROM RDVMEDICAUX")).toLongLong();
}

// Null if the control is missing or is of another class. Most callers use the result at once, so
// the id must be one that the view really has.
gui::MultiSelectComponent *TstRdvEditeur::picker(const QString &id) const
{
    return qobject_cast<gui::MultiSelectComponent *>(ctl(id));
}

gui::DateSpinner *TstRdvEditeur::spinner(const QString &id) const
{
    return qobject_cast<gui::DateSpinner *>(ctl(id));
}

// ---------------------------------------------------------------- loading

void TstRdvEditeur::etatInitialAjout_data()
{
    QTest::addColumn<bool>("tablette");
    QTest::addColumn<QString>("fixtures");
    QTest::addColumn<QString>("textePatients");
    QTest::addColumn<QString>("texteEtablissements");
    const QString choisissez = QStringLiteral("Choisissez une valeur");
    const QString aucune = QStringLiteral("Aucune donnée");
    // Three rows for each device, six in all. The name of the device leads the row's name, so a
    // failure says which view it comes from.
    for (bool t : {false, true}) {
        const char *set = t ? "tablette" : "téléphone";
        QTest::addRow("%s, tables remplies", set) << t << PATIENTS + ETABLISSEMENTS << choisissez << choisissez;
        // Without fixtures, the pickers of patients and places have nothing to offer and say so in
        // place of the usual prompt.
        QTest::addRow("%s, sans patient ni établissement", set) << t << QString() << aucune << aucune;
        // Emptying the two reference tables changes nothing in the expected texts: the pickers of
        // types and payment methods keep the prompt even with no items, unlike those of patients
        // and places.
        QTest::addRow("%s, sans types ni moyens", set)
            << t
            << PATIENTS + ETABLISSEMENTS
                + QStringLiteral("DELETE FROM TYPESPATHOLOGIES; DELETE FROM MOYENSDEPAIEMENTHONORAIRES;")
            << choisissez << choisissez;
    }
}

void TstRdvEditeur::etatInitialAjout()
{
    QFETCH(bool, tablette);
    QFETCH(QString, fixtures);
    QFETCH(QString, textePatients);
    QFETCH(QString, texteEtablissements);
    demarrer(tablette, fixtures);
    Editeur *e = ouvrir();
    QVERIFY(e);
    // Compares in both directions: a phone row fails if the tablet class was opened, and a tablet
    // row fails if it was not.
    QCOMPARE(m_tablette, bool(qobject_cast<views_tablettes::RendezVousAjouterModifierView *>(e)));
    // Errors met while the view was loaded are collected by the navigator, so they have to be
    // asked for; a half-built view could otherwise pass some of the checks.
    QVERIFY(m_banc->app().app().navigator()->erreurs().isEmpty());

    QCOMPARE(qobject_cast<QQuickItem *>(ctl(QStringLiteral("titreActionBar")))->property("text").toString(),
             QStringLiteral("Ajouter un rendez-vous"));
    // An id that is not valid marks a record that has not been stored yet.
    QVERIFY(!e->rdv()->id().isValid());

    for (const char *id : {"dsRDVDate", "dsRDVHeure", "dsDateEncaissement"})
        QCOMPARE(spinner(QString::fromLatin1(id))->locale(), QStringLiteral("fr_FR"));
    QCOMPARE(spinner(QStringLiteral("dsRDVDate"))->displayMode(), QStringLiteral("date"));
    QCOMPARE(spinner(QStringLiteral("dsRDVHeure"))->displayMode(), QStringLiteral("time"));
    QCOMPARE(spinner(QStringLiteral("dsRDVDate"))->selectedDate().date(), MAINTENANT.date());
    // Hour and minute are compared one by one, because the clock's 27 seconds are of no interest
    // to this wheel.
    QCOMPARE(spinner(QStringLiteral("dsRDVHeure"))->selectedDate().time().hour(), 9);
    QCOMPARE(spinner(QStringLiteral("dsRDVHeure"))->selectedDate().time().minute(), 41);
    // A new visit is unpaid, so the cash-in date is locked and dimmed, but it already shows today:
    // that is the date stored if the user marks the visit as paid and leaves the wheel alone.
    gui::DateSpinner *encaissement = spinner(QStringLiteral("dsDateEncaissement"));
    QCOMPARE(encaissement->selectedDate().date(), MAINTENANT.date());
    QVERIFY(!encaissement->isEnabled());
    QCOMPARE(encaissement->opacity(), 0.5);
    QCOMPARE(encaissement->property("styleName").toString(), QStringLiteral("textInputTexteGrisDeLabel"));

    // Bold type repeats the checked state on these buttons, so both are checked together here and
    // in toggles().
    for (const char *id : {"tgbStatutFait", "tgbStatutFeuilDeSoinTransmise", "tgbHonorairesStatutPaye"}) {
        QQuickItem *t = ctl(QString::fromLatin1(id));
        QVERIFY2(t, id);
        QVERIFY(!t->property("checked").toBool());
        QVERIFY(!t->property("font").value<QFont>().bold());
    }
    // The glows are looked up through the view as plain objects rather than with ctl(), which
    // returns visual items.
    for (const char *id : {"glowStatutFait", "glowStatutFeuilDeSoinTransmise", "glowHonorairesStatutPaye"}) {
        QObject *glow = e->objet<QObject>(QString::fromLatin1(id));
        QVERIFY2(glow, id);
        QCOMPARE(glow->property("color").value<QColor>(), QColor(QStringLiteral("#CC3333")));
        QCOMPARE(glow->property("opacity").toReal(), 1.0);
        QCOMPARE(glow->property("radius").toReal(), 5.0);
    }

    QCOMPARE(picker(QStringLiteral("multiselectPatients"))->text(), textePatients);
    QCOMPARE(picker(QStringLiteral("multiselectEtablissements"))->text(), texteEtablissements);
    // This line and the next one hold for all six rows, including those where the two tables were
    // emptied.
    QCOMPARE(picker(QStringLiteral("multiselectTypesPathologies"))->text(), QStringLiteral("Choisissez une valeur"));
    QCOMPARE(picker(QStringLiteral("multiselectMoyensDePaiement"))->text(), QStringLiteral("Choisissez une valeur"));
    // No item chosen for the user, though the collections hold items.
    for (const char *id : {"multiselectPatients", "multiselectTypesPathologies", "multiselectEtablissements",
                           "multiselectMoyensDePaiement"})
        QVERIFY2(!picker(QString::fromLatin1(id))->selectedItem(), id);
    // The payment method is locked for the same reason as the cash-in date: the visit is not paid
    // yet.
    QVERIFY(!picker(QStringLiteral("multiselectMoyensDePaiement"))->isEnabled());
    QVERIFY(picker(QStringLiteral("multiselectPatients"))->isEnabled());

    QQuickItem *description = ctl(QStringLiteral("taDescription"));
    // The placeholder is the field's real text, told from input by its grey style. The save
    // therefore has to turn it into an empty value, which sauvegardeMinimale() checks in the base.
    QCOMPARE(description->property("text").toString(), QStringLiteral("[Description]"));
    QCOMPARE(description->property("styleName").toString(), QStringLiteral("textInputTexteGrisDeLabel"));
    QQuickItem *montant = ctl(QStringLiteral("tiMontantHonoraires"));
    QCOMPARE(montant->property("text").toString(), QStringLiteral("[Montant libre d'honoraires]"));
    QCOMPARE(montant->property("styleName").toString(), QStringLiteral("textInputTexteGrisDeLabel"));

    // The same 76 is what captures() keeps free at the bottom of the window.
    QCOMPARE(e->scrollerBottom(), 76);
    QVERIFY(ctl(QStringLiteral("btnModifier")));
    QVERIFY(ctl(QStringLiteral("btnSupprimer")));

    // Both buttons in the action bar, between the title and the menu button.
    QQuickWindow *racine = m_banc->app().fenetre();
    // The title, the menu button and the two editor buttons may have different parents, so their
    // rectangles are compared in scene coordinates.
    auto scene = [](QQuickItem *i) { return i->mapRectToScene(QRectF(0, 0, i->width(), i->height())); };
    // Both are searched from the window, not from the editor, since the action bar belongs to the
    // application's frame.
    QQuickItem *titre = racine->findChild<QQuickItem *>(QStringLiteral("titreActionBar"));
    QQuickItem *menu = racine->findChild<QQuickItem *>(QStringLiteral("btnActionBar_Menu"));
    QVERIFY(titre && menu);
    // Each button has to lie inside the bar's height and between the right edge of the title and
    // the left edge of the menu button; an overlap with either fails.
    for (const char *id : {"btnSupprimer", "btnModifier"}) {
        const QRectF b = scene(ctl(QString::fromLatin1(id)));
        QVERIFY2(b.top() >= 0 && b.bottom() <= m_banc->app().app().actionBarHeight(), id);
        QVERIFY2(b.left() >= scene(titre).right() && b.right() <= scene(menu).left(), id);
    }
}

// Dates that go wrong if a wheel is set part by part starting from today. Each row gives the
// clock, the stored texts, the first line of the title and the day that the cash-in wheel must
// show.
void TstRdvEditeur::ouvertureDesDates_data()
{
    QTest::addColumn<QDateTime>("maintenant");
    QTest::addColumn<QString>("dateHeure");
    QTest::addColumn<QString>("encaissement");
    QTest::addColumn<QString>("debutTitre");
    QTest::addColumn<QDate>("jourEncaissement");

    const QDateTime avril(QDate(2015, 4, 30), QTime(9, 0));
    // Today is in a month of 30 days and the visit is on a 31st. Setting the day while the wheel
    // still stands on April would cut 31 down to 30.
    QTest::newRow("31 mai ouvert en avril") << avril << "2015-05-31 14:30:00.000" << "2015-05-31 00:00:00.000"
                                            << "31/05/15 à 14:30" << QDate(2015, 5, 31);
    // The 29th of February exists in 2016 but not in the clock's year, 2015, so the year must be
    // in place before the day. The missing cash-in date falls back to today.
    QTest::newRow("29 février ouvert en 2015") << avril << "2016-02-29 08:15:00.000" << "NULL"
                                               << "29/02/16 à 08:15" << avril.date();
    QTest::newRow("décembre") << avril << "2015-12-20 17:45:00.000" << "2015-12-31 00:00:00.000"
                              << "20/12/15 à 17:45" << QDate(2015, 12, 31);
    // Hour 0 is a real hour: it must be shown as "00:05", and not be taken for a missing time.
    QTest::newRow("00:05") << avril << "2015-06-03 00:05:00.000" << "NULL" << "03/06/15 à 00:05" << avril.date();
    // The same trap for the cash-in wheel alone: the visit and today are on 30 June, the payment
    // on 31 July.
    QTest::newRow("encaissé le 31, ouvert un 30") << QDateTime(QDate(2015, 6, 30), QTime(8, 0))
                                                  << "2015-06-30 10:00:00.000" << "2015-07-31 00:00:00.000"
                                                  << "30/06/15 à 10:00" << QDate(2015, 7, 31);
}

void TstRdvEditeur::ouvertureDesDates()
{
    QFETCH(QDateTime, maintenant);
    QFETCH(QString, dateHeure);
    QFETCH(QString, encaissement);
    QFETCH(QString, debutTitre);
    QFETCH(QDate, jourEncaissement);
    // Captured by value, because the function stays installed until cleanup(), after this test's
    // local variables are gone.
    Editeur::maintenant = [maintenant] { return maintenant; };
    for (bool tablette : {false, true}) {
        demarrer(tablette);
        // A date needs quotes in the SQL, but NULL must go in without them, or it would be stored
        // as a text of four letters.
        const QString enc = encaissement == QLatin1String("NULL") ? encaissement : "'" + encaissement + "'";
        const qint64 id = stocker(QStringLiteral("'%1', 1, 0, 'Pansement', 1, 7, '25', %2, 1, 2, 0")
                                      .arg(dateHeure, enc));
        Editeur *e = ouvrir(lireRdv(id));
        QVERIFY(e);
        const QDateTime attendu = dao::valeurs::lireDateHeure(dateHeure);
        gui::DateSpinner *date = spinner(QStringLiteral("dsRDVDate"));
        QCOMPARE(date->selectedDate().date(), attendu.date());
        // The day wheel must have as many rows as the month shown: 31 for May 2015, 29 for
        // February 2016.
        QCOMPARE(date->jours().size(), attendu.date().daysInMonth());
        // Wheel positions count from 0: 31 May is position 30 on the day wheel and 4 on the month
        // wheel.
        QCOMPARE(date->findChild<QObject *>(QStringLiteral("roueJour"))->property("currentIndex").toInt(),
                 attendu.date().day() - 1);
        QCOMPARE(date->findChild<QObject *>(QStringLiteral("roueMois"))->property("currentIndex").toInt(),
                 attendu.date().month() - 1);
        gui::DateSpinner *heure = spinner(QStringLiteral("dsRDVHeure"));
        QCOMPARE(heure->selectedDate().time().hour(), attendu.time().hour());
        QCOMPARE(heure->selectedDate().time().minute(), attendu.time().minute());
        QCOMPARE(spinner(QStringLiteral("dsDateEncaissement"))->selectedDate().date(), jourEncaissement);
        // The newline is part of the comparison, so the first line has to end right after the
        // minutes.
        QVERIFY2(e->title().startsWith(debutTitre + QLatin1Char('\n')), qPrintable(e->title()));
        m_banc.reset();
    }
}

void TstRdvEditeur::titreModification_data()
{
    QTest::addColumn<int>("idPatient");
    QTest::addColumn<QString>("deuxiemeLigne");
    // The second line of the title is the name, then address, postcode and town in brackets.
    QTest::newRow("adresse complète") << 1 << "Jean Dupont (12 rue des Lilas 75011 Paris)";
    // One NULL among the three parts is enough to leave out the whole bracket.
    QTest::newRow("code postal absent") << 2 << "Claire Martin";
    // Empty texts are not NULL: the bracket stays and holds just the two separating blanks.
    QTest::newRow("adresse de trois textes vides") << 3 << "Zoé Blanc (  )";
    // No patient has the id 99. Both names are then empty, and the blank that joins them is all
    // that remains.
    QTest::newRow("patient disparu") << 99 << " ";
}

void TstRdvEditeur::titreModification()
{
    QFETCH(int, idPatient);
    QFETCH(QString, deuxiemeLigne);
    demarrer(false);
    // Patient 99 can be stored because the row is written by SQL directly, without the check that
    // the editor makes.
    const qint64 id = stocker(QStringLiteral("'2015-05-04 09:05:00.000', %1, 0, NULL, 0, 0, NULL, NULL, 0, 0, 0")
                                  .arg(idPatient));
    Editeur *e = ouvrir(lireRdv(id));
    QVERIFY(e);
    QCOMPARE(e->title(), QStringLiteral("04/05/15 à 09:05\n") + deuxiemeLigne);
    QCOMPARE(ctl(QStringLiteral("titreActionBar"))->property("text").toString(), e->title());
    // A link to a patient who is gone must leave the picker without a selection, and not on some
    // other patient.
    if (idPatient == 99) {
        QVERIFY(!picker(QStringLiteral("multiselectPatients"))->selectedItem());
        QCOMPARE(picker(QStringLiteral("multiselectPatients"))->text(), QStringLiteral("Choisissez une valeur"));
    }
}

// Opens a visit with each field filled in and checks that each control finds its own item or text,
// then does the same with a visit that has no patient.
void TstRdvEditeur::pickersDuRecord()
{
    demarrer(false);
    // Unpaid, with a stored method: the disabled picker still shows it.
    const qint64 id = stocker(QStringLiteral(
        "'2015-05-04 09:05:00.000', 2, 1, 'Plaie au genou', 3, 7, '32,50', NULL, 0, 2, 1"));
    Editeur *e = ouvrir(lireRdv(id));
    QVERIFY(e);
    auto choix = [&](const char *id) { return picker(QString::fromLatin1(id)); };
    QCOMPARE(choix("multiselectPatients")->text(), QStringLiteral("Claire Martin"));
    QCOMPARE(choix("multiselectPatients")->selectedItem()->id().toLongLong(), 2);
    // Type 3 in the application's own reference table, which the fixtures do not insert.
    QCOMPARE(choix("multiselectTypesPathologies")->text(), QStringLiteral("Prise de sang"));
    // The label joins the place's name and the kind of place. The kind is read from the base, so
    // the test does not depend on its wording.
    QCOMPARE(choix("multiselectEtablissements")->text(), QStringLiteral("Clinique du Parc - ")
                 + m_banc->app().base().valeur(QStringLiteral("SELECT structure FROM TYPESDEETABLISSEMENTS WHERE id=1")));
    QCOMPARE(choix("multiselectEtablissements")->selectedItem()->id().toLongLong(), 7);
    const QString moyen =
        m_banc->app().base().valeur(QStringLiteral("SELECT libelle FROM MOYENSDEPAIEMENTHONORAIRES WHERE id=2"));
    QCOMPARE(choix("multiselectMoyensDePaiement")->text(), moyen);
    QVERIFY(!choix("multiselectMoyensDePaiement")->isEnabled());
    QVERIFY(ctl(QStringLiteral("tgbStatutFait"))->property("checked").toBool());
    QVERIFY(ctl(QStringLiteral("tgbStatutFait"))->property("font").value<QFont>().bold());
    QVERIFY(ctl(QStringLiteral("tgbStatutFeuilDeSoinTransmise"))->property("checked").toBool());
    QCOMPARE(ctl(QStringLiteral("taDescription"))->property("text").toString(), QStringLiteral("Plaie au genou"));
    QCOMPARE(ctl(QStringLiteral("taDescription"))->property("styleName").toString(),
             QStringLiteral("textInputTexteNormal"));
    // The amount is free text: the comma comes back as it was stored, with no conversion to a
    // number.
    QCOMPARE(ctl(QStringLiteral("tiMontantHonoraires"))->property("text").toString(), QStringLiteral("32,50"));
    // A record without patient link.
    m_banc.reset();
    demarrer(false);
    // An idPatient of 0 means that no patient is linked, as 0 does for the type, the place and the
    // payment method.
    const qint64 sans = stocker(QStringLiteral("'2015-05-04 09:05:00.000', 0, 0, NULL, 0, 0, NULL, NULL, 0, 0, 0"));
    ouvrir(lireRdv(sans));
    QCOMPARE(picker(QStringLiteral("multiselectPatients"))->text(), QStringLiteral("Choisissez une valeur"));
    QVERIFY(!picker(QStringLiteral("multiselectPatients"))->selectedItem());
}

void TstRdvEditeur::toggles_data()
{
    donneesTelephoneTablette();
}

void TstRdvEditeur::toggles()
{
    QFETCH(bool, tablette);
    demarrer(tablette);
    // A paid visit, with a date and a method that differ from the defaults. That lets the test see
    // whether they survive when the paid button goes off and on again.
    const qint64 id = stocker(QStringLiteral(
        "'2015-05-04 09:05:00.000', 1, 0, NULL, 0, 0, NULL, '2015-05-06 00:00:00.000', 1, 3, 0"));
    QVERIFY(ouvrir(lireRdv(id)));
    gui::DateSpinner *encaissement = spinner(QStringLiteral("dsDateEncaissement"));
    gui::MultiSelectComponent *moyens = picker(QStringLiteral("multiselectMoyensDePaiement"));
    QQuickItem *paye = ctl(QStringLiteral("tgbHonorairesStatutPaye"));
    QVERIFY(paye->property("font").value<QFont>().bold());
    QVERIFY(encaissement->isEnabled());
    QCOMPARE(encaissement->opacity(), 1.0);
    // An active date wheel has no style name of its own; the grey one is set only while it is
    // locked.
    QVERIFY(encaissement->property("styleName").toString().isEmpty());
    QVERIFY(moyens->isEnabled());
    const QString texteMoyen = moyens->text();

    // Taking the mark off locks and dims the two payment controls at once, without waiting for a
    // save.
    taper(QStringLiteral("tgbHonorairesStatutPaye"));
    QVERIFY(!paye->property("checked").toBool());
    QVERIFY(!paye->property("font").value<QFont>().bold());
    QVERIFY(!encaissement->isEnabled());
    QCOMPARE(encaissement->opacity(), 0.5);
    QCOMPARE(encaissement->property("styleName").toString(), QStringLiteral("textInputTexteGrisDeLabel"));
    QVERIFY(!moyens->isEnabled());

    // Putting it back unlocks them with their former values, 6 May and the same method: locking
    // does not erase what was chosen. Only a save made while unpaid clears them, see honoraires().
    taper(QStringLiteral("tgbHonorairesStatutPaye"));
    QVERIFY(paye->property("font").value<QFont>().bold());
    QVERIFY(encaissement->isEnabled());
    QCOMPARE(encaissement->opacity(), 1.0);
    QVERIFY(moyens->isEnabled());
    QCOMPARE(encaissement->selectedDate().date(), QDate(2015, 5, 6));
    QCOMPARE(moyens->text(), texteMoyen);

    // The two other buttons depend on nothing else, so going on and off again is checked by the
    // state and the bold type.
    for (const char *t : {"tgbStatutFait", "tgbStatutFeuilDeSoinTransmise"}) {
        const QString nom = QString::fromLatin1(t);
        taper(nom);
        QVERIFY(ctl(nom)->property("checked").toBool());
        QVERIFY(ctl(nom)->property("font").value<QFont>().bold());
        taper(nom);
        QVERIFY(!ctl(nom)->property("font").value<QFont>().bold());
    }
    // The buttons act on the form only: no row is added and no alert appears as long as the save
    // button is not touched.
    QCOMPARE(nombreRdv(m_banc->app().base()), 1);
    QCOMPARE(colonne(m_banc->app().base(), QStringLiteral("honorairesStatutPaye"), id), QStringLiteral("1"));
    QVERIFY(alertes().isEmpty());
}

// ---------------------------------------------------------------- saving

void TstRdvEditeur::patientObligatoire_data()
{
    QTest::addColumn<bool>("tablette");
    QTest::addColumn<bool>("remplir");
    QTest::newRow("téléphone, formulaire vide") << false << false;
    // With the other fields filled in, the missing patient is the sole possible reason for the
    // refusal.
    QTest::newRow("téléphone, tout sauf le patient") << false << true;
    QTest::newRow("tablette, tout sauf le patient") << true << true;
}

void TstRdvEditeur::patientObligatoire()
{
    QFETCH(bool, tablette);
    QFETCH(bool, remplir);
    demarrer(tablette);
    Editeur *e = ouvrir();
    QVERIFY(e);
    // Keeping the shared pointer also keeps the old record alive, so a new record could not reuse
    // its address and pass for it in the comparison below.
    const std::shared_ptr<QObject> avant = e->data();
    if (remplir) {
        saisir(QStringLiteral("taDescription"), QStringLiteral("Pansement"));
        choisir(QStringLiteral("multiselectTypesPathologies"), QStringLiteral("Injection"));
        // The label contains the kind of place, so it is taken from the picker's own items rather
        // than written out.
        choisir(QStringLiteral("multiselectEtablissements"), picker(QStringLiteral("multiselectEtablissements"))
                                                                  ->dataProvider()->at(0)->label());
        taper(QStringLiteral("tgbHonorairesStatutPaye"));
        taper(QStringLiteral("tgbStatutFait"));
    }
    taper(QStringLiteral("btnModifier"));
    platform::Alerte *a = seuleAlerte();
    QVERIFY(a);
    QCOMPARE(a->message(), QStringLiteral("Les champs marqués par une étoile sont obligatoires !"));
    QCOMPARE(a->titre(), QStringLiteral("Attention"));
    QCOMPARE(a->boutons(), QStringList{QStringLiteral("OK")});
    QCOMPARE(a->theme(), 5);
    // The alert holds the keyboard's focus; the date gets it once it is closed.
    QTRY_VERIFY(ctl(QStringLiteral("boutonAlerte0"))->hasActiveFocus());
    // Checked while the alert is still open, and again after the answer: neither the refusal nor
    // closing it may store anything.
    QCOMPARE(nombreRdv(m_banc->app().base()), 0);
    // A refused save leaves the editor on the very same record object, not on a copy or a new one.
    QCOMPARE(e->data(), avant);
    repondre(0);
    QTRY_VERIFY(spinner(QStringLiteral("dsRDVDate"))->hasActiveFocus());
    QCOMPARE(editeur(), e);
    QCOMPARE(nombreRdv(m_banc->app().base()), 0);
}

// The row with touched fields covers placeholders that were taken away and put back, which go
// through other code than placeholders left alone.
void TstRdvEditeur::sauvegardeMinimale_data()
{
    QTest::addColumn<bool>("tablette");
    QTest::addColumn<bool>("toucherLesChamps");
    QTest::newRow("téléphone") << false << false;
    QTest::newRow("téléphone, champs touchés puis laissés") << false << true;
    QTest::newRow("tablette") << true << false;
}

// Stores a new visit with nothing but a patient, and so shows what each untouched field becomes in
// the base.
void TstRdvEditeur::sauvegardeMinimale()
{
    QFETCH(bool, tablette);
    QFETCH(bool, toucherLesChamps);
    demarrer(tablette);
    // Only the list is on the stack at the start. The same length after the save shows that the
    // editor was removed and no second list was pushed.
    QCOMPARE(m_banc->app().app().navigator()->length(), 1);
    Editeur *e = ouvrir();
    QVERIFY(e);
    choisir(QStringLiteral("multiselectPatients"), QStringLiteral("Jean Dupont"));
    QCOMPARE(picker(QStringLiteral("multiselectPatients"))->text(), QStringLiteral("Jean Dupont"));
    // The wheels take positions counted from 0, so 11 is the 12th; the hour wheel starts at 0, so
    // its position 7 is 7 o'clock.
    spinner(QStringLiteral("dsRDVDate"))->tournerJour(11);   // the 12th
    spinner(QStringLiteral("dsRDVHeure"))->tournerHeure(7);  // 07:41:27
    if (toucherLesChamps) {
        // Focus in and out: the placeholders come back and still count as empty.
        taper(QStringLiteral("taDescription"));
        taper(QStringLiteral("tiMontantHonoraires"));
        taper(QStringLiteral("taDescription"));
        QCOMPARE(ctl(QStringLiteral("tiMontantHonoraires"))->property("text").toString(),
                 QStringLiteral("[Montant libre d'honoraires]"));
    }
    taper(QStringLiteral("btnModifier"));

    QCOMPARE(nombreRdv(m_banc->app().base()), 1);
    const qint64 id = m_banc->app().base().valeur(QStringLiteral("SELECT max(id) FROM RDVMEDICAUX")).toLongLong();
    const BaseDeTest &b = m_banc->app().base();
    // The clock gave 30 April 09:41:27. The wheels changed the day and the hour, the minutes
    // stayed, and the seconds were dropped.
    QCOMPARE(colonne(b, QStringLiteral("dateHeure"), id), QStringLiteral("2015-04-12 07:41:00.000"));
    QCOMPARE(colonne(b, QStringLiteral("idPatient"), id), QStringLiteral("1"));
    QCOMPARE(colonne(b, QStringLiteral("statutFait"), id), QStringLiteral("0"));
    // The field shows "[Description]", but that text must not reach the base.
    QCOMPARE(colonne(b, QStringLiteral("description"), id), QStringLiteral(""));
    // Pickers without a selection are stored as 0, not as NULL.
    QCOMPARE(colonne(b, QStringLiteral("idTypePathologie"), id), QStringLiteral("0"));
    QCOMPARE(colonne(b, QStringLiteral("idEtablissement"), id), QStringLiteral("0"));
    QCOMPARE(colonne(b, QStringLiteral("honorairesMontantLibre"), id), QStringLiteral(""));
    // The locked wheel shows 30 April, yet an unpaid visit has no cash-in date. Only isNull()
    // proves it, since an empty text would compare as equal.
    QVERIFY(colonne(b, QStringLiteral("honorairesDateEncaissement"), id).isNull());
    QCOMPARE(colonne(b, QStringLiteral("honorairesStatutPaye"), id), QStringLiteral("0"));
    QCOMPARE(colonne(b, QStringLiteral("honorairesMoyenDePaiement"), id), QStringLiteral("0"));
    QCOMPARE(colonne(b, QStringLiteral("statutFeuilleDeSoinsTransmise"), id), QStringLiteral("0"));

    // Back on the list, then the message.
    QCOMPARE(m_banc->app().app().navigator()->length(), 1);
    // The exact class name is compared, because a cast to the phone class would also accept the
    // tablet view.
    QCOMPARE(m_banc->app().app().navigator()->activeView()->classe().nom,
             tablette ? "views_tablettes::RendezVousView" : "views::RendezVousView");
    platform::Alerte *a = seuleAlerte();
    QVERIFY(a);
    QCOMPARE(a->message(), QStringLiteral("Le rendez-vous a été ajouté !"));
    QCOMPARE(a->titre(), QStringLiteral("Ajout"));
    QCOMPARE(a->boutons(), QStringList{QStringLiteral("OK")});
    QCOMPARE(a->theme(), 5);
}

// The four ways in which the paid mark can go from the stored visit to the saved one, with the
// date and method that must then be in the base.
void TstRdvEditeur::honoraires_data()
{
    QTest::addColumn<bool>("payeAvant");
    QTest::addColumn<bool>("payeApres");
    QTest::addColumn<bool>("choisirMoyen");
    QTest::addColumn<QString>("encaissement");
    QTest::addColumn<QString>("moyen");
    // Losing the paid mark clears both: the date becomes NULL and the method 0, although the form
    // still holds the old choices.
    QTest::newRow("payé puis plus payé: la date s'efface") << true << false << false << QString() << "0";
    // A payment marked today is dated today; choosing no method is allowed and stored as 0.
    QTest::newRow("pas payé puis payé, sans moyen") << false << true << false << "2015-04-30 00:00:00.000" << "0";
    // "MOYEN" stands in for an id that is known only once the picker has been filled; the test
    // replaces it.
    QTest::newRow("pas payé puis payé, avec moyen") << false << true << true << "2015-04-30 00:00:00.000"
                                                    << "MOYEN";
    // Unchanged payment data must pass through a save as they were, and not be dated again with
    // today.
    QTest::newRow("payé et le reste") << true << true << false << "2015-05-06 00:00:00.000" << "3";
}

void TstRdvEditeur::honoraires()
{
    QFETCH(bool, payeAvant);
    QFETCH(bool, payeApres);
    QFETCH(bool, choisirMoyen);
    QFETCH(QString, encaissement);
    QFETCH(QString, moyen);
    demarrer(false);
    // An unpaid visit has neither cash-in date nor method.
    const qint64 id = stocker(QStringLiteral("'2015-05-04 09:05:00.000', 1, 0, 'x', 0, 0, '20', %1, %2, %3, 0")
                                  .arg(payeAvant ? QStringLiteral("'2015-05-06 00:00:00.000'") : QStringLiteral("NULL"))
                                  .arg(payeAvant ? 1 : 0)
                                  .arg(payeAvant ? 3 : 0));
    QVERIFY(ouvrir(lireRdv(id)));
    // The button is tapped only if the state has to change, as a second tap would undo the first.
    if (payeAvant != payeApres)
        taper(QStringLiteral("tgbHonorairesStatutPaye"));
    if (choisirMoyen) {
        gui::CollectionItems *items = picker(QStringLiteral("multiselectMoyensDePaiement"))->dataProvider();
        choisir(QStringLiteral("multiselectMoyensDePaiement"), items->at(0)->label());
        // The expected value becomes the id of the item just chosen.
        moyen = items->at(0)->id().toString();
    }
    // The visit had no cash-in date, so the wheel starts on the clock's day.
    if (payeApres && !payeAvant)
        QCOMPARE(spinner(QStringLiteral("dsDateEncaissement"))->selectedDate().date(), MAINTENANT.date());
    // Changes a field that has nothing to do with payment, so that each row of the table has
    // something to save.
    taper(QStringLiteral("tgbStatutFeuilDeSoinTransmise"));
    taper(QStringLiteral("btnModifier"));
    platform::Alerte *a = seuleAlerte();
    QVERIFY(a);
    QCOMPARE(a->message(), QStringLiteral("Le rendez-vous a été modifié !"));
    QCOMPARE(a->titre(), QStringLiteral("Modification"));
    const BaseDeTest &b = m_banc->app().base();
    QCOMPARE(colonne(b, QStringLiteral("honorairesStatutPaye"), id), QString::number(payeApres ? 1 : 0));
    QCOMPARE(colonne(b, QStringLiteral("honorairesDateEncaissement"), id), encaissement);
    QCOMPARE(colonne(b, QStringLiteral("honorairesMoyenDePaiement"), id), moyen);
    QCOMPARE(colonne(b, QStringLiteral("statutFeuilleDeSoinsTransmise"), id), QStringLiteral("1"));
    // The fields that were not touched must be written back with their old content.
    QCOMPARE(colonne(b, QStringLiteral("description"), id), QStringLiteral("x"));
    QCOMPARE(colonne(b, QStringLiteral("honorairesMontantLibre"), id), QStringLiteral("20"));
    repondre(0);

    // Opened again, the editor shows what was stored.
    m_banc->app().app().navigator()->popView();
    QVERIFY(ouvrir(lireRdv(id)));
    QCOMPARE(ctl(QStringLiteral("tgbHonorairesStatutPaye"))->property("checked").toBool(), payeApres);
    QVERIFY(ctl(QStringLiteral("tgbStatutFeuilDeSoinTransmise"))->property("checked").toBool());
    QCOMPARE(spinner(QStringLiteral("dsDateEncaissement"))->isEnabled(), payeApres);
}

// The unpaid row shows that such a text is kept even though an unpaid visit normally has no
// cash-in date: what decides is whether the payment was changed.
void TstRdvEditeur::encaissementIllisibleGarde_data()
{
    QTest::addColumn<bool>("paye");
    QTest::addColumn<bool>("tourner");
    QTest::newRow("payé") << true << false;
    QTest::newRow("pas payé") << false << false;
    QTest::newRow("payé, roue tournée") << true << true;
}

// A cash-in date that the reader cannot read stays byte for byte through a
// save that did not turn its wheels; a visit's time in another form keeps its time.
void TstRdvEditeur::encaissementIllisibleGarde()
{
    QFETCH(bool, paye);
    QFETCH(bool, tourner);
    demarrer(false);
    // Both texts depart from the usual form: the visit's time has a single decimal, and the
    // cash-in date is no date in the stored format. They are treated differently, as the end of
    // the test shows.
    const qint64 id = stocker(QStringLiteral("'2015-05-04 14:30:00.5', 1, 0, 'x', 0, 0, '20', '06/05/2015 matin', "
                                             "%1, 0, 0").arg(paye ? 1 : 0));
    QVERIFY(ouvrir(lireRdv(id)));
    QCOMPARE(spinner(QStringLiteral("dsRDVHeure"))->heure(), QTime(14, 30));
    QString attendu = QStringLiteral("06/05/2015 matin");
    if (tourner) {
        gui::DateSpinner *ds = spinner(QStringLiteral("dsDateEncaissement"));
        // Picks a position that surely differs from the day shown: a 1st goes to position 1, the
        // 2nd, and any other day to position 0, the 1st. Turning to the same day would not count
        // as a change.
        ds->tournerJour(ds->date().day() == 1 ? 1 : 0);
        // Once the wheel has been turned, its date replaces the unreadable text, in the normal
        // stored form.
        attendu = dao::valeurs::texteDate(ds->date());
    }
    taper(QStringLiteral("tgbStatutFeuilDeSoinTransmise"));
    taper(QStringLiteral("btnModifier"));
    platform::Alerte *a = seuleAlerte();
    QVERIFY(a);
    QCOMPARE(a->message(), QStringLiteral("Le rendez-vous a été modifié !"));
    repondre(0);
    const BaseDeTest &b = m_banc->app().base();
    QCOMPARE(colonne(b, QStringLiteral("honorairesDateEncaissement"), id), attendu);
    // The hour and minute were understood, so the save writes the time back in the usual form,
    // with ".000" in place of ".5".
    QCOMPARE(colonne(b, QStringLiteral("dateHeure"), id), QStringLiteral("2015-05-04 14:30:00.000"));
    QCOMPARE(colonne(b, QStringLiteral("statutFeuilleDeSoinsTransmise"), id), QStringLiteral("1"));
}

void TstRdvEditeur::ajoutRefusePuisReussi()
{
    demarrer(false);
    // RAISE(IGNORE) makes SQLite skip the insert without reporting an error. The editor can learn
    // of the failure only from the missing row, not from an exception.
    m_banc->app().base().executer(QStringLiteral(
        "CREATE TRIGGER refus BEFORE INSERT ON RDVMEDICAUX BEGIN SELECT RAISE(IGNORE); END;"));
    Editeur *e = ouvrir();
    QVERIFY(e);
    choisir(QStringLiteral("multiselectPatients"), QStringLiteral("Claire Martin"));
    saisir(QStringLiteral("taDescription"), QStringLiteral("Prise de tension"));
    taper(QStringLiteral("btnModifier"));
    platform::Alerte *a = seuleAlerte();
    QVERIFY(a);
    QCOMPARE(a->message(), QStringLiteral("Le rendez-vous n'a pas été ajouté !"));
    QCOMPARE(a->titre(), QStringLiteral("Erreur d'Android"));
    QCOMPARE(a->boutons(), QStringList{QStringLiteral("OK")});
    QCOMPARE(a->theme(), 5);
    repondre(0);
    // After a failure the same editor stays open with what was typed, so the user can try again
    // without starting over.
    QCOMPARE(editeur(), e);
    QCOMPARE(e->title(), QStringLiteral("Ajouter un rendez-vous"));
    QCOMPARE(ctl(QStringLiteral("taDescription"))->property("text").toString(), QStringLiteral("Prise de tension"));

    m_banc->app().base().executer(QStringLiteral("DROP TRIGGER refus;"));
    // Only the sheet flag set: each flag is stored in its own column.
    taper(QStringLiteral("tgbStatutFeuilDeSoinTransmise"));
    taper(QStringLiteral("btnModifier"));
    // The second try needs no new choice of patient or description; what the first one left in the
    // form is enough.
    QCOMPARE(nombreRdv(m_banc->app().base()), 1);
    QCOMPARE(m_banc->app().base().valeur(QStringLiteral("SELECT description FROM RDVMEDICAUX")),
             QStringLiteral("Prise de tension"));
    // Joining the three flags checks them in one go: "001" is not done, not paid, sheet sent. Two
    // flags stored in each other's columns would give "010" or "100".
    QCOMPARE(m_banc->app().base().valeur(QStringLiteral(
                 "SELECT statutFait || honorairesStatutPaye || statutFeuilleDeSoinsTransmise FROM RDVMEDICAUX")),
             QStringLiteral("001"));
    QCOMPARE(m_banc->app().app().navigator()->length(), 1);
    a = seuleAlerte();
    QVERIFY(a);
    QCOMPARE(a->message(), QStringLiteral("Le rendez-vous a été ajouté !"));
}

void TstRdvEditeur::secondTapApresAjout()
{
    demarrer(false);
    // The editor may be destroyed once it has been removed after the save. The guarded pointer
    // turns null then, where a plain one would dangle.
    QPointer<Editeur> e = ouvrir();
    QVERIFY(e);
    choisir(QStringLiteral("multiselectPatients"), QStringLiteral("Jean Dupont"));
    QQuickItem *bouton = ctl(QStringLiteral("btnModifier"));
    QVERIFY(bouton);
    // Worked out before the first tap, because the button may be gone when the second one is sent
    // to the same spot.
    const QPointF centre = bouton->mapToScene(QPointF(bouton->width() / 2, bouton->height() / 2));
    QStringList montrees;
    connect(platform::AlerteNative::instance(), &platform::AlerteNative::alerteAffichee, this,
            [&montrees](platform::Alerte *a) { montrees << a->message(); });
    // Two taps in a row, then a late call on the screen that is going away.
    QTest::mouseClick(m_banc->app().fenetre(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    QTest::mouseClick(m_banc->app().fenetre(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    // Calls the handler directly, as a tap delivered late would, if the view still exists.
    if (e)
        e->btnModifier_click();
    QCoreApplication::processEvents();
    // Three requests, one visit and one message: after a successful add the editor must not save
    // again.
    QCOMPARE(nombreRdv(m_banc->app().base()), 1);
    QCOMPARE(montrees, QStringList{QStringLiteral("Le rendez-vous a été ajouté !")});
}

// Goes through a refused save and two good ones on the same open editor, and checks the title and
// the row after each.
void TstRdvEditeur::modificationRefuseePuisReussie()
{
    demarrer(false);
    const qint64 id = stocker(QStringLiteral("'2015-05-04 09:05:00.000', 1, 0, NULL, 0, 0, NULL, NULL, 0, 0, 0"));
    Editeur *e = ouvrir(lireRdv(id));
    QVERIFY(e);
    const QString titre = e->title();
    // The update is skipped without an error, so it is the count of changed rows that reveals the
    // failure.
    m_banc->app().base().executer(QStringLiteral(
        "CREATE TRIGGER refus BEFORE UPDATE ON RDVMEDICAUX BEGIN SELECT RAISE(IGNORE); END;"));
    choisir(QStringLiteral("multiselectPatients"), QStringLiteral("Claire Martin"));
    taper(QStringLiteral("btnModifier"));
    platform::Alerte *a = seuleAlerte();
    QVERIFY(a);
    QCOMPARE(a->message(), QStringLiteral("Le rendez-vous n'a pas été modifié !"));
    QCOMPARE(a->titre(), QStringLiteral("Erreur d'Android"));
    QCOMPARE(a->theme(), 5);
    repondre(0);
    // The title describes the stored visit and not the form, so it keeps patient 1 although the
    // picker already shows patient 2.
    QCOMPARE(e->title(), titre);
    QCOMPARE(colonne(m_banc->app().base(), QStringLiteral("idPatient"), id), QStringLiteral("1"));

    // Twice, on the same row; the title follows each save.
    m_banc->app().base().executer(QStringLiteral("DROP TRIGGER refus;"));
    // Saves the choice left over from the refused try; it was not reset.
    taper(QStringLiteral("btnModifier"));
    a = seuleAlerte();
    QVERIFY(a);
    QCOMPARE(a->message(), QStringLiteral("Le rendez-vous a été modifié !"));
    repondre(0);
    // Patient 2 has no postcode, hence a second line without an address.
    QCOMPARE(e->title(), QStringLiteral("04/05/15 à 09:05\nClaire Martin"));
    choisir(QStringLiteral("multiselectPatients"), QStringLiteral("Jean Dupont"));
    // Position 0 of the minute wheel, so 09:05 becomes 09:00.
    spinner(QStringLiteral("dsRDVHeure"))->tournerMinute(0);
    taper(QStringLiteral("btnModifier"));
    QVERIFY(seuleAlerte());
    repondre(0);
    QCOMPARE(e->title(), QStringLiteral("04/05/15 à 09:00\nJean Dupont (12 rue des Lilas 75011 Paris)"));
    QCOMPARE(editeur(), e);
    // Three saves in a row have still left one visit: modifying updates the row and does not
    // insert another.
    QCOMPARE(nombreRdv(m_banc->app().base()), 1);
    QCOMPARE(colonne(m_banc->app().base(), QStringLiteral("dateHeure"), id), QStringLiteral("2015-05-04 09:00:00.000"));
    QCOMPARE(colonne(m_banc->app().base(), QStringLiteral("idPatient"), id), QStringLiteral("1"));
}

// Reached again with the back key after its visit was deleted.
void TstRdvEditeur::editeurDUnRdvSupprime()
{
    demarrer(false);
    const qint64 id = stocker(QStringLiteral("'2015-05-04 09:05:00.000', 1, 0, NULL, 0, 0, NULL, NULL, 0, 0, 0"));
    QVERIFY(ouvrir(lireRdv(id)));
    taper(QStringLiteral("btnSupprimer"));
    repondre(0);
    // Deleting leads to the list, which lies above the editor on the stack; that is why the back
    // key can reach the editor again.
    QTRY_VERIFY(qobject_cast<views::RendezVousView *>(m_banc->app().app().navigator()->activeView()));
    m_banc->app().toucheRetour();
    QTRY_VERIFY(editeur());
    // The editor still has its record, and so its title, although the row is gone.
    QCOMPARE(editeur()->title(), QStringLiteral("04/05/15 à 09:05\nJean Dupont (12 rue des Lilas 75011 Paris)"));
    // No row has this id any more, so the update changes nothing and is reported as a failure
    // instead of bringing the visit back.
    taper(QStringLiteral("btnModifier"));
    QVERIFY(seuleAlerte());
    QCOMPARE(seuleAlerte()->message(), QStringLiteral("Le rendez-vous n'a pas été modifié !"));
    repondre(0);
    // Here the deletion finds no row either, and the editor says so rather than claim success.
    taper(QStringLiteral("btnSupprimer"));
    repondre(0);
    QVERIFY(seuleAlerte());
    QCOMPARE(seuleAlerte()->message(), QStringLiteral("Le rendez-vous n'a pas été supprimé !"));
    QCOMPARE(nombreRdv(m_banc->app().base()), 0);
}

// ---------------------------------------------------------------- deleting

void TstRdvEditeur::suppression_data()
{
    QTest::addColumn<bool>("tablette");
    QTest::addColumn<bool>("ajout");
    // The position of the button pressed: 0 for yes, 1 for no.
    QTest::addColumn<int>("reponse"); // -1: dismissed
    QTest::addColumn<bool>("supprime");
    for (bool t : {false, true}) {
        const char *set = t ? "tablette" : "téléphone";
        QTest::addRow("%s, Oui", set) << t << false << 0 << true;
        QTest::addRow("%s, Non", set) << t << false << 1 << false;
        QTest::addRow("%s, question écartée", set) << t << false << -1 << false;
        // A visit that was not stored yet cannot be deleted; answering yes has to give an error
        // and leave the other rows alone.
        QTest::addRow("%s, Oui en ajout", set) << t << true << 0 << false;
    }
}

// Asks for a deletion and answers in each way, then checks that the answer was used once: an alert
// that has nothing to do with it must not set off the deletion later.
void TstRdvEditeur::suppression()
{
    QFETCH(bool, tablette);
    QFETCH(bool, ajout);
    QFETCH(int, reponse);
    QFETCH(bool, supprime);
    demarrer(tablette);
    // Stored for the adding rows too, so that a deletion hitting the wrong visit would be seen in
    // the count.
    const qint64 id = stocker(QStringLiteral("'2015-05-04 09:05:00.000', 1, 0, NULL, 0, 0, NULL, NULL, 0, 0, 0"));
    Editeur *e = ouvrir(ajout ? nullptr : lireRdv(id));
    QVERIFY(e);
    const int longueur = m_banc->app().app().navigator()->length();

    taper(QStringLiteral("btnSupprimer"));
    platform::Alerte *q = seuleAlerte();
    QVERIFY(q);
    QCOMPARE(q->message(), QStringLiteral("Confirmez-vous la suppression ?"));
    QCOMPARE(q->titre(), QStringLiteral("Question"));
    QCOMPARE(q->boutons(), (QStringList{QStringLiteral("Oui"), QStringLiteral("Non")}));
    // The question has a theme of its own, 3, where the alerts with a single "OK" have 5.
    QCOMPARE(q->theme(), 3);
    repondre(reponse);

    gui::ViewNavigator *nav = m_banc->app().app().navigator();
    if (supprime) {
        QCOMPARE(nombreRdv(m_banc->app().base()), 0);
        // A new list is pushed on top; the stack grows by one, and the editor is not removed.
        QCOMPARE(nav->length(), longueur + 1);
        QCOMPARE(nav->activeView()->classe().nom,
                 tablette ? "views_tablettes::RendezVousView" : "views::RendezVousView");
        QVERIFY(alertes().isEmpty());
        // The editor stays below the new list, with its record.
        QCOMPARE(nav->classeA(nav->length() - 2), &e->classe());
        // Back on it, an unrelated alert closed with "OK" is only closed.
        m_banc->app().toucheRetour();
        QTRY_VERIFY(editeur());
        taper(QStringLiteral("btnModifier"));
        platform::Alerte *autre = seuleAlerte();
        QVERIFY(autre);
        QCOMPARE(autre->message(), QStringLiteral("Le rendez-vous n'a pas été modifié !"));
        // "OK" has position 0, the same as "Oui" in the question. An editor still waiting for its
        // answer would take this for a yes.
        repondre(0);
        QVERIFY(alertes().isEmpty());
        QVERIFY(editeur());
        return;
    }
    // All other answers, and yes while adding, leave the stored visit and the active editor as
    // they were.
    QCOMPARE(nombreRdv(m_banc->app().base()), 1);
    QCOMPARE(nav->activeView(), e);
    if (ajout) {
        platform::Alerte *a = seuleAlerte();
        QVERIFY(a);
        QCOMPARE(a->message(), QStringLiteral("Le rendez-vous n'a pas été supprimé !"));
        QCOMPARE(a->titre(), QStringLiteral("Erreur d'Android"));
        QCOMPARE(a->boutons(), QStringList{QStringLiteral("OK")});
        QCOMPARE(a->theme(), 5);
        repondre(0);
    } else {
        QVERIFY(alertes().isEmpty());
    }
    // A later close of an unrelated alert with "OK" deletes nothing and asks nothing.
    taper(QStringLiteral("btnModifier"));
    // Which alert comes up depends on the row: with no patient the new visit is refused, while the
    // existing one is saved without changes.
    platform::Alerte *autre = seuleAlerte();
    QVERIFY(autre);
    QCOMPARE(autre->message(), ajout ? QStringLiteral("Les champs marqués par une étoile sont obligatoires !")
                                     : QStringLiteral("Le rendez-vous a été modifié !"));
    repondre(0);
    QVERIFY(alertes().isEmpty());
    QCOMPARE(nav->activeView(), e);
    QCOMPARE(nombreRdv(m_banc->app().base()), 1);
    // A new visit has nothing to delete, so the second question is asked only for a stored one.
    if (ajout)
        return;
    // A second question is acted on alone.
    taper(QStringLiteral("btnSupprimer"));
    QVERIFY(seuleAlerte());
    repondre(0);
    QCOMPARE(nombreRdv(m_banc->app().base()), 0);
    // True on the tablet as well, as its list derives from the phone's.
    QVERIFY(qobject_cast<views::RendezVousView *>(nav->activeView()));
}

// Covers a deletion that fails with an error from the database, where editeurDUnRdvSupprime()
// covers one that merely finds no row.
void TstRdvEditeur::suppressionEchecBase()
{
    demarrer(false);
    const qint64 id = stocker(QStringLiteral("'2015-05-04 09:05:00.000', 1, 0, NULL, 0, 0, NULL, NULL, 0, 0, 0"));
    Editeur *e = ouvrir(lireRdv(id));
    QVERIFY(e);
    // RAISE(ABORT) stops the statement with an error, unlike the RAISE(IGNORE) of the tests above.
    m_banc->app().base().executer(QStringLiteral(
        "CREATE TRIGGER echec BEFORE DELETE ON RDVMEDICAUX BEGIN SELECT RAISE(ABORT, 'refus'); END;"));
    taper(QStringLiteral("btnSupprimer"));
    repondre(0);
    // The error ends the action, and the user hears that nothing was deleted.
    QVERIFY(seuleAlerte());
    // Only the beginning is compared, since the text after the colon comes from the database
    // error.
    QVERIFY(seuleAlerte()->message().startsWith(
        QStringLiteral("Le rendez-vous n'a pas été supprimé !\n\nLa modification n'a pas été enregistrée : ")));
    QVERIFY(seuleAlerte());
    QCOMPARE(seuleAlerte()->titre(), QStringLiteral("Erreur d'Android"));
    repondre(0);
    QCOMPARE(editeur(), e);
    QCOMPARE(nombreRdv(m_banc->app().base()), 1);
    m_banc->app().base().executer(QStringLiteral("DROP TRIGGER echec;"));

    // Unrelated alerts closed with "OK" delete nothing.
    taper(QStringLiteral("btnModifier"));
    QVERIFY(seuleAlerte());
    QCOMPARE(seuleAlerte()->message(), QStringLiteral("Le rendez-vous a été modifié !"));
    repondre(0);
    // "OK" again has the position of "Oui"; the deletion that failed must not be tried again by
    // closing this alert.
    QCOMPARE(nombreRdv(m_banc->app().base()), 1);
    QCOMPARE(editeur(), e);

    // The next press asks anew.
    taper(QStringLiteral("btnSupprimer"));
    QVERIFY(seuleAlerte());
    QCOMPARE(seuleAlerte()->message(), QStringLiteral("Confirmez-vous la suppression ?"));
    // With the trigger gone, the same editor can delete the visit: the earlier error has left
    // nothing blocked.
    repondre(0);
    QCOMPARE(nombreRdv(m_banc->app().base()), 0);
}

void TstRdvEditeur::retourSurEditeurCouvert_data()
{
    QTest::addColumn<bool>("tablette");
    QTest::addColumn<bool>("ajout");
    QTest::newRow("téléphone, ajout") << false << true;
    QTest::newRow("tablette, ajout") << true << true;
    QTest::newRow("téléphone, modification") << false << false;
    QTest::newRow("tablette, modification") << true << false;
}

// Leaves an editor with unsaved changes through the menu and comes back with the back key. The
// form must return to the stored visit, or to an empty form when adding.
void TstRdvEditeur::retourSurEditeurCouvert()
{
    QFETCH(bool, tablette);
    QFETCH(bool, ajout);
    demarrer(tablette);
    // The adding rows have this visit too, so the final count is 1 in all four cases.
    const qint64 id = stocker(QStringLiteral(
        "'2015-05-04 09:05:00.000', 2, 1, 'Soins', 0, 7, '15', NULL, 0, 0, 0"));
    Editeur *e = ouvrir(ajout ? nullptr : lireRdv(id));
    QVERIFY(e);
    const QString titre = e->title();
    // Changes that are lost when the screen is covered.
    choisir(QStringLiteral("multiselectPatients"), QStringLiteral("Zoé Blanc"));
    saisir(QStringLiteral("taDescription"), QStringLiteral("brouillon"));
    taper(QStringLiteral("tgbStatutFeuilDeSoinTransmise"));

    taper(QStringLiteral("btnActionBar_Menu"));
    QTRY_VERIFY(m_banc->app().app().viewMenuOuvert());
    taper(QStringLiteral("bouton_vmiContacts"));
    // Waits until the contacts screen is the active view; before that the back key could act on
    // the menu.
    QTRY_VERIFY(!editeur());
    QCOMPARE(m_banc->app().app().navigator()->activeView()->classe().nom,
             tablette ? "views_tablettes::ContactsView" : "views::ContactsView");
    m_banc->app().toucheRetour();
    QTRY_VERIFY(editeur());
    // Read again from the navigator, because the editor shown after the return need not be the
    // object that was covered.
    e = editeur();
    QCOMPARE(e->title(), titre);
    QQuickItem *description = ctl(QStringLiteral("taDescription"));
    // The mark was set before leaving, so finding it off shows that the draft is gone and not
    // merely hidden.
    QVERIFY(!ctl(QStringLiteral("tgbStatutFeuilDeSoinTransmise"))->property("checked").toBool());
    if (ajout) {
        QCOMPARE(titre, QStringLiteral("Ajouter un rendez-vous"));
        QVERIFY(!picker(QStringLiteral("multiselectPatients"))->selectedItem());
        QCOMPARE(picker(QStringLiteral("multiselectPatients"))->text(), QStringLiteral("Choisissez une valeur"));
        QCOMPARE(description->property("text").toString(), QStringLiteral("[Description]"));
        QCOMPARE(description->property("styleName").toString(), QStringLiteral("textInputTexteGrisDeLabel"));
        QCOMPARE(spinner(QStringLiteral("dsRDVDate"))->selectedDate().date(), MAINTENANT.date());
        QVERIFY(!e->rdv()->id().isValid());
    } else {
        QCOMPARE(picker(QStringLiteral("multiselectPatients"))->text(), QStringLiteral("Claire Martin"));
        QCOMPARE(description->property("text").toString(), QStringLiteral("Soins"));
        QVERIFY(ctl(QStringLiteral("tgbStatutFait"))->property("checked").toBool());
        // The day comes from the record and not from the clock, which says 30 April.
        QCOMPARE(spinner(QStringLiteral("dsRDVDate"))->selectedDate().date(), QDate(2015, 5, 4));
    }
    // Neither leaving nor coming back stored the draft as a new visit.
    QCOMPARE(nombreRdv(m_banc->app().base()), 1);
}

// ---------------------------------------------------------------- the road

void TstRdvEditeur::route_data()
{
    // Gives the test its "tablette" column, one run for each kind of device.
    donneesTelephoneTablette();
}

// From the list: add a visit, see it, open it from its row, change it, delete it.
void TstRdvEditeur::route()
{
    QFETCH(bool, tablette);
    demarrer(tablette);
    gui::ViewNavigator *nav = m_banc->app().app().navigator();
    // The editor's "now" is a time of the day that the list shows.
    const QDate jour = m_banc->app().app().configuration()->property("RDVJourSelection").toDateTime().date();
    QVERIFY(jour.isValid());
    // Set before the editor opens, because the editor takes its first date and time from this
    // function.
    Editeur::maintenant = [jour] { return QDateTime(jour, QTime(10, 30, 12)); };
    // The row texts shown by the list, in its visual tree.
    auto textesDesLignes = [this] {
        QList<QQuickItem *> trouves;
        // A walk level by level, starting at the list. Rows are found by the name of their label,
        // whatever the depth at which the list's delegates place it.
        QList<QQuickItem *> file{ctl(QStringLiteral("listRendezVous"))};
        while (!file.isEmpty()) {
            QQuickItem *i = file.takeFirst();
            // A hidden item is dropped together with all that is below it, so rows kept by the
            // list but not shown are not counted.
            if (!i || !i->isVisible())
                continue;
            if (i->objectName() == QLatin1String("taLabelCorps"))
                trouves << i;
            file << i->childItems();
        }
        return trouves;
    };
    auto lignes = [&] {
        QStringList textes;
        for (QQuickItem *t : textesDesLignes())
            textes << t->property("text").toString();
        return textes;
    };
    QVERIFY(lignes().isEmpty());

    taper(QStringLiteral("btnAjouterRendezVous"));
    QTRY_VERIFY(editeur());
    QCOMPARE(editeur()->title(), QStringLiteral("Ajouter un rendez-vous"));
    choisir(QStringLiteral("multiselectPatients"), QStringLiteral("Jean Dupont"));
    // The clock gave 10:30, so position 5 on the minute wheel makes it 10:05.
    spinner(QStringLiteral("dsRDVHeure"))->tournerMinute(5);
    taper(QStringLiteral("tgbStatutFait"));
    saisir(QStringLiteral("taDescription"), QStringLiteral("Pansement du genou"));
    choisir(QStringLiteral("multiselectTypesPathologies"), QStringLiteral("Pansement"));
    choisir(QStringLiteral("multiselectEtablissements"),
            picker(QStringLiteral("multiselectEtablissements"))->dataProvider()->at(0)->label());
    saisir(QStringLiteral("tiMontantHonoraires"), QStringLiteral("23,50"));
    taper(QStringLiteral("tgbHonorairesStatutPaye"));
    gui::CollectionItems *moyens = picker(QStringLiteral("multiselectMoyensDePaiement"))->dataProvider();
    choisir(QStringLiteral("multiselectMoyensDePaiement"), moyens->at(1)->label());
    // Read while the editor is open, since its items may go away with it after the save.
    const QString idMoyen = moyens->at(1)->id().toString();
    taper(QStringLiteral("tgbStatutFeuilDeSoinTransmise"));
    // Not done after all: the three flags are stored apart (done 0, paid 1, sheet 1).
    taper(QStringLiteral("tgbStatutFait"));
    taper(QStringLiteral("btnModifier"));

    // Adding closes the editor, so the list has to be back before the message is read.
    QTRY_VERIFY(qobject_cast<views::RendezVousView *>(nav->activeView()));
    QVERIFY(seuleAlerte());
    QCOMPARE(seuleAlerte()->message(), QStringLiteral("Le rendez-vous a été ajouté !"));
    repondre(0);
    QCOMPARE(nombreRdv(m_banc->app().base()), 1);
    const qint64 id = m_banc->app().base().valeur(QStringLiteral("SELECT id FROM RDVMEDICAUX")).toLongLong();
    const BaseDeTest &b = m_banc->app().base();
    const QString jourTexte = jour.toString(QStringLiteral("yyyy-MM-dd"));
    QCOMPARE(colonne(b, QStringLiteral("dateHeure"), id), jourTexte + QStringLiteral(" 10:05:00.000"));
    QCOMPARE(colonne(b, QStringLiteral("statutFait"), id), QStringLiteral("0"));
    QCOMPARE(colonne(b, QStringLiteral("description"), id), QStringLiteral("Pansement du genou"));
    // The id behind the label chosen in the picker, taken from the application's own table of
    // types.
    QCOMPARE(colonne(b, QStringLiteral("idTypePathologie"), id), QStringLiteral("1"));
    QCOMPARE(colonne(b, QStringLiteral("idEtablissement"), id), QStringLiteral("7"));
    QCOMPARE(colonne(b, QStringLiteral("honorairesMontantLibre"), id), QStringLiteral("23,50"));
    // The payment was marked without touching its wheel, so it is dated with the clock's day, at
    // midnight.
    QCOMPARE(colonne(b, QStringLiteral("honorairesDateEncaissement"), id), jourTexte + QStringLiteral(" 00:00:00.000"));
    QCOMPARE(colonne(b, QStringLiteral("honorairesStatutPaye"), id), QStringLiteral("1"));
    QCOMPARE(colonne(b, QStringLiteral("honorairesMoyenDePaiement"), id), idMoyen);
    QCOMPARE(colonne(b, QStringLiteral("statutFeuilleDeSoinsTransmise"), id), QStringLiteral("1"));

    // The list may fill its rows a little after it is shown, hence the repeated check.
    QTRY_COMPARE(lignes().size(), 1);
    QVERIFY2(lignes().first().contains(QStringLiteral("Dupont")), qPrintable(lignes().first()));

    // Open it from its row.
    QQuickItem *texte = textesDesLignes().value(0);
    QVERIFY(texte);
    m_banc->app().taper(texte);
    QTRY_VERIFY(editeur());
    Editeur *e = editeur();
    QCOMPARE(e->title(), jour.toString(QStringLiteral("dd/MM/yy")) + QStringLiteral(" à 10:05\n")
                             + QStringLiteral("Jean Dupont (12 rue des Lilas 75011 Paris)"));
    QCOMPARE(picker(QStringLiteral("multiselectPatients"))->text(), QStringLiteral("Jean Dupont"));
    QCOMPARE(ctl(QStringLiteral("taDescription"))->property("text").toString(), QStringLiteral("Pansement du genou"));
    QVERIFY(ctl(QStringLiteral("tgbHonorairesStatutPaye"))->property("checked").toBool());
    QVERIFY(picker(QStringLiteral("multiselectMoyensDePaiement"))->isEnabled());

    // Change it.
    choisir(QStringLiteral("multiselectPatients"), QStringLiteral("Claire Martin"));
    // Takes the paid mark off; the save must then clear the date and the method stored a moment
    // ago.
    taper(QStringLiteral("tgbHonorairesStatutPaye"));
    taper(QStringLiteral("btnModifier"));
    QVERIFY(seuleAlerte());
    QCOMPARE(seuleAlerte()->message(), QStringLiteral("Le rendez-vous a été modifié !"));
    repondre(0);
    QCOMPARE(e->title(), jour.toString(QStringLiteral("dd/MM/yy")) + QStringLiteral(" à 10:05\nClaire Martin"));
    QCOMPARE(colonne(b, QStringLiteral("idPatient"), id), QStringLiteral("2"));
    QVERIFY(colonne(b, QStringLiteral("honorairesDateEncaissement"), id).isNull());
    QCOMPARE(colonne(b, QStringLiteral("honorairesMoyenDePaiement"), id), QStringLiteral("0"));
    // The two other flags must not move when the paid one changes.
    QCOMPARE(colonne(b, QStringLiteral("statutFait"), id), QStringLiteral("0"));
    QCOMPARE(colonne(b, QStringLiteral("honorairesStatutPaye"), id), QStringLiteral("0"));
    QCOMPARE(colonne(b, QStringLiteral("statutFeuilleDeSoinsTransmise"), id), QStringLiteral("1"));

    // Delete it.
    taper(QStringLiteral("btnSupprimer"));
    QVERIFY(seuleAlerte());
    QCOMPARE(seuleAlerte()->message(), QStringLiteral("Confirmez-vous la suppression ?"));
    repondre(0);
    QTRY_VERIFY(qobject_cast<views::RendezVousView *>(nav->activeView()));
    QCOMPARE(nav->activeView()->classe().nom, tablette ? "views_tablettes::RendezVousView" : "views::RendezVousView");
    QCOMPARE(nombreRdv(m_banc->app().base()), 0);
    // An empty list shows that it read the base again after the deletion and did not keep its old
    // row.
    QTRY_VERIFY(lignes().isEmpty());
    QVERIFY(alertes().isEmpty());
}

// ---------------------------------------------------------------- pictures

void TstRdvEditeur::captures_data()
{
    QTest::addColumn<bool>("tablette");
    QTest::addColumn<bool>("modification");
    QTest::addColumn<int>("dpi");
    // Two densities, two devices and two kinds of editor make eight rows.
    for (int dpi : {160, 320})
        for (bool tablette : {false, true})
            for (bool modification : {false, true})
                QTest::addRow("%s-%s-%d", tablette ? "tablette" : "telephone", modification ? "modification" : "ajout", dpi)
                    << tablette << modification << dpi;
}

// Scrolled to the bottom, the form ends above the advert strip; with
// $KORVANE_CAPTURE_DIR set, PNGs of the editor scrolled from top to bottom go there.
void TstRdvEditeur::captures()
{
    // Without the variable the text is empty and no picture is written; the check of the layout
    // below runs either way.
    const QString dossier = qEnvironmentVariable("KORVANE_CAPTURE_DIR");
    QFETCH(bool, tablette);
    QFETCH(bool, modification);
    QFETCH(int, dpi);
    // The bench is built here and not by demarrer(), because it needs a density and a system name.
    // The device flag has to be set by hand, or ouvrir() would push the phone view on a tablet.
    m_tablette = tablette;
    m_banc = std::make_unique<BancContacts>(tablette, PATIENTS + ETABLISSEMENTS, dpi, QStringLiteral("Linux 6.1"));
    std::shared_ptr<dao::RendezVous> record;
    if (modification)
        record = lireRdv(stocker(QStringLiteral(
            "'2015-05-31 14:30:00.000', 1, 1, 'Pansement du genou gauche, à refaire tous les deux jours', "
            "1, 7, '23,50', '2015-05-31 00:00:00.000', 1, 2, 0")));
    // For the adding rows the record is still null, which opens an empty form.
    QVERIFY(ouvrir(record));
    if (!dossier.isEmpty())
        m_banc->capturer(dossier, QStringLiteral("editeur"));
    QQuickItem *scroller = ctl(QStringLiteral("scrollerPrincipal"));
    QVERIFY(scroller);
    // The furthest scroll position is the content's height less the visible height: 900 in a
    // scroller of 600 gives 300. A form that fits entirely gives a negative number, held at 0.
    const qreal max = qMax<qreal>(0, scroller->property("contentHeight").toReal() - scroller->height());
    scroller->setProperty("contentY", max);
    // Lets the scroller handle its new position before the last field is measured.
    QCoreApplication::processEvents();
    // The last field ends above the advert strip.
    QQuickItem *dernier = ctl(QStringLiteral("tgbStatutFeuilDeSoinTransmise"));
    // The lower edge of the field in window coordinates, after scrolling. In a window 640 high it
    // may reach 564 at most, as 76 are kept for the strip.
    const qreal bas = dernier->mapToScene(QPointF(0, dernier->height())).y();
    QVERIFY2(bas <= m_banc->app().fenetre()->height() - 76, qPrintable(QString::number(bas)));
}

// ---------------------------------------------------------------- the wheels

QQuickItem *TstRdvEditeur::roue(const QString &spinnerId, const QString &nom)
{
    // Null if the spinner or the wheel inside it is not found, so that the caller can name the
    // gesture that asked for it.
    gui::DateSpinner *ds = spinner(spinnerId);
    return ds ? ds->findChild<QQuickItem *>(nom) : nullptr;
}

// Gestures separated by blanks: "dsRDVHeure/roueHeure:g3" drags three rows,
// ":t-1" taps the row above, ":m-120" turns the mouse wheel one notch towards
// oneself; "p300" waits 300 ms.
void TstRdvEditeur::gestesSurLesRoues(const QString &gestes)
{
    for (const QString &g : gestes.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // A pause can be told by its first letter alone, as the spinners used here have names
        // beginning with "ds".
        if (g.startsWith(QLatin1Char('p'))) {
            QTest::qWait(g.mid(1).toInt());
            continue;
        }
        // "dsRDVHeure/roueHeure:g3" gives the spinner "dsRDVHeure", the wheel "roueHeure" and the
        // gesture "g3", from which n is 3.
        const QStringList cible = g.section(QLatin1Char(':'), 0, 0).split(QLatin1Char('/'));
        const QString geste = g.section(QLatin1Char(':'), 1);
        QQuickItem *r = roue(cible.value(0), cible.value(1));
        // A failure here leaves this helper only. It marks the test as failed, and the remaining
        // gestures are skipped.
        QVERIFY2(r, qPrintable(g));
        // The form scrolls, and mouse events are sent to positions in the window, so the wheel has
        // to be visible before it is touched.
        enVue(spinner(cible.value(0)));
        const int n = geste.mid(1).toInt();
        // The letter chooses the gesture and the signed number its size. Any letter other than g
        // or t is played as the mouse wheel.
        if (geste.startsWith(QLatin1Char('g')))
            roues::glisser(m_banc->app().fenetre(), r, n);
        else if (geste.startsWith(QLatin1Char('t')))
            roues::taper(m_banc->app().fenetre(), r, n);
        else
            roues::molette(m_banc->app().fenetre(), r, n);
    }
}

void TstRdvEditeur::rouesPuisSauvegarde_data()
{
    QTest::addColumn<bool>("tablette");
    QTest::addColumn<QString>("stocke"); // empty: a new visit
    QTest::addColumn<QString>("gestes");
    QTest::addColumn<QString>("attendu");
    // Now is 30/04/2015 09:41:27.
    QTest::newRow("tel, add, hours dragged 09 to 12")
        << false << QString() << "dsRDVHeure/roueHeure:g3" << "2015-04-30 12:41:00.000";
    // The day goes from 30 to 29. The minutes go from 41 to 42 with one notch of the mouse wheel,
    // then to 44 with a tap two rows below.
    QTest::newRow("tablette, add, taps and the mouse wheel")
        << true << QString() << "dsRDVDate/roueJour:t-1 dsRDVHeure/roueMinute:m-120 dsRDVHeure/roueMinute:t2"
        << "2015-04-29 09:44:00.000";
    // Each drag starts from where the last one ended: 14, 15, 16, 17. A drag counted from the
    // stored hour would stop at 15.
    QTest::newRow("tel, modify, three one-row drags 0.3 s apart")
        << false << "2015-05-31 14:30:00.000"
        << "dsRDVHeure/roueHeure:g1 p300 dsRDVHeure/roueHeure:g1 p300 dsRDVHeure/roueHeure:g1"
        << "2015-05-31 17:30:00.000";
    // April has no 31st, so turning only the month also brings the day down to 30.
    QTest::newRow("tablette, modify, 31 May to April")
        << true << "2015-05-31 14:30:00.000" << "dsRDVDate/roueMois:t-1" << "2015-04-30 14:30:00.000";
    // The 29th of February does not exist in 2015, so the day falls back to 28; the minutes go
    // from 15 to 12.
    QTest::newRow("tel, modify, year and minutes")
        << false << "2016-02-29 08:15:00.000" << "dsRDVDate/roueAnnee:g-1 dsRDVHeure/roueMinute:g-3"
        << "2015-02-28 08:12:00.000";
}

// A save right after the wheels turned stores what they show.
void TstRdvEditeur::rouesPuisSauvegarde()
{
    QFETCH(bool, tablette);
    QFETCH(QString, stocke);
    QFETCH(QString, gestes);
    QFETCH(QString, attendu);
    demarrer(tablette);
    // Stays 0 for a new visit, which is how the steps below tell adding from modifying until the
    // row exists.
    qint64 id = 0;
    if (!stocke.isEmpty())
        id = stocker(QStringLiteral("'%1', 1, 0, 'Soins', 0, 0, '', NULL, 0, 0, 0").arg(stocke));
    Editeur *e = ouvrir(id ? lireRdv(id) : nullptr);
    QVERIFY(e);
    if (!id)
        choisir(QStringLiteral("multiselectPatients"), QStringLiteral("Jean Dupont"));
    gestesSurLesRoues(gestes);
    const QDateTime voulu = dao::valeurs::lireDateHeure(attendu);
    // Compares what the wheels display, not only the value that the spinner holds. The empty time
    // or date stands for the part that the spinner has no wheel for.
    QCOMPARE(roues::montrees(spinner(QStringLiteral("dsRDVDate"))), roues::lecture(voulu.date(), QTime()));
    QCOMPARE(roues::montrees(spinner(QStringLiteral("dsRDVHeure"))), roues::lecture(QDate(), voulu.time()));
    taper(QStringLiteral("btnModifier"));

    // Adding closes the editor, and only then is there a row whose id can be read.
    if (!id) {
        QTRY_VERIFY(!editeur());
        id = m_banc->app().base().valeur(QStringLiteral("SELECT max(id) FROM RDVMEDICAUX")).toLongLong();
    } else {
        // Modifying keeps the editor open, so its title can be compared with the time that was
        // stored.
        QCOMPARE(e->title().section(QLatin1Char('\n'), 0, 0),
                 voulu.toString(QStringLiteral("dd/MM/yy 'à' HH:mm")));
    }
    QVERIFY(seuleAlerte());
    // By now id is filled in both cases, so the text of the table's row is what tells them apart.
    QCOMPARE(seuleAlerte()->titre(), !stocke.isEmpty() ? QStringLiteral("Modification") : QStringLiteral("Ajout"));
    QCOMPARE(colonne(m_banc->app().base(), QStringLiteral("dateHeure"), id), attendu);
}

void TstRdvEditeur::heureSauteeOuverte_data()
{
    QTest::addColumn<bool>("tablette");
    QTest::addColumn<QDate>("jour");
    QTest::addColumn<QTime>("heure");
    // The helper calls back with a name, a day and a time that the clocks skip there; each one is
    // tried on both devices.
    pourChaqueMinuteSautee([](const QByteArray &nom, const QDate &jour, const QTime &heure) {
        for (bool tablette : {false, true})
            QTest::addRow("%s, %s", tablette ? "tablette" : "tel", nom.constData()) << tablette << jour << heure;
    });
}

// A visit stored at a time the clocks skip opens on its own date and time,
// an unchanged save keeps its text, and the wheels turned onto such a time store it.
void TstRdvEditeur::heureSauteeOuverte()
{
    QFETCH(bool, tablette);
    QFETCH(QDate, jour);
    QFETCH(QTime, heure);
    KORVANE_MINUTE_SAUTEE(jour, heure);
    // The text is put together from the date and the time apart. Joined in a local QDateTime, a
    // time skipped by the change to summer time, such as 02:30 when 02:00 becomes 03:00, does not
    // exist and could be moved.
    const QString texte = jour.toString(QStringLiteral("yyyy-MM-dd ")) + heure.toString(QStringLiteral("HH:mm"))
        + QStringLiteral(":00.000");
    const QString titre = jour.toString(QStringLiteral("dd/MM/yy")) + QStringLiteral(" à ")
        + heure.toString(QStringLiteral("HH:mm"));
    demarrer(tablette);
    const qint64 id = stocker(QStringLiteral("'%1', 1, 0, 'Soins', 0, 0, '', NULL, 0, 0, 0").arg(texte));
    Editeur *e = ouvrir(lireRdv(id));
    QVERIFY(e);
    QCOMPARE(e->title().section(QLatin1Char('\n'), 0, 0), titre);
    // The spinner's separate date() and heure() are read for the same reason, and not
    // selectedDate(), which is a date and time in one.
    QCOMPARE(spinner(QStringLiteral("dsRDVDate"))->date(), jour);
    QCOMPARE(spinner(QStringLiteral("dsRDVHeure"))->heure(), heure);
    QCOMPARE(roues::montrees(spinner(QStringLiteral("dsRDVDate"))), roues::lecture(jour, QTime()));
    QCOMPARE(roues::montrees(spinner(QStringLiteral("dsRDVHeure"))), roues::lecture(QDate(), heure));
    taper(QStringLiteral("btnModifier"));
    QVERIFY(seuleAlerte());
    QCOMPARE(seuleAlerte()->message(), QStringLiteral("Le rendez-vous a été modifié !"));
    repondre(0);
    // A save without any change must not move the visit by the hour that the clocks jump.
    QCOMPARE(colonne(m_banc->app().base(), QStringLiteral("dateHeure"), id), texte);
    QCOMPARE(e->title().section(QLatin1Char('\n'), 0, 0), titre);

    // From the same time a day away, the day wheel turned onto the day of the jump.
    const bool veille = jour.day() > 1;
    const QDate autre = jour.addDays(veille ? -1 : 1);
    // Drops the first visit with its database; the second part starts with a table that holds
    // nothing but its own row.
    m_banc.reset();
    demarrer(tablette);
    const qint64 id2 = stocker(QStringLiteral("'%1 %2:00.000', 2, 0, '', 0, 0, '', NULL, 0, 0, 0")
                                   .arg(autre.toString(QStringLiteral("yyyy-MM-dd")), heure.toString(QStringLiteral("HH:mm"))));
    e = ouvrir(lireRdv(id2));
    QVERIFY(e);
    gestesSurLesRoues(QStringLiteral("dsRDVDate/roueJour:") + (veille ? "g1" : "g-1"));
    QCOMPARE(roues::montrees(spinner(QStringLiteral("dsRDVDate"))), roues::lecture(jour, QTime()));
    taper(QStringLiteral("btnModifier"));
    QVERIFY(seuleAlerte());
    QCOMPARE(seuleAlerte()->message(), QStringLiteral("Le rendez-vous a été modifié !"));
    // The neighbouring day has this time, the target day does not, and yet the wheels' reading is
    // stored as shown.
    QCOMPARE(colonne(m_banc->app().base(), QStringLiteral("dateHeure"), id2), texte);
    QCOMPARE(e->title().section(QLatin1Char('\n'), 0, 0), titre);
}

void TstRdvEditeur::routeDesRoues_data()
{
    // The same two devices as for route().
    route_data();
}

// Add a visit, turn its wheels, save at once, reopen it from its row, save it
// unchanged: what was shown is what stays.
void TstRdvEditeur::routeDesRoues()
{
    QFETCH(bool, tablette);
    demarrer(tablette);
    // The day that the list shows; the new visit has to fall on it so that its row can be tapped
    // later.
    const QDate jour = m_banc->app().app().configuration()->RDVJourSelection().date();
    Editeur::maintenant = [jour] { return QDateTime(jour, QTime(10, 30, 12)); };
    taper(QStringLiteral("btnAjouterRendezVous"));
    QTRY_VERIFY(editeur());
    choisir(QStringLiteral("multiselectPatients"), QStringLiteral("Claire Martin"));
    // From 10:30 the hour goes two rows on to 12, and the minute goes to 31 with the tap and to 32
    // with one notch of the mouse wheel.
    gestesSurLesRoues(QStringLiteral("dsRDVHeure/roueHeure:g2 dsRDVHeure/roueMinute:t1 dsRDVHeure/roueMinute:m-120"));
    QCOMPARE(roues::montrees(spinner(QStringLiteral("dsRDVHeure"))), roues::lecture(QDate(), QTime(12, 32)));
    taper(QStringLiteral("btnModifier"));
    QTRY_VERIFY(qobject_cast<views::RendezVousView *>(m_banc->app().app().navigator()->activeView()));
    QVERIFY(seuleAlerte());
    QCOMPARE(seuleAlerte()->message(), QStringLiteral("Le rendez-vous a été ajouté !"));
    repondre(0);
    const qint64 id = m_banc->app().base().valeur(QStringLiteral("SELECT id FROM RDVMEDICAUX")).toLongLong();
    const QString texte = jour.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 12:32:00.000");
    QCOMPARE(colonne(m_banc->app().base(), QStringLiteral("dateHeure"), id), texte);

    // Its row, in the list's visual tree.
    QQuickItem *ligne = nullptr;
    // One search through the visible items, stopping at the first row label. It is repeated until
    // the list has made its row, and leaves the item in ligne for the tap.
    auto trouver = [&] {
        QList<QQuickItem *> file{ctl(QStringLiteral("listRendezVous"))};
        while (!file.isEmpty() && !ligne) {
            QQuickItem *i = file.takeFirst();
            if (i && i->isVisible() && i->objectName() == QLatin1String("taLabelCorps"))
                ligne = i;
            else if (i && i->isVisible())
                file << i->childItems();
        }
        return ligne != nullptr;
    };
    QTRY_VERIFY(trouver());
    m_banc->app().taper(ligne);
    QTRY_VERIFY(editeur());
    // Opened from the stored text, the wheels have to show what they showed before the first save.
    QCOMPARE(roues::montrees(spinner(QStringLiteral("dsRDVDate"))), roues::lecture(jour, QTime()));
    QCOMPARE(roues::montrees(spinner(QStringLiteral("dsRDVHeure"))), roues::lecture(QDate(), QTime(12, 32)));
    taper(QStringLiteral("btnModifier"));
    QVERIFY(seuleAlerte());
    QCOMPARE(seuleAlerte()->message(), QStringLiteral("Le rendez-vous a été modifié !"));
    // The second save changed nothing, so the text is still the one written by the first.
    QCOMPARE(colonne(m_banc->app().base(), QStringLiteral("dateHeure"), id), texte);
}

// Provides main() with a GUI application and runs the slots. The moc file is included below
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TstRdvEditeur)
#include "tst_rdv_editeur.moc"
