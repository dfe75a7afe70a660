/*
 * Adapts the shared detail screen to establishments and health insurance funds. For each kind it
 * names the editor to open, reads the record again by id and builds the first part of the title.
 * Both kinds hand back a plain QObject, so the base class need not know that one comes from a
 * typed object and the other from a database row.
 */
#include "views/Contacts/CaisseAssMaladieDetaillerView.h"
#include "views/Contacts/EtablissementDetaillerView.h"

#include "bo/CaisseAssMaladie.h"
#include "bo/Etablissement.h"
#include "dao/Etablissement.h"
#include "views/Contacts/CaisseAssMaladieAjouterModifierView.h"
#include "views/Contacts/Champs.h"
#include "views/Contacts/EtablissementAjouterModifierView.h"

namespace views::Contacts {

const gui::ViewClass &EtablissementDetaillerView::classeEditeur() const
{
    return EtablissementAjouterModifierView::classeVue();
}

std::shared_ptr<QObject> EtablissementDetaillerView::relire(qint64 id)
{
    return std::static_pointer_cast<QObject>(bo::Etablissement().getEtablissementParId(quint64(id)));
}

QString EtablissementDetaillerView::premierePartieTitre(const QObject &r) const
{
    return champs::premierePartieEtablissement(&r);
}

const gui::ViewClass &CaisseAssMaladieDetaillerView::classeEditeur() const
{
    return CaisseAssMaladieAjouterModifierView::classeVue();
}

std::shared_ptr<QObject> CaisseAssMaladieDetaillerView::relire(qint64 id)
{
    const std::optional<dao::Ligne> l = bo::CaisseAssMaladie().getCaisseAssMaladieParId(quint64(id));
    // An empty optional becomes a null pointer, which the base class takes as a record that is
    // gone.
    return l ? champs::objetDeLigne(*l) : nullptr;
}

QString CaisseAssMaladieDetaillerView::premierePartieTitre(const QObject &r) const
{
    return champs::premierePartieCaisse(&r);
}

} // namespace views::Contacts
