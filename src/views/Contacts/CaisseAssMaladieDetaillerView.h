#pragma once

#include "views/Contacts/DetailContact.h"

namespace views::Contacts {

// The detail screen of a health-insurance fund (a keyed row); its map button
// lays no busy indicator.
class CaisseAssMaladieDetaillerView : public DetailStructure
{
    Q_OBJECT
    KORVANE_VIEW_CLASS(CaisseAssMaladieDetaillerView, "views::Contacts::CaisseAssMaladieDetaillerView",
                       "qrc:/views/Contacts/CaisseAssMaladieDetaillerView.qml")
public:
    const gui::ViewClass &classeEditeur() const override;

protected:
    std::shared_ptr<QObject> relire(qint64 id) override;
    QString premierePartieTitre(const QObject &record) const override;
    bool indicateurAvantCarte() const override { return false; }
};

} // namespace views::Contacts
