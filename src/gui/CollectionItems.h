#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace gui {

// A picker item: the id of the record offered and the label shown.
// Items are compared by identity: two items with the same id and label made
// apart are two different items.
class ItemChoix : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant id READ id WRITE setId NOTIFY idChanged)
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged)
public:
    explicit ItemChoix(QObject *parent = nullptr) : QObject(parent) {}
    ItemChoix(const QVariant &id, const QString &label, QObject *parent = nullptr)
        : QObject(parent), m_id(id), m_label(label)
    {
    }

    QVariant id() const { return m_id; }
    void setId(const QVariant &id);
    QString label() const { return m_label; }
    void setLabel(const QString &label);

signals:
    void idChanged();
    void labelChanged();

private:
    QVariant m_id;
    QString m_label;
};

// An observable collection of picker items, usable as a list model
// (roles: label, itemId, item).
class CollectionItems : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role { LabelRole = Qt::UserRole + 1, IdRole, ItemRole };

    explicit CollectionItems(QObject *parent = nullptr) : QAbstractListModel(parent) {}

    int count() const { return int(m_items.size()); }
    Q_INVOKABLE gui::ItemChoix *at(int index) const;
    Q_INVOKABLE int indexOf(gui::ItemChoix *item) const { return int(m_items.indexOf(item)); }
    // Makes an item, owned by the collection, and appends it.
    Q_INVOKABLE gui::ItemChoix *append(const QVariant &id, const QString &label);
    // Appends an item; the collection takes an item without parent.
    void append(ItemChoix *item);
    // Removes every item; the items the collection owns are deleted later.
    Q_INVOKABLE void clear();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();
    // After every change of the items.
    void changed();

private:
    QList<ItemChoix *> m_items;
};

} // namespace gui
