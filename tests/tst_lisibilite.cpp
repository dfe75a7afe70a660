/*
 * Drives the phone and tablet forms with simulated fingers, keys and wheel turns, then reads
 * positions, texts and focus back from the Qt Quick items. Each test takes its rows from the
 * matching _data() slot, starts a bench with demarrer(), pushes one form onto it and acts on
 * controls found by id. The bench is the shared state: the helpers dereference it, so demarrer()
 * comes first, and cleanup() drops it after every row. Geometry is compared in scene coordinates
 * once a frame has been rendered, with sizes scaled by dp().
 */
#include "BancContacts.h"

#include "bo/AfficherNativeDialogs.h"
#include "bo/Patient.h"
#include "gui/DateSpinner.h"
#include "gui/MultiSelectComponent.h"
#include "gui/ViewNavigator.h"
#include "platform/AlerteNative.h"
#include "views/Contacts/EtablissementAjouterModifierView.h"
#include "views/Contacts/PatientAjouterModifierView.h"
#include "views/RendezVousAjouterModifierView.h"
#include "views_tablettes/Contacts/Structures.h"
#include "views_tablettes/Contacts/PatientAjouterModifierView.h"
#include "views_tablettes/RendezVousAjouterModifierView.h"

#include <QFontMetricsF>
#include <QtTest>

// What a finger or a key meets on the forms: wheels and scrolling, captions,
// long texts, toggles' marks, and alerts over the screens.
class TstLisibilite : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this after each data row, also when a check failed and left the test early, so
    // no row inherits the bench of the one before.
    void cleanup();
    void defilementSurLesRoues_data();
    void defilementSurLesRoues();
    void legendesDesChampsRemplis_data();
    void legendesDesChampsRemplis();
    void texteLongOuvertAuDebut_data();
    void texteLongOuvertAuDebut();
    void lignesDuChoixEntieres_data();
    void lignesDuChoixEntieres();
    void interrupteursMarques_data();
    void interrupteursMarques();
    void corbeilleEtEspaces_data();
    void corbeilleEtEspaces();
    void riendPasseSousUneAlerte_data();
    void riendPasseSousUneAlerte();
    void focusVisible_data();
    void focusVisible();

private:
    // `tablette` picks the set of views and `fixtures` is SQL handed to the bench. Every other
    // helper here needs this call first, since it creates the bench they use.
    void demarrer(bool tablette, int dpi, const QString &fixtures = QString());
    // An id of 0 opens the form with no patient, as for a new one; a positive id loads that row,
    // which the fixtures must have inserted.
    void ouvrirPatient(qint64 id);
    void ouvrirRendezVous();
    // Tests check the result with QVERIFY before using it, so that a renamed id ends as a failed
    // check and not as a null dereference.
    QQuickItem *ctl(const QString &id) const { return m_banc->doigt().ctl(id); }
    QQuickWindow *fenetre() const { return m_banc->app().fenetre(); }
    // Renders a frame: the layout settles before positions are read.
    void poser() const { fenetre()->grabWindow(); }
    // The item's own rectangle carried into the window's coordinates. Items with different
    // parents, such as a caption and the box under it, can only be compared this way.
    QRectF scene(QQuickItem *i) const { return i->mapRectToScene(QRectF(0, 0, i->width(), i->height())); }
    // Pixels per layout unit at the density given to demarrer(). A limit written as 48 * dp() is
    // therefore the same 48 units at 160 and at 320 dpi.
    qreal dp() const { return m_banc->application().dp(); }

    // Null before demarrer() and after cleanup().
    std::unique_ptr<BancContacts> m_banc;
    // Copy of the last demarrer() argument, so that the ouvrir helpers push the view of the same
    // set as the bench.
    bool m_tablette = false;
};

namespace {

// Shared by several tests. The street is long enough to overflow its field, which
// texteLongOuvertAuDebut() confirms before relying on it; the first name and the birth date are
// what stray keys, drags and wheel turns must leave unchanged.
const QString PATIENT = QStringLiteral(
    "INSERT INTO PATIENTS (id, sexe, prenom, nom, dateNaissance, adresse, cp, ville, telephoneFixe) VALUES "
    "(9, 1, 'Jeanne', 'Martin', '1948-02-29 00:00:00.000', "
    "'12 avenue du Maréchal-de-Lattre-de-Tassigny prolongée', '69003', 'Lyon', '04 78 00 00 00');");

// Both sets at 160, 240 and 320 dpi.
void donneesDensites()
{
    // Column names and types must match the QFETCH calls of the tests that use these rows. Two
    // sets by three densities give six rows, named like "tablette 240".
    QTest::addColumn<bool>("tablette");
    QTest::addColumn<int>("dpi");
    for (bool tablette : {false, true})
        for (int dpi : {160, 240, 320})
            QTest::addRow("%s %d", tablette ? "tablette" : "telephone", dpi) << tablette << dpi;
}

// A finger laid at `depart`, moved by `dy` pixels in ten steps and lifted.
void glisser(QQuickWindow *w, QPoint depart, int dy)
{
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, depart);
    // Multiplying before dividing keeps the remainder: for dy = -34 the steps run -3, -6, -10 and
    // so on to exactly -34, where dy / 10 * i would stop at -30. Several small moves, 16 ms apart,
    // look like a drag and not like a jump.
    for (int i = 1; i <= 10; ++i)
        QTest::mouseMove(w, depart + QPoint(0, dy * i / 10), 16);
    // Released where the last move ended, so lifting the finger adds no distance of its own.
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, depart + QPoint(0, dy), 16);
    QCoreApplication::processEvents();
}

// Counts the alerts shown since the last demarrer(). It is a plain global because the lambda that
// increments it captures nothing.
int alertesAffichees = 0;

} // namespace

void TstLisibilite::cleanup()
{
    m_banc.reset();
}

void TstLisibilite::demarrer(bool tablette, int dpi, const QString &fixtures)
{
    m_tablette = tablette;
    // The old bench goes before the new one is built. With the assignment below alone, make_unique
    // would construct the second bench while the first still existed.
    m_banc.reset();
    m_banc = std::make_unique<BancContacts>(tablette, fixtures, dpi, QStringLiteral("Linux 6.1"));
    alertesAffichees = 0;
    // The window is the context object, so the connection ends when that window is destroyed.
    // Without it, each row would leave one more lambda on the shared instance and a single alert
    // would count several times.
    QObject::connect(platform::AlerteNative::instance(), &platform::AlerteNative::alerteAffichee, fenetre(),
                     [] { ++alertesAffichees; });
}

void TstLisibilite::ouvrirPatient(qint64 id)
{
    // Both branches open the same kind of form; only the set differs. The patient is passed as the
    // view's object, or nullptr when id is 0 or less.
    m_banc->pousser(m_tablette ? views_tablettes::Contacts::PatientAjouterModifierView::classeVue()
                               : views::Contacts::PatientAjouterModifierView::classeVue(),
                    id > 0 ? bo::Patient().getPatientParId(id) : nullptr);
    poser();
}

void TstLisibilite::ouvrirRendezVous()
{
    // No object is passed, so the tests meet a form without an existing appointment: its toggles
    // start off, as interrupteursMarques() checks.
    m_banc->pousser(m_tablette ? views_tablettes::RendezVousAjouterModifierView::classeVue()
                               : views::RendezVousAjouterModifierView::classeVue());
    poser();
}

void TstLisibilite::defilementSurLesRoues_data()
{
    donneesDensites();
}

// A vertical drag on the patient form scrolls it and leaves the birth date as
// it was: it starts beside the wheels where the width leaves 48 units free, on
// the wheels themselves where it does not, until their group is tapped. The
// wheels are as wide as their rows need.
void TstLisibilite::defilementSurLesRoues()
{
    QFETCH(bool, tablette);
    QFETCH(int, dpi);
    demarrer(tablette, dpi, PATIENT);
    ouvrirPatient(9);
    auto *ds = qobject_cast<gui::DateSpinner *>(ctl(QStringLiteral("dsDateNaissance")));
    QQuickItem *scroller = ctl(QStringLiteral("scrollerPrincipal"));
    QVERIFY(ds && scroller);
    // The starting value is checked first; otherwise a form that failed to load the date could
    // pass the later "unchanged" checks for the wrong reason.
    QCOMPARE(ds->date(), QDate(1948, 2, 29));

    // Each wheel: its widest row and a few units.
    QFont police;
    // The widths below are measured in this size, 17 units cut to whole pixels, so it has to
    // follow the size in which the wheels draw their rows.
    police.setPixelSize(int(17 * dp()));
    const QFontMetricsF fm(police);
    // Width of the longest string in pixels, 0 for an empty list. Each wheel may exceed it by 16
    // units at most, which keeps room free beside the wheels for scrolling.
    const auto plusLarge = [&](const QStringList &l) {
        qreal m = 0;
        for (const QString &s : l)
            m = std::max(m, fm.horizontalAdvance(s));
        return m;
    };
    QQuickItem *jour = ds->findChild<QQuickItem *>(QStringLiteral("roueJour"));
    QQuickItem *mois = ds->findChild<QQuickItem *>(QStringLiteral("roueMois"));
    QQuickItem *annee = ds->findChild<QQuickItem *>(QStringLiteral("roueAnnee"));
    QVERIFY(jour && mois && annee);
    QVERIFY2(mois->width() <= plusLarge(ds->mois()) + 16 * dp(), qPrintable(QString::number(mois->width() / dp())));
    QVERIFY(jour->width() <= plusLarge(ds->jours()) + 16 * dp());
    QVERIFY(annee->width() <= plusLarge(ds->annees()) + 16 * dp());

    // The wheels are brought into view and a frame is rendered before anything is measured: scene
    // positions change with scrolling, and the mouse events below need points inside the window.
    m_banc->doigt().enVue(ds);
    poser();
    const qreal depuis = scroller->property("contentY").toReal();
    const QRectF roues = scene(jour).united(scene(annee));
    const QRectF groupe = scene(ds);
    // The narrower of the two side gaps counts. With 60 units free on the left and 50 on the
    // right, the margin is 50 and the wheels need no activation.
    const qreal marge = std::min(roues.left() - groupe.left(), groupe.right() - roues.right());
    const bool requise = ds->property("activationRequise").toBool();
    // How far the form can scroll. When it is 10 pixels or less the form practically fits the
    // window, so the check that contentY grew is skipped and only the date is checked.
    const qreal hauteur = scroller->property("contentHeight").toReal() - scroller->height();
    const int trajet = -120;
    // Drags upwards by 120 pixels, waits for the movement that may go on after the release, and
    // checks that the date held. It then puts contentY back, so that positions measured earlier
    // are valid for the next gesture.
    auto verifierDefilement = [&](QPoint depart) {
        const qreal avant = scroller->property("contentY").toReal();
        glisser(fenetre(), depart, trajet);
        QTRY_VERIFY(!scroller->property("moving").toBool());
        QCOMPARE(ds->date(), QDate(1948, 2, 29));
        if (hauteur > 10)
            QVERIFY2(scroller->property("contentY").toReal() > avant, qPrintable(QString::number(avant)));
        scroller->setProperty("contentY", depuis);
        poser();
    };
    if (!requise) {
        // Room beside the wheels: a drag there scrolls.
        QVERIFY2(marge >= 48 * dp() - 0.5, qPrintable(QStringLiteral("marge %1 units").arg(marge / dp())));
        // 24 units from the group's left edge is the middle of the 48 units that must be free
        // there, at the height of the wheels' centre.
        verifierDefilement(QPoint(int(groupe.left() + 24 * dp()), int(roues.center().y())));
        return;
    }
    // No room: the wheels wait for a tap; a drag on them scrolls.
    QVERIFY(marge < 48 * dp());
    QVERIFY(!ds->property("actif").toBool());
    QQuickItem *cadre = ds->findChild<QQuickItem *>(QStringLiteral("cadreRoues"));
    QVERIFY(cadre && cadre->isVisible());
    // `border` is a grouped property, reached as a QObject with its own `color`. The resting
    // colour is kept before the tap, to be compared with the active one.
    const QColor repos = cadre->property("border").value<QObject *>()->property("color").value<QColor>();
    verifierDefilement(scene(mois).center().toPoint());
    // A tap wakes the group, visibly, and turns nothing.
    QTest::mouseClick(fenetre(), Qt::LeftButton, Qt::NoModifier, scene(mois).center().toPoint());
    QTRY_VERIFY(ds->property("actif").toBool());
    QVERIFY(cadre->property("border").value<QObject *>()->property("color").value<QColor>() != repos);
    QCOMPARE(ds->date(), QDate(1948, 2, 29));
    // Now a drag on the month wheel turns it, and the form stays.
    const qreal y = scroller->property("contentY").toReal();
    // The wheel shows five rows, so a fifth of its height is one row: on a wheel 200 pixels high
    // the drag is 40 pixels.
    const qreal ligne = mois->height() / 5;
    glisser(fenetre(), scene(mois).center().toPoint(), -int(ligne));
    // One row up is one month later. March has a 29th, so the day stays as it is and only the
    // month differs.
    QCOMPARE(ds->date(), QDate(1948, 3, 29));
    QCOMPARE(scroller->property("contentY").toReal(), y);
}

void TstLisibilite::legendesDesChampsRemplis_data()
{
    QTest::addColumn<bool>("tablette");
    QTest::addColumn<QString>("ecran");
    QTest::addColumn<QString>("champ");
    QTest::addColumn<QString>("ailleurs");
    for (bool tablette : {false, true}) {
        const char *set = tablette ? "tablette" : "telephone";
        for (const char *c : {"tiTelephoneFixe", "tiTelephoneMobile", "taSymptomes", "taAntecedents"})
            QTest::addRow("%s patient %s", set, c) << tablette << "patient" << c << "tiPrenom";
        for (const char *c : {"tiFax", "tiTelephonePrincipal", "taNote"})
            QTest::addRow("%s etablissement %s", set, c) << tablette << "etablissement" << c << "tiNom";
        // Each row names the field to fill and, last, another field of the same form to tap so
        // that the first loses the focus. That makes eight rows per set.
        QTest::addRow("%s rendez-vous taDescription", set) << tablette << "rdv" << "taDescription" << "tiMontantHonoraires";
    }
}

// Typed into and left, a field still says what it holds: its label stays
// above its box as a caption, at 12 units or more.
void TstLisibilite::legendesDesChampsRemplis()
{
    QFETCH(bool, tablette);
    QFETCH(QString, ecran);
    QFETCH(QString, champ);
    QFETCH(QString, ailleurs);
    demarrer(tablette, 240);
    if (ecran == QLatin1String("patient"))
        ouvrirPatient(0);
    else if (ecran == QLatin1String("etablissement"))
        m_banc->pousser(tablette ? views_tablettes::Contacts::EtablissementAjouterModifierView::classeVue()
                                 : views::Contacts::EtablissementAjouterModifierView::classeVue());
    else
        ouvrirRendezVous();
    QQuickItem *c = ctl(champ);
    QVERIFY(c);
    // The label, shown in the empty field.
    const QString libelle = c->property("text").toString();
    QVERIFY(!libelle.isEmpty());
    m_banc->doigt().saisir(champ, QStringLiteral("0478123456"));
    if (ecran == QLatin1String("rdv"))
        m_banc->doigt().taper(QStringLiteral("tgbHonorairesStatutPaye"));
    m_banc->doigt().taper(ailleurs);
    QTRY_VERIFY(!c->hasActiveFocus());
    QCOMPARE(c->property("text").toString(), QStringLiteral("0478123456"));
    poser();
    auto *legende = c->findChild<QQuickItem *>(QStringLiteral("legende"));
    QVERIFY2(legende, "no caption");
    QVERIFY(legende->isVisible());
    // The label, without the brackets of a placeholder ("[Fax]": "Fax").
    QVERIFY(libelle.startsWith(QLatin1Char('[')) && libelle.endsWith(QLatin1Char(']')));
    QCOMPARE(legende->property("text").toString(), libelle.mid(1, libelle.size() - 2));
    QVERIFY(!legende->property("truncated").toBool());
    // The half pixel allows for rounding to a whole pixel size. If 12 units came to 20.4 pixels, a
    // size of 20 would pass and 19 would fail.
    QVERIFY(legende->property("font").value<QFont>().pixelSize() >= 12 * dp() - 0.5);
    // Above the box, inside the field's own height.
    QQuickItem *boite = c->property("background").value<QQuickItem *>();
    if (!boite)
        boite = c->findChild<QQuickItem *>(QStringLiteral("border"));
    QVERIFY(boite);
    QVERIFY(scene(legende).top() >= scene(c).top() - 0.5);
    // The caption's lower edge is taken from its contentHeight, the height of the text itself,
    // because the item may be taller or shorter than what it draws.
    QVERIFY2(scene(legende).top() + legende->property("contentHeight").toReal() <= scene(boite).top() + 0.5,
             qPrintable(QStringLiteral("%1 %2").arg(scene(legende).top()).arg(scene(boite).top())));
}

void TstLisibilite::texteLongOuvertAuDebut_data()
{
    donneesTelephoneTablette();
}

// A long address opens at its start.
void TstLisibilite::texteLongOuvertAuDebut()
{
    QFETCH(bool, tablette);
    demarrer(tablette, 320, PATIENT);
    ouvrirPatient(9);
    QQuickItem *adresse = ctl(QStringLiteral("tiAdresse"));
    QVERIFY(adresse);
    QVERIFY(adresse->property("text").toString().startsWith(QStringLiteral("12 avenue")));
    // Precondition of the test: a text that fits would show its start in any case and prove
    // nothing.
    QVERIFY(adresse->property("contentWidth").toReal() > adresse->width());
    QRectF debut;
    // Called by name through the meta-object, since the text input's C++ class is not public. It
    // gives the place of character 0 in the field's coordinates; x turns negative once the text
    // has scrolled left.
    QVERIFY(QMetaObject::invokeMethod(adresse, "positionToRectangle", Q_RETURN_ARG(QRectF, debut), Q_ARG(int, 0)));
    // The first character at the text's left edge, not scrolled off.
    const qreal gauche = 0;
    QVERIFY2(qAbs(debut.x() - gauche) <= 1, qPrintable(QString::number(debut.x())));
    // Typed into and left, it shows its start again.
    m_banc->doigt().taper(QStringLiteral("tiAdresse"));
    // End moves the cursor behind the last character, which scrolls the start out of sight. Only
    // then does leaving the field have something to bring back.
    QTest::keyClick(fenetre(), Qt::Key_End);
    m_banc->doigt().taper(QStringLiteral("tiPrenom"));
    QTRY_VERIFY(!adresse->hasActiveFocus());
    QVERIFY(QMetaObject::invokeMethod(adresse, "positionToRectangle", Q_RETURN_ARG(QRectF, debut), Q_ARG(int, 0)));
    QVERIFY2(qAbs(debut.x() - gauche) <= 1, qPrintable(QString::number(debut.x())));
}

void TstLisibilite::lignesDuChoixEntieres_data()
{
    donneesDensites();
}

// A picker's row holds a long name whole, on as many lines as it needs.
void TstLisibilite::lignesDuChoixEntieres()
{
    QFETCH(bool, tablette);
    QFETCH(int, dpi);
    // The doubled quotes are SQL escapes for one apostrophe. The surname is long so that its row
    // has to wrap.
    demarrer(tablette, dpi, QStringLiteral(
        "INSERT INTO PATIENTS (id, prenom, nom) VALUES "
        "(1, 'Charles-Édouard', 'D''Artagnan-Montesquiou de la Tour d''Auvergne-Lauraguais');"));
    ouvrirRendezVous();
    QQuickItem *ligne = m_banc->app().ouvrirPicker(ctl(QStringLiteral("multiselectPatients")), 0);
    QVERIFY(ligne);
    poser();
    auto *libelle = ligne->findChild<QQuickItem *>(QStringLiteral("libelle"));
    QVERIFY(libelle);
    QVERIFY(libelle->property("text").toString().contains(QStringLiteral("Lauraguais")));
    // `truncated` reports only elided or cut lines. Text that simply runs over the row's edge
    // would pass, hence the comparison of top and bottom further down.
    QVERIFY(!libelle->property("truncated").toBool());
    QVERIFY(ligne->height() >= 90);
    QVERIFY(scene(libelle).top() >= scene(ligne).top());
    QVERIFY2(scene(libelle).top() + libelle->property("contentHeight").toReal() <= scene(ligne).bottom() + 0.5,
             qPrintable(QString::number(ligne->height())));
    m_banc->app().toucheRetour();
}

void TstLisibilite::interrupteursMarques_data()
{
    QTest::addColumn<bool>("tablette");
    QTest::addColumn<QString>("interrupteur");
    for (bool tablette : {false, true})
        for (const char *i : {"tgbStatutFait", "tgbHonorairesStatutPaye", "tgbStatutFeuilDeSoinTransmise"})
            QTest::addRow("%s %s", tablette ? "tablette" : "telephone", i) << tablette << i;
}

// An editor's toggle shows on and off by a mark, not by its text's weight alone.
void TstLisibilite::interrupteursMarques()
{
    QFETCH(bool, tablette);
    QFETCH(QString, interrupteur);
    demarrer(tablette, 240);
    ouvrirRendezVous();
    QQuickItem *b = ctl(interrupteur);
    QVERIFY(b);
    auto *libelle = b->findChild<QQuickItem *>(QStringLiteral("labelDisplay"));
    QVERIFY(libelle);
    QVERIFY(!b->property("checked").toBool());
    const QString eteint = libelle->property("text").toString();
    // The mark is the first character, U+2610 (empty box), and becomes U+2611 (ticked box) when
    // on. Each is a single QChar, so mid(1) below removes just the mark and shows that the wording
    // did not change.
    QVERIFY(eteint.startsWith(QChar(0x2610)));
    m_banc->doigt().taper(interrupteur);
    QTRY_VERIFY(b->property("checked").toBool());
    const QString allume = libelle->property("text").toString();
    QVERIFY(allume.startsWith(QChar(0x2611)));
    QCOMPARE(allume.mid(1), eteint.mid(1));
    // The second tap checks the way back: the off text must return exactly, mark included.
    m_banc->doigt().taper(interrupteur);
    QTRY_VERIFY(!b->property("checked").toBool());
    QCOMPARE(libelle->property("text").toString(), eteint);
}

void TstLisibilite::corbeilleEtEspaces_data()
{
    donneesTelephoneTablette();
}

// The trash icon tapped, then blanks typed: one delete question only, which
// the blank answers with its harmless button.
void TstLisibilite::corbeilleEtEspaces()
{
    QFETCH(bool, tablette);
    demarrer(tablette, 240, PATIENT);
    ouvrirPatient(9);
    m_banc->app().taper(QStringLiteral("btnSupprimer"));
    QTRY_COMPARE(Doigt::alertes().size(), 1);
    QCOMPARE(Doigt::alertes().first()->boutons(), (QStringList{QStringLiteral("Oui"), QStringLiteral("Non")}));
    // The keys must not be sent before the alert's second button exists, or they would go to the
    // form below it.
    QTRY_VERIFY(ctl(QStringLiteral("boutonAlerte1")));
    QCoreApplication::processEvents();
    // The first blank answers the question. The other three show who holds the focus afterwards:
    // if it were the trash button, a blank would press it and ask again.
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(fenetre(), Qt::Key_Space);
        QCoreApplication::processEvents();
    }
    QTRY_VERIFY(Doigt::alertes().isEmpty());
    // The empty list above cannot tell one alert from several opened and closed in turn; the
    // counter can. The row still in the table shows that the answer was not "Oui".
    QCOMPARE(alertesAffichees, 1);
    QCOMPARE(m_banc->nombre(QStringLiteral("PATIENTS")), 1);
}

void TstLisibilite::riendPasseSousUneAlerte_data()
{
    donneesTelephoneTablette();
}

// While an alert shows, keys, Tab and the mouse wheel stay with it; the focus
// comes back to the field afterwards.
void TstLisibilite::riendPasseSousUneAlerte()
{
    QFETCH(bool, tablette);
    demarrer(tablette, 240, PATIENT);
    ouvrirPatient(9);
    auto *ds = qobject_cast<gui::DateSpinner *>(ctl(QStringLiteral("dsDateNaissance")));
    QVERIFY(ds);
    m_banc->doigt().taper(QStringLiteral("tiPrenom"));
    QQuickItem *prenom = ctl(QStringLiteral("tiPrenom"));
    QTRY_VERIFY(prenom->hasActiveFocus());
    m_banc->doigt().enVue(ds);
    poser();
    // The point is taken before the alert opens, while the form is settled, and is where the wheel
    // event is aimed later.
    const QPoint surLaRoue = scene(ds->findChild<QQuickItem *>(QStringLiteral("roueJour"))).center().toPoint();

    bo::AfficherNativeDialogs dialogues;
    auto *reponse = bo::ReponsesDialogue::nouvelle(&dialogues);
    // Set before the alert is shown, so that its answer has somewhere to go. resultIndex() stays
    // at -1 until a button is pressed, then holds that button's position.
    dialogues.resultatNativeDialogEventIndex = reponse;
    dialogues.nativeAlertAffichageSimple(QStringLiteral("Confirmez-vous ?"), QStringLiteral("Question"),
                                         QStringLiteral("Oui"), QStringLiteral("Non"));
    QQuickItem *oui = nullptr, *non = nullptr;
    // The assignments sit inside the condition because QTRY_VERIFY evaluates it again until both
    // buttons are there.
    QTRY_VERIFY((oui = ctl(QStringLiteral("boutonAlerte0"))) && (non = ctl(QStringLiteral("boutonAlerte1"))));
    QTRY_VERIFY(non->hasActiveFocus());
    for (const Qt::Key k : {Qt::Key_X, Qt::Key_Y, Qt::Key_1})
        QTest::keyClick(fenetre(), k);
    QCOMPARE(prenom->property("text").toString(), QStringLiteral("Jeanne"));
    // With two buttons the focus goes round: from "Non" to "Oui", back to "Non", and with Backtab
    // to "Oui" again. The Return key at the end relies on "Oui" having it.
    QTest::keyClick(fenetre(), Qt::Key_Tab);
    QVERIFY(oui->hasActiveFocus());
    QTest::keyClick(fenetre(), Qt::Key_Tab);
    QVERIFY(non->hasActiveFocus());
    QTest::keyClick(fenetre(), Qt::Key_Backtab);
    QVERIFY(oui->hasActiveFocus());
    // The mouse wheel over the dimmed screen turns nothing under it.
    QWheelEvent molette(QPointF(surLaRoue), fenetre()->mapToGlobal(QPointF(surLaRoue)), QPoint(), QPoint(0, -360),
                        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(fenetre(), &molette);
    QCOMPARE(ds->date(), QDate(1948, 2, 29));
    QVERIFY(!Doigt::alertes().isEmpty());
    QVERIFY(reponse->resultIndex() == -1);
    // Return presses the focused button.
    QTest::keyClick(fenetre(), Qt::Key_Return);
    QTRY_VERIFY(Doigt::alertes().isEmpty());
    QCOMPARE(reponse->resultIndex(), 0);
    QTRY_VERIFY(prenom->hasActiveFocus());
}

void TstLisibilite::focusVisible_data()
{
    QTest::addColumn<bool>("tablette");
    QTest::addColumn<QString>("bouton");
    for (bool tablette : {false, true})
        for (const char *b : {"tgbStatutFait", "btnSupprimer", "btnModifier", "toggleButton"})
            QTest::addRow("%s %s", tablette ? "tablette" : "telephone", b) << tablette << b;
}

// A tapped button does not keep the keyboard's focus unseen; the keyboard's
// focus shows on the control that has it.
void TstLisibilite::focusVisible()
{
    QFETCH(bool, tablette);
    QFETCH(QString, bouton);
    demarrer(tablette, 240);
    ouvrirRendezVous();
    // "toggleButton" is looked up inside its multi-select, since it is an object name within that
    // component; the other names are ids of the form.
    QQuickItem *b = bouton == QLatin1String("toggleButton")
                        ? ctl(QStringLiteral("multiselectTypesPathologies"))->findChild<QQuickItem *>(bouton)
                        : ctl(bouton);
    QVERIFY(b);
    // Only this toggle is tapped, because its effect is easy to read back. The other buttons go
    // straight to the keyboard part.
    if (bouton == QLatin1String("tgbStatutFait")) {
        m_banc->doigt().taper(bouton);
        QTRY_VERIFY(b->property("checked").toBool());
        QVERIFY(!b->hasActiveFocus());
    }
    // The reason matters: Qt Quick Controls show their visual focus for a focus that came by Tab,
    // not for one given by a mouse or without a reason.
    b->forceActiveFocus(Qt::TabFocusReason);
    QVERIFY(b->hasActiveFocus());
    QQuickItem *anneau = nullptr;
    for (QQuickItem *i : Doigt::itemsDeType(b, "QQuick"))
        if (i->objectName() == QLatin1String("anneauFocus"))
            anneau = i;
    // Either mark will do: a visible ring item, or a background border at least 2 pixels wide.
    // Each pointer is tested before the next step, as not every control has a background with a
    // border.
    const bool marque = (anneau && anneau->isVisible())
                        || (b->property("background").value<QQuickItem *>()
                            && b->property("background").value<QQuickItem *>()->property("border").value<QObject *>()
                            && b->property("background").value<QQuickItem *>()->property("border").value<QObject *>()
                                       ->property("width").toReal() >= 2);
    QVERIFY2(marque, "the focus does not show");
}

// Supplies main() and runs every private slot. The .moc include that follows is needed because the
// Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TstLisibilite)
#include "tst_lisibilite.moc"
