#pragma once

#include "platform/Installable.h"

#include "platform/LecteurVCard.h"

#include <QList>
#include <QObject>
#include <QString>
#include <atomic>
#include <functional>
#include <stdexcept>

namespace platform {

// One contact of the address book.
struct ContactRepertoire
{
    QString nomAffiche;
    // The birth date text (yyyy-MM-dd when the card names a whole date).
    std::optional<QString> dateNaissance;
    // Stable from one read to the next, unique within the book, never 0,
    // below 2^53.
    qint64 recordId = 0;
    QList<vcard::Adresse> adresses;
    QStringList telephones;
    QStringList emails;
};

// A read that could not be done; the message is French, for the user.
class ErreurRepertoire : public std::runtime_error
{
public:
    explicit ErreurRepertoire(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message)
    {
    }
    QString message() const { return m_message; }

private:
    QString m_message;
};

// The device's address book: a folder of vCard files, synced books in
// sub-folders. Every .vcf file in it that is a regular file (or a link to
// one) is read, in the order of the paths, and every card of each file; a
// card that cannot be read is skipped. A read may run on any thread.
class RepertoireContacts : public QObject, public Installable<RepertoireContacts>
{
    Q_OBJECT
public:
    // The folder of the desktop's address book: kpeoplevcard in the generic data folder.
    static QString dossierParDefaut();

    explicit RepertoireContacts(const QString &dossier = dossierParDefaut(), QObject *parent = nullptr);

    QString dossier() const { return m_dossier; }
    // Hands every contact to `surContact`, in the book's order, file by file
    // as it is read; stops early when `surContact` returns false. Returns the
    // number of cards skipped. Throws ErreurRepertoire when the folder does
    // not exist or a file cannot be read.
    virtual int parcourirContacts(const std::function<bool(ContactRepertoire &&)> &surContact);
    // Every contact at once, in the book's order.
    QList<ContactRepertoire> lireContacts();
    // Cards skipped by the last read.
    int cartesIgnorees() const { return m_ignorees; }

    // The identifier of a key: "UID:" and the card's UID, else the key of
    // what the card says (cleContenu), followed by "#" and its rank among the
    // cards of the book that say the same when it is not the first.
    static qint64 identifiant(const QString &cle);
    // The names, birth date, first phone and first e-mail of a card, normalised.
    static QString cleContenu(const vcard::Carte &carte);

private:
    QString m_dossier;
    std::atomic<int> m_ignorees = 0;
};

} // namespace platform
