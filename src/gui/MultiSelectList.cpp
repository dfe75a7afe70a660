/*
 * Controls a pop-up written in QML, which it reaches by property and method names, and turns a tap
 * on a row into a selection and a signal. creerPopup has to succeed first: without a pop-up,
 * placing, opening and closing do nothing.
 */
#include "gui/MultiSelectList.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

namespace gui {

MultiSelectList::MultiSelectList(QObject *parent) : QObject(parent)
{
}

MultiSelectList::~MultiSelectList()
{
    // Already null if the pop-up was destroyed elsewhere, and then nothing is deleted.
    delete m_popup;
}

bool MultiSelectList::creerPopup(QQmlEngine *engine, QQuickItem *parentVisuel)
{
    if (!engine || !parentVisuel)
        return false;
    QQmlComponent composant(engine, QUrl(QStringLiteral("qrc:/gui/MultiSelectList.qml")));
    // Passed as initial properties, so both values are set before creation completes and the
    // layout can use them from the start.
    QObject *popup = composant.createWithInitialProperties(
        {{QStringLiteral("parent"), QVariant::fromValue(parentVisuel)},
         {QStringLiteral("liste"), QVariant::fromValue(static_cast<QObject *>(this))}},
        qmlContext(parentVisuel));
    if (!popup) {
        qWarning() << composant.errors();
        return false;
    }
    // Keeps the QML garbage collector away from the pop-up, which the destructor deletes.
    QQmlEngine::setObjectOwnership(popup, QQmlEngine::CppOwnership);
    m_popup = popup;
    return true;
}

void MultiSelectList::setDataProvider(CollectionItems *collection)
{
    if (collection == m_dataProvider)
        return;
    m_dataProvider = collection;
    emit dataProviderChanged();
}

void MultiSelectList::selectionner(int index)
{
    ItemChoix *item = m_dataProvider ? m_dataProvider->at(index) : nullptr;
    // The index starts at -1, so a first tap on the marked row still counts; a second tap on the
    // same row sends nothing.
    if (!item || index == m_selectedIndex)
        return;
    // Index and item are both set before any signal, since one signal serves both properties and
    // the picker reads the item on change.
    m_selectedIndex = index;
    m_selected = item;
    emit selectedItemChanged();
    emit change();
}

void MultiSelectList::setMarque(int index)
{
    if (index == m_marque)
        return;
    m_marque = index;
    emit marqueChanged();
}

void MultiSelectList::placer(const QRectF &rect)
{
    if (!m_popup)
        return;
    m_popup->setProperty("x", rect.x());
    m_popup->setProperty("y", rect.y());
    m_popup->setProperty("width", rect.width());
    m_popup->setProperty("height", rect.height());
}

QRectF MultiSelectList::geometrie() const
{
    if (!m_popup)
        return {};
    return QRectF(m_popup->property("x").toReal(), m_popup->property("y").toReal(),
                  m_popup->property("width").toReal(), m_popup->property("height").toReal());
}

void MultiSelectList::ouvrir()
{
    if (!m_popup)
        return;
    // A list view makes its first row current when it gets a model: no row is.
    if (QQuickItem *vue = selectListDisplay())
        vue->setProperty("currentIndex", -1);
    QMetaObject::invokeMethod(m_popup, "open");
}

void MultiSelectList::fermer()
{
    if (m_popup)
        QMetaObject::invokeMethod(m_popup, "close");
}

bool MultiSelectList::estOuverte() const
{
    return m_popup && m_popup->property("opened").toBool();
}

QQuickItem *MultiSelectList::selectListDisplay() const
{
    return m_popup ? m_popup->property("selectListDisplay").value<QQuickItem *>() : nullptr;
}

} // namespace gui
