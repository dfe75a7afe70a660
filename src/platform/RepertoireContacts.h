#pragma once

#include "platform/Installable.h"

#include "platform/LecteurVCard.h"

#include <QList>
#include <QObject>
#include <QString>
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
// sub-folders. Every .vcf file in it is read, in the order of the paths, and
// every card of each file; a card that cannot be read is skipped.
class RepertoireContacts : public QObject, public Installable<RepertoireContacts>
{
    Q_OBJECT
public:
    // The folder of the desktop's address book: kpeoplevcard in the generic data folder.
    static QString dossierParDefaut();

    explicit RepertoireContacts(const QString &dossier = dossierParDefaut(), QObject *parent = nullptr);

    QString dossier() const { return m_dossier; }
    // Every contact at once, in the book's order. Throws ErreurRepertoire when
    // the folder does not exist or a file cannot be read.
    virtual QList<ContactRepertoire> lireContacts();
    // Cards skipped by the last read.
    int cartesIgnorees() const { return m_ignorees; }

    // The identifier of a card: from its UID, else from its file and position.
    static qint64 identifiant(const QString &cle);

private:
    QString m_dossier;
    int m_ignorees = 0;
};

} // namespace platform
