/*
 * Reads the vCard files under a folder and turns their cards into contacts, each with a number
 * that stays the same while the book is unchanged. parcourirContacts lists and sorts the files and
 * feeds each in pieces to a parser, which calls back for each card; there the number is chosen and
 * the contact handed on. The number is hashed from the card's UID or, failing that, from
 * cleContenu, so changing how either key is built changes the numbers.
 */
#include "platform/RepertoireContacts.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStandardPaths>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
    for (int i = 0; i < 8; ++i)
        n = (n << 8) | quint8(h[i]);
    // 53 bits: a number that QML holds exactly; 0 belongs to patients entered by hand.
    n &= (quint64(1) << 53) - 1;
    return n == 0 ? 1 : qint64(n);
}

namespace {

// Case, width and blanks aside.
QString normaliser(const QString &t)
{
    return t.normalized(QString::NormalizationForm_KC).toCaseFolded().simplified();
}

QString chiffresDuTelephone(const QString &t)
{
    QString r;
    // A "+" counts only before the first digit: "+33 1-23" gives "+33123" and "01+2" gives "012".
    for (const QChar c : t)
        if (c.isDigit() || (c == QLatin1Char('+') && r.isEmpty()))
            r += c;
    return r;
}

constexpr qsizetype TaillePiece = 256 * 1024;

} // namespace

QString RepertoireContacts::cleContenu(const vcard::Carte &carte)
{
    QStringList parts{QStringLiteral("CONTENU"), normaliser(carte.nomAffiche)};
    for (const QString &n : carte.nom)
        parts << normaliser(n);
    // Tag, display name and five name components make seven places; filling them keeps the date,
    // phone and e-mail from moving into the place of a component that the card lacks.
    while (parts.size() < 7)
        parts << QString();
    parts << (carte.aDateNaissance ? carte.dateNaissance.trimmed() : QString())
          << chiffresDuTelephone(carte.telephones.value(0)) << normaliser(carte.emails.value(0));
    return parts.join(QChar(0x1F));
}

int RepertoireContacts::parcourirContacts(const std::function<bool(ContactRepertoire &&)> &surContact)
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
    // The directory walk promises no order, and the order of the cards decides which of two equal
    // ones gets the plain key and which gets "#1".
    std::sort(fichiers.begin(), fichiers.end());

    int ignorees = 0;
    bool continuer = true;
    QSet<qint64> pris;
    // Cards that say the same thing, by the hash of what they say.
    QHash<qint64, int> rangs;
    auto carteLue = [&](vcard::Carte &&carte) {
        // The piece being parsed may hold more cards after surContact has returned false; they are
        // dropped here.
        if (!continuer)
            return;
        // Must come before the moves below, which take away the phones and e-mails that the key
        // reads.
        const QString contenu = cleContenu(carte);
        ContactRepertoire c;
        c.nomAffiche = carte.nomAffiche;
        if (carte.aDateNaissance)
            c.dateNaissance = carte.dateNaissance;
        c.adresses = std::move(carte.adresses);
        c.telephones = std::move(carte.telephones);
        c.emails = std::move(carte.emails);
        // The same UID twice in the book: the second card is told by what it says.
        QString cle = carte.uid.isEmpty() ? QString() : QStringLiteral("UID:") + carte.uid;
        qint64 id = cle.isEmpty() ? 0 : identifiant(cle);
        // Three cards without UID that say the same get as keys their content, then that content
        // with "#1" and with "#2".
        if (id == 0 || pris.contains(id)) {
            cle = contenu;
            const int rang = rangs[identifiant(cle)]++;
            if (rang > 0)
                cle += QLatin1Char('#') + QString::number(rang);
            id = identifiant(cle);
        }
        // Last resort for a number still taken, by a hash collision for instance: "~1", "~2" and
        // so on are tried until one is free.
        for (int k = 1; pris.contains(id); ++k)
            id = identifiant(cle + QLatin1Char('~') + QString::number(k));
        pris.insert(id);
        c.recordId = id;
        continuer = surContact(std::move(c));
    };

    QByteArray piece(TaillePiece, Qt::Uninitialized);
    for (const QString &relatif : std::as_const(fichiers)) {
        if (!continuer)
            break;
        const QString chemin = base.filePath(relatif);
        // Not blocking on a FIFO; only a regular file is read.
        const int fd = ::open(QFile::encodeName(chemin).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            throw ErreurRepertoire(
                QStringLiteral("Le fichier « %1 » n'a pas pu être ouvert : %2").arg(chemin, qt_error_string(errno)));
        struct stat st;
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            ::close(fd);
            continue;
        }
        // Each file has its own parser, so a card cut off at the end of one does not run on into
        // the next.
        vcard::Analyseur analyseur(carteLue);
        for (;;) {
            const ssize_t n = ::read(fd, piece.data(), size_t(piece.size()));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                // close may change errno, so the reason is taken first.
                const QString raison = qt_error_string(errno);
                ::close(fd);
                throw ErreurRepertoire(QStringLiteral("Le fichier « %1 » n'a pas pu être lu : %2").arg(chemin, raison));
            }
            if (n == 0 || !continuer)
                break;
            analyseur.ajouter(piece.constData(), n);
        }
        ::close(fd);
        analyseur.terminer();
        ignorees += analyseur.ignorees();
    }
    // Set only at the end: a read that throws leaves the 0 stored at the start.
    m_ignorees = ignorees;
    return ignorees;
}

QList<ContactRepertoire> RepertoireContacts::lireContacts()
{
    QList<ContactRepertoire> contacts;
    // The callback never stops the read; an ErreurRepertoire passes through to the caller, and the
    // contacts gathered so far are lost.
    parcourirContacts([&contacts](ContactRepertoire &&c) {
        contacts.append(std::move(c));
        return true;
    });
    return contacts;
}

} // namespace platform
