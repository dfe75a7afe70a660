#pragma once

#include <QAbstractListModel>
#include <QList>
#include <memory>

namespace gui {

// A list model over shared objects (records): one role, `modelData`, the
// object itself. Replaced whole; it keeps the objects alive while it shows them.
class ListeObjets : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Roles { RoleObjet = Qt::UserRole + 1 };

    explicit ListeObjets(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = RoleObjet) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_objets.size()); }
    Q_INVOKABLE QObject *at(int index) const;
    std::shared_ptr<QObject> partage(int index) const;
    // The shared pointer that holds `objet`; empty when the list does not hold it.
    std::shared_ptr<QObject> partage(const QObject *objet) const;
    const QList<std::shared_ptr<QObject>> &objets() const { return m_objets; }

    void remplacer(QList<std::shared_ptr<QObject>> objets);
    template <class T>
    void remplacer(const QList<std::shared_ptr<T>> &objets)
    {
        QList<std::shared_ptr<QObject>> l;
        l.reserve(objets.size());
        for (const auto &o : objets)
            l.append(o);
        remplacer(std::move(l));
    }
    void vider() { remplacer(QList<std::shared_ptr<QObject>>()); }

signals:
    void countChanged();

private:
    QList<std::shared_ptr<QObject>> m_objets;
};

} // namespace gui
