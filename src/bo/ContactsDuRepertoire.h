#pragma once

#include "bo/ContactDuRepertoire.h"

#include <QList>
#include <QSet>
#include <QString>
#include <atomic>
#include <memory>

namespace platform {
class RepertoireContacts;
}

namespace bo {

// A collection of one Boolean item: the loaded flag of an import.
class CollectionDrapeau
{
public:
    explicit CollectionDrapeau(bool valeur) : m_items{valeur} {}
    int length() const { return int(m_items.size()); }
    bool item(int index) const { return m_items.value(index, false); }

private:
    QList<bool> m_items;
};

// The import engine: reads the device's address book into contact records
// and copies chosen contacts into PATIENTS, skipping those imported before.
class ContactsDuRepertoire
{
public:
    // Opens the address book installed for the application.
    ContactsDuRepertoire();
    explicit ContactsDuRepertoire(platform::RepertoireContacts *repertoire);

    int typeContact = 0;
    // Each change puts a new collection in place.
    std::shared_ptr<const CollectionDrapeau> flagAcContactsCharge;
    qint32 intAcContactsTaille = 0;
    // Cards of the address book that the last read could not read.
    int intCartesIgnorees = 0;
    // Set from another thread: the read under way stops at its next contact.
    std::atomic<bool> abandon = false;
    // Why the last read failed (French), empty after a read that succeeded.
    QString erreurLecture;

    struct Existant
    {
        qint64 recordId;
        QString nom;
    };
    QList<Existant> contactsExistants;
    QList<qint64> contactsNouveaux;
    // Patients inserted by the copy under way or the last one.
    int contactsCopies = 0;

    // The contacts at positions premierEltDePage to dernierEltDePage (from 1,
    // both included) of the whole address book, which is read contact by
    // contact; may run on a worker thread (the records then belong to the
    // application's thread). On a failed read: no record, the flag left as it
    // was and erreurLecture set.
    ContactsDuRepertoireListe getContactsDetails(int premierEltDePage = 1, int dernierEltDePage = 35);
    void resetFlagAcContactCharge();

    // Inserts the new contacts of the selection and returns the result text.
    // Database errors reach the caller, the patients inserted before staying.
    QString copierSelectionContacts(const ContactsSelectionnes &selection);
    // The same copy in steps, so that the window draws between them: the
    // check, then one insert per call of copierSuivant (which tells whether
    // another is left; none is made once copieTerminee), then the result
    // text. Errors reach the caller as above.
    void commencerCopie(const ContactsSelectionnes &selection);
    bool copierSuivant();
    bool copieTerminee() const { return m_suivant >= m_aCopier.size(); }
    QString resultatCopie() const;
    void verifierTousRecordIdDansBDD(const ContactsSelectionnes &selection);
    // The recordId of every patient, as the check's statement reads them.
    static QSet<qint64> recordIdsDesPatients();
    qint64 copierContactVersBDD(const ContactSelectionne &contact);

    // First name and surname of a display name.
    static std::pair<QString, QString> prenomEtNom(const QString &compositename);
    static QString texteResultat(int nouveaux, const QStringList &nomsExistants);
    // Ascending on `name`, as French readers sort (case and accents second).
    static void trierParNom(ContactsDuRepertoireListe &contacts);

    static inline const QString INSERTION = QStringLiteral(
        "Insert Into PATIENTS (sexe, prenom, nom, dateNaissance, adresse, cp, ville, region, idPays, latLng, "
        "telephoneFixe, telephoneMobile, email, note, date1ereVisite, idCaisseAssMaladie, recordId) ")
        + QStringLiteral(" Values(@sexe, @prenom, @nom, @dateNaissance, @adresse, @cp, @ville, @region, @idPays, "
                         "@latLng, @telephoneFixe, @telephoneMobile, @email, @note, @date1ereVisite, "
                         "@idCaisseAssMaladie, @recordId)");
    static inline const QString SELECTION_PATIENTS =
        QStringLiteral("Select *") + QStringLiteral(" From PATIENTS") + QStringLiteral(" ORDER BY nom asc");

private:
    platform::RepertoireContacts *m_repertoire;
    ContactsSelectionnes m_aCopier;
    qsizetype m_suivant = 0;
};

} // namespace bo
