/*
 * Turns control ids into window input for the tests: a control is looked up by id, brought into
 * view and tapped through the ApplicationDeTest held by reference, while typed keys go straight to
 * its window. A failed check returns from the helper alone, so the calling test goes on.
 */
#include "Doigt.h"

#include "gui/MultiSelectComponent.h"
#include "gui/MultiSelectList.h"
#include "platform/AlerteNative.h"

#include <QKeyEvent>
#include <QPointer>
#include <QtTest>

void Doigt::enVue(QQuickItem *item) const
{
    m_app.enVue(item);
}

void Doigt::taper(const QString &id) const
{
    QQuickItem *item = ctl(id);
    QVERIFY2(item, qPrintable(id));
    enVue(item);
    m_app.taper(item);
}

void Doigt::saisir(const QString &id, const QString &texte) const
{
    QQuickItem *c = ctl(id);
    QVERIFY2(c, qPrintable(id));
    taper(id);
    // The window hands keys to its focus item, so typing before the focus has arrived would land
    // elsewhere.
    QTRY_VERIFY(c->hasActiveFocus());
    QTest::keyClick(m_app.fenetre(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(m_app.fenetre(), Qt::Key_Backspace);
    // One press and one release per UTF-16 unit, with key code 0: the text alone carries the
    // character.
    for (const QChar ch : texte) {
        QKeyEvent appui(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QKeyEvent relache(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(m_app.fenetre(), &appui);
        QCoreApplication::sendEvent(m_app.fenetre(), &relache);
    }
    QCoreApplication::processEvents();
}

void Doigt::choisir(const QString &pickerId, const QString &label) const
{
    auto *p = qobject_cast<gui::MultiSelectComponent *>(ctl(pickerId));
    QVERIFY2(p, qPrintable(pickerId));
    // Stays -1 when no row has the label; when several do, the last one wins.
    int index = -1;
    for (int i = 0; i < p->dataProvider()->count(); ++i)
        if (p->dataProvider()->at(i)->label() == label)
            index = i;
    QVERIFY2(index >= 0, qPrintable(label));
    QQuickItem *ligne = m_app.ouvrirPicker(p, index);
    QVERIFY(p->isOpen());
    QVERIFY2(ligne, qPrintable(label));
    m_app.taper(ligne);
    QTRY_VERIFY(!p->isOpen());
}

QList<QQuickItem *> Doigt::itemsDeType(QQuickItem *racine, const char *type)
{
    QList<QQuickItem *> trouves, file{racine};
    while (!file.isEmpty()) {
        QQuickItem *i = file.takeFirst();
        if (QByteArray(i->metaObject()->className()).startsWith(type))
            trouves << i;
        file << i->childItems();
    }
    return trouves;
}

QList<platform::Alerte *> Doigt::alertes()
{
    return platform::AlerteNative::instance()->alertesOuvertes();
}

platform::Alerte *Doigt::seuleAlerte()
{
    // On failure the macro returns without a value; the lambda takes that return, so this function
    // can still return a pointer.
    [&] { QTRY_COMPARE(alertes().size(), 1); }();
    const QList<platform::Alerte *> ouvertes = alertes();
    return ouvertes.size() == 1 ? ouvertes.first() : nullptr;
}

void Doigt::repondre(int bouton) const
{
    platform::Alerte *a = alertes().value(0);
    QVERIFY(a);
    // Turns null if the answered alert is deleted, which counts as closed below.
    QPointer<platform::Alerte> p(a);
    if (bouton < 0)
        a->annuler();
    else
        a->appuyer(bouton);
    QTRY_VERIFY(!p || !alertes().contains(p.data()));
    QCoreApplication::processEvents();
}
