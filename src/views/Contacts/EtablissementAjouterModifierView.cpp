/*
 * Backs the add and modify editors of establishments and of health insurance funds; an
 * establishment also carries a type chosen in a picker. The base editor drives both through
 * virtual calls: preparer sets the labels before the layout exists, remplirControles fills the
 * controls, champsManquants blocks an incomplete save, construire makes a new record from the
 * controls, and inserer or mettreAJour hands its values to the bo class. The establishment works
 * on a typed dao::Etablissement, the fund on an object built from a row of named values, so the
 * shared steps reach the fields by name.
 */
#include "views/Contacts/CaisseAssMaladieAjouterModifierView.h"
#include "views/Contacts/EtablissementAjouterModifierView.h"

#include "bo/CaisseAssMaladie.h"
#include "bo/Etablissement.h"
#include "dao/Etablissement.h"
#include "gui/CollectionItems.h"
#include "gui/MultiSelectComponent.h"
#include "views/Contacts/Champs.h"
#include "views/Contacts/EtablissementsView.h"

#include <QQmlPropertyMap>
#include <QQuickItem>

namespace views::Contacts {

namespace {

// The labels that the two editors share, from "[Adresse]" (1) to "[Note]" (12).
QStringList libellesStructure(const QString &nom)
{
    // ChampTexteContact::label is a position in this list, so an entry inserted or moved here
    // shifts the placeholders after it. For example "[Fax]" stands at 8, the number that tiFax
    // carries in champsStructure().
    return {nom,
            QStringLiteral("[Adresse]"),
            QStringLiteral("[Code Postal]"),
            QStringLiteral("[Ville]"),
            QStringLiteral("[Région]"),
            QStringLiteral("[Pays]"),
            QStringLiteral("[Téléphone 1]"),
            QStringLiteral("[Téléphone 2]"),
            QStringLiteral("[Fax]"),
            QStringLiteral("[E-mail]"),
            QStringLiteral("[Site web]"),
            QStringLiteral("[Evaluation]"),
            QStringLiteral("[Note]")};
}

// The blank records of both kinds set these fields to the empty text. A text field added to
// champsStructure() belongs here too, or a blank record would start without a value for it.
const char *const TEXTES_STRUCTURE[] = {"nom", "adresse", "cp", "ville", "region", "telephonePrincipal",
                                        "telephoneSecondaire", "fax", "email", "siteInternet", "note"};

// Calls `ecrire` with the 14 values that the two kinds write from their
// name to their note, in the column order (idPays 0 and latLng "" included).
template <class F>
auto avecLesValeurs(const QObject &r, qint64 evaluation, F ecrire)
{
    const auto t = [&r](const char *cle) { return champs::texte(&r, cle); };
    // The values are matched by position only, and twelve of the fourteen are texts, so two
    // swapped ones would still compile and land in the wrong columns. The result of `ecrire`
    // passes straight through: the new id for an insert, a bool for an update.
    return ecrire(t("nom"), t("adresse"), t("cp"), t("ville"), t("region"), 0, QStringLiteral(""),
                  t("telephonePrincipal"), t("telephoneSecondaire"), t("fax"), t("email"), t("siteInternet"),
                  evaluation, t("note"));
}

} // namespace

const QList<ChampTexteContact> &champsStructure()
{
    // Labels 5 and 11 are skipped, since the country has no control in this table and the rating
    // goes through its stepper. The table is static because callers keep a reference to it.
    static const QList<ChampTexteContact> table = {
        {"tiNom", "nom", 0},
        {"tiAdresse", "adresse", 1},
        {"tiCp", "cp", 2},
        {"tiVille", "ville", 3},
        {"tiRegion", "region", 4},
        {"tiTelephonePrincipal", "telephonePrincipal", 6},
        {"tiTelephoneSecondaire", "telephoneSecondaire", 7},
        {"tiFax", "fax", 8},
        {"tiEmail", "email", 9},
        {"tiSiteInternet", "siteInternet", 10},
        {"taNote", "note", 12},
    };
    return table;
}

QString EditeurStructure::titreDe(const QObject &r) const
{
    return premierePartieTitre(r) + champs::adresseDuTitre(&r);
}

QString EditeurStructure::nomDe(const QObject &r) const
{
    return champs::texte(&r, "nom");
}

void EditeurStructure::remplirCommun(QObject &nouveau) const
{
    // The order counts: copierTextes also fills "nom", giving an empty text when the control shows
    // its label, and the later write replaces it with the raw text of tiNom. That relies on
    // champsManquants having refused a name that is still the label.
    copierTextes(nouveau);
    // A record being added has no id to carry over; one being modified must keep its own, because
    // mettreAJour finds the row to update by it.
    if (champs::aUnId(record()))
        champs::ecrire(&nouveau, "id", champs::valeur(record(), "id"));
    champs::ecrire(&nouveau, "nom", champ("tiNom")->property("text").toString());
    champs::ecrire(&nouveau, "idPays", QStringLiteral(""));
    champs::ecrire(&nouveau, "latLng", QStringLiteral(""));
    champs::ecrire(&nouveau, "evaluationPerso", evaluation());
}

// ---------------------------------------------------------------- establishments

void EtablissementAjouterModifierView::preparer()
{
    aLabelsEtablissement = libellesStructure(QStringLiteral("[Nom de l'établissement]"));
    // Appended last, it takes index 13 and leaves the shared indexes 0 to 12 as champsStructure()
    // expects them.
    aLabelsEtablissement << QStringLiteral("[Type d'établissement]");
    // The property that exposes this collection is CONSTANT, so QML gets no signal if the pointer
    // changes later: it has to exist before the layout reads it.
    acTypesEtablissements = new gui::CollectionItems(this);
}

std::shared_ptr<QObject> EtablissementAjouterModifierView::peuplerEtablissementVide() const
{
    auto e = std::make_shared<dao::Etablissement>();
    for (const char *cle : TEXTES_STRUCTURE)
        champs::ecrire(e.get(), cle, QStringLiteral(""));
    e->setRegion(QStringLiteral(""));
    e->setIdPays(QStringLiteral(""));
    e->setLatLng(QStringLiteral(""));
    e->setNomTypeEtablissement(QStringLiteral(""));
    e->setEvaluationPerso(0);
    return std::static_pointer_cast<QObject>(e);
}

QString EtablissementAjouterModifierView::premierePartieTitre(const QObject &r) const
{
    return champs::premierePartieEtablissement(&r);
}

void EtablissementAjouterModifierView::peuplerMultiselectVide()
{
    afficherVide(picker("multiselectTypeEtabl"), false);
}

void EtablissementAjouterModifierView::remplirControles()
{
    // The rating is placed before the database is read, so it is already shown if reading the
    // types throws.
    placerEvaluation(champs::valeur(record(), "evaluationPerso"));
    gui::MultiSelectComponent *types = picker("multiselectTypeEtabl");
    // The picker is bound while the collection is still empty, and the choice is made only after
    // the loop has added every type. The collection isn't cleared here, so a second call would
    // list the types twice.
    lier(types, acTypesEtablissements);
    for (const dao::Ligne &l : bo::Etablissement().getTypesEtablissements())
        acTypesEtablissements->append(l.value(QStringLiteral("id")), l.value(QStringLiteral("structure")).toString());
    const QVariant id = champs::valeur(record(), "idTypeEtablissement");
    // An id of 0 means no type yet, so the picker shows its empty state; an id of 4 selects the
    // item whose id is 4.
    if (champs::nombre(id) == 0)
        peuplerMultiselectVide();
    else
        choisir(types, acTypesEtablissements, id);
}

bool EtablissementAjouterModifierView::champsManquants() const
{
    // Without the types (unreadable), none can be required.
    const gui::MultiSelectComponent *types = picker("multiselectTypeEtabl");
    // With the types read, an empty picker or an untouched name is enough to block the save. With
    // unreadable types only the name counts, so the rest of the record can still be saved.
    return (!choixIllisibles() && (!types || !types->selectedItem())) || afficheSonLibelle("tiNom");
}

std::shared_ptr<QObject> EtablissementAjouterModifierView::construire() const
{
    auto e = std::make_shared<dao::Etablissement>();
    remplirCommun(*e);
    e->setNomTypeEtablissement(QStringLiteral(""));
    const QVariant type = idChoisi(picker("multiselectTypeEtabl"));
    if (type.isValid()) {
        e->setIdTypeEtablissement(type);
        // The label is looked up by id, compared as whole numbers so that 3 and "3" match. If no
        // item matches, the name keeps the empty text set above.
        for (int i = 0; i < acTypesEtablissements->count(); ++i)
            if (champs::nombre(acTypesEtablissements->at(i)->id()) == type.toLongLong())
                e->setNomTypeEtablissement(acTypesEtablissements->at(i)->label());
    } else if (choixIllisibles()) {
        // The types could not be read: the stored type stays.
        e->setIdTypeEtablissement(champs::valeur(record(), "idTypeEtablissement"));
        e->setNomTypeEtablissement(champs::texte(record(), "nomTypeEtablissement"));
    }
    return std::static_pointer_cast<QObject>(e);
}

qint64 EtablissementAjouterModifierView::inserer(const QObject &r)
{
    // The record must be a dao::Etablissement, as construire makes it: the cast gives null for any
    // other class, and the result is used at once.
    const auto *e = qobject_cast<const dao::Etablissement *>(&r);
    return avecLesValeurs(r, e->evaluationPerso(), [e](const auto &...v) {
        // The pack `v` expands to the fourteen shared values, so ajouter gets sixteen arguments,
        // with the type's id as the fifteenth.
        return bo::Etablissement().ajouter(v..., champs::nombre(e->idTypeEtablissement()), 0);
    });
}

bool EtablissementAjouterModifierView::mettreAJour(const QObject &r)
{
    const auto *e = qobject_cast<const dao::Etablissement *>(&r);
    return avecLesValeurs(r, e->evaluationPerso(), [e](const auto &...v) {
        // The id comes before the fourteen shared values here, which makes seventeen arguments in
        // all.
        return bo::Etablissement().modifier(champs::nombre(e->id()), v..., champs::nombre(e->idTypeEtablissement()),
                                            0);
    });
}

bool EtablissementAjouterModifierView::effacer(const QVariant &id)
{
    return bo::Etablissement().supprimer(id);
}

const gui::ViewClass &EtablissementAjouterModifierView::classeListe() const
{
    return EtablissementsView::classeVue();
}

// ---------------------------------------------------------------- funds

void CaisseAssMaladieAjouterModifierView::preparer()
{
    aLabelsCaisseAssMaladie = libellesStructure(QStringLiteral("[Nom de caisse d'assurance maladie]"));
}

std::shared_ptr<QObject> CaisseAssMaladieAjouterModifierView::peuplerCaisseAssMalaVide() const
{
    QVariantMap ligne;
    for (const char *cle : TEXTES_STRUCTURE)
        ligne.insert(QLatin1String(cle), QStringLiteral(""));
    ligne.insert(QStringLiteral("idPays"), QStringLiteral(""));
    ligne.insert(QStringLiteral("latLng"), QStringLiteral(""));
    ligne.insert(QStringLiteral("evaluationPerso"), 0);
    // The keys of the row become the fields of the object. There is no "id" among them, so a blank
    // fund counts as not yet stored.
    return champs::objetDeLigne(ligne);
}

QString CaisseAssMaladieAjouterModifierView::premierePartieTitre(const QObject &r) const
{
    return champs::premierePartieCaisse(&r);
}

void CaisseAssMaladieAjouterModifierView::remplirControles()
{
    placerEvaluation(champs::valeur(record(), "evaluationPerso"));
}

bool CaisseAssMaladieAjouterModifierView::champsManquants() const
{
    return afficheSonLibelle("tiNom");
}

std::shared_ptr<QObject> CaisseAssMaladieAjouterModifierView::construire() const
{
    // Starting from the blank fund gives the new object its full set of fields; remplirCommun then
    // overwrites them and adds the id when a stored fund is modified.
    std::shared_ptr<QObject> c = peuplerCaisseAssMalaVide();
    remplirCommun(*c);
    return c;
}

qint64 CaisseAssMaladieAjouterModifierView::inserer(const QObject &r)
{
    // A fund has no typed class here, so the rating is read by name. Without a type, the final 0
    // directly follows the shared values: fifteen arguments.
    return avecLesValeurs(r, champs::nombre(champs::valeur(&r, "evaluationPerso")),
                          [](const auto &...v) { return bo::CaisseAssMaladie().ajouter(v..., 0); });
}

bool CaisseAssMaladieAjouterModifierView::mettreAJour(const QObject &r)
{
    const qint64 id = champs::nombre(champs::valeur(&r, "id"));
    return avecLesValeurs(r, champs::nombre(champs::valeur(&r, "evaluationPerso")), [id](const auto &...v) {
        return bo::CaisseAssMaladie().modifier(id, v..., 0);
    });
}

bool CaisseAssMaladieAjouterModifierView::effacer(const QVariant &id)
{
    return bo::CaisseAssMaladie().supprimer(id);
}

const gui::ViewClass &CaisseAssMaladieAjouterModifierView::classeListe() const
{
    return CaissesAssMaladieView::classeVue();
}

} // namespace views::Contacts
