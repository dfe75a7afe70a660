/*
 * Checks the skins of the QML controls, then the view menu inside the whole application. For a
 * single control, a scene sets the density on the style sheet, builds the control from QML text
 * and gives access to its skin and named parts; the tests change properties on the control and
 * read states, sizes, colours and opacities back. The QML types have to be registered before the
 * first scene, which the once-only initialisation does. The density thresholds and the menu need
 * the real application, started with a chosen screen and dpi.
 */
#include "ApplicationDeTest.h"

#include "gui/TypesQml.h"
#include "gui/ViewNavigator.h"
#include "skins/CustomHSliderSkin.h"
#include "skins/CustomTextAreaSkin.h"
#include "skins/CustomViewMenuTop.h"
#include "skins/FeuilleDeStyle.h"
#include "skins/buttons/SkinBouton.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QtTest>
#include <memory>

namespace {

// One ready control made from QML text in a window, at a density class.
struct Scene
{
    // Members are destroyed in reverse order: the control goes first, then the window, and the
    // engine that runs its bindings goes last.
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> racine;

    // The density is set before the control is created, so that the skin is chosen for it from the
    // start. The imports are put in front of the text, so a test passes just the object. If the
    // text does not compile, the errors are printed and racine stays null, which each test checks
    // before going on.
    Scene(int densite, const QByteArray &qml)
    {
        auto *feuille = engine.singletonInstance<skins::FeuilleDeStyle *>(
            qmlTypeId("Korvane", 1, 0, "FeuilleDeStyle"));
        if (feuille)
            feuille->setDensite(densite);
        window.resize(600, 400);
        QQmlComponent c(&engine);
        // The address gives the component a base for resolving names; the source itself is the
        // string passed here.
        c.setData("import QtQuick\nimport QtQuick.Controls.Basic\nimport Korvane 1.0\n" + qml,
                  QUrl(QStringLiteral("qrc:/tests/Scene.qml")));
        racine.reset(qobject_cast<QQuickItem *>(c.create()));
        if (!racine)
            qWarning() << c.errors();
        else
            racine->setParentItem(window.contentItem());
        window.show();
    }
    // Searches the object tree below the control by object name and returns null when no object of
    // that name and type exists. It needs a control that was created.
    template <class T = QQuickItem>
    T *partie(const char *nom) const
    {
        return racine->findChild<T *>(QString::fromLatin1(nom));
    }
    // Null when the skin is of another class, so a test that verifies the result also checks the
    // skin's type.
    template <class T>
    T *skin() const
    {
        return qobject_cast<T *>(racine->property("skin").value<QObject *>());
    }
};

QColor couleur(QQuickItem *i)
{
    return i->property("color").value<QColor>();
}

} // namespace

class TstSkinsControles : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before the first test function; the scenes look the style sheet up by its
    // registered type, and their QML imports the same module.
    void initTestCase() { gui::enregistrerTypesQml(); }
    void densiteDepuisDpi_data();
    void densiteDepuisDpi();
    void boutonVue_data();
    void boutonVue();
    void boutonVueStyleRegroupement();
    void boutonListeDeroulante_data();
    void boutonListeDeroulante();
    void curseur();
    void zoneTexte();
    void menuDeVuesDeLApplication_data();
    void menuDeVuesDeLApplication();
};

void TstSkinsControles::densiteDepuisDpi_data()
{
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("classe");
    // The classes change halfway between neighbours: 140 between 120 and 160, 200 between 160 and
    // 240, 280 between 240 and 320. Both sides of each limit are listed, such as 139 giving 120
    // and 140 giving 160. Outside the range the nearest class holds: 72 gives 120, 640 gives 320.
    const int cas[][2] = {{72, 120},  {120, 120}, {139, 120}, {140, 160}, {160, 160}, {199, 160}, {200, 240},
                          {240, 240}, {279, 240}, {280, 320}, {320, 320}, {480, 320}, {640, 320}};
    for (const auto &c : cas)
        QTest::addRow("%d dpi", c[0]) << c[0] << c[1];
}

void TstSkinsControles::densiteDepuisDpi()
{
    QFETCH(int, dpi);
    QFETCH(int, classe);
    ApplicationDeTest t(QSize(480, 800), dpi, QStringLiteral("TestOS"), false);
    QCOMPARE(t.app().densite(), classe);
    // The static value is read without the application object and has to agree with it.
    QCOMPARE(skins::FeuilleDeStyle::densiteApplication(), classe);
}

void TstSkinsControles::boutonVue_data()
{
    QTest::addColumn<int>("densite");
    QTest::addColumn<QSizeF>("minimum");
    QTest::newRow("120") << 120 << QSizeF(200, 50);
    QTest::newRow("160") << 160 << QSizeF(250, 55);
    QTest::newRow("240") << 240 << QSizeF(300, 60);
    QTest::newRow("320") << 320 << QSizeF(350, 65);
}

void TstSkinsControles::boutonVue()
{
    QFETCH(int, densite);
    QFETCH(QSizeF, minimum);
    Scene s(densite, "BoutonVue { text: 'Jour'; checkable: true }");
    QVERIFY(s.racine);
    auto *skin = s.skin<skins::buttons::SkinBouton>();
    QVERIFY(skin);
    // The class name carries the density, for instance ButtonsViewsChoix240 for the row 240.
    QCOMPARE(skin->classeSkin(), QStringLiteral("ButtonsViewsChoix%1").arg(densite));
    // The text is short enough not to widen the button, so its natural size is the minimum, 300 by
    // 60 at 240.
    QCOMPARE(QSizeF(s.racine->implicitWidth(), s.racine->implicitHeight()), minimum);
    auto *fill = s.partie("fill");
    auto *label = s.partie("labelDisplay");
    // What the fill and the label are drawn with, opacity aside.
    const auto aspect = [&] {
        // Names with the alpha included, so that a change in transparency alone would also make
        // two looks differ.
        const auto nom = [](const QVariant &v) { return v.value<QColor>().name(QColor::HexArgb); };
        return QStringList{nom(s.racine->property("couleurHaut")), nom(s.racine->property("couleurBas")),
                           nom(fill->property("border").value<QObject *>()->property("color")),
                           nom(label->property("color")), QString::number(label->property("font").value<QFont>().bold())};
    };
    // Taken before the button is selected, as the reference that the selected look must equal.
    const QStringList nonChoisi = aspect();
    // Selected and enabled: at full opacity, and not marked.
    s.racine->setProperty("checked", true);
    QCOMPARE(skin->currentState(), QStringLiteral("upAndSelected"));
    QCOMPARE(fill->opacity(), 1.0);
    QCOMPARE(label->opacity(), 1.0);
    QCOMPARE(aspect(), nonChoisi);
    // Disabled, selected or not: dimmed.
    s.racine->setEnabled(false);
    QCOMPARE(skin->currentState(), QStringLiteral("disabledAndSelected"));
    QCOMPARE(fill->opacity(), 0.5);
    QCOMPARE(label->opacity(), 0.5);
    // Unchecking while disabled must still move the state, from disabledAndSelected to disabled,
    // without lifting the dimming.
    s.racine->setProperty("checked", false);
    QCOMPARE(skin->currentState(), QStringLiteral("disabled"));
    QCOMPARE(fill->opacity(), 0.5);
    s.racine->setEnabled(true);
    QCOMPARE(fill->opacity(), 1.0);
}

// Switches the style name on a living button and expects the label to change colour and weight.
void TstSkinsControles::boutonVueStyleRegroupement()
{
    Scene s(240, "BoutonVue { text: 'Semaine'; styleName: 'RDVregroupementDeselectionne' }");
    QVERIFY(s.racine);
    auto *skin = s.skin<skins::SkinBase>();
    auto *label = s.partie("labelDisplay");
    const QColor avant = couleur(label);
    QVERIFY(!label->property("font").value<QFont>().bold());
    s.racine->setProperty("styleName", QStringLiteral("RDVregroupementSelectionne"));
    // The same skin object must remain: the new style is applied in place, and the label found
    // earlier is still the one on display.
    QCOMPARE(s.skin<skins::SkinBase>(), skin);
    QVERIFY(couleur(label) != avant);
    QVERIFY(label->property("font").value<QFont>().bold());
}

// At 320 the minimum width is 400, where the view button has 350. The style
// listeDeroulanteAuContenu selects another skin class at that density, with the same minimum size.
void TstSkinsControles::boutonListeDeroulante_data()
{
    QTest::addColumn<int>("densite");
    QTest::addColumn<QString>("styleName");
    QTest::addColumn<QString>("classe");
    QTest::addColumn<QSizeF>("minimum");
    QTest::newRow("120") << 120 << "" << "ComboBoxToggleButtonSkinAS120" << QSizeF(200, 40);
    QTest::newRow("160") << 160 << "" << "ComboBoxToggleButtonSkinAS160" << QSizeF(250, 45);
    QTest::newRow("240") << 240 << "" << "ComboBoxToggleButtonSkinAS240" << QSizeF(300, 50);
    QTest::newRow("320: 400 de large") << 320 << "" << "ComboBoxToggleButtonSkinAS320" << QSizeF(400, 55);
    QTest::newRow("320 au contenu") << 320 << "listeDeroulanteAuContenu" << "ComboBoxToggleButtonSkin320"
                                    << QSizeF(400, 55);
}

void TstSkinsControles::boutonListeDeroulante()
{
    QFETCH(int, densite);
    QFETCH(QString, styleName);
    QFETCH(QString, classe);
    QFETCH(QSizeF, minimum);
    // The style name is pasted into the QML source between single quotes, so a row must not
    // contain a quote in it.
    Scene s(densite, "BoutonListeDeroulante { text: 'Aucune'; styleName: '" + styleName.toUtf8()
                         + "' }");
    QVERIFY(s.racine);
    auto *skin = s.skin<skins::buttons::SkinBouton>();
    QVERIFY(skin);
    QCOMPARE(skin->classeSkin(), classe);
    QVERIFY(skin->arrow());
    QVERIFY(s.partie("arrow"));
    QCOMPARE(QSizeF(s.racine->implicitWidth(), s.racine->implicitHeight()), minimum);
    s.racine->setEnabled(false);
    QCOMPARE(s.partie("fill")->opacity(), 0.5);
}

void TstSkinsControles::curseur()
{
    // Four stops, 0 to 3, each with a text for the tip. Stop 1 has an empty one, which brings the
    // tip down to its smallest size.
    Scene s(240, R"(CurseurH {
        from: 0; to: 3; stepSize: 1; snapMode: Slider.SnapAlways
        property var textes: ["Date et heure", "", "Statut", "Nom"]
        dataTipFormatFunction: function(v) { return textes[Math.round(v)] } })");
    QVERIFY(s.racine);
    auto *skin = s.skin<skins::CustomHSliderSkin>();
    QVERIFY(skin);
    QCOMPARE(skin->classeSkin(), QStringLiteral("CustomHSliderSkin240"));
    // Gives the thumb a known track to travel; the natural size read next must stay the same
    // wherever the thumb stands.
    s.racine->setWidth(400);
    const QSizeF naturel(s.racine->implicitWidth(), s.racine->implicitHeight());
    QVERIFY(naturel.height() >= 11);
    auto *thumb = s.partie("thumb");
    auto *tip = s.partie("dataTip");
    QVERIFY(thumb && tip);
    auto *renderer = qobject_cast<skins::CustomHSliderSkinInnerClass0 *>(tip->property("renderer").value<QObject *>());
    QVERIFY(renderer);
    QCOMPARE(renderer->classeSkin(), QStringLiteral("CustomHSliderSkin240InnerClass0"));
    QCOMPARE(tip->y(), -100.0);
    // Goes down and up through the stops and ends on 1, which the thumb check after the loop
    // relies on: at 0 the thumb could stand at the left edge.
    for (int v : {3, 0, 2, 1}) {
        s.racine->setProperty("value", v);
        // The natural size does not follow the thumb.
        QCOMPARE(QSizeF(s.racine->implicitWidth(), s.racine->implicitHeight()), naturel);
        const QString attendu = QStringList{"Date et heure", "", "Statut", "Nom"}.at(v);
        QCOMPARE(s.partie("labelDisplay")->property("text").toString(), attendu);
        // An empty text leaves the tip at exactly 40 by 24; the other texts may widen it but not
        // take it below that.
        if (attendu.isEmpty())
            QCOMPARE(tip->size(), QSizeF(40, 24));
        else
            QVERIFY(tip->width() >= 40 && tip->height() >= 24);
    }
    QVERIFY(thumb->x() > 0);
    // The value was set from code and the thumb was not pressed, so the tip has its text but stays
    // hidden.
    QVERIFY(!tip->isVisible());
    s.racine->setEnabled(false);
    QCOMPARE(skin->currentState(), QStringLiteral("disabled"));
    QCOMPARE(thumb->opacity(), 0.5);
}

void TstSkinsControles::zoneTexte()
{
    Scene s(160, "ZoneTexte { width: 300; height: 120; text: 'abc'; styleName: 'textInputTexteNormal' }");
    QVERIFY(s.racine);
    auto *skin = s.skin<skins::CustomTextAreaSkin>();
    QVERIFY(skin);
    auto *texte = s.partie("textDisplay");
    // Retried, because the paddings may be applied some time after the control is created.
    QTRY_COMPARE(texte->property("leftPadding").toReal(), 6.0);
    QVERIFY(!texte->property("font").value<QFont>().italic());
    const QColor normal = couleur(texte);

    // The placeholder convention switches the style name: look and layout styles follow.
    texte->setProperty("leftPadding", 0);
    s.racine->setProperty("styleName", QStringLiteral("textInputTexteGrisDeLabel"));
    // Read straight after the switch, before the event loop runs again and the pending layout
    // changes can be consumed.
    QVERIFY(skin->paddingChanged() && skin->lineBreakChanged() && skin->verticalAlignChanged());
    // The padding was set to 0 just before the switch, so finding 6 again shows that the new style
    // was really applied.
    QTRY_COMPARE(texte->property("leftPadding").toReal(), 6.0);
    QVERIFY(texte->property("font").value<QFont>().italic());
    QVERIFY(couleur(texte) != normal);

    // No prompt until the text is empty with a prompt to show.
    QVERIFY(!skin->promptDisplay());
    s.racine->setProperty("prompt", QStringLiteral("[Description]"));
    // The prompt text is there, but the field still holds 'abc', so no prompt item is expected
    // yet.
    QVERIFY(!skin->promptDisplay());
    s.racine->setProperty("text", QString());
    QCOMPARE(skin->currentState(), QStringLiteral("normalWithPrompt"));
    QQuickItem *prompt = skin->promptDisplay();
    QVERIFY(prompt);
    QCOMPARE(prompt->property("text").toString(), QStringLiteral("[Description]"));
    // The border takes 1 on each side: 300 by 120 leaves 298 by 118, placed at (1, 1).
    QCOMPARE(QRectF(prompt->position(), prompt->size()), QRectF(1, 1, 298, 118));
    QTRY_COMPARE(prompt->property("leftPadding").toReal(), 6.0);
    skin->setStyle(QStringLiteral("borderVisible"), false);
    QVERIFY(!s.partie("border")->isVisible());
    QCOMPARE(s.partie("background")->position(), QPointF(0, 0));
    // Without the border the prompt keeps its origin at (1, 1) and gains 1 each way, 299 by 119;
    // the background moves to (0, 0).
    QCOMPARE(QRectF(prompt->position(), prompt->size()), QRectF(1, 1, 299, 119));

    s.racine->setEnabled(false);
    // The text is still empty, so the state keeps its prompt suffix. Here the whole control is
    // dimmed, not its parts one by one.
    QCOMPARE(skin->currentState(), QStringLiteral("disabledWithPrompt"));
    QCOMPARE(s.racine->opacity(), 0.5);
}

// The portrait screens expect at most three columns and the landscape one six.
void TstSkinsControles::menuDeVuesDeLApplication_data()
{
    QTest::addColumn<QSize>("ecran");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("colonnesMax");
    QTest::newRow("téléphone 160") << QSize(480, 800) << 160 << 3;
    QTest::newRow("téléphone 320") << QSize(480, 800) << 320 << 3;
    QTest::newRow("tablette 240 paysage") << QSize(1280, 800) << 240 << 6;
}

void TstSkinsControles::menuDeVuesDeLApplication()
{
    QFETCH(QSize, ecran);
    QFETCH(int, dpi);
    QFETCH(int, colonnesMax);
    ApplicationDeTest t(ecran, dpi);
    QQuickItem *menu = t.fenetre()->findChild<QQuickItem *>(QStringLiteral("viewMenu"));
    QVERIFY(menu);
    auto *skin = qobject_cast<skins::CustomViewMenuTop *>(menu->property("skin").value<QObject *>());
    QVERIFY(skin);
    QCOMPARE(skin->applicationDPI(), t.app().densite());
    QCOMPARE(skin->actionBarHeight(), 67);
    QVERIFY(!menu->isVisible());

    // Opens the menu with a tap on the action bar's button, as a user would. Visibility is checked
    // at once, the geometry once no transition is running.
    t.taper(QStringLiteral("btnActionBar_Menu"));
    QVERIFY(menu->isVisible());
    QTRY_COMPARE(skin->transitionEnCours(), 0);
    // The expected column count also tells the orientation: six stands for landscape, three for
    // portrait.
    QCOMPARE(skin->currentState(), colonnesMax == 6 ? QStringLiteral("normalAndLandscape") : QStringLiteral("normal"));
    QCOMPARE(skin->requestedMaxColumns(), colonnesMax);
    auto *chrome = menu->findChild<QQuickItem *>(QStringLiteral("chromeGroup"));
    // The panel starts at 68 in the scene, one below the action bar height of 67, and is 200 high
    // at each density tested.
    QCOMPARE(chrome->mapToScene(QPointF(0, 0)).y(), 68.0);
    QCOMPARE(chrome->height(), 200.0);
    QCOMPARE(chrome->opacity(), 1.0);
    auto *contenu = menu->findChild<QQuickItem *>(QStringLiteral("contentGroup"));
    QCOMPARE(contenu->y(), skin->contentTop());
    QCOMPARE(menu->findChild<QQuickItem *>(QStringLiteral("dividerStroke"))->height(), skin->dividerWeight());
    // The three items side by side, the gaps between them.
    QQuickItem *a = t.controle(QStringLiteral("bouton_vmiRendezVous"));
    QQuickItem *b = t.controle(QStringLiteral("bouton_vmiContacts"));
    QQuickItem *c = t.controle(QStringLiteral("bouton_vmiEditerConfigurationAppliView"));
    QVERIFY(a && b && c);
    QCOMPARE(b->x() - (a->x() + a->width()), skin->horizontalGap());
    // The last item must reach the right edge exactly, so no width is lost when the columns and
    // gaps are shared out.
    QCOMPARE(c->x() + c->width(), qreal(ecran.width()));
    QCOMPARE(a->height(), 200 - skin->contentTop() - skin->contentBottom());

    // A tap below the panel closes it; it hides at the end of its transition.
    QTest::mouseClick(t.fenetre(), Qt::LeftButton, Qt::NoModifier, QPoint(ecran.width() / 2, 68 + 200 + 100));
    // The panel covers 68 to 268 and the tap lands at 368, clear of it. The open flag must fall at
    // once, while the item may stay visible for a while.
    QVERIFY(!t.app().viewMenuOuvert());
    QTRY_VERIFY(!menu->isVisible());
    // Opening and closing the menu must leave the view stack as it was, with its single view.
    QCOMPARE(t.app().navigator()->length(), 1);
}

QTEST_MAIN(TstSkinsControles)
#include "tst_skins_controles.moc"
