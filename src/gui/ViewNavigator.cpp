/*
 * Keeps a stack of screen classes with their data and builds a live View for the top entry alone.
 * Each change of the stack runs in the same order: detruireActive() takes down the live screen,
 * the stack is edited, then construire() builds what is now on top. The back key comes in through
 * the handler registered in the constructor and is offered to the live screen before anything is
 * popped. The screens' handlers are called through garde or gardeLecture, and QML errors are
 * gathered in m_erreurs.
 */
#include "gui/ViewNavigator.h"

#include "gui/EchecDonnees.h"
#include "gui/ToucheRetour.h"

#include <QQmlContext>

namespace gui {

ViewNavigator::ViewNavigator(QQmlEngine *engine, QObject *parent) : QObject(parent), m_engine(engine)
{
    m_retour = ToucheRetour::instance()->ajouter(0, [this] { return toucheRetour(); });
}

ViewNavigator::~ViewNavigator()
{
    ToucheRetour::instance()->retirer(m_retour);
    // A built view is a child of its layout item (see construire()), so deleting the item deletes
    // the view with it; a view without a layout is deleted itself.
    if (m_active) {
        desactiver(m_active);
        if (m_active->m_item)
            delete m_active->m_item.data();
        else
            delete m_active.data();
    }
}

void ViewNavigator::setConteneur(QQuickItem *conteneur)
{
    m_conteneur = conteneur;
}

const ViewClass *ViewNavigator::classeA(int index) const
{
    return index >= 0 && index < int(m_pile.size()) ? m_pile[index].classe : nullptr;
}

std::shared_ptr<QObject> ViewNavigator::dataA(int index) const
{
    return index >= 0 && index < int(m_pile.size()) ? m_pile[index].data : nullptr;
}

void ViewNavigator::pushView(const ViewClass &classe, std::shared_ptr<QObject> data)
{
    // The covered entry keeps the data object the live screen holds now, so the rebuilt screen
    // starts from it. This must come before detruireActive(), which clears m_active.
    if (m_active && !m_pile.empty())
        m_pile.back().data = m_active->data();
    detruireActive();
    // Only the address is stored: the ViewClass must outlive its entry.
    m_pile.push_back(Entree{&classe, std::move(data)});
    construire();
}

void ViewNavigator::popView()
{
    if (m_pile.size() <= 1)
        return;
    detruireActive();
    m_pile.pop_back();
    construire();
}

void ViewNavigator::remplacerHaut(int retires, const ViewClass &classe, std::shared_ptr<QObject> data)
{
    // The first screen stays: with 3 entries, a request for 5 drops 2.
    retires = qBound(0, retires, int(m_pile.size()) - 1);
    if (retires == 0) {
        pushView(classe, std::move(data));
        return;
    }
    detruireActive();
    m_pile.resize(m_pile.size() - size_t(retires));
    m_pile.push_back(Entree{&classe, std::move(data)});
    construire();
}

void ViewNavigator::popToFirstView()
{
    if (m_pile.size() <= 1)
        return;
    detruireActive();
    m_pile.resize(1);
    construire();
}

bool ViewNavigator::toucheRetour()
{
    bool pris = false;
    if (m_active)
        garde([&] { pris = m_active->toucheRetour(); });
    if (pris)
        return true;
    if (m_pile.size() <= 1)
        return false;
    popView();
    return true;
}

QQmlComponent *ViewNavigator::composant(const QUrl &url)
{
    // A component that failed to load stays in the cache too, so its errors are added again at
    // each build.
    auto it = m_composants.find(url);
    if (it != m_composants.end())
        return it.value();
    auto *c = new QQmlComponent(m_engine, url, QQmlComponent::PreferSynchronous, this);
    m_composants.insert(url, c);
    return c;
}

void ViewNavigator::desactiver(View *v)
{
    garde([&] { v->viewDeactivateHandler(); });
    garde([&] { emit v->viewDeactivate(); });
}

void ViewNavigator::detruireActive()
{
    if (!m_active)
        return;
    View *v = m_active;
    desactiver(v);
    m_active = nullptr;
    // This item was moved into the action bar, so hiding the layout does not reach it. It is still
    // owned by the layout and is deleted with it.
    if (QQuickItem *actions = v->m_actionContent) {
        actions->setVisible(false);
        actions->setParentItem(nullptr);
    }
    if (QQuickItem *item = v->m_item) {
        item->setVisible(false);
        item->setEnabled(false);
        item->setParentItem(nullptr);
        // Deferred: the tap that pushed may still be running inside this
        // layout. The controller is a child of its layout and goes with it,
        // after the layout's bindings.
        item->deleteLater();
    } else {
        v->deleteLater();
    }
}

void ViewNavigator::construire()
{
    // The stack must not be empty. The entry is read before the handlers run, since a push from
    // one of them can reallocate m_pile.
    const Entree &e = m_pile.back();
    View *v = e.classe->creer();
    v->setParent(this);
    v->m_navigator = this;
    v->m_data = e.data;
    m_active = v;

    // A screen whose data cannot be read says so instead of showing itself empty.
    const QString lectureImpossible = QStringLiteral("Les données de cet écran n'ont pas pu être lues.");
    gardeLecture(v, lectureImpossible, [&] { v->view_preinitializeHandler(); });

    QQmlComponent *c = composant(v->source());
    if (c->isError()) {
        for (const QQmlError &err : c->errors())
            m_erreurs << err.toString();
    } else {
        QObject *o = c->beginCreate(m_engine->rootContext());
        auto *item = qobject_cast<QQuickItem *>(o);
        if (item) {
            // Container and view are set between beginCreate() and completeCreate(), so the
            // layout's bindings find them when first evaluated.
            item->setParentItem(m_conteneur);
            item->setParent(m_conteneur ? static_cast<QObject *>(m_conteneur) : static_cast<QObject *>(this));
            c->setInitialProperties(item, {{QStringLiteral("view"), QVariant::fromValue<QObject *>(v)}});
            v->m_item = item;
        }
        c->completeCreate();
        if (c->isError()) {
            for (const QQmlError &err : c->errors())
                m_erreurs << err.toString();
        }
        if (!item && o)
            delete o;
        if (item) {
            v->setParent(item);
            // The screen's own action-bar content goes to the navigator's action bar.
            QQuickItem *emplacement = m_actionContent;
            if (QQuickItem *actions = item->findChild<QQuickItem *>(QStringLiteral("actionContent"));
                actions && emplacement) {
                actions->setParentItem(emplacement);
                v->m_actionContent = actions;
            }
        }
    }
    emit v->viewMenuItemsChanged();
    gardeLecture(v, lectureImpossible, [&] { v->view_creationCompleteHandler(); });
    emit activeViewChanged();
    // The completion handler or a listener of activeViewChanged may have changed the screen
    // already; only a view that is still live is activated.
    if (m_active == v)
        garde([&] { v->viewActivateHandler(); });
}

} // namespace gui
