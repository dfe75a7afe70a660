#include "ApplicationDeTest.h"
#include "Doigt.h"

#include "bo/AfficherNativeDialogs.h"
#include "bo/Patient.h"
#include "dao/Patient.h"
#include "gui/DateSpinner.h"
#include "gui/ListeObjets.h"
#include "gui/MultiSelectComponent.h"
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
#include <QtTest>
#include <cmath>

using Editeur = views::Contacts::PatientAjouterModifierView;
using Detail = views::Contacts::PatientDetaillerView;
using Liste = views::Contacts::PatientsView;

namespace {

// Records the addresses handed to the system instead of opening them.
class OuvreurEnregistreur : public platform::OuvreurAdresses
{
public:
    QStringList joints;
    QList<QUrl> urls;

protected:
    bool remettre(const QString &texteJoint, const QUrl &url) override
    {
        joints << texteJoint;
        urls << url;
        return url.isValid();
    }
};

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

QString valeur(const BaseDeTest &b, const QString &colonne, qint64 id)
{
    return b.valeur(QStringLiteral("SELECT %1 FROM PATIENTS WHERE id=%2").arg(colonne).arg(id));
}

// The row displays of a list, in their visual tree.
QList<QQuickItem *> affichages(QQuickItem *vue)
{
    QList<QQuickItem *> trouves;
    QList<QQuickItem *> file{vue};
    while (!file.isEmpty()) {
        QQuickItem *i = file.takeFirst();
        if (i->objectName() == QLatin1String("taLabelCorps") && i->isVisible())
            trouves << i;
        file << i->childItems();
    }
    return trouves;
}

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
    void init();
    void cleanup();

    void markup_data();
    void markup();
    void listeParNom_data() { ensembles(); }
    void listeParNom();

    void ajoutEtatInitial_data();
    void ajoutEtatInitial();
    void sauvegardeIntacte();
    void validation_data();
    void validation();
    void allerRetourAjout_data() { ensembles(); }
    void allerRetourAjout();
    void allerRetourModification();
    void ouvertureDesChamps();
    void naissanceLe31();
    void ajoutRefuse();
    void suppression_data();
    void suppression();
    void suppressionEnAjout();

    void boutonsDuDetail_data();
    void boutonsDuDetail();
    void adressesRemises_data();
    void adressesRemises();
    void rechargement_data();
    void rechargement();
    void supprimepuisRetour_data() { ensembles(); }
    void supprimepuisRetour();

    void route_data() { ensembles(); }
    void route();

    void captures_data();
    void captures();

private:
    void ensembles();
    void demarrer(bool tablette, const QString &fixtures = QString());
    gui::View *active() const { return m_app->app().navigator()->activeView(); }
    Editeur *ouvrirEditeur(std::shared_ptr<dao::Patient> record = {});
    Detail *ouvrirDetail(std::shared_ptr<dao::Patient> record);
    QString titre() const;
    QString texte(const QString &id) const;
    QString style(const QString &id) const;
    gui::MultiSelectComponent *picker(const QString &id) const;
    gui::DateSpinner *spinner(const QString &id) const;
    void attendreActive(const char *classe);

    std::unique_ptr<ApplicationDeTest> m_app;
    std::unique_ptr<Doigt> m_doigt;
    OuvreurEnregistreur *m_ouvreur = nullptr;
    bool m_tablette = false;
};

void TstPatients::init()
{
    views::Contacts::EditeurContact::aujourdhui = [] { return QDate(2015, 2, 10); };
}

void TstPatients::cleanup()
{
    m_doigt.reset();
    m_app.reset();
    platform::OuvreurAdresses::installer(nullptr);
    delete m_ouvreur;
    m_ouvreur = nullptr;
    views::Contacts::EditeurContact::aujourdhui = [] { return QDate::currentDate(); };
}

void TstPatients::ensembles()
{
    QTest::addColumn<bool>("tablette");
    QTest::newRow("téléphone") << false;
    QTest::newRow("tablette") << true;
}

void TstPatients::demarrer(bool tablette, const QString &fixtures)
{
    m_tablette = tablette;
    m_app = std::make_unique<ApplicationDeTest>(tablette ? QSize(1280, 800) : QSize(480, 800), 240,
                                                QStringLiteral("TestOS"), false);
    if (!fixtures.isEmpty())
        m_app->base().executer(fixtures);
    QVERIFY(m_app->app().demarrer());
    QVERIFY(QTest::qWaitForWindowExposed(m_app->fenetre()));
    m_app->fenetre()->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(m_app->fenetre()));
    m_doigt = std::make_unique<Doigt>(*m_app);
    m_ouvreur = new OuvreurEnregistreur;
    platform::OuvreurAdresses::installer(m_ouvreur);
}

Editeur *TstPatients::ouvrirEditeur(std::shared_ptr<dao::Patient> record)
{
    const gui::ViewClass &c = m_tablette ? views_tablettes::Contacts::PatientAjouterModifierView::classeVue()
                                         : Editeur::classeVue();
    m_app->app().navigator()->pushView(c, record);
    QCoreApplication::processEvents();
    return qobject_cast<Editeur *>(active());
}

Detail *TstPatients::ouvrirDetail(std::shared_ptr<dao::Patient> record)
{
    const gui::ViewClass &c = m_tablette ? views_tablettes::Contacts::PatientDetaillerView::classeVue()
                                         : Detail::classeVue();
    m_app->app().navigator()->pushView(c, record);
    QCoreApplication::processEvents();
    return qobject_cast<Detail *>(active());
}

QString TstPatients::titre() const
{
    return texte(QStringLiteral("titreActionBar"));
}

QString TstPatients::texte(const QString &id) const
{
    QQuickItem *c = m_doigt->ctl(id);
    return c ? c->property("text").toString() : QStringLiteral("<absent>");
}

QString TstPatients::style(const QString &id) const
{
    QQuickItem *c = m_doigt->ctl(id);
    return c ? c->property("styleName").toString() : QStringLiteral("<absent>");
}

gui::MultiSelectComponent *TstPatients::picker(const QString &id) const
{
    return qobject_cast<gui::MultiSelectComponent *>(m_doigt->ctl(id));
}

gui::DateSpinner *TstPatients::spinner(const QString &id) const
{
    return qobject_cast<gui::DateSpinner *>(m_doigt->ctl(id));
}

void TstPatients::attendreActive(const char *classe)
{
    QTRY_VERIFY2(active() && QString::fromLatin1(active()->classe().nom).endsWith(QLatin1String(classe)),
                 active() ? active()->classe().nom : "none");
    QTRY_VERIFY(active()->item() && active()->item()->isVisible());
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
    const QString nul;
    QTest::newRow("adresse et ville") << "Jean" << "Dupont" << "12 rue" << "Paris"
                                      << debut + "Jean Dupont" + milieu + "12 rue  (Paris)" + fin;
    QTest::newRow("adresse seule") << "Jean" << "Dupont" << "12 rue" << "" << debut + "Jean Dupont" + milieu + "12 rue " + fin;
    QTest::newRow("ville seule") << "Jean" << "Dupont" << nul << "Paris" << debut + "Jean Dupont" + milieu + " (Paris)" + fin;
    QTest::newRow("ni l'une ni l'autre") << "Jean" << "Dupont" << "" << nul << debut + "Jean Dupont" + milieu + fin;
    QTest::newRow("tout nul") << nul << nul << nul << nul << debut + " " + milieu + fin;
    QTest::newRow("balises et &") << "<b>Jo</b>" << "A & B" << "<i>1</i>" << "L'\"x\""
                                  << debut + "&lt;b&gt;Jo&lt;/b&gt; A &amp; B" + milieu
                                         + "&lt;i&gt;1&lt;/i&gt;  (L'&quot;x&quot;)" + fin;
}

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

void TstPatients::listeParNom()
{
    QFETCH(bool, tablette);
    demarrer(tablette, QStringLiteral("INSERT INTO PATIENTS (prenom, nom, adresse, ville) VALUES "
                                      "('Zoé', 'Martin', '3 place', 'Lyon'), ('<b>Al</b>', 'Blanc', NULL, NULL), "
                                      "('Jean', 'Dupont', '', 'Paris');"));
    m_app->app().flagBackKeyPressed = true;
    m_app->app().navigator()->pushView(*m_app->app().myContactsView);
    QVERIFY(!m_app->app().flagBackKeyPressed);
    m_app->app().flagBackKeyPressed = true;
    m_doigt->taper(QStringLiteral("btnPatients"));
    attendreActive("PatientsView");
    QCOMPARE(bool(qobject_cast<views_tablettes::Contacts::PatientsView *>(active())), tablette);
    QVERIFY(!m_app->app().flagBackKeyPressed);
    QCOMPARE(titre(), QStringLiteral("Patients"));
    QCOMPARE(m_app->app().navigator()->length(), 3);

    auto *liste = static_cast<Liste *>(active());
    QCOMPARE(liste->lignes->count(), 3);
    QStringList noms;
    for (int i = 0; i < 3; ++i)
        noms << qobject_cast<dao::Patient *>(liste->lignes->at(i))->nom();
    QCOMPARE(noms, (QStringList{"Blanc", "Dupont", "Martin"}));

    // The rows show their escaped text, each line break as <br>.
    QQuickItem *vue = m_doigt->ctl(QStringLiteral("listPatients"));
    QVERIFY(vue);
    QTRY_VERIFY(affichages(vue).size() == 3);
    QStringList textes;
    for (QQuickItem *t : affichages(vue))
        textes << t->property("text").toString();
    QVERIFY(textes.contains(QStringLiteral("<b><font color='#ce0000'>&lt;b&gt;Al&lt;/b&gt; Blanc</font></b><br>"
                                           "<p><font color='#008822'></font></p>")));

    // A tap on a row opens its own record's detail screen.
    QQuickItem *ligne = nullptr;
    for (QQuickItem *t : affichages(vue))
        if (t->property("text").toString().contains(QLatin1String("Martin")))
            ligne = t;
    QVERIFY(ligne);
    QObject *record = liste->lignes->at(2);
    m_app->taper(ligne);
    attendreActive("PatientDetaillerView");
    QCOMPARE(active()->dataObjet(), record);
    QCOMPARE(titre(), QStringLiteral("Zoé Martin\n3 place (Lyon)"));

    // Back to the list, then its add button opens an empty editor.
    m_app->toucheRetour();
    attendreActive("PatientsView");
    m_doigt->taper(QStringLiteral("btnAjouterPatient"));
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
    QVERIFY(m_app->app().navigator()->erreurs().isEmpty());
    QCOMPARE(titre(), QStringLiteral("Ajouter un patient"));
    QVERIFY(e->modeAjout());

    gui::MultiSelectComponent *sexe = picker(QStringLiteral("multiselectSexe"));
    QCOMPARE(sexe->text(), QStringLiteral("Choisissez une valeur"));
    QVERIFY(!sexe->selectedItem());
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
    for (const char *id : {"dsDateNaissance", "dsDate1ereVisite"}) {
        QCOMPARE(spinner(QString::fromLatin1(id))->selectedDate().date(), QDate(2015, 2, 10));
        QCOMPARE(spinner(QString::fromLatin1(id))->locale(), QStringLiteral("fr_FR"));
    }

    const QList<QPair<const char *, int>> champs = {
        {"tiPrenom", 1}, {"tiNom", 2}, {"tiAdresse", 4}, {"tiCp", 5}, {"tiVille", 6}, {"tiRegion", 7},
        {"tiTelephoneFixe", 9}, {"tiTelephoneMobile", 10}, {"tiEmail", 11}, {"taSymptomes", 12},
        {"taAntecedents", 13}, {"taHospitalisations", 14}, {"taTraitement", 15}, {"taAllergies", 16},
        {"taRegime", 17}, {"taNote", 18}};
    QCOMPARE(e->aLabelsPatient.size(), 19);
    for (const auto &[id, label] : champs) {
        QCOMPARE(texte(QString::fromLatin1(id)), e->aLabelsPatient.at(label));
        QCOMPARE(style(QString::fromLatin1(id)), QStringLiteral("textInputTexteGrisDeLabel"));
    }
    QCOMPARE(texte(QStringLiteral("tiRegion")), QStringLiteral("[Région]"));

    // A tap on the empty fund picker opens nothing.
    if (fixtures.isEmpty()) {
        m_app->taper(caisses->findChild<QQuickItem *>(QStringLiteral("toggleButton")));
        QVERIFY(!caisses->isOpen());
    }
}

void TstPatients::sauvegardeIntacte()
{
    demarrer(false, CAISSES);
    ouvrirEditeur();
    m_doigt->taper(QStringLiteral("btnModifier"));
    platform::Alerte *a = m_doigt->seuleAlerte();
    QCOMPARE(a->message(), QStringLiteral("Les champs marqués par une étoile sont obligatoires !"));
    QCOMPARE(a->titre(), QStringLiteral("Attention"));
    QCOMPARE(a->boutons(), QStringList{QStringLiteral("OK")});
    QCOMPARE(a->theme(), 5);
    QCOMPARE(nombrePatients(m_app->base()), 0);
    QTRY_VERIFY(m_doigt->ctl(QStringLiteral("tiPrenom"))->hasActiveFocus());
    QCOMPARE(texte(QStringLiteral("tiPrenom")), QString());
    QCOMPARE(static_cast<Editeur *>(active())->resultatNativeDialogEventIndex->resultIndex(), -1);
    m_doigt->repondre(0);
}

void TstPatients::validation_data()
{
    QTest::addColumn<QString>("sexe");
    QTest::addColumn<QString>("prenom");
    QTest::addColumn<QString>("nom");
    QTest::addColumn<bool>("valide");
    QTest::newRow("tout") << "Femme" << "Anne" << "Roy" << true;
    QTest::newRow("sans sexe") << "" << "Anne" << "Roy" << false;
    QTest::newRow("sans prénom") << "Homme" << "" << "Roy" << false;
    QTest::newRow("sans nom") << "Homme" << "Anne" << "" << false;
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
    if (!sexe.isEmpty())
        m_doigt->choisir(QStringLiteral("multiselectSexe"), sexe);
    if (!prenom.isEmpty())
        m_doigt->saisir(QStringLiteral("tiPrenom"), prenom);
    if (!nom.isEmpty())
        m_doigt->saisir(QStringLiteral("tiNom"), nom);
    m_doigt->taper(QStringLiteral("btnModifier"));
    if (valide) {
        QCOMPARE(nombrePatients(m_app->base()), 1);
        QCOMPARE(valeur(m_app->base(), QStringLiteral("prenom"), 1), prenom);
        QVERIFY(m_doigt->alertes().isEmpty());
    } else {
        QCOMPARE(m_doigt->seuleAlerte()->titre(), QStringLiteral("Attention"));
        QCOMPARE(nombrePatients(m_app->base()), 0);
        QTRY_VERIFY(m_doigt->ctl(QStringLiteral("tiPrenom"))->hasActiveFocus());
    }
}

void TstPatients::allerRetourAjout()
{
    QFETCH(bool, tablette);
    demarrer(tablette, CAISSES);
    const qsizetype avant = m_app->app().navigator()->length();
    ouvrirEditeur();
    m_doigt->choisir(QStringLiteral("multiselectSexe"), QStringLiteral("Homme"));
    const QList<QPair<const char *, QString>> saisies = {
        {"tiPrenom", "Jean"}, {"tiNom", "Dupont"}, {"tiAdresse", "12 rue"}, {"tiCp", "75011"}, {"tiVille", "Paris"},
        {"tiRegion", "IDF"}, {"tiTelephoneFixe", "01 23"}, {"tiTelephoneMobile", "06 11"}, {"tiEmail", "j@d.fr"},
        {"taSymptomes", "toux"}, {"taAntecedents", "asthme"}, {"taHospitalisations", "aucune"},
        {"taTraitement", "ventoline"}, {"taAllergies", "pollen"}, {"taRegime", "sans sel"}, {"taNote", "note"}};
    for (const auto &[id, t] : saisies)
        m_doigt->saisir(QString::fromLatin1(id), t);
    spinner(QStringLiteral("dsDateNaissance"))->setSelectedDate(QDateTime(QDate(1950, 1, 31), QTime(12, 0)));
    m_doigt->choisir(QStringLiteral("multiselectCaissesAssMaladie"), QStringLiteral("CPAM(Lyon)"));
    m_doigt->taper(QStringLiteral("btnModifier"));

    QTRY_COMPARE(m_app->app().navigator()->length(), avant);
    QVERIFY(m_doigt->alertes().isEmpty());
    QCOMPARE(nombrePatients(m_app->base()), 1);
    const qint64 id = m_app->base().valeur(QStringLiteral("SELECT id FROM PATIENTS")).toLongLong();
    const QList<QPair<const char *, QString>> colonnes = {
        {"sexe", "1"}, {"prenom", "Jean"}, {"nom", "Dupont"}, {"substr(dateNaissance,1,10)", "1950-01-31"},
        {"adresse", "12 rue"}, {"cp", "75011"}, {"ville", "Paris"}, {"region", "IDF"}, {"idPays", "0"},
        {"quote(latLng)", "''"}, {"telephoneFixe", "01 23"}, {"telephoneMobile", "06 11"}, {"email", "j@d.fr"},
        {"symptomes", "toux"}, {"antecedents", "asthme"}, {"hospitalisations", "aucune"},
        {"traitement", "ventoline"}, {"allergies", "pollen"}, {"regime", "sans sel"}, {"note", "note"},
        {"substr(date1ereVisite,1,10)", "2015-02-10"}, {"idCaisseAssMaladie", "5"}, {"recordId", "0"}};
    QCOMPARE(colonnes.size(), 23);
    for (const auto &[c, v] : colonnes)
        QCOMPARE(valeur(m_app->base(), QString::fromLatin1(c), id), v);
}

void TstPatients::allerRetourModification()
{
    demarrer(true, CAISSES + PATIENT_COMPLET);
    auto record = bo::Patient().getPatientParId(9);
    QVERIFY(record);
    Editeur *e = ouvrirEditeur(record);
    QCOMPARE(titre(), QStringLiteral("Jean Dupont\n12 rue des Lilas (Paris)"));
    QCOMPARE(picker(QStringLiteral("multiselectSexe"))->text(), QStringLiteral("Homme"));
    QCOMPARE(picker(QStringLiteral("multiselectCaissesAssMaladie"))->text(), QStringLiteral("CPAM(Lyon)"));
    m_doigt->saisir(QStringLiteral("tiVille"), QString());
    m_doigt->saisir(QStringLiteral("tiNom"), QStringLiteral("Durand"));
    m_doigt->taper(QStringLiteral("btnModifier"));

    platform::Alerte *a = m_doigt->seuleAlerte();
    QCOMPARE(a->message(), QStringLiteral("Le contact Jean Durand a été modifié !"));
    QCOMPARE(a->titre(), QStringLiteral("Modification"));
    QCOMPARE(a->theme(), 5);
    QCOMPARE(titre(), QStringLiteral("Jean Durand\n12 rue des Lilas"));
    QCOMPARE(active(), static_cast<gui::View *>(e));
    QVERIFY(!e->modeAjout());
    m_doigt->repondre(0);

    const QList<QPair<const char *, QString>> colonnes = {
        {"sexe", "1"}, {"prenom", "Jean"}, {"nom", "Durand"}, {"substr(dateNaissance,1,10)", "1950-01-31"},
        {"adresse", "12 rue des Lilas"}, {"cp", "75011"}, {"quote(ville)", "''"}, {"region", "IDF"},
        {"idPays", "0"}, {"quote(latLng)", "''"}, {"telephoneFixe", "01 23 45 67 89"},
        {"telephoneMobile", "06 11 22 33 44"}, {"email", "jean@dupont.fr"}, {"symptomes", "toux"},
        {"antecedents", "asthme"}, {"hospitalisations", "aucune"}, {"traitement", "ventoline"},
        {"allergies", "pollen"}, {"regime", "sans sel"}, {"note", "sonner deux fois"},
        {"substr(date1ereVisite,1,10)", "2014-06-15"}, {"idCaisseAssMaladie", "5"}, {"recordId", "4242"}};
    for (const auto &[c, v] : colonnes)
        QCOMPARE(valeur(m_app->base(), QString::fromLatin1(c), 9), v);
}

// A patient stored with null and empty texts, sexe false and a fund that is gone.
void TstPatients::ouvertureDesChamps()
{
    demarrer(false, CAISSES + QStringLiteral("INSERT INTO PATIENTS (id, sexe, prenom, nom, adresse, email, note, "
                                             "idCaisseAssMaladie) VALUES (3, 0, 'Anne', 'Roy', '', NULL, NULL, 99);"));
    auto record = bo::Patient().getPatientParId(3);
    ouvrirEditeur(record);
    QCOMPARE(picker(QStringLiteral("multiselectSexe"))->text(), QStringLiteral("Femme"));
    QCOMPARE(picker(QStringLiteral("multiselectSexe"))->selectedItem()->id().toInt(), 0);
    QVERIFY(!picker(QStringLiteral("multiselectCaissesAssMaladie"))->selectedItem());
    for (const char *id : {"tiAdresse", "tiEmail", "taNote", "tiVille"})
        QCOMPARE(style(QString::fromLatin1(id)), QStringLiteral("textInputTexteGrisDeLabel"));
    QCOMPARE(titre(), QStringLiteral("Anne Roy\n"));
    QCOMPARE(spinner(QStringLiteral("dsDate1ereVisite"))->selectedDate().date(), QDate(2015, 2, 10));
    m_doigt->taper(QStringLiteral("btnModifier"));
    m_doigt->repondre(0);
    QCOMPARE(valeur(m_app->base(), QStringLiteral("sexe"), 3), QStringLiteral("0"));
    QCOMPARE(valeur(m_app->base(), QStringLiteral("quote(email)"), 3), QStringLiteral("''"));
    QCOMPARE(valeur(m_app->base(), QStringLiteral("idCaisseAssMaladie"), 3), QStringLiteral("0"));
    QCOMPARE(valeur(m_app->base(), QStringLiteral("substr(date1ereVisite,1,10)"), 3), QStringLiteral("2015-02-10"));
}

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
    m_app->base().executer(QStringLiteral(
        "CREATE TRIGGER refus BEFORE INSERT ON PATIENTS BEGIN SELECT RAISE(ABORT, 'refus'); END;"));
    Editeur *e = ouvrirEditeur();
    m_doigt->choisir(QStringLiteral("multiselectSexe"), QStringLiteral("Femme"));
    m_doigt->saisir(QStringLiteral("tiPrenom"), QStringLiteral("Anne"));
    m_doigt->saisir(QStringLiteral("tiNom"), QStringLiteral("Roy"));
    m_doigt->taper(QStringLiteral("btnModifier"));
    platform::Alerte *a = m_doigt->seuleAlerte();
    QCOMPARE(a->message(), QStringLiteral("Le contact Anne Roy n'a pas été ajouté !"));
    QCOMPARE(a->titre(), QStringLiteral("Erreur d'Android"));
    m_doigt->repondre(0);
    QCOMPARE(active(), static_cast<gui::View *>(e));
    QVERIFY(e->modeAjout());
    QCOMPARE(titre(), QStringLiteral("Ajouter un patient"));

    // Once the file takes it, the next save inserts once.
    m_app->base().executer(QStringLiteral("DROP TRIGGER refus;"));
    const qsizetype pile = m_app->app().navigator()->length();
    m_doigt->taper(QStringLiteral("btnModifier"));
    QTRY_COMPARE(m_app->app().navigator()->length(), pile - 1);
    QCOMPARE(nombrePatients(m_app->base()), 1);
}

void TstPatients::suppression_data()
{
    QTest::addColumn<int>("reponse");
    QTest::addColumn<bool>("supprime");
    QTest::newRow("Oui") << 0 << true;
    QTest::newRow("Non") << 1 << false;
    QTest::newRow("fermée") << -1 << false;
}

void TstPatients::suppression()
{
    QFETCH(int, reponse);
    QFETCH(bool, supprime);
    demarrer(false, PATIENT_COMPLET);
    Editeur *e = ouvrirEditeur(bo::Patient().getPatientParId(9));
    const qsizetype pile = m_app->app().navigator()->length();
    m_doigt->taper(QStringLiteral("btnSupprimer"));
    platform::Alerte *a = m_doigt->seuleAlerte();
    QCOMPARE(a->message(), QStringLiteral("Confirmez-vous la suppression ?"));
    QCOMPARE(a->titre(), QStringLiteral("Question"));
    QCOMPARE(a->boutons(), (QStringList{"Oui", "Non"}));
    QCOMPARE(a->theme(), 3);
    m_doigt->repondre(reponse);
    QCOMPARE(nombrePatients(m_app->base()), supprime ? 0 : 1);
    if (supprime) {
        attendreActive("PatientsView");
        QCOMPARE(m_app->app().navigator()->length(), pile + 1);
        return;
    }
    QCOMPARE(active(), static_cast<gui::View *>(e));
    QCOMPARE(e->resultatNativeDialogEventIndex->resultIndex(), -1);
    // A later delete asks again.
    m_doigt->taper(QStringLiteral("btnSupprimer"));
    QCOMPARE(m_doigt->seuleAlerte()->titre(), QStringLiteral("Question"));
}

void TstPatients::suppressionEnAjout()
{
    demarrer(false, PATIENT_COMPLET);
    ouvrirEditeur();
    m_doigt->taper(QStringLiteral("btnSupprimer"));
    m_doigt->repondre(0);
    platform::Alerte *a = m_doigt->seuleAlerte();
    QCOMPARE(a->message(), QStringLiteral("Le contact   n'a pas été supprimé !"));
    QCOMPARE(a->titre(), QStringLiteral("Erreur d'Android"));
    QCOMPARE(nombrePatients(m_app->base()), 1);
    // The failure alert's close reaches no listener.
    m_doigt->repondre(0);
    QVERIFY(m_doigt->alertes().isEmpty());
    attendreActive("PatientAjouterModifierView");
}

// ---------------------------------------------------------------- detail

void TstPatients::boutonsDuDetail_data()
{
    QTest::addColumn<QVariantList>("champs"); // fixe, mobile, email, adresse, cp, ville, region
    QTest::addColumn<QList<bool>>("actifs");  // phone 1, phone 2, e-mail, map
    QTest::addColumn<QString>("titre");
    const QVariant nul = QVariant(QString());
    QTest::newRow("tout rempli") << QVariantList{"01", "06", "a@b.fr", "1 rue", "75001", "Paris", "IDF"}
                                 << QList<bool>{true, true, true, true} << "Jean Dupont\n1 rue (Paris)";
    QTest::newRow("vides") << QVariantList{"", "", "", "", "", "", ""} << QList<bool>{false, false, false, false}
                           << "Jean Dupont\n";
    QTest::newRow("nuls") << QVariantList{nul, nul, nul, nul, nul, nul, nul}
                          << QList<bool>{false, false, false, false} << "Jean Dupont\n";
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
    for (bool tablette : {false, true}) {
        demarrer(tablette);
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
        QCOMPARE(this->titre(), titre);
        const char *boutons[] = {"btnAppelerPhone1", "btnAppelerPhone2", "btnEnvoyerEmail", "btnGeolocaliser"};
        for (int i = 0; i < 4; ++i)
            QVERIFY2(m_doigt->ctl(QString::fromLatin1(boutons[i]))->isEnabled() == actifs[i], boutons[i]);
        QVERIFY(m_doigt->ctl(QStringLiteral("btnModifierContact"))->isEnabled());
        // A button that is off opens nothing.
        for (int i = 0; i < 3; ++i)
            m_doigt->taper(QString::fromLatin1(boutons[i]));
        QCOMPARE(m_ouvreur->joints.size(), int(actifs[0]) + int(actifs[1]) + int(actifs[2]));
        for (const QString &j : m_ouvreur->joints)
            QVERIFY(!j.contains(QLatin1String("null")));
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
    QTest::newRow("mobile avec blancs") << "btnAppelerPhone2" << "" << "06 11 22 33 44" << ""
                                        << "tel:06 11 22 33 44" << "06 11 22 33 44";
    QTest::newRow("fixe") << "btnAppelerPhone1" << "0123456789" << "" << "" << "tel:0123456789" << "0123456789";
    QTest::newRow("e-mail") << "btnEnvoyerEmail" << "" << "" << "a@b.fr" << "mailto:a@b.fr" << "a@b.fr";
    QTest::newRow("e-mail avec cc") << "btnEnvoyerEmail" << "" << "" << "a@b.fr?cc=x@y.z"
                                    << "mailto:a@b.fr?cc=x@y.z" << "a@b.fr?cc=x@y.z";
    QTest::newRow("numéro avec ? et #") << "btnAppelerPhone1" << "01?x=1#f" << "" << "" << "tel:01?x=1#f"
                                        << "01?x=1#f";
    QTest::newRow("numéro avec saut") << "btnAppelerPhone2" << "" << "06\n?body=x" << "" << "tel:06\n?body=x"
                                      << "06\n?body=x";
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
    m_doigt->taper(bouton);
    QCOMPARE(m_ouvreur->joints, QStringList{joint});
    const QUrl url = m_ouvreur->urls.value(0);
    QVERIFY(url.isValid());
    QCOMPARE(url.scheme(), joint.section(QLatin1Char(':'), 0, 0));
    // One address, no header, query or fragment added.
    QVERIFY(!url.hasQuery());
    QVERIFY(!url.hasFragment());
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
    auto ancien = std::make_shared<dao::Patient>();
    ancien->setId(9);
    ancien->setPrenom(QStringLiteral("Vieux"));
    ancien->setNom(QStringLiteral("Nom"));
    m_app->app().flagBackKeyPressed = drapeau;
    Detail *d = ouvrirDetail(ancien);
    QCOMPARE(d->patient() == ancien.get(), !drapeau);
    QCOMPARE(titre(), drapeau ? QStringLiteral("Jean Dupont\n12 rue des Lilas (Paris)") : QStringLiteral("Vieux Nom\n"));
    QCOMPARE(m_doigt->ctl(QStringLiteral("btnAppelerPhone1"))->isEnabled(), drapeau);
    QVERIFY(m_app->app().flagBackKeyPressed == drapeau);

    // The editor and the map screen get the record the screen holds.
    QObject *tenu = d->dataObjet();
    m_doigt->taper(QStringLiteral("btnGeolocaliser"));
    if (!drapeau) {
        QVERIFY(qobject_cast<Detail *>(active())); // no address: the map button is off
        m_doigt->taper(QStringLiteral("btnModifierContact"));
        attendreActive("PatientAjouterModifierView");
        QCOMPARE(active()->dataObjet(), tenu);
        return;
    }
    attendreActive("GeolocaliserView");
    QCOMPARE(bool(qobject_cast<views_tablettes::GeolocaliserView *>(active())), tablette);
    QCOMPARE(active()->dataObjet(), tenu);
    QCOMPARE(titre(), QStringLiteral("Géolocalisation de Jean Dupont"));
}

void TstPatients::supprimepuisRetour()
{
    QFETCH(bool, tablette);
    demarrer(tablette, PATIENT_COMPLET);
    ouvrirDetail(bo::Patient().getPatientParId(9));
    m_doigt->taper(QStringLiteral("btnModifierContact"));
    attendreActive("PatientAjouterModifierView");
    m_doigt->taper(QStringLiteral("btnSupprimer"));
    m_doigt->repondre(0);
    attendreActive("PatientsView");
    QCOMPARE(nombrePatients(m_app->base()), 0);

    // Back to the editor of the deleted patient: a save changes no row.
    m_app->toucheRetour();
    attendreActive("PatientAjouterModifierView");
    m_doigt->taper(QStringLiteral("btnModifier"));
    QCOMPARE(m_doigt->seuleAlerte()->message(), QStringLiteral("Le contact Jean Dupont n'a pas été modifié !"));
    m_doigt->repondre(0);

    // Then back to its detail screen, which reads it again and finds nothing.
    m_app->toucheRetour();
    attendreActive("PatientDetaillerView");
    QVERIFY(m_app->app().flagBackKeyPressed);
    QVERIFY(static_cast<Detail *>(active())->introuvable());
    QCOMPARE(titre(), QString());
    for (const char *id : {"btnAppelerPhone1", "btnAppelerPhone2", "btnEnvoyerEmail", "btnGeolocaliser",
                           "btnModifierContact"})
        QVERIFY2(!m_doigt->ctl(QString::fromLatin1(id))->isEnabled(), id);
    QVERIFY(m_app->app().navigator()->erreurs().isEmpty());
}

// ---------------------------------------------------------------- the contact road

void TstPatients::route()
{
    QFETCH(bool, tablette);
    demarrer(tablette, CAISSES);
    m_doigt->taper(QStringLiteral("btnActionBar_Menu"));
    m_doigt->taper(QStringLiteral("bouton_vmiContacts"));
    attendreActive("ContactsView");
    QTRY_VERIFY(!m_app->app().viewMenuOuvert());
    QTRY_VERIFY(!m_doigt->ctl(QStringLiteral("viewMenu")));
    QCOMPARE(titre(), QStringLiteral("Contacts"));
    m_doigt->taper(QStringLiteral("btnPatients"));
    attendreActive("PatientsView");
    QVERIFY(static_cast<Liste *>(active())->lignes->count() == 0);

    // Add.
    m_doigt->taper(QStringLiteral("btnAjouterPatient"));
    attendreActive("PatientAjouterModifierView");
    m_doigt->choisir(QStringLiteral("multiselectSexe"), QStringLiteral("Femme"));
    m_doigt->saisir(QStringLiteral("tiPrenom"), QStringLiteral("Anne"));
    m_doigt->saisir(QStringLiteral("tiNom"), QStringLiteral("Roy"));
    m_doigt->saisir(QStringLiteral("tiTelephoneMobile"), QStringLiteral("06 12 34 56 78"));
    m_doigt->saisir(QStringLiteral("tiEmail"), QStringLiteral("anne@roy.fr"));
    m_doigt->taper(QStringLiteral("btnModifier"));
    attendreActive("PatientsView");
    auto *liste = static_cast<Liste *>(active());
    QCOMPARE(liste->lignes->count(), 1);

    // Row, detail, dial and e-mail.
    QQuickItem *vue = m_doigt->ctl(QStringLiteral("listPatients"));
    QTRY_VERIFY(affichages(vue).value(0));
    m_app->taper(affichages(vue).value(0));
    attendreActive("PatientDetaillerView");
    QCOMPARE(titre(), QStringLiteral("Anne Roy\n"));
    QVERIFY(!m_doigt->ctl(QStringLiteral("btnAppelerPhone1"))->isEnabled());
    m_doigt->taper(QStringLiteral("btnAppelerPhone2"));
    m_doigt->taper(QStringLiteral("btnEnvoyerEmail"));
    QCOMPARE(m_ouvreur->joints, (QStringList{"tel:06 12 34 56 78", "mailto:anne@roy.fr"}));

    // Modify, then back.
    m_doigt->taper(QStringLiteral("btnModifierContact"));
    attendreActive("PatientAjouterModifierView");
    m_doigt->saisir(QStringLiteral("tiVille"), QStringLiteral("Lyon"));
    m_doigt->taper(QStringLiteral("btnModifier"));
    QCOMPARE(m_doigt->seuleAlerte()->message(), QStringLiteral("Le contact Anne Roy a été modifié !"));
    m_doigt->repondre(0);
    m_app->toucheRetour();
    attendreActive("PatientDetaillerView");
    QCOMPARE(titre(), QStringLiteral("Anne Roy\n(Lyon)"));
    QVERIFY(m_doigt->ctl(QStringLiteral("btnGeolocaliser"))->isEnabled());

    // Delete: a fresh list over the editor and the detail.
    m_doigt->taper(QStringLiteral("btnModifierContact"));
    attendreActive("PatientAjouterModifierView");
    const qsizetype pile = m_app->app().navigator()->length();
    m_doigt->taper(QStringLiteral("btnSupprimer"));
    m_doigt->repondre(0);
    attendreActive("PatientsView");
    QCOMPARE(m_app->app().navigator()->length(), pile + 1);
    QCOMPARE(static_cast<Liste *>(active())->lignes->count(), 0);
    QVERIFY(!m_app->app().flagBackKeyPressed);
    QVERIFY(m_app->app().navigator()->erreurs().isEmpty());
}

void TstPatients::captures_data()
{
    QTest::addColumn<bool>("tablette");
    QTest::addColumn<int>("dpi");
    for (int dpi : {160, 320})
        for (bool tablette : {false, true})
            QTest::addRow("%s-%d", tablette ? "tablette" : "telephone", dpi) << tablette << dpi;
}

// Writes PNGs of the hub, the list, the editor and the detail screen into
// $KORVANE_CAPTURE_DIR, the long screens scrolled from top to bottom.
void TstPatients::captures()
{
    const QString dossier = qEnvironmentVariable("KORVANE_CAPTURE_DIR");
    if (dossier.isEmpty())
        QSKIP("KORVANE_CAPTURE_DIR is not set");
    QFETCH(bool, tablette);
    QFETCH(int, dpi);
    m_tablette = tablette;
    m_app = std::make_unique<ApplicationDeTest>(tablette ? QSize(1280, 800) : QSize(480, 800), dpi,
                                                QStringLiteral("Linux 6.1"), false);
    m_app->base().executer(CAISSES + PATIENT_COMPLET
                           + QStringLiteral("INSERT INTO PATIENTS (prenom, nom, adresse, ville) VALUES "
                                            "('Zoé', 'Martin', '3 place du Marché', 'Lyon'), "
                                            "('<b>Al</b>', 'Blanc & fils', NULL, NULL);"));
    QVERIFY(m_app->app().demarrer());
    QVERIFY(QTest::qWaitForWindowExposed(m_app->fenetre()));
    m_doigt = std::make_unique<Doigt>(*m_app);
    auto prendre = [&](const QString &nom) {
        QQuickItem *scroller = m_doigt->ctl(QStringLiteral("scrollerPrincipal"));
        const qreal max = scroller && scroller->property("contentHeight").isValid()
            ? qMax<qreal>(0, scroller->property("contentHeight").toReal() - scroller->height())
            : 0;
        const int pas = max > 0 ? qMax(1, int(std::ceil(max / (scroller->height() * 0.8)))) : 0;
        for (int i = 0; i <= pas; ++i) {
            if (pas > 0)
                scroller->setProperty("contentY", max * i / pas);
            // The wheels come to rest on their dates.
            QTest::qWait(i == 0 ? 1500 : 300);
            QVERIFY(m_app->fenetre()->grabWindow().save(
                QStringLiteral("%1/%2-%3-%4.png").arg(dossier, nom, QTest::currentDataTag()).arg(i)));
        }
    };
    m_app->app().navigator()->pushView(*m_app->app().myContactsView);
    prendre(QStringLiteral("hub"));
    m_doigt->taper(QStringLiteral("btnPatients"));
    attendreActive("PatientsView");
    prendre(QStringLiteral("patients"));
    QQuickItem *vue = m_doigt->ctl(QStringLiteral("listPatients"));
    QTRY_VERIFY(affichages(vue).size() == 3);
    m_app->taper(affichages(vue).value(1));
    attendreActive("PatientDetaillerView");
    prendre(QStringLiteral("detail"));
    m_doigt->taper(QStringLiteral("btnModifierContact"));
    attendreActive("PatientAjouterModifierView");
    prendre(QStringLiteral("editeur"));
    m_app->app().navigator()->pushView(m_tablette ? views_tablettes::Contacts::PatientAjouterModifierView::classeVue()
                                                  : Editeur::classeVue());
    prendre(QStringLiteral("ajout"));
}

QTEST_MAIN(TstPatients)
#include "tst_patients.moc"
