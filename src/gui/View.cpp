/*
 * Links a screen controller to its layout, its navigator and the application object. Controls are
 * found by objectName under the layout item, which ViewNavigator sets during the build. Until
 * then, or if the layout failed to load, lookups give null or an empty list.
 */
#include "gui/View.h"

#include "KorvaneRizirira.h"
#include "gui/ViewMenuItem.h"
#include "gui/ViewNavigator.h"

namespace gui {

View::View(QObject *parent) : QObject(parent) {}

View::~View() = default;

ViewNavigator *View::navigator() const
{
    return m_navigator.data();
}

bool View::estActive() const
{
    return navigator() && navigator()->activeView() == this;
}

KorvaneRizirira *View::app() const
{
    return KorvaneRizirira::instance();
}

QQuickItem *View::controle(const QString &id) const
{
    if (!m_item)
        return nullptr;
    // findChild() searches descendants only, so the root is compared separately.
    if (m_item->objectName() == id)
        return m_item;
    return m_item->findChild<QQuickItem *>(id);
}

void View::setData(std::shared_ptr<QObject> data)
{
    m_data = std::move(data);
    // Emitted even when the same object is set again, unlike the other setters here.
    emit dataChanged();
}

void View::setTitle(const QString &t)
{
    if (m_title == t)
        return;
    m_title = t;
    emit titleChanged();
}

void View::setScrollerBottom(int px)
{
    if (m_scrollerBottom == px)
        return;
    m_scrollerBottom = px;
    emit scrollerBottomChanged();
}

QList<ViewMenuItem *> View::viewMenuItems() const
{
    if (!m_item)
        return {};
    QList<ViewMenuItem *> r = m_item->findChildren<ViewMenuItem *>();
    return r;
}

QList<QObject *> View::viewMenuItemsObjets() const
{
    QList<QObject *> r;
    // The QML property is a list of QObject pointers, so each item is converted.
    for (ViewMenuItem *i : viewMenuItems())
        r << i;
    return r;
}

void View::adapterViewMenu()
{
    // An item the layout lacks is passed as null.
    app()->adapterTailleEcran(this, objet<QObject>(QStringLiteral("vmiRendezVous")),
                              objet<QObject>(QStringLiteral("vmiContacts")),
                              objet<QObject>(QStringLiteral("vmiEditerConfigurationAppliView")));
}

void View::btnActionBar_Menu_click()
{
    garde([&] { app()->onBtnMenuActionBar(); });
}

} // namespace gui
