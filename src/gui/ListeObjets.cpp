/*
 * Presents a flat list of shared objects to views through a single role, and swaps the whole list
 * inside a model reset so that views read their rows anew. Views receive raw pointers, while the
 * shared pointers in the list hold the objects.
 */
#include "gui/ListeObjets.h"

namespace gui {

ListeObjets::ListeObjets(QObject *parent) : QAbstractListModel(parent) {}

int ListeObjets::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : int(m_objets.size());
}

QVariant ListeObjets::data(const QModelIndex &index, int role) const
{
    if (role != RoleObjet || !index.isValid() || index.row() >= m_objets.size())
        return {};
    return QVariant::fromValue<QObject *>(m_objets.at(index.row()).get());
}

QHash<int, QByteArray> ListeObjets::roleNames() const
{
    return {{RoleObjet, QByteArrayLiteral("modelData")}};
}

QObject *ListeObjets::at(int index) const
{
    return index >= 0 && index < m_objets.size() ? m_objets.at(index).get() : nullptr;
}

std::shared_ptr<QObject> ListeObjets::partage(int index) const
{
    return index >= 0 && index < m_objets.size() ? m_objets.at(index) : nullptr;
}

std::shared_ptr<QObject> ListeObjets::partage(const QObject *objet) const
{
    for (const auto &o : m_objets)
        if (o.get() == objet)
            return o;
    return nullptr;
}

void ListeObjets::remplacer(QList<std::shared_ptr<QObject>> objets)
{
    // Taken before the swap: replacing three objects by three others resets the model without
    // sending countChanged.
    const int avant = count();
    beginResetModel();
    m_objets = std::move(objets);
    endResetModel();
    if (count() != avant)
        emit countChanged();
}

} // namespace gui
