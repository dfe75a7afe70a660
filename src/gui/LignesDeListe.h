#pragma once

#include "gui/Garde.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QString>

namespace gui {

// A row controller made for a list's row item: it knows its screen and its
// item, and the item owns it. Null when it could not be made.
template <class Ecran, class Fabrique>
QObject *creerLigneDe(Ecran *ecran, QQuickItem *item, Fabrique nouvelleLigne)
{
    QObject *resultat = nullptr;
    garde([&] {
        auto *ligne = nouvelleLigne();
        ligne->ecran = ecran;
        ligne->item = item;
        ligne->setParent(item);
        QQmlEngine::setObjectOwnership(ligne, QQmlEngine::CppOwnership);
        resultat = ligne;
    });
    return resultat;
}

// The first item below `racine` (itself included), breadth first over the
// visual children, whose objectName is `id`; Repeater delegates included.
inline QQuickItem *itemNomme(QQuickItem *racine, const QString &id)
{
    if (!racine)
        return nullptr;
    QList<QQuickItem *> file{racine};
    while (!file.isEmpty()) {
        QQuickItem *i = file.takeFirst();
        if (i->objectName() == id)
            return i;
        file << i->childItems();
    }
    return nullptr;
}

} // namespace gui
