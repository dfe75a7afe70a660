/*
 * Drives the screens for establishments and health insurance funds in a real window, then compares
 * titles, alerts, enabled buttons and stored columns with the expected text. A typical test calls
 * demarrer() for a fresh bench filled from SQL fixtures, pushes a screen with pousser(), types and
 * taps through doigt(), then reads the active view or the database. Genre turns one flag into the
 * screens, control names and table of either kind, so a single test body can serve both, on phone
 * and on tablet. The bench is the state the helpers share: it has to exist before doigt() or
 * colonne() is used, and it is dropped after each test. A few tests need no bench, because they
 * check static text and number functions directly.
 */
#include "BancContacts.h"

#include "bo/CaisseAssMaladie.h"
#include "bo/Etablissement.h"
#include "dao/Etablissement.h"
#include "gui/ListeObjets.h"
#include "gui/MultiSelectComponent.h"
#include "gui/NumericStepper.h"
#include "gui/ViewNavigator.h"
#include "platform/AlerteNative.h"
#include "views/Contacts/CaisseAssMaladieAjouterModifierView.h"
#include "views/Contacts/CaisseAssMaladieDetaillerView.h"
#include "views/Contacts/Champs.h"
#include "views/Contacts/DetailContact.h"
#include "views/Contacts/EtablissementAjouterModifierView.h"
#include "views/Contacts/EtablissementDetaillerView.h"
#include "views/Contacts/EtablissementsView.h"
#include "views/Contacts/irListEtablissements.h"
#include "views/GeolocaliserView.h"
#include "views_tablettes/Contacts/Structures.h"
#include "views_tablettes/GeolocaliserView.h"

#include <QQmlPropertyMap>
#include <QQuickItem>
#include <QtTest>

namespace vc = views::Contacts;
namespace vt = views_tablettes::Contacts;

namespace {

// The stored establishment has id 4 and type 2, which the screens show as "Clinique". Its idPays
// (2) and recordId (55) are not zero on purpose of the checks: modificationEtablissement() expects
// a save to bring both to 0, which a zero here would hide.
const QString ETABLISSEMENT = QStringLiteral(
    "INSERT INTO ETABLISSEMENTS (id, nom, adresse, cp, ville, region, idPays, latLng, telephonePrincipal, "
    "telephoneSecondaire, fax, email, siteInternet, evaluationPerso, note, idTypeEtablissement, recordId) VALUES "
    "(4, 'Clinique du Parc', '1 allée', '69001', 'Lyon', 'ARA', 2, '45,4', '04 11', '04 22', '04 33', "
    "'c@parc.fr', 'https://parc.fr', 7, 'accueil', 2, 55);");
// The stored fund has id 6 and NULL in its second phone, fax, e-mail and note.
// colonnesDeLaCaisse() relies on these NULLs: the editor must show grey labels for them, and a
// save must turn those left untouched into empty strings.
const QString CAISSE = QStringLiteral(
    "INSERT INTO CaissesAssMaladie (id, nom, adresse, cp, ville, region, idPays, latLng, telephonePrincipal, "
    "telephoneSecondaire, fax, email, siteInternet, evaluationPerso, note, recordId) VALUES "
    "(6, 'CPAM du Rhône', '2 rue', '69002', 'Lyon', 'ARA', 3, '45,4', '36 46', NULL, NULL, NULL, 'ameli.fr', 4, "
    "NULL, 66);");

// One kind of contact of the two: its screens and its table.
struct Genre
{
    // True selects the establishments, false the funds. Tests build the struct straight from this
    // value, as in Genre{true}.
    bool etablissement;
    // The parameter t chooses the tablet class when true and the phone class when false. The two
    // families hold classes of the same names in different namespaces, so the wrong one would not
    // show in a check made by name.
    const gui::ViewClass &liste(bool t) const
    {
        if (etablissement)
            return t ? vt::EtablissementsView::classeVue() : vc::EtablissementsView::classeVue();
        return t ? vt::CaissesAssMaladieView::classeVue() : vc::CaissesAssMaladieView::classeVue();
    }
    const gui::ViewClass &editeur(bool t) const
    {
        if (etablissement)
            return t ? vt::EtablissementAjouterModifierView::classeVue()
                     : vc::EtablissementAjouterModifierView::classeVue();
        return t ? vt::CaisseAssMaladieAjouterModifierView::classeVue()
                 : vc::CaisseAssMaladieAjouterModifierView::classeVue();
    }
    const gui::ViewClass &detail(bool t) const
    {
        if (etablissement)
            return t ? vt::EtablissementDetaillerView::classeVue() : vc::EtablissementDetaillerView::classeVue();
        return t ? vt::CaisseAssMaladieDetaillerView::classeVue() : vc::CaisseAssMaladieDetaillerView::classeVue();
    }
    // The name goes unquoted into SQL text, in colonne() and in the ALTER TABLE statements of
    // listeIllisible(), so it must be exactly the name of the table that the fixtures fill.
    QString table() const { return etablissement ? "ETABLISSEMENTS" : "CaissesAssMaladie"; }
    QString idListe() const { return etablissement ? "listEtablissements" : "listCaisseAssMaladie"; }
    QString boutonHub() const { return etablissement ? "btnEtablissements" : "btnCaisseAssMaladie"; }
    QString boutonAjout() const { return etablissement ? "btnAjouterEtablissement" : "btnAjouterCaisseAssMaladie"; }
    // The three screen names carry no namespace, so the same one serves to wait for the phone
    // screen and for the tablet screen.
    const char *nomListe() const { return etablissement ? "EtablissementsView" : "CaissesAssMaladieView"; }
    const char *nomEditeur() const
    {
        return etablissement ? "EtablissementAjouterModifierView" : "CaisseAssMaladieAjouterModifierView";
    }
    const char *nomDetail() const
    {
        return etablissement ? "EtablissementDetaillerView" : "CaisseAssMaladieDetaillerView";
    }
    // The stored contact as its list hands it to the detail screen.
    std::shared_ptr<QObject> lire(qint64 id) const
    {
        // An establishment comes back as an object with declared properties, while a fund below is
        // a keyed row. Tests that take both kinds must read values in a way that suits either,
        // such as vc::champs::valeur().
        if (etablissement)
            return bo::Etablissement().getEtablissementParId(quint64(id));
        // An id that matches no fund gives a null pointer here, not an empty row.
        const auto l = bo::CaisseAssMaladie().getCaisseAssMaladieParId(quint64(id));
        return l ? vc::champs::objetDeLigne(*l) : nullptr;
    }
};

// Builds a contact from plain values without touching the database, so a test can try nulls,
// blanks or absent keys freely. The pointer returned is not the caller's to delete.
QObject *ligneDe(const QVariantMap &valeurs, bool etablissement)
{
    // Holds a reference to each object built until the program ends, which keeps the raw pointers
    // valid for as long as a screen may use them. Without it the object would die on return from
    // the function.
    static QList<std::shared_ptr<QObject>> gardes;
    std::shared_ptr<QObject> o;
    if (etablissement) {
        o = std::make_shared<dao::Etablissement>();
        // The keys must be the exact property names: for an undeclared name, setProperty() adds a
        // dynamic property and the real field stays unset, with no failure here.
        for (auto it = valeurs.cbegin(); it != valeurs.cend(); ++it)
            o->setProperty(it.key().toLatin1().constData(), it.value());
    } else {
        // Only the given keys exist in a fund's row, so leaving one out tests an absent key, which
        // is a different case from a key with a null value.
        o = vc::champs::objetDeLigne(valeurs);
    }
    gardes << o;
    return o.get();
}

} // namespace

// The establishment and fund screens, driven in a real window.
class TstStructures : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after each data row, even when a check failed and left the test early, so
    // no window or database state passes on to the next row.
    void cleanup() { m_banc.reset(); }

    void markup_data();
    void markup();
    void hauteurDesLignes();
    void entierDuStepper_data();
    void entierDuStepper();

    void validationEtablissement_data();
    void validationEtablissement();
    void evaluation_data();
    void evaluation();
    void ajoutEtablissementRefuse();
    void colonnesDeLaCaisse();
    // The data function must supply the "tablette" column that typesIllisibles() fetches.
    void typesIllisibles_data() { donneesTelephoneTablette(); }
    void listeIllisible_data() { genres(); }
    void listeIllisible();
    void typesIllisibles();
    void modificationEtablissement();

    void siteInternet_data();
    void siteInternet();
    void indicateurDeLaCarte_data();
    void indicateurDeLaCarte();
    void titresEtBoutons_data();
    void titresEtBoutons();
    void rechargementEtSuppression_data() { genres(); }
    void rechargementEtSuppression();

    void suppressionPuisRetour_data() { genres(); }
    void suppressionPuisRetour();
    void tapSurLaLigne_data() { genres(); }
    void tapSurLaLigne();

    void route_data() { genres(); }
    void route();

    void captures_data();
    void captures();

private:
    void genres();
    // The old bench is destroyed before the new one is built. A plain assignment would construct
    // the second while the first was still alive. The order matters to tests that call this
    // several times, such as siteInternet() with its two runs per row.
    void demarrer(bool tablette, const QString &fixtures = QString())
    {
        m_banc.reset();
        m_banc = std::make_unique<BancContacts>(tablette, fixtures);
    }
    Doigt &doigt() { return m_banc->doigt(); }
    // Reads one value of one row as text. The column may be any SQL expression: quote(fax) gives
    // '' in quotes for an empty string and the word NULL for a null, two cases that a plain read
    // as text could confuse.
    QString colonne(const QString &table, const QString &col, qint64 id)
    {
        // The column and the table are filled in by one arg() call, so a percent sign inside the
        // first is not taken for a later marker. The id then replaces %3.
        return m_banc->base().valeur(QStringLiteral("SELECT %1 FROM %2 WHERE id=%3").arg(col, table).arg(id));
    }

    // Null until demarrer() or captures() fills it, and null again after cleanup(). The helpers
    // above use it without a check.
    std::unique_ptr<BancContacts> m_banc;
};

// Shared rows for the tests that run on both devices and both kinds: phone establishment, phone
// fund, tablet establishment, tablet fund. A test using them must fetch the columns under the
// names "tablette" and "etablissement".
void TstStructures::genres()
{
    QTest::addColumn<bool>("tablette");
    QTest::addColumn<bool>("etablissement");
    for (bool t : {false, true})
        for (bool e : {true, false})
            QTest::addRow("%s, %s", t ? "tablette" : "téléphone", e ? "établissement" : "caisse") << t << e;
}

// ---------------------------------------------------------------- rows

void TstStructures::markup_data()
{
    QTest::addColumn<bool>("etablissement");
    QTest::addColumn<QVariantMap>("valeurs");
    QTest::addColumn<QString>("attendu");
    // The second line of a row is drawn in this colour. Both pieces appear in the expected text
    // even when there is no address and no town.
    const QString vert = QStringLiteral("<p><font color='#008822'>");
    const QString fin = QStringLiteral("</font></p>");
    const QVariant nul;
    // The address brings a space after it and the town a space before its bracket, so "1 rue" and
    // "Lyon" give "1 rue  (Lyon)" with two spaces. Keep both when editing the expected text.
    QTest::newRow("établissement complet")
        << true << QVariantMap{{"nom", "Clinique"}, {"nomTypeEtablissement", "EHPAD"}, {"adresse", "1 rue"}, {"ville", "Lyon"}}
        << "<b>Clinique</b> - <i>EHPAD</i>\n" + vert + "1 rue  (Lyon)" + fin;
    // With the address empty, its trailing space goes too, which leaves the single space that
    // belongs to the town. The italic tags stay around an empty type.
    QTest::newRow("établissement sans type ni adresse")
        << true << QVariantMap{{"nom", "Clinique"}, {"nomTypeEtablissement", ""}, {"adresse", ""}, {"ville", "Lyon"}}
        << "<b>Clinique</b> - <i></i>\n" + vert + " (Lyon)" + fin;
    // Null strings must read as empty ones: the tags remain, with nothing between them.
    QTest::newRow("établissement tout nul")
        << true << QVariantMap{{"nom", QString()}, {"nomTypeEtablissement", QString()}, {"adresse", QString()}, {"ville", QString()}}
        << "<b></b> - <i></i>\n" + vert + fin;
    // Markup inside a value must show as typed, so <, > and & are escaped in name, type and
    // address before the row's own tags go round them. The town is empty, hence only the address's
    // trailing space before the closing tags.
    QTest::newRow("établissement échappé")
        << true << QVariantMap{{"nom", "<b>A&B</b>"}, {"nomTypeEtablissement", "<i>x"}, {"adresse", "1 <rue>"}, {"ville", ""}}
        << "<b>&lt;b&gt;A&amp;B&lt;/b&gt;</b> - <i>&lt;i&gt;x</i>\n" + vert + "1 &lt;rue&gt; " + fin;
    QTest::newRow("caisse complète") << false << QVariantMap{{"nom", "CPAM"}, {"adresse", "2 rue"}, {"ville", "Lyon"}}
                                     << "<b>CPAM</b>\n" + vert + "2 rue  (Lyon)" + fin;
    // A fund's row may hold invalid variants, as a NULL column would give. They must come out as
    // empty text and never as a word.
    QTest::newRow("caisse aux valeurs nulles") << false << QVariantMap{{"nom", nul}, {"adresse", nul}, {"ville", nul}}
                                               << "<b></b>\n" + vert + fin;
    // Keys that are absent give the same text as null values.
    QTest::newRow("caisse sans clés d'adresse") << false << QVariantMap{{"nom", "MSA & co"}}
                                                << "<b>MSA &amp; co</b>\n" + vert + fin;
}

void TstStructures::markup()
{
    QFETCH(bool, etablissement);
    QFETCH(QVariantMap, valeurs);
    QFETCH(QString, attendu);
    // The markup functions are static and read just the object's values, so no bench is started
    // here.
    const QObject *o = ligneDe(valeurs, etablissement);
    const QString m = etablissement ? vc::irListEtablissements::markup(*o) : vc::irListCaissesAssMaladie::markup(*o);
    QCOMPARE(m, attendu);
    QVERIFY(!m.contains(QLatin1String("null")));
}

// The establishment row's text is 8/15 pixel high per character it holds; the
// fund row's keeps the layout's height.
void TstStructures::hauteurDesLignes()
{
    demarrer(false, ETABLISSEMENT + CAISSE);
    // Both lists are pushed on the same bench, so the fixtures of the two kinds are loaded
    // together.
    m_banc->pousser(vc::EtablissementsView::classeVue());
    QTRY_COMPARE(m_banc->affichages(QStringLiteral("listEtablissements")).size(), 1);
    QQuickItem *t = m_banc->affichages(QStringLiteral("listEtablissements")).first();
    // The line break that markup() returns as a newline has become a <br> tag in the drawn text,
    // which counts towards the length used below.
    const QString html = t->property("text").toString();
    QCOMPARE(html, QStringLiteral("<b>Clinique du Parc</b> - <i>Clinique</i><br><p><font color='#008822'>1 allée  "
                                  "(Lyon)</font></p>"));
    // The length is that of the whole markup, tags included. Here it is 96 characters, so the
    // height must be 8 * 96 / 15 = 51.2 pixels.
    QCOMPARE(t->height(), 8.0 * html.size() / 15.0);

    m_banc->pousser(vc::CaissesAssMaladieView::classeVue());
    QTRY_COMPARE(m_banc->affichages(QStringLiteral("listCaisseAssMaladie")).size(), 1);
    QQuickItem *c = m_banc->affichages(QStringLiteral("listCaisseAssMaladie")).first();
    // The height is 48 units scaled by dp(), or the text's own height when that is greater.
    QCOMPARE(c->height(), qMax(48 * m_banc->application().dp(), c->implicitHeight()));
    // The row is never shorter than its text.
    QVERIFY(c->parentItem()->height() >= c->implicitHeight());
}

void TstStructures::entierDuStepper_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<bool>("nombre");
    QTest::addColumn<qint64>("entier");
    QTest::newRow("entier") << "4" << true << qint64(4);
    // The fraction is cut, not rounded: 3.7 gives 3.
    QTest::newRow("fraction") << "3.7" << true << qint64(3);
    // A decimal comma is accepted just like a point, as French users type it.
    QTest::newRow("virgule") << "3,7" << true << qint64(3);
    // The cut goes towards zero, so -2.5 gives -2 and not -3.
    QTest::newRow("négatif") << "-2.5" << true << qint64(-2);
    QTest::newRow("blancs autour") << " 5 " << true << qint64(5);
    QTest::newRow("lettres") << "abc" << false << qint64(0);
    QTest::newRow("vide") << "" << false << qint64(0);
    // Text that a floating-point parser may accept as infinity must not count as a number.
    QTest::newRow("infini") << "inf" << false << qint64(0);
    // 1e30 is a valid number but lies far beyond the qint64 range, which ends near 9.2e18. The
    // text is therefore accepted as a number while its integer is 0: a result of 0 does not tell
    // whether the text was numeric.
    QTest::newRow("trop grand") << "1e30" << true << qint64(0);
}

void TstStructures::entierDuStepper()
{
    QFETCH(QString, texte);
    QFETCH(bool, nombre);
    QFETCH(qint64, entier);
    QCOMPARE(gui::NumericStepper::estUnNombre(texte), nombre);
    QCOMPARE(gui::NumericStepper::entier(texte), entier);
}

// ---------------------------------------------------------------- editors

void TstStructures::validationEtablissement_data()
{
    QTest::addColumn<bool>("avecType");
    QTest::addColumn<bool>("avecNom");
    QTest::newRow("sans type") << false << true;
    // The name field still holds its grey label here. It must count as missing although the
    // control is not empty.
    QTest::newRow("nom gris") << true << false;
    QTest::newRow("ni l'un ni l'autre") << false << false;
    QTest::newRow("les deux") << true << true;
}

void TstStructures::validationEtablissement()
{
    QFETCH(bool, avecType);
    QFETCH(bool, avecNom);
    demarrer(false);
    m_banc->pousser(vc::EtablissementAjouterModifierView::classeVue());
    QCOMPARE(m_banc->titre(), QStringLiteral("Ajouter un établissement"));
    // The label is the field's actual text, so a save has to tell it apart from a name typed by
    // the user.
    QCOMPARE(m_banc->texte(QStringLiteral("tiNom")), QStringLiteral("[Nom de l'établissement]"));
    auto *types = qobject_cast<gui::MultiSelectComponent *>(doigt().ctl(QStringLiteral("multiselectTypeEtabl")));
    QCOMPARE(types->text(), QStringLiteral("Choisissez une valeur"));
    QVERIFY(!types->selectedItem());
    // No fixture is loaded in this test, so the nine types are there in a database without any
    // contact.
    QCOMPARE(types->dataProvider()->count(), 9);
    if (avecType)
        doigt().choisir(QStringLiteral("multiselectTypeEtabl"), QStringLiteral("EHPAD"));
    if (avecNom)
        doigt().saisir(QStringLiteral("tiNom"), QStringLiteral("Les Tilleuls"));
    doigt().taper(QStringLiteral("btnModifier"));
    if (avecType && avecNom) {
        QTRY_COMPARE(m_banc->nombre(QStringLiteral("ETABLISSEMENTS")), 1);
        // A field left on its grey label must be stored as an empty string, neither as the label
        // nor as NULL. quote() shows the difference: an empty string reads as two quote marks. The
        // chosen type "EHPAD" is stored as its id, 3.
        const QList<QPair<const char *, QString>> colonnes = {
            {"nom", "Les Tilleuls"}, {"quote(adresse)", "''"}, {"quote(cp)", "''"}, {"quote(ville)", "''"},
            {"quote(region)", "''"}, {"idPays", "0"}, {"quote(latLng)", "''"}, {"quote(telephonePrincipal)", "''"},
            {"quote(telephoneSecondaire)", "''"}, {"quote(fax)", "''"}, {"quote(email)", "''"},
            {"quote(siteInternet)", "''"}, {"evaluationPerso", "0"}, {"quote(note)", "''"},
            {"idTypeEtablissement", "3"}, {"recordId", "0"}};
        // The table was empty, so the row just added has id 1.
        for (const auto &[c, v] : colonnes)
            QCOMPARE(colonne(QStringLiteral("ETABLISSEMENTS"), QString::fromLatin1(c), 1), v);
        // A successful add leaves the editor for the screen below it: RendezVousView here, the
        // list in route(). The return that follows skips the checks of the refused cases.
        m_banc->attendreActive("RendezVousView");
        return;
    }
    platform::Alerte *a = doigt().seuleAlerte();
    QVERIFY(a);
    QCOMPARE(a->message(), QStringLiteral("Les champs marqués par une étoile sont obligatoires !"));
    QCOMPARE(a->titre(), QStringLiteral("Attention"));
    // The alert holds the keyboard's focus; the name gets it once it is closed.
    QTRY_VERIFY(doigt().ctl(QStringLiteral("boutonAlerte0"))->hasActiveFocus());
    doigt().repondre(0);
    QTRY_VERIFY(doigt().ctl(QStringLiteral("tiNom"))->hasActiveFocus());
    // A refused form must write nothing, so the count is taken after the alert has been closed.
    QCOMPARE(m_banc->nombre(QStringLiteral("ETABLISSEMENTS")), 0);
}

void TstStructures::evaluation_data()
{
    QTest::addColumn<bool>("etablissement");
    QTest::addColumn<QString>("saisie");
    QTest::addColumn<QString>("affiche");
    QTest::addColumn<QString>("stocke");
    for (bool e : {true, false}) {
        const char *g = e ? "établissement" : "caisse";
        // The stepper keeps showing 3.7 after the field is left, but the database receives 3: the
        // fraction is cut on the way to the database and not on the screen.
        QTest::addRow("%s, 3.7", g) << e << "3.7" << "3.7" << "3";
        // Text that is not a number is replaced by 0 on the screen as well, so what is shown and
        // what is stored agree.
        QTest::addRow("%s, abc", g) << e << "abc" << "0" << "0";
        QTest::addRow("%s, vide", g) << e << "" << "0" << "0";
    }
}

// The rating typed in the stepper; leaving it without a number shows 0.
void TstStructures::evaluation()
{
    QFETCH(bool, etablissement);
    QFETCH(QString, saisie);
    QFETCH(QString, affiche);
    QFETCH(QString, stocke);
    const Genre g{etablissement};
    demarrer(false);
    m_banc->pousser(g.editeur(false));
    // An establishment without a type would be refused by the editor and no row would be written.
    // A fund has no such field.
    if (etablissement)
        doigt().choisir(QStringLiteral("multiselectTypeEtabl"), QStringLiteral("Pharmacie"));
    doigt().saisir(QStringLiteral("tiNom"), QStringLiteral("Nom"));
    auto *ns = qobject_cast<gui::NumericStepper *>(doigt().ctl(QStringLiteral("nsEvaluationPerso")));
    QVERIFY(ns);
    QCOMPARE(ns->text(), QStringLiteral("0"));
    // The typing goes to the inner text field, while the checks read the text of the stepper
    // around it.
    doigt().saisir(QStringLiteral("saisieStepper"), saisie);
    // Tapping the name field takes the focus away from the stepper, and this is what triggers the
    // correction to 0. The shown text must be checked before the save.
    doigt().taper(QStringLiteral("tiNom"));
    QCOMPARE(ns->text(), affiche);
    doigt().taper(QStringLiteral("btnModifier"));
    QTRY_COMPARE(m_banc->nombre(g.table()), 1);
    QCOMPARE(colonne(g.table(), QStringLiteral("evaluationPerso"), 1), stocke);
}

void TstStructures::ajoutEtablissementRefuse()
{
    demarrer(false);
    // The trigger makes SQLite abort each insert into the table with the message 'refus'. Reads
    // still work, so the editor opens normally and the failure occurs only at the save.
    m_banc->base().executer(QStringLiteral(
        "CREATE TRIGGER refus BEFORE INSERT ON ETABLISSEMENTS BEGIN SELECT RAISE(ABORT, 'refus'); END;"));
    m_banc->pousser(vc::EtablissementAjouterModifierView::classeVue());
    // The pointer is kept to check below that this very editor is still on screen after the
    // failure, and not a new one of the same class.
    auto *e = qobject_cast<vc::EditeurContact *>(m_banc->active());
    doigt().choisir(QStringLiteral("multiselectTypeEtabl"), QStringLiteral("Clinique"));
    doigt().saisir(QStringLiteral("tiNom"), QStringLiteral("Saint-Luc"));
    doigt().taper(QStringLiteral("btnModifier"));
    platform::Alerte *a = doigt().seuleAlerte();
    QVERIFY(a);
    // The failure comes with its cause.
    QVERIFY2(a->message().startsWith(QStringLiteral("Le contact Saint-Luc n'a pas été ajouté !\n\nLa modification "
                                                    "n'a pas été enregistrée : ")),
             qPrintable(a->message()));
    // The trigger's own message must reach the user, in brackets at the end of the alert.
    QVERIFY(a->message().endsWith(QStringLiteral("(refus)")));
    QCOMPARE(a->titre(), QStringLiteral("Erreur d'Android"));
    doigt().repondre(0);
    QCOMPARE(m_banc->active(), static_cast<gui::View *>(e));
    // The editor must stay in add mode after a failed insert. Otherwise the second save would try
    // to update a contact that was never stored.
    QVERIFY(e->modeAjout());
    m_banc->base().executer(QStringLiteral("DROP TRIGGER refus;"));
    // Nothing is typed again before this second save, so its success also proves that the type and
    // the name survived the failure.
    doigt().taper(QStringLiteral("btnModifier"));
    m_banc->attendreActive("RendezVousView");
    QCOMPARE(m_banc->nombre(QStringLiteral("ETABLISSEMENTS")), 1);
}

// The fund travels as a keyed row: no recordId key, ever; its 15 columns.
void TstStructures::colonnesDeLaCaisse()
{
    demarrer(true, CAISSE);
    std::shared_ptr<QObject> ligne = Genre{false}.lire(6);
    // The static casts on the next lines depend on this check, which leaves the test if the object
    // is of another class.
    QVERIFY(qobject_cast<QQmlPropertyMap *>(ligne.get()));
    // Asks for the key itself, because value() returns an invalid variant for a key without a
    // value and could not tell the two cases apart.
    QVERIFY(!static_cast<QQmlPropertyMap *>(ligne.get())->contains(QStringLiteral("recordId")));
    QVERIFY(!static_cast<QQmlPropertyMap *>(ligne.get())->contains(QStringLiteral("prenom")));
    m_banc->pousser(vt::CaisseAssMaladieAjouterModifierView::classeVue(), ligne);
    QCOMPARE(m_banc->titre(), QStringLiteral("CPAM du Rhône\n2 rue (Lyon)"));
    // These four columns are NULL in the fixture, so their fields must show their label in the
    // grey style.
    for (const char *id : {"tiTelephoneSecondaire", "tiFax", "tiEmail", "taNote"})
        QCOMPARE(m_banc->style(QString::fromLatin1(id)), QStringLiteral("textInputTexteGrisDeLabel"));
    QCOMPARE(m_banc->texte(QStringLiteral("tiEmail")), QStringLiteral("[E-mail]"));
    QCOMPARE(qobject_cast<gui::NumericStepper *>(doigt().ctl(QStringLiteral("nsEvaluationPerso")))->text(),
             QStringLiteral("4"));
    doigt().saisir(QStringLiteral("tiEmail"), QStringLiteral("contact@cpam.fr"));
    // Emptying the address is a change like any other: the title goes from "2 rue (Lyon)" to
    // "(Lyon)", and the column becomes an empty string.
    doigt().saisir(QStringLiteral("tiAdresse"), QString());
    doigt().taper(QStringLiteral("btnModifier"));
    platform::Alerte *a = doigt().seuleAlerte();
    QVERIFY(a);
    QCOMPARE(a->message(), QStringLiteral("Le contact CPAM du Rhône a été modifié !"));
    QCOMPARE(a->titre(), QStringLiteral("Modification"));
    doigt().repondre(0);
    QCOMPARE(m_banc->titre(), QStringLiteral("CPAM du Rhône\n(Lyon)"));

    // Reads the row back from the view after the save, to check that it still has the same form
    // and still carries no recordId key.
    auto *sauve = qobject_cast<QQmlPropertyMap *>(m_banc->active()->dataObjet());
    QVERIFY(sauve);
    QStringList cles = sauve->keys();
    // The order of the keys is not something to rely on, so they are sorted before the comparison
    // with an alphabetical list.
    cles.sort();
    QCOMPARE(cles, (QStringList{"adresse", "cp", "email", "evaluationPerso", "fax", "id", "idPays", "latLng", "nom",
                                "note", "region", "siteInternet", "telephonePrincipal", "telephoneSecondaire",
                                "ville"}));
    // The save rewrites the whole row: idPays goes from 3 to 0, latLng from '45,4' to an empty
    // string and recordId from 66 to 0, while NULL columns left untouched become empty strings.
    // The values shown in the editor, such as the postcode and the rating, are kept.
    const QList<QPair<const char *, QString>> colonnes = {
        {"nom", "CPAM du Rhône"}, {"quote(adresse)", "''"}, {"cp", "69002"}, {"ville", "Lyon"}, {"region", "ARA"},
        {"idPays", "0"}, {"quote(latLng)", "''"}, {"telephonePrincipal", "36 46"},
        {"quote(telephoneSecondaire)", "''"}, {"quote(fax)", "''"}, {"email", "contact@cpam.fr"},
        {"siteInternet", "ameli.fr"}, {"evaluationPerso", "4"}, {"quote(note)", "''"}, {"recordId", "0"}};
    for (const auto &[c, v] : colonnes)
        QCOMPARE(colonne(QStringLiteral("CaissesAssMaladie"), QString::fromLatin1(c), 6), v);
}

// The types cannot be read: the user is told, and a save still writes what
// was typed, the stored type kept.
void TstStructures::typesIllisibles()
{
    QFETCH(bool, tablette);
    demarrer(tablette, ETABLISSEMENT);
    // The contact is read while the table of types still has its name. Only the editor's reading
    // of the choices then fails, not the reading of the contact.
    std::shared_ptr<QObject> e = Genre{true}.lire(4);
    // Renaming the table makes the queries that use it fail without damaging the contact's own
    // row.
    m_banc->base().executer(QStringLiteral("ALTER TABLE TYPESDEETABLISSEMENTS RENAME TO TYPES_CACHES;"));
    m_banc->pousser(Genre{true}.editeur(tablette), e);
    QVERIFY(doigt().seuleAlerte());
    QVERIFY2(doigt().seuleAlerte()->message().startsWith(QStringLiteral("Les listes de choix n'ont pas pu être lues.")),
             qPrintable(doigt().seuleAlerte()->message()));
    doigt().repondre(0);
    doigt().saisir(QStringLiteral("tiVille"), QStringLiteral("Bron"));
    doigt().taper(QStringLiteral("btnModifier"));
    QVERIFY(doigt().seuleAlerte());
    QCOMPARE(doigt().seuleAlerte()->message(), QStringLiteral("Le contact Clinique du Parc a été modifié !"));
    doigt().repondre(0);
    QCOMPARE(colonne(QStringLiteral("ETABLISSEMENTS"), QStringLiteral("ville"), 4), QStringLiteral("Bron"));
    // The choice list could not be filled, yet the save must not take that for "no type": the id
    // stays 2, as in the fixture.
    QCOMPARE(colonne(QStringLiteral("ETABLISSEMENTS"), QStringLiteral("idTypeEtablissement"), 4), QStringLiteral("2"));
}

// A list whose read fails says so, and still offers its add button.
void TstStructures::listeIllisible()
{
    QFETCH(bool, tablette);
    QFETCH(bool, etablissement);
    const Genre g{etablissement};
    demarrer(tablette, ETABLISSEMENT + CAISSE);
    // With its table renamed, the list's query fails with a database error, which is not the same
    // as finding no contact.
    m_banc->base().executer(QStringLiteral("ALTER TABLE %1 RENAME TO CACHEE;").arg(g.table()));
    m_banc->pousser(g.liste(tablette));
    m_banc->attendreActive(g.nomListe());
    platform::Alerte *a = doigt().seuleAlerte();
    QVERIFY(a);
    QVERIFY2(a->message().startsWith(QStringLiteral("Les contacts n'ont pas pu être lus.\n\nCause : ")),
             qPrintable(a->message()));
    doigt().repondre(0);
    QVERIFY(m_banc->affichages(g.idListe()).isEmpty());
    // The table gets its name back before the add button is tapped, so the rest of the test runs
    // on a complete database.
    m_banc->base().executer(QStringLiteral("ALTER TABLE CACHEE RENAME TO %1;").arg(g.table()));
    doigt().taper(g.boutonAjout());
    m_banc->attendreActive(g.nomEditeur());
}

void TstStructures::modificationEtablissement()
{
    demarrer(false, ETABLISSEMENT);
    m_banc->pousser(vc::EtablissementAjouterModifierView::classeVue(), Genre{true}.lire(4));
    // The title joins the name and the type, then gives the address and the town on a second line.
    QCOMPARE(m_banc->titre(), QStringLiteral("Clinique du Parc - Clinique\n1 allée (Lyon)"));
    auto *types = qobject_cast<gui::MultiSelectComponent *>(doigt().ctl(QStringLiteral("multiselectTypeEtabl")));
    QCOMPARE(types->text(), QStringLiteral("Clinique"));
    doigt().choisir(QStringLiteral("multiselectTypeEtabl"), QStringLiteral("Hôpital"));
    doigt().taper(QStringLiteral("btnModifier"));
    QVERIFY(doigt().seuleAlerte());
    QCOMPARE(doigt().seuleAlerte()->message(), QStringLiteral("Le contact Clinique du Parc a été modifié !"));
    doigt().repondre(0);
    QCOMPARE(m_banc->titre(), QStringLiteral("Clinique du Parc - Hôpital\n1 allée (Lyon)"));
    // "Hôpital" has the id 1. The label chosen on the screen must be stored as that id.
    QCOMPARE(colonne(QStringLiteral("ETABLISSEMENTS"), QStringLiteral("idTypeEtablissement"), 4), QStringLiteral("1"));
    // The save sets recordId from 55 to 0 and, on the next line, idPays from 2 to 0. The rating
    // and the website, which the editor shows, keep their values.
    QCOMPARE(colonne(QStringLiteral("ETABLISSEMENTS"), QStringLiteral("recordId"), 4), QStringLiteral("0"));
    QCOMPARE(colonne(QStringLiteral("ETABLISSEMENTS"), QStringLiteral("idPays"), 4), QStringLiteral("0"));
    QCOMPARE(colonne(QStringLiteral("ETABLISSEMENTS"), QStringLiteral("evaluationPerso"), 4), QStringLiteral("7"));
    QCOMPARE(colonne(QStringLiteral("ETABLISSEMENTS"), QStringLiteral("siteInternet"), 4),
             QStringLiteral("https://parc.fr"));

    // Delete: "Non" keeps it, "Oui" pushes a fresh list without it.
    doigt().taper(QStringLiteral("btnSupprimer"));
    // The buttons of the question are numbered from 0: answer 1 is "Non" and leaves the row in
    // place, answer 0 is "Oui" and deletes it.
    doigt().repondre(1);
    QCOMPARE(m_banc->nombre(QStringLiteral("ETABLISSEMENTS")), 1);
    doigt().taper(QStringLiteral("btnSupprimer"));
    QVERIFY(doigt().seuleAlerte());
    QCOMPARE(doigt().seuleAlerte()->theme(), 3);
    doigt().repondre(0);
    m_banc->attendreActive("EtablissementsView");
    QCOMPARE(m_banc->nombre(QStringLiteral("ETABLISSEMENTS")), 0);
    QCOMPARE(static_cast<vc::ListeContacts *>(m_banc->active())->lignes->count(), 0);
}

// ---------------------------------------------------------------- detail screens

void TstStructures::siteInternet_data()
{
    // Three forms of one address: the text as stored, the text after trimming and adding a scheme,
    // and the encoded URL that is finally opened.
    QTest::addColumn<QString>("stocke");
    QTest::addColumn<QString>("joint");
    QTest::addColumn<QString>("ouvert"); // the URL opened; empty: nothing
    QTest::newRow("https") << "https://a.fr" << "https://a.fr" << "https://a.fr";
    QTest::newRow("http") << "http://a.fr/p?q=1" << "http://a.fr/p?q=1" << "http://a.fr/p?q=1";
    // A scheme in any case is a scheme; the blanks around the text go.
    QTest::newRow("majuscules") << "HTTP://a.fr" << "HTTP://a.fr" << "http://a.fr";
    // The text keeps the capital as typed, and only QUrl puts the scheme in lower case. This is
    // why the last two columns differ.
    QTest::newRow("capitale du clavier") << "Https://a.fr" << "Https://a.fr" << "https://a.fr";
    QTest::newRow("nom seul") << "a.fr" << "http://a.fr" << "http://a.fr";
    QTest::newRow("blanc devant") << " http://a.fr" << "http://a.fr" << "http://a.fr";
    // Outer blanks go, the final newline included, but the inner ones stay in the text. Encoding
    // then turns the space into %20 and the bar into %7C.
    QTest::newRow("blancs autour, blanc et barre dans le chemin")
        << "  a.fr/mon site|x \n" << "http://a.fr/mon site|x" << "http://a.fr/mon%20site%7Cx";
    // A space is not allowed in a host name, so the URL is invalid and nothing may be opened.
    QTest::newRow("blanc dans l'hôte") << "a b.fr" << "http://a b.fr" << "";
    QTest::newRow("javascript") << "javascript:alert(1)" << "http://javascript:alert(1)" << "";
    // The scheme is already there, so nothing is added, but an address without a host cannot be
    // opened.
    QTest::newRow("http:// seul") << "http://" << "http://" << "";
}

void TstStructures::siteInternet()
{
    QFETCH(QString, stocke);
    QFETCH(QString, joint);
    QFETCH(QString, ouvert);
    QCOMPARE(vc::DetailContact::adresseSite(stocke), joint);
    for (bool etablissement : {true, false}) {
        // Establishments run on the phone and funds on the tablet: two runs cover both kinds and
        // both devices, but not all four pairs.
        demarrer(!etablissement);
        const Genre g{etablissement};
        QObject *o = ligneDe({{"id", 1}, {"nom", "X"}, {"siteInternet", stocke}}, etablissement);
        // ligneDe() already owns the object, so the shared pointer gets a deleter that does
        // nothing. With the default one the object would be deleted twice.
        m_banc->pousser(g.detail(m_banc->tablette()), std::shared_ptr<QObject>(o, [](QObject *) {}));
        // The button depends only on the field being filled, so it is enabled even for an address
        // that turns out to be invalid.
        QVERIFY(doigt().ctl(QStringLiteral("btnOuvrirSiteInternet"))->isEnabled());
        doigt().taper(QStringLiteral("btnOuvrirSiteInternet"));
        // The joined text is recorded for invalid addresses too. It is the URL, checked next, that
        // decides whether anything opens.
        QCOMPARE(m_banc->ouvreur().joints, QStringList{joint});
        // Only a valid http or https address is handed over to be opened.
        QCOMPARE(m_banc->ouvreur().urls.value(0).isValid(), !ouvert.isEmpty());
        QCOMPARE(QString::fromLatin1(m_banc->ouvreur().urls.value(0).toEncoded()), ouvert);
        // One that cannot be opened is told.
        if (ouvert.isEmpty()) {
            QVERIFY(doigt().seuleAlerte());
            QCOMPARE(doigt().seuleAlerte()->message(), QStringLiteral("Cette adresse de site ne peut pas être ouverte."));
            doigt().repondre(0);
        }
        QVERIFY(doigt().alertes().isEmpty());
    }
}

void TstStructures::indicateurDeLaCarte_data()
{
    genres();
}

// The establishment detail lays the busy indicator before the map, the fund's does not.
void TstStructures::indicateurDeLaCarte()
{
    QFETCH(bool, tablette);
    QFETCH(bool, etablissement);
    const Genre g{etablissement};
    demarrer(tablette, ETABLISSEMENT + CAISSE);
    std::shared_ptr<QObject> c = g.lire(etablissement ? 4 : 6);
    m_banc->pousser(g.detail(tablette), c);
    auto *d = qobject_cast<vc::DetailContact *>(m_banc->active());
    // Opening the map may destroy the detail's items. The guarded pointer becomes null in that
    // case, and the check after the click then fails cleanly instead of reading a dead object.
    QPointer<QQuickItem> item(d->item());
    // The handler is called directly so that the item can be examined at once, before
    // attendreActive() waits for the map to replace it.
    d->btnGeolocaliser_click();
    QVERIFY(item);
    QCOMPARE(bool(item->findChild<QQuickItem *>(QStringLiteral("hgSpinnerBitmap"))), etablissement);
    m_banc->attendreActive("GeolocaliserView");
    // The phone and tablet map screens share one name, so waiting by name does not tell them
    // apart. The cast does: it must succeed on the tablet and fail on the phone.
    QCOMPARE(bool(qobject_cast<views_tablettes::GeolocaliserView *>(m_banc->active())), tablette);
    // The map must receive the very object the detail was given, so pointers are compared and not
    // values.
    QCOMPARE(m_banc->active()->dataObjet(), c.get());
}

void TstStructures::titresEtBoutons_data()
{
    QTest::addColumn<bool>("etablissement");
    QTest::addColumn<QVariantMap>("valeurs");
    QTest::addColumn<QString>("titre");
    QTest::addColumn<QList<bool>>("actifs"); // phone 1, phone 2, e-mail, website, map
    const QVariant nul;
    QTest::newRow("établissement sans type")
        << true << QVariantMap{{"nom", "Clinique"}, {"nomTypeEtablissement", ""}, {"adresse", "1 rue"}, {"ville", "Lyon"}}
        << "Clinique1 rue (Lyon)" << QList<bool>{false, false, false, false, true};
    // A postcode alone is enough to enable the map, although the title does not show it. A null
    // website leaves its button disabled.
    QTest::newRow("établissement typé, cp seul")
        << true << QVariantMap{{"nom", "Clinique"}, {"nomTypeEtablissement", "EHPAD"}, {"cp", "69001"},
                               {"telephonePrincipal", "04"}, {"siteInternet", QString()}}
        << "Clinique - EHPAD\n" << QList<bool>{true, false, false, false, true};
    // Null values count as missing for each of the five buttons, and the title keeps its line
    // break with nothing after it.
    QTest::newRow("caisse aux valeurs nulles")
        << false << QVariantMap{{"nom", "CPAM"}, {"adresse", nul}, {"cp", nul}, {"ville", nul}, {"region", nul},
                                {"telephonePrincipal", nul}, {"telephoneSecondaire", nul}, {"email", nul},
                                {"siteInternet", nul}}
        << "CPAM\n" << QList<bool>{false, false, false, false, false};
    // The region alone enables the map, as the postcode did. A phone number made of a single blank
    // counts as filled, so its button is enabled.
    QTest::newRow("caisse, région et blancs")
        << false << QVariantMap{{"nom", "MSA"}, {"region", "ARA"}, {"telephoneSecondaire", " "}, {"email", "a@b"}}
        << "MSA\n" << QList<bool>{false, true, true, false, true};
}

void TstStructures::titresEtBoutons()
{
    QFETCH(bool, etablissement);
    QFETCH(QVariantMap, valeurs);
    QFETCH(QString, titre);
    QFETCH(QList<bool>, actifs);
    for (bool tablette : {false, true}) {
        demarrer(tablette);
        QObject *o = ligneDe(valeurs, etablissement);
        m_banc->pousser(Genre{etablissement}.detail(tablette), std::shared_ptr<QObject>(o, [](QObject *) {}));
        QCOMPARE(m_banc->titre(), titre);
        // The order here must be that of the "actifs" column, because the two are matched by
        // index.
        const char *boutons[] = {"btnAppelerPhone1", "btnAppelerPhone2", "btnEnvoyerEmail", "btnOuvrirSiteInternet",
                                 "btnGeolocaliser"};
        for (int i = 0; i < 5; ++i)
            QVERIFY2(doigt().ctl(QString::fromLatin1(boutons[i]))->isEnabled() == actifs[i], boutons[i]);
        // The map button is left out, since it would leave the detail screen while this loop still
        // needs it.
        for (int i = 0; i < 4; ++i)
            doigt().taper(QString::fromLatin1(boutons[i]));
        for (const QString &j : m_banc->ouvreur().joints)
            QVERIFY(!j.contains(QLatin1String("null")));
        // A tap on a disabled button must record nothing, so the number of entries equals the
        // number of enabled buttons among the first four. In the row of the fund with a region,
        // that is 0 + 1 + 1 + 0 = 2.
        QCOMPARE(m_banc->ouvreur().joints.size(), int(actifs[0] + actifs[1] + actifs[2] + actifs[3]));
    }
}

// Back from the editor the detail reads its contact again; once the contact is
// deleted, it shows nothing and offers nothing.
void TstStructures::rechargementEtSuppression()
{
    QFETCH(bool, tablette);
    QFETCH(bool, etablissement);
    const Genre g{etablissement};
    demarrer(tablette, ETABLISSEMENT + CAISSE);
    const qint64 id = etablissement ? 4 : 6;
    m_banc->pousser(g.detail(tablette), g.lire(id));
    doigt().taper(QStringLiteral("btnModifierContact"));
    m_banc->attendreActive(g.nomEditeur());
    doigt().saisir(QStringLiteral("tiVille"), QStringLiteral("Bron"));
    doigt().taper(QStringLiteral("btnModifier"));
    doigt().repondre(0);
    // A modification leaves the editor open once its alert is closed, so the back key is needed to
    // return to the detail.
    m_banc->app().toucheRetour();
    m_banc->attendreActive(g.nomDetail());
    QVERIFY(m_banc->titre().endsWith(QLatin1String("(Bron)")));
    // The title could be right while the object behind it is stale, so the town is checked in the
    // view's data as well.
    QCOMPARE(vc::champs::texte(m_banc->active()->dataObjet(), "ville"), QStringLiteral("Bron"));

    // Delete from the editor: the back key from the list never leads to a
    // screen of the deleted contact.
    doigt().taper(QStringLiteral("btnModifierContact"));
    m_banc->attendreActive(g.nomEditeur());
    doigt().taper(QStringLiteral("btnSupprimer"));
    doigt().repondre(0);
    m_banc->attendreActive(g.nomListe());
    QCOMPARE(m_banc->nombre(g.table()), 0);
    // The back key is pressed in the loop's condition: each pass goes one screen down, and the
    // loop ends when toucheRetour() reports that the key was not used.
    for (gui::ViewNavigator *nav = m_banc->application().navigator(); m_banc->app().toucheRetour();) {
        // Going back may need time to build the screen below, so the view and its item are awaited
        // before the class name is read.
        QTRY_VERIFY(nav->activeView() && nav->activeView()->item());
        const QString nom = QString::fromLatin1(nav->activeView()->classe().nom);
        // The names in Genre have no namespace, so only the end of the class name is compared.
        // This covers the phone and tablet classes alike.
        QVERIFY2(!nom.endsWith(QLatin1String(g.nomEditeur())) && !nom.endsWith(QLatin1String(g.nomDetail())),
                 qPrintable(nom));
    }
    QVERIFY(doigt().alertes().isEmpty());
    QVERIFY(m_banc->application().navigator()->erreurs().isEmpty());
}

// From the hub, the list, the detail and the editor: after the delete, the
// back key goes down to the list (read afresh), then the hub.
void TstStructures::suppressionPuisRetour()
{
    QFETCH(bool, tablette);
    QFETCH(bool, etablissement);
    const Genre g{etablissement};
    demarrer(tablette, ETABLISSEMENT + CAISSE);
    // Starting from the hub gives the stack its full depth: hub, list, detail, editor. The back
    // key is then tested against the order a user would build.
    m_banc->pousser(*m_banc->application().myContactsView);
    doigt().taper(g.boutonHub());
    m_banc->attendreActive(g.nomListe());
    QTRY_COMPARE(m_banc->affichages(g.idListe()).size(), 1);
    m_banc->app().taper(m_banc->affichages(g.idListe()).first());
    m_banc->attendreActive(g.nomDetail());
    doigt().taper(QStringLiteral("btnModifierContact"));
    m_banc->attendreActive(g.nomEditeur());
    doigt().taper(QStringLiteral("btnSupprimer"));
    doigt().repondre(0);
    m_banc->attendreActive(g.nomListe());
    // The list shown after the delete is a new one, on top of the list that was opened from the
    // hub.
    QCOMPARE(m_banc->affichages(g.idListe()).size(), 0);
    // The first press uncovers that earlier list, the second the hub. The earlier list showed one
    // row when it was left, so finding none proves that it was read again.
    QVERIFY(m_banc->app().toucheRetour());
    m_banc->attendreActive(g.nomListe());
    QCOMPARE(m_banc->affichages(g.idListe()).size(), 0);
    QVERIFY(m_banc->app().toucheRetour());
    m_banc->attendreActive("ContactsView");
    QVERIFY(doigt().alertes().isEmpty());
}

// The whole drawn row of an establishment opens it, its address line too.
void TstStructures::tapSurLaLigne()
{
    QFETCH(bool, tablette);
    QFETCH(bool, etablissement);
    const Genre g{etablissement};
    demarrer(tablette, ETABLISSEMENT + CAISSE);
    m_banc->pousser(g.liste(tablette));
    QTRY_COMPARE(m_banc->affichages(g.idListe()).size(), 1);
    QQuickItem *texte = m_banc->affichages(g.idListe()).first();
    QQuickItem *ligne = texte->parentItem();
    // The row has no height until the layout has run, and a click computed before then would land
    // in the wrong place.
    QTRY_VERIFY(ligne->height() > 0);
    QTest::qWait(20);
    // The last line of text: the address and the town.
    const qreal y = qMax(texte->implicitHeight(), ligne->height()) - texte->property("bottomPadding").toReal() - 4;
    // The point lies half way across the row and 4 pixels above the text's bottom padding,
    // measured from the taller of text and row. mouseClick() takes window coordinates, hence the
    // mapping to the scene.
    const QPointF point = ligne->mapToScene(QPointF(ligne->width() / 2, y));
    QTest::mouseClick(m_banc->app().fenetre(), Qt::LeftButton, Qt::NoModifier, point.toPoint());
    m_banc->attendreActive(g.nomDetail());
    // The id shows that the detail opened on the tapped contact, and not merely that some detail
    // opened.
    QCOMPARE(vc::champs::nombre(vc::champs::valeur(m_banc->active()->dataObjet(), "id")), etablissement ? 4 : 6);
}

// ---------------------------------------------------------------- the contact road

void TstStructures::route()
{
    QFETCH(bool, tablette);
    QFETCH(bool, etablissement);
    const Genre g{etablissement};
    // No fixture is loaded, so the contact created below is the only row in its table and in its
    // list.
    demarrer(tablette);
    m_banc->pousser(*m_banc->application().myContactsView);
    doigt().taper(g.boutonHub());
    m_banc->attendreActive(g.nomListe());
    QCOMPARE(m_banc->titre(), etablissement ? QStringLiteral("Etablissements") : QStringLiteral("Caisses d'assurance maladie"));

    doigt().taper(g.boutonAjout());
    m_banc->attendreActive(g.nomEditeur());
    QCOMPARE(m_banc->titre(), etablissement ? QStringLiteral("Ajouter un établissement") : QStringLiteral("Ajouter une caisse"));
    // The type is required for an establishment only. Without it the save would stop on an alert,
    // and the list would never come back.
    if (etablissement)
        doigt().choisir(QStringLiteral("multiselectTypeEtabl"), QStringLiteral("Pharmacie"));
    doigt().saisir(QStringLiteral("tiNom"), QStringLiteral("Centrale"));
    doigt().saisir(QStringLiteral("tiTelephonePrincipal"), QStringLiteral("04 78"));
    doigt().saisir(QStringLiteral("tiSiteInternet"), QStringLiteral("centrale.fr"));
    doigt().saisir(QStringLiteral("tiVille"), QStringLiteral("Vienne"));
    doigt().taper(QStringLiteral("btnModifier"));
    m_banc->attendreActive(g.nomListe());
    QTRY_COMPARE(m_banc->affichages(g.idListe()).size(), 1);

    m_banc->app().taper(m_banc->affichages(g.idListe()).first());
    m_banc->attendreActive(g.nomDetail());
    QCOMPARE(m_banc->titre(), etablissement ? QStringLiteral("Centrale - Pharmacie\n(Vienne)") : QStringLiteral("Centrale\n(Vienne)"));
    doigt().taper(QStringLiteral("btnAppelerPhone1"));
    doigt().taper(QStringLiteral("btnOuvrirSiteInternet"));
    QCOMPARE(m_banc->ouvreur().joints, (QStringList{"tel:04 78", "http://centrale.fr"}));

    doigt().taper(QStringLiteral("btnModifierContact"));
    m_banc->attendreActive(g.nomEditeur());
    doigt().saisir(QStringLiteral("tiNom"), QStringLiteral("Centrale Sud"));
    doigt().taper(QStringLiteral("btnModifier"));
    QVERIFY(doigt().seuleAlerte());
    QCOMPARE(doigt().seuleAlerte()->message(), QStringLiteral("Le contact Centrale Sud a été modifié !"));
    doigt().repondre(0);
    // The editor stays open after a modification, so the back key is what brings the detail back,
    // which must then show the new name.
    m_banc->app().toucheRetour();
    m_banc->attendreActive(g.nomDetail());
    QVERIFY(m_banc->titre().startsWith(QLatin1String("Centrale Sud")));

    doigt().taper(QStringLiteral("btnModifierContact"));
    m_banc->attendreActive(g.nomEditeur());
    doigt().taper(QStringLiteral("btnSupprimer"));
    doigt().repondre(0);
    m_banc->attendreActive(g.nomListe());
    QCOMPARE(m_banc->nombre(g.table()), 0);
    // The back key was used once on the way, and its flag must not remain set at the end.
    QVERIFY(!m_banc->application().flagBackKeyPressed);
    QVERIFY(m_banc->application().navigator()->erreurs().isEmpty());
}

void TstStructures::captures_data()
{
    // Supplies the "tablette" and "dpi" columns that captures() fetches.
    BancContacts::donneesCaptures();
}

// Writes PNGs of the two lists, editors and detail screens into $KORVANE_CAPTURE_DIR.
void TstStructures::captures()
{
    const QString dossier = qEnvironmentVariable("KORVANE_CAPTURE_DIR");
    // Without a target directory the test is skipped, not failed, so an ordinary run writes no
    // images.
    if (dossier.isEmpty())
        QSKIP("KORVANE_CAPTURE_DIR is not set");
    QFETCH(bool, tablette);
    QFETCH(int, dpi);
    // Builds the bench directly because demarrer() has no parameter for the screen density.
    m_banc = std::make_unique<BancContacts>(tablette, ETABLISSEMENT + CAISSE, dpi, QStringLiteral("Linux 6.1"));
    for (bool etablissement : {true, false}) {
        const Genre g{etablissement};
        const QString nom = etablissement ? QStringLiteral("etablissement") : QStringLiteral("caisse");
        m_banc->pousser(g.liste(tablette));
        m_banc->capturer(dossier, nom + QStringLiteral("s"));
        QTRY_VERIFY(!m_banc->affichages(g.idListe()).isEmpty());
        // The detail is reached by tapping the row and the editor by its button, so both captures
        // show the stored contact as a user would see it.
        m_banc->app().taper(m_banc->affichages(g.idListe()).first());
        m_banc->attendreActive(g.nomDetail());
        m_banc->capturer(dossier, nom + QStringLiteral("-detail"));
        doigt().taper(QStringLiteral("btnModifierContact"));
        m_banc->attendreActive(g.nomEditeur());
        m_banc->capturer(dossier, nom + QStringLiteral("-editeur"));
    }
}

// Supplies main() with a GUI application. The .moc file must be included after it because the
// Q_OBJECT class is defined in this .cpp and not in a header.
QTEST_MAIN(TstStructures)
#include "tst_structures.moc"
