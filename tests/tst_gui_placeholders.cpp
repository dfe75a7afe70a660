/*
 * Checks in a live window how a text field swaps its grey label for typed text as focus enters and
 * leaves. init() builds a fresh set of three fields from QML text for a test; the test attaches a
 * label behaviour to one of them, gives it focus, may type, then moves focus to the plain field
 * tiAutre. The fields' text and styleName properties carry the state being compared. The window
 * and the engine are shared by the tests, and keys are sent to the window, so the right field must
 * hold focus before typing.
 */
#include "gui/OnFocusIn_OnFocusOut_Libelles_TextArea.h"
#include "gui/OnFocusIn_OnFocusOut_Libelles_TextInput.h"
#include "gui/TypesQml.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QtTest>
#include <memory>

using gui::STYLE_TEXTE_GRIS_DE_LABEL;
using gui::STYLE_TEXTE_NORMAL;

class TestPlaceholders : public QObject
{
    Q_OBJECT

    QQmlEngine m_engine;
    QQuickWindow m_window;
    // Owns the QML root; the window is just its visual parent. Declared after the engine and the
    // window, so it is destroyed before them.
    std::unique_ptr<QQuickItem> m_racine;

    // Finds a field by objectName below the current root. The result is null for an unknown name
    // and dangles once cleanup() has run.
    QQuickItem *controle(const QString &nom) const
    {
        return m_racine->findChild<QQuickItem *>(nom);
    }

    // The window passes the keys to the item with active focus. toLatin1() turns a character
    // outside Latin-1 into 0, so texts typed here must stay within that set.
    void taper(const QString &texte)
    {
        for (QChar c : texte)
            QTest::keyClick(&m_window, c.toLatin1());
    }

private slots:
    void initTestCase()
    {
        gui::enregistrerTypesQml();
        m_window.resize(300, 400);
        m_window.show();
        m_window.requestActivate();
        // The tests turn on keyboard focus, so none starts before the window is active.
        QVERIFY(QTest::qWaitForWindowActive(&m_window));
    }

    void init()
    {
        QQmlComponent c(&m_engine);
        c.setData("import QtQuick\nimport QtQuick.Controls.Basic\n"
                  "Item { width: 300; height: 400\n"
                  "  TextField { objectName: \"tiAdresse\"; property string styleName; width: 300 }\n"
                  "  TextArea { objectName: \"taDescription\"; property string styleName; y: 100; width: 300; height: 100 }\n"
                  "  TextField { objectName: \"tiAutre\"; property string styleName; y: 250; width: 300 }\n"
                  "}",
                  QUrl());
        m_racine.reset(qobject_cast<QQuickItem *>(c.create()));
        // The pointer is null when the QML fails to build or its root is not an item; the
        // component's errors then explain why.
        QVERIFY2(m_racine, qPrintable(c.errorString()));
        m_racine->setParentItem(m_window.contentItem());
    }

    void cleanup() { m_racine.reset(); }

    void focus_data()
    {
        QTest::addColumn<QString>("champ");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("texteEntree");
        QTest::addColumn<QString>("saisie");
        QTest::addColumn<QString>("texteSortie");
        QTest::addColumn<QString>("styleSortie");

        const QString L = QStringLiteral("[Adresse]");
        const QString G = STYLE_TEXTE_GRIS_DE_LABEL;
        const QString N = STYLE_TEXTE_NORMAL;
        // Both field types must pass the same rows. Text is cleared on entry when it equals the
        // label and the style is grey: L with G gives an empty field, while L with N, or "x" with
        // G, is kept. On exit an empty field gets L and G back, and anything else keeps its text
        // in the normal style.
        for (const char *champ : {"tiAdresse", "taDescription"}) {
            // newRow() returns a reference to an object that cannot be copied, and a lambda with a
            // deduced return type would return a copy, hence the pointer.
            auto row = [&](const char *nom) { return &QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(champ, nom))); };
            *row("grey label, left untouched") << champ << L << G << "" << "" << L << G;
            *row("grey label, typed into") << champ << L << G << "" << "12 rue" << "12 rue" << N;
            *row("empty without label, left empty") << champ << "" << "" << "" << "" << L << G;
            *row("empty without label, typed into") << champ << "" << "" << "" << "abc" << "abc" << N;
            *row("typed text equal to the label") << champ << L << N << L << "" << L << N;
            *row("label text without a style") << champ << L << "" << L << "" << L << N;
            *row("other text in grey") << champ << "x" << G << "x" << "" << "x" << N;
            *row("loaded text") << champ << "Dupont" << N << "Dupont" << "" << "Dupont" << N;
        }
    }

    void focus()
    {
        QFETCH(QString, champ);
        QFETCH(QString, texte);
        QFETCH(QString, style);
        QFETCH(QString, texteEntree);
        QFETCH(QString, saisie);
        QFETCH(QString, texteSortie);
        QFETCH(QString, styleSortie);

        QQuickItem *f = controle(champ);
        QVERIFY(f);
        // The starting text and style are in place before the behaviour is attached.
        f->setProperty("text", texte);
        f->setProperty("styleName", style);
        // The behaviour is not kept by anyone but the field.
        if (champ.startsWith(QLatin1String("ti")))
            new gui::OnFocusIn_OnFocusOut_Libelles_TextInput(f, QStringLiteral("[Adresse]"));
        else
            new gui::OnFocusIn_OnFocusOut_Libelles_TextArea(f, QStringLiteral("[Adresse]"));

        f->forceActiveFocus();
        QVERIFY(f->hasActiveFocus());
        QCOMPARE(f->property("text").toString(), texteEntree);
        // Entering gives the normal style in every row, whether or not the text was cleared.
        QCOMPARE(f->property("styleName").toString(), STYLE_TEXTE_NORMAL);
        if (!saisie.isEmpty())
            taper(saisie);
        // Moving focus to a field without a behaviour triggers the focus-out step and changes
        // nothing else.
        controle(QStringLiteral("tiAutre"))->forceActiveFocus();
        QVERIFY(!f->hasActiveFocus());
        QCOMPARE(f->property("text").toString(), texteSortie);
        QCOMPARE(f->property("styleName").toString(), styleSortie);
    }

    void plusieursPassages()
    {
        QQuickItem *f = controle(QStringLiteral("taDescription"));
        f->setProperty("text", QStringLiteral("[Description]"));
        f->setProperty("styleName", STYLE_TEXTE_GRIS_DE_LABEL);
        new gui::OnFocusIn_OnFocusOut_Libelles_TextArea(f, QStringLiteral("[Description]"));
        QQuickItem *autre = controle(QStringLiteral("tiAutre"));
        // Several rounds show that a label put back on exit is again recognised as a label on the
        // next entry.
        for (int i = 0; i < 3; ++i) {
            f->forceActiveFocus();
            QCOMPARE(f->property("text").toString(), QString());
            autre->forceActiveFocus();
            QCOMPARE(f->property("text").toString(), QStringLiteral("[Description]"));
            QCOMPARE(f->property("styleName").toString(), STYLE_TEXTE_GRIS_DE_LABEL);
        }
        // Text typed later, then erased: the label comes back.
        f->forceActiveFocus();
        taper(QStringLiteral("ok"));
        autre->forceActiveFocus();
        QCOMPARE(f->property("text").toString(), QStringLiteral("ok"));
        // "ok" is kept on this entry because it is not the label, so two Backspaces are needed to
        // empty the field.
        f->forceActiveFocus();
        QTest::keyClick(&m_window, Qt::Key_Backspace);
        QTest::keyClick(&m_window, Qt::Key_Backspace);
        autre->forceActiveFocus();
        QCOMPARE(f->property("text").toString(), QStringLiteral("[Description]"));
        QCOMPARE(f->property("styleName").toString(), STYLE_TEXTE_GRIS_DE_LABEL);
    }

    void dureeDeVie()
    {
        QQuickItem *f = controle(QStringLiteral("tiAdresse"));
        QPointer<gui::LibelleDeChamp> b = new gui::OnFocusIn_OnFocusOut_Libelles_TextInput(f, QStringLiteral("[Nom]"));
        QCOMPARE(b->parent(), f);
        QCOMPARE(b->labelText(), QStringLiteral("[Nom]"));
        // The behaviour is a QObject child of the field and goes with it, which the QPointer shows
        // by turning null. The field also leaves its parent's child list, so cleanup() does not
        // delete it twice.
        delete f;
        QVERIFY(!b);
    }
};

QTEST_MAIN(TestPlaceholders)
#include "tst_gui_placeholders.moc"
