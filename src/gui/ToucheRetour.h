#pragma once

#include <QObject>
#include <functional>
#include <map>

namespace gui {

// The one dispatcher of the device's back key (Escape on a desktop, Qt's
// back key on Android), acted on at release. Handlers run from the highest
// priority down; a handler that returns true stops the key there.
// Priorities in use: an open alert 2000, an open picker 1000, the screens 0.
class ToucheRetour : public QObject
{
    Q_OBJECT
public:
    static ToucheRetour *instance();

    using Gestionnaire = std::function<bool()>;
    // Returns a handle for `retirer`.
    int ajouter(int priorite, Gestionnaire gestionnaire);
    void retirer(int handle);

    // Delivers one release of the back key; true when a handler stopped it.
    Q_INVOKABLE bool relachee();

    static bool estToucheRetour(int key);

private:
    struct Entree
    {
        int priorite;
        Gestionnaire gestionnaire;
    };
    std::map<int, Entree> m_entrees;
    int m_suivant = 1;
};

} // namespace gui
