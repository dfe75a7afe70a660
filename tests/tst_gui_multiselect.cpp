/*
 * Drives a multi-select picker in a real window with simulated taps and checks the picker, the
 * list it opens, the item collection behind both and the back key. Most tests start with creer(),
 * which builds the QML scene, then fill the collection and hand it to the picker, in an order that
 * itself matters: a collection given with items in it selects the first one. ouvrir() and
 * taperLigne() then play the user, and the tests compare the selection, the text and the count of
 * emitted signals. The back-key registry is a process-wide object, so some tests also check that
 * the picker leaves no handler in it.
 */
#include "gui/CollectionItems.h"
#include "gui/MultiSelectComponent.h"
#include "gui/MultiSelectList.h"
#include "gui/ToucheRetour.h"
#include "gui/TypesQml.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QtTest>
#include <memory>

using gui::CollectionItems;
using gui::ItemChoix;
using gui::MultiSelectComponent;
using gui::MultiSelectList;

// Qt Test runs the private slots as tests and pairs a slot with its _data twin; the helpers stay
// outside that section so that they are not run as tests.
class TestMultiSelect : public QObject
{
    Q_OBJECT

    std::unique_ptr<QQmlEngine> m_engine;
    // Declared after the engine and before the root item, so that implicit destruction, which runs
    // in reverse, follows the same order as cleanup().
    std::unique_ptr<QQuickWindow> m_window;
    std::unique_ptr<QQuickItem> m_racine;
    // Not owned here: the picker belongs to the QML tree under m_racine, and m_items is made a
    // child of that root. Both pointers dangle once the root is gone.
    MultiSelectComponent *m_picker = nullptr;
    CollectionItems *m_items = nullptr;

    // Must run first in a test that uses m_picker or m_items, since it sets both. The collection
    // starts empty and is not yet given to the picker.
    void creer(QSize taille = QSize(480, 800))
    {
        m_engine = std::make_unique<QQmlEngine>();
        m_window = std::make_unique<QQuickWindow>();
        m_window->resize(taille);
        QQmlComponent c(m_engine.get());
        // The URL gives the scene qrc:/gui/ as its base directory, which QML also searches for
        // type names; the text itself has no import for MultiSelectComponent.
        c.setData("import QtQuick\nimport QtQuick.Controls.Basic\n"
                  "Item { anchors.fill: parent\n"
                  "  TextField { objectName: \"tiNom\"; y: 100; width: 200 }\n"
                  "  MultiSelectComponent { objectName: \"multiselectPatients\"; x: 10; y: 10; width: 200; height: 50 }\n"
                  "}",
                  QUrl(QStringLiteral("qrc:/gui/Scene.qml")));
        m_racine.reset(qobject_cast<QQuickItem *>(c.create()));
        QVERIFY2(m_racine, qPrintable(c.errorString()));
        // Sets the visual parent only, which is what "anchors.fill: parent" resolves against;
        // ownership stays with m_racine.
        m_racine->setParentItem(m_window->contentItem());
        m_picker = m_racine->findChild<MultiSelectComponent *>(QStringLiteral("multiselectPatients"));
        QVERIFY(m_picker);
        m_items = new CollectionItems(m_racine.get());
        m_window->show();
        m_window->requestActivate();
        // An item can have active focus only in an active window, and choix() depends on that
        // focus.
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    }

    // Ids and labels count from 1 while rows count from 0: row 2 holds id 3 and "Patient 3".
    void remplir(int n)
    {
        for (int i = 0; i < n; ++i)
            m_items->append(i + 1, QStringLiteral("Patient %1").arg(i + 1));
    }

    QQuickItem *toggle() const { return m_picker->toggleButton(); }

    void taperToggle()
    {
        const QPointF c = toggle()->mapToScene(QPointF(toggle()->width() / 2, toggle()->height() / 2));
        QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, c.toPoint());
    }

    // isOpen() is checked straight after the tap because it flips at once, whereas estOuverte() is
    // polled because the pop-up may need some turns of the event loop.
    void ouvrir()
    {
        taperToggle();
        QVERIFY(m_picker->isOpen());
        QTRY_VERIFY(m_picker->derniereListe()->estOuverte());
    }

    // A tap on row `i` of the open list.
    void taperLigne(int i)
    {
        QQuickItem *vue = m_picker->derniereListe()->selectListDisplay();
        QQuickItem *ligne = nullptr;
        // The comma expression asks for the row again at each retry and then tests the result,
        // since the view gives null until the row's delegate exists. The extra parentheses keep
        // the macro from splitting it at the commas.
        QTRY_VERIFY((QMetaObject::invokeMethod(vue, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, ligne), Q_ARG(int, i)), ligne));
        const QPointF c = ligne->mapToScene(QPointF(ligne->width() / 2, ligne->height() / 2));
        QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, c.toPoint());
    }

private slots:
    void initTestCase() { gui::enregistrerTypesQml(); }

    // Runs after each test function and data row. The root goes first, while the window it is
    // shown in and the engine that made it still exist.
    void cleanup()
    {
        m_racine.reset();
        m_window.reset();
        m_engine.reset();
        m_picker = nullptr;
        m_items = nullptr;
    }

    void etatInitial()
    {
        creer();
        QVERIFY(!m_picker->dataProvider());
        QVERIFY(!m_picker->selectedItem());
        QCOMPARE(m_picker->text(), QString());
        QVERIFY(!m_picker->isOpen());
        QCOMPARE(toggle()->objectName(), QStringLiteral("toggleButton"));
        m_picker->setText(QStringLiteral("Choisissez une valeur"));
        QCOMPARE(toggle()->property("text").toString(), QStringLiteral("Choisissez une valeur"));
    }

    // The expected rectangles follow from 90 per row and a margin of 20 on each side. Three rows
    // in 480 x 800 give a width of 480 - 40 = 440, a height of 270 and a top of (800 - 270) / 2 =
    // 265. Twenty rows would need 1800, so the height stops at 800 - 40 = 760. In "just fits", 8 x
    // 90 = 720 equals 760 - 40 exactly, the limit at which nothing scrolls yet.
    void geometrie_data()
    {
        QTest::addColumn<QSize>("fenetre");
        QTest::addColumn<int>("n");
        QTest::addColumn<QRectF>("liste");
        QTest::newRow("3 items") << QSize(480, 800) << 3 << QRectF(20, 265, 440, 270);
        QTest::newRow("20 items") << QSize(480, 800) << 20 << QRectF(20, 20, 440, 760);
        QTest::newRow("1 item") << QSize(480, 800) << 1 << QRectF(20, 355, 440, 90);
        QTest::newRow("just fits") << QSize(480, 760) << 8 << QRectF(20, 20, 440, 720);
        QTest::newRow("tablet") << QSize(1280, 800) << 4 << QRectF(20, 220, 1240, 360);
    }

    void geometrie()
    {
        QFETCH(QSize, fenetre);
        QFETCH(int, n);
        QFETCH(QRectF, liste);
        creer(fenetre);
        remplir(n);
        m_picker->setDataProvider(m_items);
        ouvrir();
        MultiSelectList *l = m_picker->derniereListe();
        QCOMPARE(l->geometrie(), liste);
        QQuickItem *vue = l->selectListDisplay();
        QVERIFY(vue);
        QCOMPARE(vue->objectName(), QStringLiteral("selectListDisplay"));
        QCOMPARE(vue->height(), liste.height());
        QTRY_COMPARE(vue->property("contentHeight").toReal(), n * 90.0);
        // More rows than room: the list scrolls.
        QCOMPARE(vue->property("contentHeight").toReal() > vue->height(), n * 90.0 > liste.height());
    }

    void redimensionnement()
    {
        creer();
        remplir(3);
        m_picker->setDataProvider(m_items);
        ouvrir();
        m_window->resize(600, 1000);
        // The new size reaches the content item through window events, so it is awaited before the
        // geometry is read.
        QTRY_COMPARE(m_window->contentItem()->width(), 600.0);
        // The picker's own width must not count: the list follows the window, with 600 - 40 = 560
        // for the width and (1000 - 270) / 2 = 365 for the top.
        m_picker->setWidth(300);
        QCOMPARE(m_picker->derniereListe()->geometrie(), QRectF(20, 365, 560, 270));
    }

    // A collection with items selects item 0, without text or "change".
    void selectionSilencieuse()
    {
        creer();
        m_picker->setText(QStringLiteral("Choisissez une valeur"));
        remplir(2);
        QSignalSpy changes(m_picker, &MultiSelectComponent::change);
        QSignalSpy selections(m_picker, &MultiSelectComponent::selectedItemChanged);
        QSignalSpy fournisseurs(m_picker, &MultiSelectComponent::dataProviderChanged);
        m_picker->setDataProvider(m_items);
        QCOMPARE(m_picker->selectedItem(), m_items->at(0));
        QCOMPARE(m_picker->text(), QStringLiteral("Choisissez une valeur"));
        QCOMPARE(changes.count(), 0);
        // The two signals differ: selectedItemChanged reports the silent selection of item 0,
        // while change stays quiet.
        QCOMPARE(selections.count(), 1);
        QCOMPARE(fournisseurs.count(), 1);
        // The same collection again changes nothing.
        m_picker->setSelectedItem(m_items->at(1));
        // Item 1 was selected just before, so a repeated silent selection of item 0 would show
        // here.
        m_picker->setDataProvider(m_items);
        QCOMPARE(m_picker->selectedItem(), m_items->at(1));
        QCOMPARE(fournisseurs.count(), 1);
        // An empty collection selects nothing.
        auto *vide = new CollectionItems(m_racine.get());
        m_picker->setDataProvider(vide);
        // The earlier selection survives the switch to an empty collection, although its item
        // belongs to the former one.
        QCOMPARE(m_picker->selectedItem(), m_items->at(1));
        QCOMPARE(fournisseurs.count(), 2);
    }

    void collectionRemplieApres()
    {
        // Given while empty, then filled: nothing is chosen.
        creer();
        m_picker->setDataProvider(m_items);
        remplir(3);
        // The first item is picked at the moment setDataProvider() is called, not when rows arrive
        // later.
        QVERIFY(!m_picker->selectedItem());
    }

    void sansItems_data()
    {
        QTest::addColumn<bool>("collection");
        QTest::newRow("no collection") << false;
        QTest::newRow("empty collection") << true;
    }

    // With no rows to show, a tap creates no list at all, the toggle springs back to unchecked and
    // no back-key handler is left, which is why relachee() answers false.
    void sansItems()
    {
        QFETCH(bool, collection);
        creer();
        if (collection)
            m_picker->setDataProvider(m_items);
        m_picker->setText(QStringLiteral("Aucune donnée"));
        taperToggle();
        QVERIFY(!m_picker->isOpen());
        QVERIFY(!m_picker->derniereListe());
        QVERIFY(!toggle()->property("checked").toBool());
        QCOMPARE(toggle()->property("text").toString(), QStringLiteral("Aucune donnée"));
        QVERIFY(!gui::ToucheRetour::instance()->relachee());
    }

    void desactive()
    {
        creer();
        remplir(3);
        m_picker->setDataProvider(m_items);
        m_picker->setEnabled(false);
        taperToggle();
        // Calls the click handler directly, because the tap alone would only prove that a disabled
        // item gets no mouse input.
        m_picker->toggleButtonClicked();
        QVERIFY(!m_picker->isOpen());
        QVERIFY(!m_picker->derniereListe());
    }

    void choix()
    {
        creer();
        remplir(3);
        m_picker->setText(QStringLiteral("Choisissez une valeur"));
        m_picker->setDataProvider(m_items);
        QQuickItem *ti = m_racine->findChild<QQuickItem *>(QStringLiteral("tiNom"));
        // Puts the focus in the text field first, so that the later check can tell that opening
        // and choosing took it away.
        ti->forceActiveFocus();
        ouvrir();
        QVERIFY(toggle()->property("checked").toBool());
        MultiSelectList *l = m_picker->derniereListe();
        QCOMPARE(l->dataProvider(), m_items);
        // Item 0 is already selected in the picker, yet the new list reports no choice of its own
        // until a row is tapped.
        QCOMPARE(l->selectedIndex(), -1);
        QSignalSpy changes(m_picker, &MultiSelectComponent::change);
        taperLigne(1);
        QCOMPARE(m_picker->selectedItem(), m_items->at(1));
        QCOMPARE(m_picker->text(), QStringLiteral("Patient 2"));
        QCOMPARE(changes.count(), 1);
        // Closed and detached; no control keeps the focus.
        QVERIFY(!m_picker->isOpen());
        QVERIFY(!toggle()->property("checked").toBool());
        // The list object outlives the choice and can still be queried, but it has let go of the
        // collection.
        QVERIFY(!l->dataProvider());
        QTRY_VERIFY(!l->estOuverte());
        QVERIFY(!ti->hasActiveFocus());
        QVERIFY(!toggle()->hasActiveFocus());
        QVERIFY(!gui::ToucheRetour::instance()->relachee());
    }

    void modal()
    {
        creer();
        remplir(3);
        m_picker->setDataProvider(m_items);
        ouvrir();
        MultiSelectList *l = m_picker->derniereListe();
        // The toggle behind the pop-up takes no tap.
        taperToggle();
        // Reopening creates another list object, so an unchanged pointer shows that the tap
        // neither closed nor reopened the list.
        QCOMPARE(m_picker->derniereListe(), l);
        QVERIFY(m_picker->isOpen());
        QVERIFY(l->estOuverte());
    }

    void toucheRetour()
    {
        creer();
        remplir(3);
        m_picker->setText(QStringLiteral("Dupont"));
        m_picker->setDataProvider(m_items);
        ItemChoix *avant = m_picker->selectedItem();
        int ecran = 0;
        // Stands for a screen that also listens to the back key. The returned handle is needed to
        // remove it again.
        const int h = gui::ToucheRetour::instance()->ajouter(0, [&] {
            ++ecran;
            return true;
        });
        ouvrir();
        QSignalSpy changes(m_picker, &MultiSelectComponent::change);
        // The open picker takes the key ahead of the screen's handler, so ecran stays at 0, and it
        // closes without touching the selection or the text.
        QVERIFY(gui::ToucheRetour::instance()->relachee());
        QCOMPARE(ecran, 0);
        QVERIFY(!m_picker->isOpen());
        QVERIFY(!toggle()->property("checked").toBool());
        QCOMPARE(m_picker->selectedItem(), avant);
        QCOMPARE(m_picker->text(), QStringLiteral("Dupont"));
        QCOMPARE(changes.count(), 0);
        QTRY_VERIFY(!m_picker->derniereListe()->estOuverte());
        // Closed, the picker no longer hears the key.
        QVERIFY(gui::ToucheRetour::instance()->relachee());
        QCOMPARE(ecran, 1);
        // The handler captures the local ecran by reference and the registry outlives this test,
        // so it has to be removed before returning.
        gui::ToucheRetour::instance()->retirer(h);
    }

    // Row 0 has an empty label and row 1 is "Patient 1". Selecting row 1 sets the text; tapping
    // row 0 then changes the selection and emits change, but the text stays "Patient 1" because an
    // empty label never replaces it.
    void libelleVide()
    {
        creer();
        m_items->append(7, QString());
        remplir(1);
        m_picker->setText(QStringLiteral("Choisissez une valeur"));
        m_picker->setDataProvider(m_items);
        m_picker->setSelectedItem(m_items->at(1));
        QSignalSpy changes(m_picker, &MultiSelectComponent::change);
        ouvrir();
        taperLigne(0);
        QCOMPARE(m_picker->selectedItem(), m_items->at(0));
        QCOMPARE(changes.count(), 1);
        QCOMPARE(m_picker->text(), QStringLiteral("Patient 1"));
    }

    // Items are compared by object, not by id or label. The count goes to 1 for row 2 replacing
    // the silent item 0, stays there for the same object, becomes 2 for a new object with equal
    // content, and 3 when the list's own item replaces that one.
    void memeItemDeuxFois()
    {
        creer();
        remplir(3);
        m_picker->setDataProvider(m_items);
        QSignalSpy changes(m_picker, &MultiSelectComponent::change);
        ouvrir();
        taperLigne(2);
        QCOMPARE(changes.count(), 1);
        MultiSelectList *premiere = m_picker->derniereListe();
        // The very item again: nothing changes, and the list closes.
        ouvrir();
        QVERIFY(m_picker->derniereListe() != premiere);
        QCOMPARE(m_picker->derniereListe()->selectedIndex(), -1);
        taperLigne(2);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(m_picker->selectedItem(), m_items->at(2));
        QVERIFY(!m_picker->isOpen());
        // A screen sets an equal item as a new object: a different item.
        m_picker->setSelectedItem(new ItemChoix(3, QStringLiteral("Patient 3")));
        QCOMPARE(changes.count(), 2);
        QVERIFY(m_picker->selectedItem() != m_items->at(2));
        // The item was created without a parent, so the picker takes ownership of it.
        QCOMPARE(m_picker->selectedItem()->parent(), m_picker); // adopted
        // which the list's item replaces.
        ouvrir();
        taperLigne(2);
        QCOMPARE(changes.count(), 3);
        QCOMPARE(m_picker->selectedItem(), m_items->at(2));
    }

    void selectedItemParUnEcran_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("texte");
        QTest::newRow("label") << "Kiné" << "Kiné";
        QTest::newRow("empty label") << "" << "Choisissez une valeur";
    }

    void selectedItemParUnEcran()
    {
        QFETCH(QString, label);
        QFETCH(QString, texte);
        creer();
        m_picker->setText(QStringLiteral("Choisissez une valeur"));
        QSignalSpy changes(m_picker, &MultiSelectComponent::change);
        auto *item = new ItemChoix(5, label, m_racine.get());
        m_picker->setSelectedItem(item);
        QCOMPARE(m_picker->selectedItem(), item);
        QCOMPARE(m_picker->text(), texte);
        QCOMPARE(changes.count(), 1);
        m_picker->setSelectedItem(item);
        QCOMPARE(changes.count(), 1);
        m_picker->setSelectedItem(nullptr);
        QVERIFY(!m_picker->selectedItem());
        // Clearing the selection counts as a change but leaves the last text in place.
        QCOMPARE(m_picker->text(), texte);
        QCOMPARE(changes.count(), 2);
    }

    void pickerDetruitOuvert()
    {
        creer();
        remplir(3);
        m_picker->setDataProvider(m_items);
        ouvrir();
        // A QPointer turns null when its object is destroyed, so it shows that the pop-up went
        // together with the picker, without waiting for the event loop.
        QPointer<QObject> popup = m_picker->derniereListe()->popup();
        delete m_picker;
        // Deleting the picker also detached it from the root, so cleanup() will not delete it
        // twice.
        m_picker = nullptr;
        QVERIFY(!popup);
        QVERIFY(!gui::ToucheRetour::instance()->relachee());
    }

    void itemDetruit()
    {
        creer();
        remplir(2);
        m_picker->setDataProvider(m_items);
        QSignalSpy selections(m_picker, &MultiSelectComponent::selectedItemChanged);
        m_items->clear();
        QCOMPARE(m_items->count(), 0);
        // Polled, because the items may be destroyed only after clear() has returned; the picker
        // then drops its pointer and announces it once.
        QTRY_VERIFY(!m_picker->selectedItem());
        QCOMPARE(selections.count(), 1);
    }

    // A fresh list has no current row; the screen's choice carries a mark
    // only, and choosing it again still announces a change.
    void aucuneLigneCouranteEtMarque()
    {
        creer();
        // Given while still empty, so that no item is selected silently and no row starts out
        // marked.
        m_picker->setDataProvider(m_items);
        remplir(4);
        m_items->append(5, QStringLiteral("<b>Gras</b> & <img src=\"http://127.0.0.1:1/x.png\">"));
        QVERIFY(!m_picker->selectedItem());
        ouvrir();
        MultiSelectList *l = m_picker->derniereListe();
        QQuickItem *vue = l->selectListDisplay();
        // Captures vue by reference, so assigning a later list's view to vue redirects this lambda
        // too. It gives null until the delegate exists.
        auto ligne = [&](int i) {
            QQuickItem *r = nullptr;
            QMetaObject::invokeMethod(vue, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, r), Q_ARG(int, i));
            return r;
        };
        QTRY_VERIFY(ligne(4));
        QCOMPARE(vue->property("currentIndex").toInt(), -1);
        for (int i = 0; i < 5; ++i) {
            QVERIFY(!ligne(i)->property("marquee").toBool());
            QVERIFY(!ligne(i)->property("highlighted").toBool());
        }
        // Stored text is shown as it stands.
        auto *libelle = ligne(4)->findChild<QQuickItem *>(QStringLiteral("libelle"));
        // With plain text the markup in the label is neither rendered nor is its image fetched.
        QCOMPARE(libelle->property("textFormat").toInt(), int(Qt::PlainText));
        QCOMPARE(libelle->property("text").toString(), m_items->at(4)->label());

        taperLigne(2);
        QTRY_VERIFY(!m_picker->isOpen());
        QCOMPARE(m_picker->selectedItem(), m_items->at(2));
        QSignalSpy changes(m_picker, &MultiSelectComponent::change);
        ouvrir();
        l = m_picker->derniereListe();
        vue = l->selectListDisplay();
        QTRY_VERIFY(ligne(2));
        // The mark shows the picker's selection, while the view's current row and the list's own
        // selection both remain unset.
        QCOMPARE(l->marque(), 2);
        QVERIFY(ligne(2)->property("marquee").toBool());
        QVERIFY(!ligne(1)->property("marquee").toBool());
        QCOMPARE(vue->property("currentIndex").toInt(), -1);
        QVERIFY(!l->selectedItem());
        taperLigne(2);
        QTRY_VERIFY(!m_picker->isOpen());
        // For the list this is a new choice, from -1 to 2; the picker already holds that very
        // item, so it emits no change.
        QCOMPARE(l->selectedIndex(), 2);
        QCOMPARE(changes.count(), 0);

        // A stored value set by the screen as an item of its own: marked by its id.
        m_picker->setSelectedItem(new ItemChoix(4, QStringLiteral("Patient 4")));
        // Setting the separate item has itself emitted change; clearing the spy leaves only the
        // tap to count.
        changes.clear();
        ouvrir();
        l = m_picker->derniereListe();
        vue = l->selectListDisplay();
        QTRY_VERIFY(ligne(3));
        // The object is not in the collection, so the mark comes from its id: id 4 sits in row 3.
        QCOMPARE(l->marque(), 3);
        QVERIFY(ligne(3)->property("marquee").toBool());
        taperLigne(3);
        QTRY_VERIFY(!m_picker->isOpen());
        QCOMPARE(m_picker->selectedItem(), m_items->at(3));
        QCOMPARE(changes.count(), 1);
    }

    // Tests the collection without a window. One append() builds the item from an id and a label,
    // the other adopts an existing one; positions outside the range give null. Each append and the
    // clear emit changed once, hence 2 and then 3.
    void collection()
    {
        CollectionItems c;
        QSignalSpy changes(&c, &CollectionItems::changed);
        QSignalSpy comptes(&c, &CollectionItems::countChanged);
        ItemChoix *a = c.append(1, QStringLiteral("Homme"));
        auto *b = new ItemChoix(0, QStringLiteral("Femme"));
        c.append(b);
        QCOMPARE(c.count(), 2);
        QCOMPARE(c.at(0), a);
        QCOMPARE(c.at(1), b);
        QCOMPARE(b->parent(), &c);
        QVERIFY(!c.at(2));
        QVERIFY(!c.at(-1));
        QCOMPARE(c.indexOf(b), 1);
        QCOMPARE(c.data(c.index(1), CollectionItems::LabelRole).toString(), QStringLiteral("Femme"));
        QCOMPARE(c.data(c.index(0), CollectionItems::IdRole).toInt(), 1);
        QCOMPARE(changes.count(), 2);
        QCOMPARE(comptes.count(), 2);
        c.clear();
        QCOMPARE(c.count(), 0);
        QCOMPARE(c.rowCount(), 0);
        QCOMPARE(changes.count(), 3);
    }
};

// Supplies main() with an application object. The .moc include that follows is needed because the
// Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestMultiSelect)
#include "tst_gui_multiselect.moc"
