/*
 * Offers each release of the back key to the registered handlers in priority order, working on a
 * copy of that order so that handlers may add or remove entries meanwhile.
 */
#include "gui/ToucheRetour.h"

#include <algorithm>
#include <vector>

namespace gui {

ToucheRetour *ToucheRetour::instance()
{
    // Never deleted, so late destructors can still call retirer().
    static ToucheRetour *s = new ToucheRetour;
    return s;
}

int ToucheRetour::ajouter(int priorite, Gestionnaire gestionnaire)
{
    // Handles only grow, which lets relachee() read the higher one as the later added.
    const int h = m_suivant++;
    m_entrees.emplace(h, Entree{priorite, std::move(gestionnaire)});
    return h;
}

void ToucheRetour::retirer(int handle)
{
    m_entrees.erase(handle);
}

bool ToucheRetour::relachee()
{
    // Highest priority first; among equals, the latest added first.
    std::vector<std::pair<int, int>> ordre;
    for (const auto &[h, e] : m_entrees)
        ordre.emplace_back(e.priorite, h);
    std::sort(ordre.begin(), ordre.end(), [](auto a, auto b) {
        return a.first != b.first ? a.first > b.first : a.second > b.second;
    });
    for (const auto &[p, h] : ordre) {
        auto it = m_entrees.find(h);
        // An earlier handler may have removed this one.
        if (it == m_entrees.end())
            continue;
        // Copied, as a handler may remove its own entry while it runs.
        const Gestionnaire g = it->second.gestionnaire;
        if (g && g())
            return true;
    }
    return false;
}

bool ToucheRetour::estToucheRetour(int key)
{
    return key == Qt::Key_Escape || key == Qt::Key_Back;
}

} // namespace gui
