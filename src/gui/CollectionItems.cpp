/*
 * Holds the choices of a picker as a flat list model whose rows are QObject items. The list
 * changes through append and clear, which enclose each change in the model's begin and end calls
 * before emitting countChanged and changed. Parentage marks ownership.
 */
#include "gui/CollectionItems.h"

namespace gui {

void ItemChoix::setId(const QVariant &id)
{
    if (id == m_id)
        return;
    m_id = id;
    emit idChanged();
}

void ItemChoix::setLabel(const QString &label)
{
    if (label == m_label)
        return;
    m_label = label;
    emit labelChanged();
}

ItemChoix *CollectionItems::at(int index) const
{
    return index >= 0 && index < m_items.size() ? m_items.at(index) : nullptr;
}

ItemChoix *CollectionItems::append(const QVariant &id, const QString &label)
{
    auto *item = new ItemChoix(id, label, this);
    append(item);
    return item;
}

void CollectionItems::append(ItemChoix *item)
{
    if (!item)
        return;
    // An item that already has another parent keeps it, and clear then only drops it from the
    // list.
    if (!item->parent())
        item->setParent(this);
    const int n = count();
    beginInsertRows(QModelIndex(), n, n);
    m_items.append(item);
    endInsertRows();
    emit countChanged();
    emit changed();
}

void CollectionItems::clear()
{
    if (m_items.isEmpty())
        return;
    beginResetModel();
    // The copy lets the views forget the rows before the items go; deleteLater keeps each item
    // alive for handlers still running.
    const QList<ItemChoix *> anciens = m_items;
    m_items.clear();
    endResetModel();
    for (ItemChoix *item : anciens) {
        if (item->parent() == this)
            item->deleteLater();
    }
    emit countChanged();
    emit changed();
}

int CollectionItems::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant CollectionItems::data(const QModelIndex &index, int role) const
{
    const ItemChoix *item = at(index.row());
    if (!item || index.parent().isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case LabelRole:
        return item->label();
    case IdRole:
        return item->id();
    case ItemRole:
        return QVariant::fromValue(const_cast<ItemChoix *>(item));
    }
    return {};
}

QHash<int, QByteArray> CollectionItems::roleNames() const
{
    return {{LabelRole, "label"}, {IdRole, "itemId"}, {ItemRole, "item"}};
}

} // namespace gui
