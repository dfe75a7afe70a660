/*
 * Drives the skin classes directly, with no window, and checks their states, sizes, geometry,
 * style transfer and animations. Most tests are tables: a slot whose name ends in _data fills the
 * rows, and QtTest runs the slot of the same name once per row. Where a skin needs a host, a small
 * QML item is built from text, attached with setHost, then changed through its properties, and the
 * skin is expected to follow. Skins and hosts are local to each test, so no state passes from one
 * test or row to the next.
 */
#include "gui/TypesQml.h"
#include "skins/CustomHSliderSkin120.h"
#include "skins/CustomHSliderSkin240.h"
#include "skins/CustomHSliderSkin320.h"
#include "skins/CustomTextAreaSkin.h"
#include "skins/CustomViewMenuTop.h"
#include "skins/FeuilleDeStyle.h"
#include "skins/buttons/ButtonsViewsChoix240.h"
#include "skins/buttons/ComboBoxToggleButtonSkin240.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QtTest>
#include <memory>

using namespace skins;

namespace {

// A plain item made from QML text, kept with its engine.
struct Hote
{
    // Declared before the item because members are destroyed in reverse order: the item goes
    // first, while the engine that made it still exists.
    QQmlEngine engine;
    std::unique_ptr<QQuickItem> item;
    explicit Hote(const QByteArray &qml)
    {
        // The component is only needed during creation; the created item outlives it and belongs
        // to the caller. The QtQuick import is put in front of each text, so a text that needs
        // another module starts with its own import line.
        QQmlComponent c(&engine);
        c.setData("import QtQuick\n" + qml, QUrl(QStringLiteral("qrc:/tests/Hote.qml")));
        // The item stays null when the text does not compile or its root is not a QQuickItem. The
        // warning then prints the QML errors, which a later failed check would not show.
        item.reset(qobject_cast<QQuickItem *>(c.create()));
        if (!item)
            qWarning() << c.errors();
    }
    // Searches the whole object tree below the item by objectName and returns null when nothing
    // has that name and type. The item itself is dereferenced unchecked, so the host must have
    // been created.
    template <class T = QQuickItem>
    T *partie(const char *nom) const
    {
        return item->findChild<T *>(QString::fromLatin1(nom));
    }
};

// The text area's host: the parts the skin reaches by name.
const QByteArray HOTE_ZONE = R"(
Item {
    width: 200; height: 100
    property string text: "x"
    property string prompt: "Invite"
    property string styleName: ""
    property Component promptComponent: Component { Text { text: "Invite" } }
    Flickable { objectName: "scroller"; anchors.fill: parent
        TextEdit { objectName: "textDisplay"; width: 200 } }
})";

// Gives a text area skin that is ready to test. The skin receives a plain pointer to the host's
// item, so callers declare the Hote first and it is destroyed after the skin.
std::unique_ptr<CustomTextAreaSkin> skinZone(Hote &h)
{
    auto s = std::make_unique<CustomTextAreaSkin>(160);
    s->setSelecteur(FeuilleDeStyle::ZONE_TEXTE);
    s->setHost(h.item.get());
    s->initialiser();
    // Sends what is pending after the set-up, so that tests start with the three change flags down
    // and see only the styles they report themselves.
    s->commitProperties();
    return s;
}

} // namespace

// QtTest finds the tests through the private slots and runs them in the order of declaration. A
// new table needs both slots, with names that differ only by the _data ending.
class TstSkins : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls this once before the other slots, so the registration is done before the first
    // QML text is compiled.
    void initTestCase() { gui::enregistrerTypesQml(); }

    // Style sheet
    void classesParStyle_data();
    void classesParStyle();
    void looksDesStyles();

    // Buttons and combo-box toggle buttons
    void etatsDesBoutons_data();
    void etatsDesBoutons();
    void taillesMinimales_data();
    void taillesMinimales();
    void mesureDesBoutons();

    // Slider and its data tip
    void etatsDuCurseur();
    void curseurMesureSansSonPouce_data();
    void curseurMesureSansSonPouce();
    void dataTip_data();
    void dataTip();

    // Text area
    void etatsDeLaZone_data();
    void etatsDeLaZone();
    void promptCreeAuPremierEtatPrompt();
    void transmissionDesStyles_data();
    void transmissionDesStyles();
    void stylesTransmisAuxAffichages();
    void sansTextDisplayRienNEstTransmis();
    void geometrieBordureEtPrompt_data();
    void geometrieBordureEtPrompt();

    // View menu
    void geometrieMenuParDensite_data();
    void geometrieMenuParDensite();
    void etatsDuMenu_data();
    void etatsDuMenu();
    void hautDuPanneau_data();
    void hautDuPanneau();
    void panneauCacheEnEtatsFermes();
    void transitionsDuMenu();
    void colonnesDuMenu();
};

// ---- Style sheet

void TstSkins::classesParStyle_data()
{
    // Columns come before rows. Each row must stream its values in this order and with these
    // types, and QFETCH asks for them by the same names.
    QTest::addColumn<QString>("selecteur");
    QTest::addColumn<QString>("styleName");
    QTest::addColumn<int>("densite");
    QTest::addColumn<QString>("classe");
    for (int d : {120, 160, 240, 320}) {
        const QString n = QString::number(d);
        // The density is part of the class name here: 240 gives ButtonsViewsChoix240. The loop
        // makes six rows for each of the four densities, 24 in all.
        QTest::addRow("bouton vue %d", d) << "BoutonVue" << "RDVregroupementSelectionne" << d
                                         << "ButtonsViewsChoix" + n;
        // For the same selector the style name chooses the family: without one the AS variant is
        // expected, with listeDeroulanteAuContenu the variant without AS.
        QTest::addRow("liste %d", d) << "BoutonListeDeroulante" << "" << d << "ComboBoxToggleButtonSkinAS" + n;
        QTest::addRow("liste au contenu %d", d) << "BoutonListeDeroulante" << "listeDeroulanteAuContenu" << d
                                               << "ComboBoxToggleButtonSkin" + n;
        QTest::addRow("curseur %d", d) << "CurseurH" << "" << d << "CustomHSliderSkin" + n;
        // The text area and the menu have one class for all four densities, so no number is added
        // to the name.
        QTest::addRow("zone %d", d) << "ZoneTexte" << "textInputTexteGrisDeLabel" << d << "CustomTextAreaSkin";
        QTest::addRow("menu %d", d) << "ViewMenu" << "" << d << "CustomViewMenuTop";
    }
    // An empty class means that no skin is expected. 200 lies between 160 and 240 and must not be
    // moved to a neighbour.
    QTest::newRow("densité hors classe") << "BoutonVue" << "" << 200 << "";
    QTest::newRow("sélecteur inconnu") << "Inconnu" << "" << 160 << "";
}

void TstSkins::classesParStyle()
{
    QFETCH(QString, selecteur);
    QFETCH(QString, styleName);
    QFETCH(int, densite);
    QFETCH(QString, classe);
    QCOMPARE(FeuilleDeStyle::classeSkin(selecteur, styleName, densite), classe);
    // The test owns the skin that comes back, hence the unique_ptr. For an empty class name the
    // pointer must be null.
    std::unique_ptr<SkinBase> s(FeuilleDeStyle::creerSkin(classe, densite));
    QCOMPARE(bool(s), !classe.isEmpty());
    if (s) {
        // The created object must report the name it was asked for, which ties the lookup table
        // and the factory together: a class listed in one but missing from the other fails here.
        QCOMPARE(s->classeSkin(), classe);
        QCOMPARE(s->densite(), densite);
    }

    // The host keeps its skin while the class stays, and changes it with the class.
    QObject hote;
    FeuilleDeStyle feuille;
    feuille.setDensite(densite);
    QObject *a = feuille.skin(&hote, selecteur, styleName);
    QCOMPARE(a != nullptr, !classe.isEmpty());
    // A second request with the same arguments must return the same pointer, not a new skin. In
    // the two rows without a class, both calls give null and the comparison still holds.
    QCOMPARE(feuille.skin(&hote, selecteur, styleName), a);
}

void TstSkins::looksDesStyles()
{
    // Takes plain literals so that the checks below can loop over selectors and property names.
    auto v = [](const char *sel, const char *nom, const char *p) {
        return FeuilleDeStyle::style(QString::fromLatin1(sel), QString::fromLatin1(nom), QString::fromLatin1(p));
    };
    // Placeholder look: grey and slanted, in every kind of field.
    for (const char *sel : {"ZoneTexte", "ChampTexte"}) {
        QCOMPARE(v(sel, "textInputTexteGrisDeLabel", "fontStyle").toString(), QStringLiteral("italic"));
        QCOMPARE(v(sel, "textInputTexteNormal", "fontStyle").toString(), QStringLiteral("normal"));
        // Colours are compared as QColor, not as text, so the sheet may change a shade without
        // breaking the test. The validity check comes first because text that is no colour would
        // make the numbers below meaningless.
        const QColor gris(v(sel, "textInputTexteGrisDeLabel", "color").toString());
        const QColor normal(v(sel, "textInputTexteNormal", "color").toString());
        QVERIFY(gris.isValid() && normal.isValid());
        // Saturation runs from 0 to 255, so below 30 is close to pure grey.
        QVERIFY(gris.saturation() < 30 && normal.saturation() < 30);
        // Lightness also runs from 0 to 255. With a normal text at 50, for example, the
        // placeholder grey must be at 111 or more.
        QVERIFY(gris.lightness() > normal.lightness() + 60);
    }
    // The current grouping stands apart from the two others.
    for (const char *p : {"couleurHaut", "couleurBas", "color", "fontWeight"})
        QVERIFY2(v("BoutonVue", "RDVregroupementSelectionne", p) != v("BoutonVue", "RDVregroupementDeselectionne", p),
                 p);
    // The loop only shows that the two weights differ; this fixes which of the two is bold.
    QCOMPARE(v("BoutonVue", "RDVregroupementSelectionne", "fontWeight").toString(), QStringLiteral("bold"));
    // Changing only the look, the two placeholder styles keep the text area's layout styles.
    for (const char *p : {"paddingLeft", "paddingTop", "lineBreak", "verticalAlign"})
        QCOMPARE(v("ZoneTexte", "textInputTexteGrisDeLabel", p), v("ZoneTexte", "textInputTexteNormal", p));
}

// ---- Buttons

void TstSkins::etatsDesBoutons_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("pressed");
    QTest::addColumn<bool>("hovered");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QString>("etat");
    QTest::addColumn<QStringList>("groupes");
    QTest::addColumn<qreal>("opacite");
    // A typed empty list, since the column holds a QStringList and the value streamed into it must
    // have that type.
    const QStringList aucun;
    QTest::newRow("repos") << true << false << false << false << "up" << aucun << 1.0;
    QTest::newRow("survolé") << true << false << true << false << "over" << QStringList{"overStates"} << 1.0;
    QTest::newRow("enfoncé") << true << true << false << false << "down" << QStringList{"downStates"} << 1.0;
    // Pressed wins over hovered: the state is down and overStates is absent from the groups.
    QTest::newRow("enfoncé et survolé") << true << true << true << false << "down" << QStringList{"downStates"} << 1.0;
    QTest::newRow("inactif") << false << false << false << false << "disabled" << QStringList{"disabledStates"}
                             << 0.5;
    // Disabled wins over both pressed and hovered, so the row expects the same result as a plain
    // disabled button.
    QTest::newRow("inactif enfoncé survolé") << false << true << true << false << "disabled"
                                             << QStringList{"disabledStates"} << 0.5;
    // selectedUpStates accompanies a checked button that is neither hovered nor pressed. The
    // hovered and pressed rows below keep only selectedStates beside their own group.
    QTest::newRow("choisi, actif: pas de marque") << true << false << false << true << "upAndSelected"
                                                  << QStringList{"selectedUpStates", "selectedStates"} << 1.0;
    QTest::newRow("choisi survolé") << true << false << true << true << "overAndSelected"
                                    << QStringList{"overStates", "selectedStates"} << 1.0;
    QTest::newRow("choisi enfoncé") << true << true << true << true << "downAndSelected"
                                    << QStringList{"downStates", "selectedStates"} << 1.0;
    // A disabled checked button also counts as selectedUpStates, so what is drawn for that group
    // stays visible, at half opacity. The order of the names matters, because the lists are
    // compared as a whole.
    QTest::newRow("choisi inactif: atténué") << false << false << false << true << "disabledAndSelected"
                                             << QStringList{"disabledStates", "selectedUpStates", "selectedStates"}
                                             << 0.5;
    QTest::newRow("choisi inactif enfoncé") << false << true << false << true << "disabledAndSelected"
                                            << QStringList{"disabledStates", "selectedUpStates", "selectedStates"}
                                            << 0.5;
}

void TstSkins::etatsDesBoutons()
{
    QFETCH(bool, enabled);
    QFETCH(bool, pressed);
    QFETCH(bool, hovered);
    QFETCH(bool, checked);
    QFETCH(QString, etat);
    QFETCH(QStringList, groupes);
    QFETCH(qreal, opacite);
    buttons::ButtonsViewsChoix240 vue;
    buttons::ComboBoxToggleButtonSkin240 liste;
    // Both button families share the state logic of SkinBouton, so one table serves them through
    // base pointers. Each row builds new objects, which is why both must start in the up state.
    for (buttons::SkinBouton *s : std::initializer_list<buttons::SkinBouton *>{&vue, &liste}) {
        QCOMPARE(s->currentState(), QStringLiteral("up"));
        // Sets the four inputs without a host. The order is enabled, pressed, hovered, checked,
        // the same as the columns, and as all four are bool the compiler cannot notice a swap.
        s->setEntrees(enabled, pressed, hovered, checked);
        QCOMPARE(s->currentState(), etat);
        QCOMPARE(s->stateGroups(), groupes);
        QCOMPARE(s->opacity(), opacite);
    }
}

void TstSkins::taillesMinimales_data()
{
    QTest::addColumn<QString>("classe");
    QTest::addColumn<QSizeF>("minimum");
    // The three arrays are read with the same index: i = 2 gives density 240, 300 x 60 for the
    // view button and 300 x 50 for the toggle button.
    const int d[] = {120, 160, 240, 320};
    const QSizeF vue[] = {{200, 50}, {250, 55}, {300, 60}, {350, 65}};
    // The widths do not grow evenly: the last step goes from 300 to 400, where the view button
    // goes from 300 to 350.
    const QSizeF liste[] = {{200, 40}, {250, 45}, {300, 50}, {400, 55}};
    for (int i = 0; i < 4; ++i) {
        const QString n = QString::number(d[i]);
        QTest::newRow(qPrintable("ButtonsViewsChoix" + n)) << "ButtonsViewsChoix" + n << vue[i];
        QTest::newRow(qPrintable("ComboBoxToggleButtonSkin" + n)) << "ComboBoxToggleButtonSkin" + n << liste[i];
        QTest::newRow(qPrintable("ComboBoxToggleButtonSkinAS" + n)) << "ComboBoxToggleButtonSkinAS" + n << liste[i];
    }
}

void TstSkins::taillesMinimales()
{
    QFETCH(QString, classe);
    QFETCH(QSizeF, minimum);
    // The density passed is 0, so the expected minimum has to come from the class itself and not
    // from this argument.
    std::unique_ptr<SkinBase> base(FeuilleDeStyle::creerSkin(classe, 0));
    // Only a typed view of the same object; base keeps the ownership.
    auto *s = qobject_cast<buttons::SkinBouton *>(base.get());
    QVERIFY(s);
    QCOMPARE(QSizeF(s->minWidth(), s->minHeight()), minimum);
    // The arrow is expected on both toggle button families and not on the view buttons.
    QCOMPARE(s->arrow(), classe.startsWith(QLatin1String("ComboBox")));
    // The measured-size variants are measured from their creation on.
    if (classe.contains(QLatin1String("AS")))
        QCOMPARE(QSizeF(s->measuredWidth(), s->measuredHeight()), minimum);
    // A small label never makes the control smaller than its minimum.
    s->mesurer(QSizeF(10, 10));
    // For ButtonsViewsChoix120, a 10 x 10 label must still measure 200 x 50.
    QCOMPARE(QSizeF(s->measuredWidth(), s->measuredHeight()), minimum);
}

void TstSkins::mesureDesBoutons()
{
    // The text brings a second import, since Button is not part of QtQuick. The padding of 10 on
    // each side enters the width checked below.
    Hote h("import QtQuick.Controls.Basic\nButton { text: 'x'; padding: 10 }");
    QVERIFY(h.item);
    buttons::ButtonsViewsChoix240 s;
    s.setHost(h.item.get());
    // No call to mesurer is made in this test: attaching the host, and later changing its text,
    // must be enough to update the size.
    QCOMPARE(s.measuredWidth(), 300.0);
    QCOMPARE(s.measuredHeight(), 60.0);
    // A long label widens it, the height stays.
    h.item->setProperty("text", QString(80, QLatin1Char('W')));
    QVERIFY(s.measuredWidth() > 300);
    // The expected width is read back from the host, content plus 10 left and 10 right, because
    // the width of the 80 letters depends on the font of the machine.
    QCOMPARE(s.measuredWidth(), h.item->property("implicitContentWidth").toReal()
                                    + h.item->property("leftPadding").toReal()
                                    + h.item->property("rightPadding").toReal());
    QCOMPARE(s.measuredHeight(), 60.0);
    // The host's flags set the state.
    h.item->setProperty("checkable", true);
    h.item->setProperty("checked", true);
    h.item->setEnabled(false);
    QCOMPARE(s.currentState(), QStringLiteral("disabledAndSelected"));
    QCOMPARE(s.opacity(), 0.5);
}

// ---- Slider

void TstSkins::etatsDuCurseur()
{
    CustomHSliderSkin240 s;
    QCOMPARE(s.currentState(), QStringLiteral("normal"));
    QCOMPARE(s.opacity(), 1.0);
    Hote h("Item { }");
    s.setHost(h.item.get());
    // The skin is never told of the change; it must notice the host's enabled flag by itself, in
    // both directions.
    h.item->setEnabled(false);
    QCOMPARE(s.currentState(), QStringLiteral("disabled"));
    QCOMPARE(s.opacity(), 0.5);
    h.item->setEnabled(true);
    QCOMPARE(s.currentState(), QStringLiteral("normal"));
    QCOMPARE(s.minHeight(), 11.0);
    s.initialiser();
    QVERIFY(s.colorizeChrome());
    // The list is compared in order, track first.
    QCOMPARE(s.partiesNonTeintees(), (QStringList{"track", "thumb"}));
}

void TstSkins::curseurMesureSansSonPouce_data()
{
    QTest::addColumn<qreal>("pouceX");
    QTest::newRow("au début") << 0.0;
    QTest::newRow("au milieu") << 150.0;
    // 266 is 300 - 34, where the thumb's right edge meets the end of the track. At 900 the edge is
    // at 934, and the measured width must still be 300.
    QTest::newRow("à la fin") << 266.0;
    QTest::newRow("au-delà") << 900.0;
}

void TstSkins::curseurMesureSansSonPouce()
{
    QFETCH(qreal, pouceX);
    Hote h(R"(Item {
        Rectangle { objectName: "track"; implicitWidth: 300; implicitHeight: 6; y: 12 }
        Rectangle { objectName: "thumb"; implicitWidth: 34; implicitHeight: 34; width: 34; height: 34 } })");
    CustomHSliderSkin320 s;
    s.setHost(h.item.get());
    s.initialiser();
    QVERIFY(s.track() && s.thumb());
    // The thumb is moved after initialiser has found the parts, as happens when a slider is used,
    // and the skin is then measured again.
    s.thumb()->setX(pouceX);
    s.mesurer();
    QCOMPARE(s.measuredWidth(), 300.0);
    // The thumb's 34 decides the height, since the track ends at 12 + 6 = 18.
    QCOMPARE(s.measuredHeight(), 34.0);
    // Measuring must leave the thumb where it was, so its position is read back.
    QCOMPARE(s.thumb()->x(), pouceX);

    // Thin parts: the minimum height holds.
    s.thumb()->setImplicitHeight(4);
    // With the track at 0 it ends at 6 and the thumb's implicit height is 4, so 11 applies. The
    // thumb's real height is still 34, which shows that the implicit one is measured.
    s.track()->setY(0);
    QCOMPARE(s.measuredHeight(), 11.0);
}

void TstSkins::dataTip_data()
{
    QTest::addColumn<QVariant>("donnee");
    QTest::addColumn<QSizeF>("label");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QSizeF>("taille");
    QTest::newRow("vide") << QVariant(QString()) << QSizeF(0, 0) << "" << QSizeF(40, 24);
    // An invalid variant must behave like an empty string: no text and the smallest size.
    QTest::newRow("sans donnée") << QVariant() << QSizeF(0, 0) << "" << QSizeF(40, 24);
    QTest::newRow("court") << QVariant(QStringLiteral("A")) << QSizeF(10, 16) << "A" << QSizeF(40, 24);
    QTest::newRow("nombre") << QVariant(2) << QSizeF(9, 16) << "2" << QSizeF(40, 24);
    // Here the label decides: its size plus the padding on both sides. The constants are used so
    // that the row stays right when the padding changes.
    QTest::newRow("long") << QVariant(QStringLiteral("Date et heure")) << QSizeF(110, 22) << "Date et heure"
                          << QSizeF(110 + 2 * CustomHSliderSkinInnerClass0::PADDING_H,
                                    22 + 2 * CustomHSliderSkinInnerClass0::PADDING_V);
}

void TstSkins::dataTip()
{
    QFETCH(QVariant, donnee);
    QFETCH(QSizeF, label);
    QFETCH(QString, texte);
    QFETCH(QSizeF, taille);
    CustomHSliderSkin120 s;
    // The tip is handed over without a parent item, and the unique_ptr deletes it at the end of
    // the row.
    std::unique_ptr<QObject> o(s.dataTip(nullptr));
    auto *tip = qobject_cast<CustomHSliderSkinInnerClass0 *>(o.get());
    QVERIFY(tip);
    // Detaching the tip leaves the unique_ptr as its only owner, with no QObject parent that could
    // delete it as well.
    o->setParent(nullptr);
    QCOMPARE(tip->classeSkin(), QStringLiteral("CustomHSliderSkin120InnerClass0"));
    QCOMPARE(tip->y(), -100.0);
    // The smallest size must hold before any data is given, so a tip shown early is not 0 x 0.
    QCOMPARE(QSizeF(tip->measuredWidth(), tip->measuredHeight()), QSizeF(40, 24));
    tip->setData(donnee);
    // The label's size is passed in by the row, so the result does not depend on fonts.
    tip->mesurer(label);
    QCOMPARE(tip->label(), texte);
    QCOMPARE(QSizeF(tip->measuredWidth(), tip->measuredHeight()), taille);
}

// ---- Text area

void TstSkins::etatsDeLaZone_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("etat");
    QTest::addColumn<qreal>("opacite");
    QTest::newRow("texte") << true << "abc" << "Invite" << "normal" << 1.0;
    // The prompt needs both an empty text and a prompt to show; the next row has no prompt and
    // stays normal.
    QTest::newRow("vide avec invite") << true << "" << "Invite" << "normalWithPrompt" << 1.0;
    QTest::newRow("vide sans invite") << true << "" << "" << "normal" << 1.0;
    QTest::newRow("inactif") << false << "abc" << "Invite" << "disabled" << 0.5;
    QTest::newRow("inactif vide avec invite") << false << "" << "Invite" << "disabledWithPrompt" << 0.5;
}

void TstSkins::etatsDeLaZone()
{
    QFETCH(bool, enabled);
    QFETCH(QString, texte);
    QFETCH(QString, prompt);
    QFETCH(QString, etat);
    QFETCH(qreal, opacite);
    Hote h(HOTE_ZONE);
    auto s = skinZone(h);
    // The three changes arrive one by one and only the final state counts. In the last row the
    // skin is first disabled, because the text is still "x", and becomes disabledWithPrompt when
    // the text is emptied.
    h.item->setEnabled(enabled);
    h.item->setProperty("prompt", prompt);
    h.item->setProperty("text", texte);
    QCOMPARE(s->currentState(), etat);
    QCOMPARE(s->opacity(), opacite);
    // The group covers both disabled states, with and without prompt.
    QCOMPARE(s->stateGroups().contains(QLatin1String("disabledStates")), !enabled);
}

void TstSkins::promptCreeAuPremierEtatPrompt()
{
    Hote h(HOTE_ZONE);
    auto s = skinZone(h);
    auto *scroller = h.partie("scroller");
    // Disabled, then enabled again: still no prompt.
    s->setCurrentState(QStringLiteral("disabled"));
    s->setCurrentState(QStringLiteral("normal"));
    // The prompt is created on first need, so it must not exist while no prompt state has been
    // entered.
    QVERIFY(!s->promptDisplay());

    s->setCurrentState(QStringLiteral("disabledWithPrompt"));
    // A QPointer turns null when its object is deleted, which lets the checks below tell a prompt
    // that was taken out from one that was destroyed.
    QPointer<QQuickItem> prompt = s->promptDisplay();
    QVERIFY(prompt);
    QCOMPARE(prompt->parentItem(), h.item.get());
    // Over the text: right after the scroller among the content's children.
    const auto enfants = h.item->childItems();
    // Siblings of equal z are painted in the order of this list, so the place after the scroller
    // draws the prompt above the text.
    QCOMPARE(enfants.indexOf(prompt), enfants.indexOf(scroller) + 1);

    // Leaving the prompt states takes it out; the same one comes back.
    s->setCurrentState(QStringLiteral("normal"));
    QVERIFY(prompt);
    QVERIFY(!prompt->parentItem());
    // The host's prompt property is still "Invite", so emptying the text is enough to reach the
    // prompt state again.
    h.item->setProperty("text", QString());
    QCOMPARE(s->currentState(), QStringLiteral("normalWithPrompt"));
    QCOMPARE(s->promptDisplay(), prompt.data());
    QCOMPARE(prompt->parentItem(), h.item.get());
}

void TstSkins::transmissionDesStyles_data()
{
    QTest::addColumn<QStringList>("signales");
    QTest::addColumn<QStringList>("transmis");
    const QStringList paddings{"paddingLeft", "paddingTop", "paddingRight", "paddingBottom"};
    // The fixed order of transfer: lineBreak, the four paddings, then verticalAlign, six names in
    // all.
    const QStringList tous = QStringList{"lineBreak"} + paddings + QStringList{"verticalAlign"};
    // The paddings share one flag, so reporting one of them sends all four.
    QTest::newRow("paddingTop seul: les quatre") << QStringList{"paddingTop"} << paddings;
    QTest::newRow("paddingLeft et paddingBottom") << QStringList{"paddingLeft", "paddingBottom"} << paddings;
    QTest::newRow("lineBreak") << QStringList{"lineBreak"} << QStringList{"lineBreak"};
    QTest::newRow("verticalAlign") << QStringList{"verticalAlign"} << QStringList{"verticalAlign"};
    QTest::newRow("sans rapport") << QStringList{"color"} << QStringList{};
    QTest::newRow("bordure") << QStringList{"borderColor"} << QStringList{};
    QTest::newRow("styleName") << QStringList{"styleName"} << tous;
    QTest::newRow("tous les styles") << QStringList{""} << tous;
    // Reported as verticalAlign, paddingRight, lineBreak, but sent in the fixed order, with the
    // one padding extended to four.
    QTest::newRow("ordre fixe") << QStringList{"verticalAlign", "paddingRight", "lineBreak"} << tous;
}

void TstSkins::transmissionDesStyles()
{
    QFETCH(QStringList, signales);
    QFETCH(QStringList, transmis);
    Hote h(HOTE_ZONE);
    auto s = skinZone(h);
    QVERIFY(!s->lineBreakChanged() && !s->paddingChanged() && !s->verticalAlignChanged());
    for (const QString &nom : signales)
        s->signalerStyle(nom);
    // Reporting only raises flags; nothing is sent until the commit. paddingTop can stand for its
    // whole group below because the paddings come together or not at all.
    QCOMPARE(s->lineBreakChanged(), transmis.contains(QLatin1String("lineBreak")));
    QCOMPARE(s->paddingChanged(), transmis.contains(QLatin1String("paddingTop")));
    QCOMPARE(s->verticalAlignChanged(), transmis.contains(QLatin1String("verticalAlign")));
    s->commitProperties();
    // The comparison covers order and repetition too. The list describes the last commit alone:
    // the color row expects it empty although skinZone has already committed once.
    QCOMPARE(s->stylesTransmis(), transmis);
    // The commit must lower the flags, or the next one would send the same styles again.
    QVERIFY(!s->lineBreakChanged() && !s->paddingChanged() && !s->verticalAlignChanged());
}

void TstSkins::stylesTransmisAuxAffichages()
{
    Hote h(HOTE_ZONE);
    auto s = skinZone(h);
    QQuickItem *texte = h.partie("textDisplay");
    // The style sheet's values are on the text display from the start.
    QCOMPARE(texte->property("leftPadding").toReal(), 6.0);
    // wrapMode 4 is Wrap in QtQuick, and the 0 checked further down is NoWrap, the result of an
    // explicit lineBreak.
    QCOMPARE(texte->property("wrapMode").toInt(), 4);

    // Emptying the text enters the prompt state, which creates the second display.
    h.item->setProperty("text", QString());
    QQuickItem *prompt = s->promptDisplay();
    QVERIFY(prompt);
    // Brings the style sheet's values to the newly made prompt before they are read.
    s->commitProperties();
    QCOMPARE(prompt->property("topPadding").toReal(), 4.0);

    // Three reports followed by one commit, which must serve both displays.
    s->setStyle(QStringLiteral("paddingTop"), 12);
    s->setStyle(QStringLiteral("verticalAlign"), QStringLiteral("bottom"));
    s->setStyle(QStringLiteral("lineBreak"), QStringLiteral("explicit"));
    s->commitProperties();
    for (QQuickItem *cible : {texte, prompt}) {
        QCOMPARE(cible->property("topPadding").toReal(), 12.0);
        // leftPadding is sent again with its group but was not changed, so it keeps the sheet's
        // value of 6.
        QCOMPARE(cible->property("leftPadding").toReal(), 6.0);
        QCOMPARE(cible->property("verticalAlignment").toInt(), int(Qt::AlignBottom));
        QCOMPARE(cible->property("wrapMode").toInt(), 0);
    }
    // The commit also comes by itself, after the report.
    s->setStyle(QStringLiteral("paddingLeft"), 9);
    // This time nothing calls commitProperties. QTRY_COMPARE runs the event loop until the value
    // arrives or its time is up, which gives a deferred commit the chance to run.
    QTRY_COMPARE(texte->property("leftPadding").toReal(), 9.0);
}

void TstSkins::sansTextDisplayRienNEstTransmis()
{
    Hote h("Item { property string styleName: '' }");
    CustomTextAreaSkin s(160);
    s.setSelecteur(FeuilleDeStyle::ZONE_TEXTE);
    s.setHost(h.item.get());
    s.signalerStyle(QStringLiteral("paddingTop"));
    s.commitProperties();
    QVERIFY(s.stylesTransmis().isEmpty());
    // With no text display to receive it, the report is kept: the flag stays up and the change is
    // still pending for a later commit.
    QVERIFY(s.paddingChanged());
}

void TstSkins::geometrieBordureEtPrompt_data()
{
    QTest::addColumn<bool>("bordure");
    QTest::addColumn<QSizeF>("taille");
    QTest::addColumn<qreal>("insetFond");
    QTest::addColumn<QRectF>("rectPrompt");
    // One unit is lost on each side: 200 - 2 = 198 and 100 - 2 = 98.
    QTest::newRow("bordure") << true << QSizeF(200, 100) << 1.0 << QRectF(1, 1, 198, 98);
    // The left and top keep an inset of 1 while the right and bottom use the background's 0, hence
    // 200 - 1 = 199 and 100 - 1 = 99.
    QTest::newRow("sans bordure") << false << QSizeF(200, 100) << 0.0 << QRectF(1, 1, 199, 99);
    QTest::newRow("sans bordure, autre taille") << false << QSizeF(321, 57) << 0.0 << QRectF(1, 1, 320, 56);
}

void TstSkins::geometrieBordureEtPrompt()
{
    QFETCH(bool, bordure);
    QFETCH(QSizeF, taille);
    QFETCH(qreal, insetFond);
    QFETCH(QRectF, rectPrompt);
    Hote h(HOTE_ZONE);
    auto s = skinZone(h);
    QCOMPARE(s->textDisplayInset(), 1.0);
    s->setStyle(QStringLiteral("borderVisible"), bordure);
    s->setStyle(QStringLiteral("borderAlpha"), 0.25);
    // Style and size are set before the prompt exists, and no commit is called afterwards, so the
    // prompt must take its place from the current values when it is created.
    h.item->setSize(taille);
    h.item->setProperty("text", QString());
    QVERIFY(s->promptDisplay());
    QCOMPARE(s->borderVisible(), bordure);
    QCOMPARE(s->backgroundInset(), insetFond);
    // Hidden border: the text display keeps its insets.
    QCOMPARE(s->textDisplayInset(), 1.0);
    QCOMPARE(QRectF(s->promptDisplay()->position(), s->promptDisplay()->size()), rectPrompt);
    // A colour stores its alpha in steps, so an exact match cannot be expected: at eight bits 0.25
    // becomes 64/255, about 0.251.
    QVERIFY(qAbs(s->borderStrokeColor().alphaF() - 0.25) < 0.01);
}

// ---- View menu

void TstSkins::geometrieMenuParDensite_data()
{
    QTest::addColumn<int>("dpi");
    QTest::addColumn<qreal>("s");
    QTest::addColumn<qreal>("g");
    QTest::newRow("120") << 120 << 1.0 << 1.0;
    QTest::newRow("160") << 160 << 1.0 << 1.0;
    QTest::newRow("240") << 240 << 1.0 << 2.0;
    // Here the content starts at 2 + 4 = 6 and ends 4 above the bottom, which leaves 190 of the
    // 200.
    QTest::newRow("320") << 320 << 2.0 << 4.0;
}

void TstSkins::geometrieMenuParDensite()
{
    QFETCH(int, dpi);
    QFETCH(qreal, s);
    QFETCH(qreal, g);
    CustomViewMenuTop m(dpi);
    QCOMPARE(m.applicationDPI(), dpi);
    QCOMPARE(m.dividerWeight(), s);
    QCOMPARE(m.backgroundTop(), s);
    QCOMPARE(m.contentTop(), s + g);
    QCOMPARE(m.contentBottom(), g);
    QCOMPARE(m.horizontalGap(), g);
    QCOMPARE(m.verticalGap(), g);
    QCOMPARE(m.measuredHeight(), 200.0);
    // Three items in one row fill the panel's width and content height.
    m.setItemCount(3);
    // At 240 the two gaps take 4 of 480, leaving 476 for three columns. Widths of 158, 158 and 160
    // pass the checks: the items are whole, the last column takes the rest, and the total is 480
    // again.
    m.setLargeur(480);
    QCOMPARE(m.itemWidth(), std::floor(m.itemWidth()));
    QCOMPARE(2 * m.itemWidth() + m.lastColumnWidth() + 2 * g, 480.0);
    QVERIFY(m.lastColumnWidth() - m.itemWidth() < 3);
    // The single row takes the whole content height: 200 - 2 - 1 = 197 at 160, and 190 at 320.
    QCOMPARE(m.itemHeight(), 200 - (s + g) - g);
}

void TstSkins::etatsDuMenu_data()
{
    QTest::addColumn<bool>("ouvert");
    QTest::addColumn<bool>("actif");
    QTest::addColumn<bool>("paysage");
    QTest::addColumn<QString>("etat");
    QTest::addColumn<QStringList>("groupes");
    QTest::addColumn<int>("colonnesMax");
    QTest::addColumn<qreal>("opacite");
    QTest::newRow("ouvert") << true << true << false << "normal" << QStringList{"openedGroup"} << 3 << 1.0;
    QTest::newRow("fermé") << false << true << false << "closed" << QStringList{"closedGroup"} << 3 << 1.0;
    // Being disabled has no effect on a closed menu: same state name and full opacity as when it
    // is enabled.
    QTest::newRow("fermé inactif") << false << false << false << "closed" << QStringList{"closedGroup"} << 3 << 1.0;
    QTest::newRow("inactif") << true << false << false << "disabled" << QStringList{"openedGroup"} << 3 << 0.5;
    // Landscape adds its group after the opened or closed one and raises the column limit from 3
    // to 6.
    QTest::newRow("paysage") << true << true << true << "normalAndLandscape"
                             << QStringList{"openedGroup", "landscapeGroup"} << 6 << 1.0;
    QTest::newRow("fermé paysage") << false << true << true << "closedAndLandscape"
                                   << QStringList{"closedGroup", "landscapeGroup"} << 6 << 1.0;
    QTest::newRow("inactif paysage") << true << false << true << "disabledAndLandscape"
                                     << QStringList{"openedGroup", "landscapeGroup"} << 6 << 0.5;
}

void TstSkins::etatsDuMenu()
{
    QFETCH(bool, ouvert);
    QFETCH(bool, actif);
    QFETCH(bool, paysage);
    QFETCH(QString, etat);
    QFETCH(QStringList, groupes);
    QFETCH(int, colonnesMax);
    QFETCH(qreal, opacite);
    Hote h("Item { width: 800; property bool opened; property bool landscape; property int itemCount: 3 }");
    CustomViewMenuTop m(160);
    QCOMPARE(m.currentState(), QStringLiteral("normal"));
    m.setHost(h.item.get());
    // Both flags start as false in the host's text, so these writes reach the skin as changes
    // after it was attached, not as initial values.
    h.item->setProperty("opened", ouvert);
    h.item->setProperty("landscape", paysage);
    h.item->setEnabled(actif);
    QCOMPARE(m.currentState(), etat);
    QCOMPARE(m.stateGroups(), groupes);
    QCOMPARE(m.requestedMaxColumns(), colonnesMax);
    QCOMPARE(m.opacity(), opacite);
}

void TstSkins::hautDuPanneau_data()
{
    QTest::addColumn<qreal>("barre");
    QTest::addColumn<int>("hauteurBarre");
    QTest::addColumn<qreal>("haut");
    QTest::newRow("67") << 67.0 << 67 << 68.0;
    // The panel starts at the bar's height cut to a whole number, plus 1: 55.8 gives 55, then 56.
    // Rounding would give 57, so this is the row that tells the two apart.
    QTest::newRow("55.8: la fraction tombe") << 55.8 << 55 << 56.0;
    QTest::newRow("48.2") << 48.2 << 48 << 49.0;
}

void TstSkins::hautDuPanneau()
{
    QFETCH(qreal, barre);
    QFETCH(int, hauteurBarre);
    QFETCH(qreal, haut);
    Hote h2("Item { property bool opened: true; property real actionBarHeight }");
    // The bar's height must be set before the skin is attached and initialised, since a later
    // value is not taken into account.
    h2.item->setProperty("actionBarHeight", barre);
    CustomViewMenuTop n(240);
    // Without animation the panel's position can be read right after each state change.
    n.setAnimations(false);
    n.setHost(h2.item.get());
    QCOMPARE(n.currentState(), QStringLiteral("normal"));
    // Before the creation handler runs, the panel is at 68 whatever the bar's height.
    QCOMPARE(n.panelTop(), 68.0);
    n.initialiser();
    QVERIFY(!n.colorizeChrome());
    QCOMPARE(n.actionBarHeight(), hauteurBarre);
    // This call moves the panel to its place under the bar. It comes after initialiser, once the
    // bar's height is known.
    n.onChromeGroup_CreationComplete();
    QCOMPARE(n.panelTop(), haut);
    QVERIFY(n.panelVisible());
    // Read once: a later change of the bar is not seen.
    h2.item->setProperty("actionBarHeight", 90.0);
    QCOMPARE(n.actionBarHeight(), hauteurBarre);
    // A later opening puts it at 68.
    n.setCurrentState(QStringLiteral("closed"));
    n.setCurrentState(QStringLiteral("normal"));
    QCOMPARE(n.panelTop(), 68.0);
    n.setCurrentState(QStringLiteral("closedAndLandscape"));
    // The same place is expected in landscape and for a menu that opens disabled.
    n.setCurrentState(QStringLiteral("disabledAndLandscape"));
    QCOMPARE(n.panelTop(), 68.0);
}

void TstSkins::panneauCacheEnEtatsFermes()
{
    CustomViewMenuTop m(160);
    m.onChromeGroup_CreationComplete();
    for (bool animations : {false, true}) {
        m.setAnimations(animations);
        for (const char *e : {"closed", "normal", "closed", "disabled", "closed", "normalAndLandscape", "closedAndLandscape",
                              "disabledAndLandscape", "closedAndLandscape"}) {
            // The list alternates closed and open states, so each open state is both entered and
            // left, in portrait and in landscape.
            m.setCurrentState(QString::fromLatin1(e));
            // Jumps to the end of an animation in progress, so one set of checks serves both
            // passes. In the pass without animations the call must change nothing.
            m.terminerTransition();
            const bool ferme = QByteArray(e).startsWith("closed");
            QCOMPARE(m.panelVisible(), !ferme);
            // The closed place is asked of the skin, while the open one is fixed at 68.
            QCOMPARE(m.panelTop(), ferme ? m.topLie() : 68.0);
            QCOMPARE(m.panelOpacity(), ferme ? 0.0 : 1.0);
        }
    }
}

void TstSkins::transitionsDuMenu()
{
    CustomViewMenuTop m(160);
    m.onChromeGroup_CreationComplete();
    m.setCurrentState(QStringLiteral("closed"));
    // Brings the panel to its closed end position, so that the opening below starts from a known
    // place.
    m.terminerTransition();
    QVERIFY(!m.panelVisible());

    // Opening: shown at once, fading in and moving down from the closed place.
    m.setCurrentState(QStringLiteral("normal"));
    // The number names the animation in progress: 1 opens and 2 closes in portrait, 3 opens and 4
    // closes in landscape, 0 is none. The checks that follow read the first moment, as no event
    // has been processed yet.
    QCOMPARE(m.transitionEnCours(), 1);
    QVERIFY(m.panelVisible());
    QCOMPARE(m.panelOpacity(), 0.0);
    QCOMPARE(m.panelTop(), m.topLie());
    // QTRY_COMPARE runs the event loop, without which the animation would not advance.
    QTRY_COMPARE(m.transitionEnCours(), 0);
    QCOMPARE(m.panelTop(), 68.0);
    QCOMPARE(m.panelOpacity(), 1.0);

    // Closing: still shown while it fades, hidden at the end.
    m.setCurrentState(QStringLiteral("closed"));
    QCOMPARE(m.transitionEnCours(), 2);
    QVERIFY(m.panelVisible());
    QTRY_VERIFY(!m.panelVisible());
    QCOMPARE(m.panelTop(), m.topLie());

    // Turning the device or disabling the open menu does not animate.
    m.setCurrentState(QStringLiteral("normalAndLandscape"));
    QCOMPARE(m.transitionEnCours(), 3);
    // The opening numbered 3 is still in progress here. The change must cut it short and leave the
    // panel at its open end values at once, not halfway.
    m.setCurrentState(QStringLiteral("disabledAndLandscape"));
    QCOMPARE(m.transitionEnCours(), 0);
    QCOMPARE(m.panelTop(), 68.0);
    QVERIFY(m.panelVisible());
    m.setCurrentState(QStringLiteral("closedAndLandscape"));
    QCOMPARE(m.transitionEnCours(), 4);
    // The same for a closing in progress: turning the device during number 4 must leave the panel
    // hidden at once.
    m.setCurrentState(QStringLiteral("closed"));
    QCOMPARE(m.transitionEnCours(), 0);
    QVERIFY(!m.panelVisible());
}

void TstSkins::colonnesDuMenu()
{
    CustomViewMenuTop m(320);
    m.setLargeur(1280);
    m.setItemCount(8);
    // Eight items with at most 3 columns need 3 rows, the last one holding two items.
    QCOMPARE(m.columns(), 3);
    QCOMPARE(m.rows(), 3);
    m.setCurrentState(QStringLiteral("normalAndLandscape"));
    QCOMPARE(m.columns(), 6);
    // With 6 columns the eight items take 2 rows: 8 / 6 rounded up.
    QCOMPARE(m.rows(), 2);
    // Five gaps of 4 take 20 of 1280, and the other 1260 give 210 for each of the six columns.
    QCOMPARE(5 * m.itemWidth() + m.lastColumnWidth() + 5 * 4, 1280.0);
    // The content height is 200 - 6 - 4 = 190; less one gap of 4, that is 93 for each of the two
    // rows.
    QCOMPARE(2 * m.itemHeight() + 4, 200.0 - 6 - 4);
    m.setItemCount(2);
    // 6 is only a limit: two items make two columns, so they fill the width instead of leaving
    // empty places.
    QCOMPARE(m.columns(), 2);
}

// Creates the application object that items and animations need, then runs the slots. The moc file
// is included below because a class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_MAIN(TstSkins)
#include "tst_skins.moc"
