/*
 * Gives the shared structure detail screen what is particular to an establishment: the editor it
 * opens, the record read again by its id, and the first part of its title.
 */
#pragma once

#include "views/Contacts/DetailContact.h"

namespace views::Contacts {

// The detail screen of an establishment.
class EtablissementDetaillerView : public DetailStructure
{
    Q_OBJECT
    KORVANE_VIEW_CLASS(EtablissementDetaillerView, "views::Contacts::EtablissementDetaillerView",
                       "qrc:/views/Contacts/EtablissementDetaillerView.qml")
public:
    const gui::ViewClass &classeEditeur() const override;

protected:
    std::shared_ptr<QObject> relire(qint64 id) override;
    QString premierePartieTitre(const QObject &record) const override;
};

} // namespace views::Contacts
