/*
 * Walks a folder tree for vCard files, parses each with vcard::lire and turns the cards into
 * contacts, with a numeric identifier unique within the read. lireContacts first collects and
 * sorts the relative paths, then reads the files in that order, so identifiers are handed out in a
 * repeatable sequence. An absent folder or an unreadable file ends the whole read with an
 * exception, while bad cards only add to m_ignorees.
 */
#include "platform/RepertoireContacts.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>
#include <algorithm>

namespace platform {

QString RepertoireContacts::dossierParDefaut()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/kpeoplevcard");
}

RepertoireContacts::RepertoireContacts(const QString &dossier, QObject *parent) : QObject(parent), m_dossier(dossier)
{
}

qint64 RepertoireContacts::identifiant(const QString &cle)
{
    const QByteArray h = QCryptographicHash::hash(cle.toUtf8(), QCryptographicHash::Sha1);
    quint64 n = 0;
    // Packs the first 8 bytes of the digest, the first one highest: 01 02 03... gives 0x010203...
    // The quint8 cast keeps a byte above 127 from being sign-extended over the bits already
    // placed.
    for (int i = 0; i < 8; ++i)
        n = (n << 8) | quint8(h[i]);
    // 53 bits: a number that QML holds exactly; 0 belongs to patients entered by hand.
    n &= (quint64(1) << 53) - 1;
    return n == 0 ? 1 : qint64(n);
}

QList<ContactRepertoire> RepertoireContacts::lireContacts()
{
    m_ignorees = 0;
    const QFileInfo racine(m_dossier);
    if (m_dossier.isEmpty() || !racine.isDir())
        throw ErreurRepertoire(QStringLiteral("Aucun carnet d'adresses n'a été trouvé sur l'appareil (le dossier « %1 » "
                                              "n'existe pas).")
                                   .arg(m_dossier));
    const QDir base(racine.absoluteFilePath());
    QStringList fichiers;
    QDirIterator it(base.path(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString chemin = it.next();
        if (chemin.endsWith(QLatin1String(".vcf"), Qt::CaseInsensitive))
            fichiers.append(base.relativeFilePath(chemin));
    }
    // QDirIterator promises no order. The order matters below: of two cards with one UID, the
    // first read keeps the identifier made from the UID.
    std::sort(fichiers.begin(), fichiers.end());

    QList<ContactRepertoire> contacts;
    QSet<qint64> pris;
    for (const QString &relatif : std::as_const(fichiers)) {
        QFile f(base.filePath(relatif));
        if (!f.open(QIODevice::ReadOnly))
            throw ErreurRepertoire(QStringLiteral("Le fichier « %1 » n'a pas pu être ouvert : %2")
                                       .arg(f.fileName(), f.errorString()));
        const QByteArray contenu = f.readAll();
        if (f.error() != QFileDevice::NoError)
            throw ErreurRepertoire(
                QStringLiteral("Le fichier « %1 » n'a pas pu être lu : %2").arg(f.fileName(), f.errorString()));
        const vcard::Lecture lecture = vcard::lire(contenu);
        m_ignorees += lecture.ignorees;
        for (const vcard::Carte &carte : lecture.cartes) {
            ContactRepertoire c;
            c.nomAffiche = carte.nomAffiche;
            if (carte.aDateNaissance)
                c.dateNaissance = carte.dateNaissance;
            c.adresses = carte.adresses;
            c.telephones = carte.telephones;
            c.emails = carte.emails;
            // The same UID twice in the book: the second card is told by its place.
            QString cle = carte.uid.isEmpty() ? QString() : QStringLiteral("UID:") + carte.uid;
            qint64 id = cle.isEmpty() ? 0 : identifiant(cle);
            // Two cards with UID "a": the first takes the hash of "UID:a", the second, at position
            // 3 of fam/x.vcf, that of "CARTE:fam/x.vcf#3". A card without a UID goes straight to
            // the second form.
            if (id == 0 || pris.contains(id)) {
                cle = QStringLiteral("CARTE:%1#%2").arg(relatif).arg(carte.position);
                id = identifiant(cle);
            }
            // If that is taken too, "#1", "#2" and so on are added to the key until the identifier
            // is free.
            for (int k = 1; pris.contains(id); ++k)
                id = identifiant(cle + QLatin1Char('#') + QString::number(k));
            pris.insert(id);
            c.recordId = id;
            contacts.append(c);
        }
    }
    return contacts;
}

} // namespace platform
