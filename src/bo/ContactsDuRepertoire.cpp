/*
 * Reads one page of the device's address book into contact records and copies chosen contacts into
 * PATIENTS. A read walks the whole book, keeps the asked positions as plain data, then turns them
 * into records for the interface thread. A copy runs in three steps: commencerCopie sorts the
 * selection into known and new by recordId, copierSuivant inserts one new contact per call, and
 * resultatCopie words the outcome. The steps share contactsNouveaux, m_aCopier and m_suivant, so
 * commencerCopie must come first; copierSelectionContacts runs all three.
 */
#include "bo/ContactsDuRepertoire.h"

#include "dao/Database.h"
#include "dao/Valeurs.h"
#include "platform/RepertoireContacts.h"

#include <QCollator>
#include <QCoreApplication>
#include <QThread>
#include <QLocale>
#include <algorithm>
#include <stdexcept>

namespace bo {

namespace {

// Keeps a part that the address lacks (an invalid QVariant) apart from a part that is present but
// empty (a valid "").
QVariant partie(const std::optional<QString> &p)
{
    return p ? QVariant(*p) : QVariant();
}

// An empty text, never a null one: the column gets '' and not NULL.
QString texte(const QVariant &v)
{
    const QString t = v.toString();
    return t.isNull() ? QStringLiteral("") : t;
}

} // namespace

std::optional<QDate> ContactSelectionne::dateDeNaissance(const QVariant &v)
{
    const QString t = v.toString();
    // The length is tested first because the two index reads after it need at least 8 characters.
    if (t.size() != 10 || t[4] != QLatin1Char('-') || t[7] != QLatin1Char('-'))
        return std::nullopt;
    // toInt also accepts a sign or blanks: without this loop "2015-+1-05" would pass as 5 January
    // 2015.
    for (int i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (t[i] < QLatin1Char('0') || t[i] > QLatin1Char('9'))
            return std::nullopt;
    const QDate d(t.left(4).toInt(), t.mid(5, 2).toInt(), t.mid(8, 2).toInt());
    // The shape alone is not enough: "2015-02-30" has the right form but names no day.
    if (!d.isValid())
        return std::nullopt;
    return d;
}

ContactSelectionne ContactSelectionne::depuis(const ContactDuRepertoire &c, const QString &emailSelectionne)
{
    ContactSelectionne s;
    s.name = c.name;
    s.compositename = c.compositename;
    s.recordId = c.recordId;
    // A birth date in another form, such as one without a year, leaves birthdate unset and does
    // not stop the copy.
    s.birthdate = dateDeNaissance(c.birthdate);
    s.adressTitle = c.adressTitle;
    s.adressCp = c.adressCp;
    s.adressVille = c.adressVille;
    s.phones = c.listePhones();
    // One number "A" becomes {"A", ""}, none becomes {"", ""}. Numbers after the second stay in
    // the list, but copierContactVersBDD stores just the first two.
    while (s.phones.size() < 2)
        s.phones.append(QStringLiteral(""));
    s.emailSelectionne = emailSelectionne;
    return s;
}

ContactsDuRepertoire::ContactsDuRepertoire() : ContactsDuRepertoire(platform::RepertoireContacts::instance()) {}

// The pointer is kept, not owned, and may be null: getContactsDetails then reports a read error.
ContactsDuRepertoire::ContactsDuRepertoire(platform::RepertoireContacts *repertoire)
    : flagAcContactsCharge(std::make_shared<const CollectionDrapeau>(false)), m_repertoire(repertoire)
{
}

void ContactsDuRepertoire::resetFlagAcContactCharge()
{
    // The old collection is replaced, not altered, so code still holding it keeps the value it
    // saw.
    flagAcContactsCharge = std::make_shared<const CollectionDrapeau>(false);
}

ContactsDuRepertoireListe ContactsDuRepertoire::getContactsDetails(int premierEltDePage, int dernierEltDePage)
{
    ContactsDuRepertoireListe liste;
    try {
        if (!m_repertoire)
            throw platform::ErreurRepertoire(QStringLiteral("Cet appareil n'a pas de carnet d'adresses."));
        // Only the page is kept; every contact is counted.
        QList<platform::ContactRepertoire> page;
        qint32 taille = 0;
        // Positions count from 1, so 0 or a negative start means the first contact. With 36 and
        // 70, contacts 36 to 70 are kept; a last position below the first keeps none, yet the
        // count still runs.
        const qsizetype premier = std::max(1, premierEltDePage);
        intCartesIgnorees = m_repertoire->parcourirContacts([&](platform::ContactRepertoire &&c) {
            ++taille;
            if (taille >= premier && taille <= dernierEltDePage)
                page.append(std::move(c));
            // Relaxed order is enough, as the flag carries no other data with it. It is only read
            // here: while it stays true, a read stops after its first contact and taille holds the
            // contacts seen so far.
            return !abandon.load(std::memory_order_relaxed);
        });
        // Reached only when the walk did not throw; after a failed walk both this size and
        // intCartesIgnorees keep their former values.
        intAcContactsTaille = taille;
        // A QObject belongs to the thread that creates it, and only that thread may hand it to
        // another. Each record is therefore moved here, before the caller gets it. Without an
        // application object, the records stay on the current thread.
        QThread *ui = QCoreApplication::instance() ? QCoreApplication::instance()->thread() : nullptr;
        // Contacts with several addresses give their first and second in turn.
        int alternance = 0;
        for (const platform::ContactRepertoire &c : std::as_const(page)) {
            auto r = std::make_shared<ContactDuRepertoire>();
            // Read on a worker, shown by the interface.
            if (ui && r->thread() != ui)
                r->moveToThread(ui);
            r->name = c.nomAffiche;
            r->compositename = c.nomAffiche;
            if (c.dateNaissance)
                r->birthdate = *c.dateNaissance;
            r->recordId = c.recordId;
            if (c.adresses.isEmpty()) {
                r->adressTitle = r->adressCp = r->adressVille = QStringLiteral("");
            } else {
                // Only contacts with two or more addresses advance the counter: three of them in a
                // row get their first, second and first address, whatever single-address contacts
                // lie between. A third address is not used, and the turn restarts at each read.
                const platform::vcard::Adresse &a =
                    c.adresses.size() == 1 ? c.adresses.first() : c.adresses.at(alternance++ % 2);
                r->adressTitle = partie(a.rue);
                r->adressCp = partie(a.codePostal);
                r->adressVille = partie(a.ville);
            }
            if (!c.telephones.isEmpty())
                r->phones = c.telephones;
            if (!c.emails.isEmpty())
                r->emails = c.emails;
            liste.append(r);
        }
        erreurLecture.clear();
        // Set after the whole page is built, so a failure above leaves the flag as it was.
        flagAcContactsCharge = std::make_shared<const CollectionDrapeau>(true);
    } catch (const platform::ErreurRepertoire &e) {
        erreurLecture = e.message();
    } catch (const std::exception &e) {
        erreurLecture = QString::fromUtf8(e.what());
    }
    return liste;
}

QSet<qint64> ContactsDuRepertoire::recordIdsDesPatients()
{
    QSet<qint64> ids;
    // -2 marks the column as not looked up yet. The first row finds it, and the mutable capture
    // keeps it for the rows that follow.
    dao::Database::Instance()->selectionDbParLigne(SELECTION_PATIENTS, dao::Parametres(),
                                                   [&ids, colonne = -2](const dao::valeurs::Lecteur &l) mutable {
                                                       if (colonne == -2)
                                                           colonne = l.colonne("recordId");
                                                       ids.insert(dao::valeurs::entierOuZero(l.valeur(colonne)));
                                                   });
    return ids;
}

void ContactsDuRepertoire::verifierTousRecordIdDansBDD(const ContactsSelectionnes &selection)
{
    contactsExistants.clear();
    contactsNouveaux.clear();
    // Nothing is written between the reads of the check, and each read gives
    // the same rows: one read serves every record.
    const QSet<qint64> ids = recordIdsDesPatients();
    for (const ContactSelectionne &s : selection) {
        if (ids.contains(s.recordId))
            contactsExistants.append(
                {s.recordId, s.name.isEmpty() ? QStringLiteral("Nom indéfini !") : s.name});
        else
            contactsNouveaux.append(s.recordId);
    }
}

QString ContactsDuRepertoire::copierSelectionContacts(const ContactsSelectionnes &selection)
{
    commencerCopie(selection);
    // The empty body is intended: copierSuivant does the insert and tells whether to go on. With
    // nothing to copy it returns false at once.
    while (copierSuivant()) {
    }
    return resultatCopie();
}

void ContactsDuRepertoire::commencerCopie(const ContactsSelectionnes &selection)
{
    contactsCopies = 0;
    // Emptied before the check, so that if the check throws, copieTerminee is already true and no
    // contact of an earlier copy can be inserted.
    m_aCopier.clear();
    m_suivant = 0;
    verifierTousRecordIdDansBDD(selection);
    for (const ContactSelectionne &s : selection)
        if (contactsNouveaux.contains(s.recordId))
            m_aCopier.append(s);
}

bool ContactsDuRepertoire::copierSuivant()
{
    if (m_suivant >= m_aCopier.size())
        return false;
    // The position moves on before the insert, so a contact that fails is not tried again by a
    // later call. contactsCopies rises only after success. With three contacts to copy, the calls
    // return true, true, false.
    const ContactSelectionne &s = m_aCopier.at(m_suivant++);
    // An insert that gives no row is a failed write, not a copy.
    if (copierContactVersBDD(s) == 0)
        throw std::runtime_error(
            (QStringLiteral("Le contact ") + (s.name.isEmpty() ? QStringLiteral("Nom indéfini !") : s.name)
             + QStringLiteral(" n'a pas été ajouté !"))
                .toStdString());
    ++contactsCopies;
    return m_suivant < m_aCopier.size();
}

// Counts the contacts found new by the check, not those inserted, so the text is right only once
// the inserts have all succeeded.
QString ContactsDuRepertoire::resultatCopie() const
{
    QStringList noms;
    for (const Existant &e : std::as_const(contactsExistants))
        noms.append(e.nom);
    return texteResultat(int(contactsNouveaux.size()), noms);
}

// The first blank separates the two: "Anne Marie Dupont" gives "Anne" and "Marie Dupont", and
// "Anne" alone gives an empty surname. Blanks at the end are cut, while a leading blank leaves the
// first name empty.
std::pair<QString, QString> ContactsDuRepertoire::prenomEtNom(const QString &compositename)
{
    if (compositename.isEmpty())
        return {QStringLiteral("Prénom indéfini !"), QStringLiteral("Nom indéfini !")};
    QStringList morceaux = compositename.split(QLatin1Char(' '));
    const QString prenom = morceaux.takeFirst();
    QString nom = morceaux.join(QLatin1Char(' '));
    while (nom.endsWith(QLatin1Char(' ')))
        nom.chop(1);
    return {prenom, nom.isNull() ? QStringLiteral("") : nom};
}

qint64 ContactsDuRepertoire::copierContactVersBDD(const ContactSelectionne &s)
{
    const auto [prenom, nom] = prenomEtNom(s.compositename);
    // Columns the address book does not supply get fixed values. The first number goes to
    // telephoneFixe and the second to telephoneMobile by position, whatever their kind. The
    // recordId stored here is what a later check finds, which keeps the contact from being copied
    // twice.
    const dao::Parametres p{
        {QStringLiteral("@sexe"), false},
        {QStringLiteral("@prenom"), prenom},
        {QStringLiteral("@nom"), nom},
        {QStringLiteral("@dateNaissance"), s.birthdate ? QVariant(*s.birthdate) : QVariant()},
        {QStringLiteral("@adresse"), texte(s.adressTitle)},
        {QStringLiteral("@cp"), texte(s.adressCp)},
        {QStringLiteral("@ville"), texte(s.adressVille)},
        {QStringLiteral("@region"), QStringLiteral("")},
        {QStringLiteral("@idPays"), 0},
        {QStringLiteral("@latLng"), QStringLiteral("")},
        {QStringLiteral("@telephoneFixe"), texte(s.phones.value(0))},
        {QStringLiteral("@telephoneMobile"), texte(s.phones.value(1))},
        {QStringLiteral("@email"), texte(s.emailSelectionne)},
        {QStringLiteral("@note"), QStringLiteral("")},
        {QStringLiteral("@date1ereVisite"), QVariant()},
        {QStringLiteral("@idCaisseAssMaladie"), 0},
        {QStringLiteral("@recordId"), s.recordId},
    };
    return dao::Database::Instance()->insertionDb(INSERTION, p);
}

QString ContactsDuRepertoire::texteResultat(int nouveaux, const QStringList &nomsExistants)
{
    // Zero takes the plural form: "0 contacts ont été copiés".
    QString t = nouveaux == 1 ? QStringLiteral("1 contact a été copié dans l'application.\n")
                              : QString::number(nouveaux) + QStringLiteral(" contacts ont été copiés dans l'application.\n");
    const qsizetype m = nomsExistants.size();
    if (m == 1)
        t += QStringLiteral("1 contact existe déjà dans l'application (non copié) : ");
    else if (m >= 2)
        t += QString::number(m) + QStringLiteral(" contacts existent déjà dans l'application (non copiés) : ");
    // Names are joined as "A ; B"; without existing contacts the text ends after its first line.
    if (m >= 1)
        t += nomsExistants.join(QStringLiteral(" ; "));
    return t;
}

void ContactsDuRepertoire::trierParNom(ContactsDuRepertoireListe &contacts)
{
    QCollator collation{QLocale(QLocale::French, QLocale::France)};
    collation.setCaseSensitivity(Qt::CaseInsensitive);
    // Case is ignored, so "anne" and "Anne" compare equal, and the stable sort leaves them in the
    // order they were read.
    std::stable_sort(contacts.begin(), contacts.end(),
                     [&collation](const auto &a, const auto &b) { return collation.compare(a->name, b->name) < 0; });
}

} // namespace bo
