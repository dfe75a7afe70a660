/*
 * Exports patients, establishments and health insurance funds to one vCard 2.1 file in the
 * documents folder. Records are flattened into maps from field name to value, sorted, turned into
 * text and written by a worker thread. The outcome arrives later through flagFileVCFCreated or
 * textIOError, so sharing or deleting makes sense only after the write has ended. The presence of
 * the key "prenom" is what marks a person throughout.
 */
#include "bo/ExporterVCard.h"

#include "bo/CaisseAssMaladie.h"
#include "bo/Etablissement.h"
#include "bo/Patient.h"
#include "platform/FeuilleDePartage.h"

#include <QCollator>
#include <QDateTime>
#include <QDir>
#include <QFutureWatcher>
#include <QMetaProperty>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>

namespace bo {

namespace {

const QString PRENOM = QStringLiteral("prenom");

// A value under the null rule, each run of line breaks made one blank so
// that no value can end its line.
QString valeur(const dao::Ligne &f, const char *champ)
{
    static const QRegularExpression sauts(QStringLiteral("[\r\n]+"));
    QString v = f.value(QString::fromLatin1(champ)).toString();
    if (v.contains(QLatin1Char('\r')) || v.contains(QLatin1Char('\n')))
        v.replace(sauts, QStringLiteral(" "));
    return v;
}

bool vide(const dao::Ligne &f, const char *champ)
{
    return f.value(QString::fromLatin1(champ)).toString().isEmpty();
}

// Builds one card without a final line break. Empty phones of a person are left out, whereas the
// e-mail line and the work phone of an organisation are written even when empty.
QString carte(const dao::Ligne &f)
{
    const bool personne = f.contains(PRENOM);
    const QString nom = valeur(f, "nom");
    QStringList l{QStringLiteral("BEGIN:VCARD"), QStringLiteral("VERSION:2.1")};
    if (personne) {
        const QString prenom = valeur(f, "prenom");
        // The name has five parts, surname first, and the last three stay empty:
        // "N:Dupont;Marie;;;".
        l << QStringLiteral("N:") + nom + QLatin1Char(';') + prenom + QStringLiteral(";;;");
        l << QStringLiteral("FN:") + prenom + QLatin1Char(' ') + nom;
        if (!vide(f, "telephoneFixe"))
            l << QStringLiteral("TEL;HOME:") + valeur(f, "telephoneFixe");
        if (!vide(f, "telephoneMobile"))
            l << QStringLiteral("TEL;CELL:") + valeur(f, "telephoneMobile");
    } else {
        l << QStringLiteral("N:") + nom + QStringLiteral(";;;;");
        l << QStringLiteral("FN:") + nom;
        if (!nom.isEmpty())
            l << QStringLiteral("ORG:") + nom;
        l << QStringLiteral("TEL;WORK:") + valeur(f, "telephonePrincipal");
    }
    l << QStringLiteral("EMAIL;PREF:") + valeur(f, "email");
    // The region alone does not bring an address line. The two empty parts in front are the post
    // box and the extended address, and the last one is the country.
    if (!vide(f, "adresse") || !vide(f, "cp") || !vide(f, "ville"))
        l << (personne ? QStringLiteral("ADR;HOME:;;") : QStringLiteral("ADR;WORK:;;")) + valeur(f, "adresse")
                + QLatin1Char(';') + valeur(f, "ville") + QLatin1Char(';') + valeur(f, "region")
                + QLatin1Char(';') + valeur(f, "cp") + QLatin1Char(';');
    l << QStringLiteral("END:VCARD");
    return l.join(QLatin1Char('\n'));
}

// The first name without case or accents.
QString clePrenom(const QString &prenom)
{
    // Decomposition splits an accented letter into its base and a mark, and the loop drops the
    // mark: "Élodie" becomes "elodie".
    const QString d = prenom.normalized(QString::NormalizationForm_D);
    QString r;
    r.reserve(d.size());
    for (const QChar c : d)
        if (c.category() != QChar::Mark_NonSpacing)
            r += c;
    return r.toCaseFolded();
}

} // namespace

// Held in a variable, as the byte writer below is, so that the clock can be replaced.
std::function<qint64()> ExporterVCard::maintenantMs = [] { return QDateTime::currentMSecsSinceEpoch(); };

std::function<bool(QIODevice &, const QByteArray &)> ExporterVCard::ecrireOctets =
    [](QIODevice &f, const QByteArray &octets) { return f.write(octets) == octets.size(); };

ExporterVCard::ExporterVCard(QObject *parent) : QObject(parent) {}

ExporterVCard::~ExporterVCard() = default;

// Copies the declared properties of a record into a map, so a property name becomes the key that
// the cards look up. Renaming "prenom" in the patient record would turn patients into
// organisations.
dao::Ligne ExporterVCard::fiche(const QObject &record)
{
    dao::Ligne f;
    const QMetaObject *m = record.metaObject();
    // Starts after the properties of QObject itself, which keeps objectName out of the map.
    for (int i = QObject::staticMetaObject.propertyCount(); i < m->propertyCount(); ++i) {
        const QMetaProperty p = m->property(i);
        f.insert(QString::fromLatin1(p.name()), p.read(&record));
    }
    return f;
}

// Puts organisations first, then persons by first name. Keys are computed once per contact, as the
// sort compares each several times.
void ExporterVCard::trierParPrenom(QList<dao::Ligne> &contacts)
{
    QCollator collation(QLocale(QLocale::French, QLocale::France));
    collation.setCaseSensitivity(Qt::CaseInsensitive);
    struct Element
    {
        bool personne;
        QString cle;
        dao::Ligne fiche;
    };
    QList<Element> e;
    e.reserve(contacts.size());
    for (const dao::Ligne &f : contacts) {
        const bool personne = f.contains(PRENOM);
        e.append({personne, personne ? clePrenom(f.value(PRENOM).toString()) : QString(), f});
    }
    // Organisations compare equal among themselves, and so do persons with the same first name.
    // The stable sort then keeps the order they came in, which for patients is surname and first
    // name.
    std::stable_sort(e.begin(), e.end(), [&](const Element &a, const Element &b) {
        if (a.personne != b.personne)
            return !a.personne;
        return a.personne && collation.compare(a.cle, b.cle) < 0;
    });
    contacts.clear();
    for (Element &x : e)
        contacts.append(std::move(x.fiche));
}

QString ExporterVCard::parse_VCard(const QList<dao::Ligne> &contacts)
{
    QStringList cartes;
    cartes.reserve(contacts.size());
    for (const dao::Ligne &f : contacts)
        cartes << carte(f);
    return cartes.join(QLatin1Char('\n'));
}

QString ExporterVCard::dossierDocuments()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

// Runs on a worker thread, so it is given copies and touches no member of the exporter. False
// stands for any failure, from an empty path to a failed commit.
bool ExporterVCard::ecrireFichier(const QString &chemin, const QByteArray &octets,
                                  const std::function<bool(QIODevice &, const QByteArray &)> &ecrire)
{
    if (chemin.isEmpty())
        return false;
    const QFileInfo info(chemin);
    const QString dossier = info.absolutePath();
    if (!QFileInfo(dossier).isDir()) {
        // A fresh account may have no documents folder yet: it is the user's own.
        QDir().mkpath(QFileInfo(dossier).absolutePath());
        // mkdir creates one level only, which is why the parent path is made first. Its result is
        // not used: the test that follows decides.
        QDir().mkdir(dossier, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        if (!QFileInfo(dossier).isDir())
            return false;
    }
    // QSaveFile writes to a temporary file and puts it in place on commit, so a failed write
    // leaves no half-written export under the final name.
    QSaveFile f(info.absoluteFilePath());
    if (!f.open(QIODevice::WriteOnly))
        return false;
    // Health data: readable by the user only.
    if (!f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) || !ecrire(f, octets)) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

// Returns true only when there is nothing to export. False means that a write was started, not
// that it failed.
bool ExporterVCard::vCard_ExporterContacts_VCF(const QString &)
{
    flagFileVCFCreated = false;
    textIOError.clear();
    // A write of an earlier export that ends later reports to nobody.
    const quint64 numero = ++m_export;

    QList<dao::Ligne> contacts;
    for (const auto &p : Patient().getPatients(QStringLiteral("nom,prenom")))
        contacts.append(fiche(*p));
    for (const auto &e : Etablissement().getEtablissements(QStringLiteral("nom,adresse")))
        contacts.append(fiche(*e));
    contacts.append(CaisseAssMaladie().getCaisseAssMaladie(QStringLiteral("nom,adresse")));
    trierParPrenom(contacts);
    if (contacts.isEmpty())
        return true;

    // The text is complete before the worker starts, so the database is read on the calling thread
    // alone.
    const QByteArray octets = parse_VCard(contacts).toUtf8();
    // Two exports in one millisecond still get a file each.
    const qint64 ms = std::max(maintenantMs(), m_dernierMs + 1);
    // If the last export used 1000 and the clock still says 1000, this one takes 1001.
    m_dernierMs = ms;
    nomFichier = QStringLiteral("Korvane-") + QString::number(ms) + QStringLiteral(".VCF");
    const QString dossier = dossierDocuments();
    fileDestination = dossier.isEmpty() ? QFileInfo() : QFileInfo(QDir(dossier).filePath(nomFichier));
    nativePathFichier = dossier.isEmpty() ? QString() : QDir::toNativeSeparators(fileDestination.absoluteFilePath());

    const QString chemin = dossier.isEmpty() ? QString() : fileDestination.absoluteFilePath();
    // As a child of the exporter, the watcher goes with it, and the handler cannot run on a
    // destroyed object.
    auto *suivi = new QFutureWatcher<bool>(this);
    connect(suivi, &QFutureWatcher<bool>::finished, this, [this, suivi, numero] {
        // Lowered before the number is compared, so that outdated writes leave the count too.
        --m_enCours;
        const bool ecrit = suivi->result();
        suivi->deleteLater();
        if (numero != m_export)
            return;
        if (ecrit)
            flagFileVCFCreated = true;
        else
            textIOError = ERREUR_ECRITURE;
    });
    // The handler is connected and the count raised before the future is set, so a very quick
    // write cannot end unnoticed.
    ++m_enCours;
    suivi->setFuture(QtConcurrent::run(&ExporterVCard::ecrireFichier, chemin, octets, ecrireOctets));
    return false;
}

// An exception from the share sheet stops here, so the caller gets no sign of it.
void ExporterVCard::partager_FichierVCF()
{
    try {
        platform::FeuilleDePartage::instance()->partager(nativePathFichier, TEXTE_PARTAGE, TYPE_MIME);
    } catch (...) {
    }
}

bool ExporterVCard::supprimer_FichierVCF()
{
    QFile f(fileDestination.absoluteFilePath());
    // The path is empty when no export has set it or when no documents folder was found; nothing
    // is removed then.
    if (fileDestination.filePath().isEmpty() || !f.remove()) {
        textIOError = ERREUR_SUPPRESSION + f.errorString();
        return false;
    }
    return true;
}

} // namespace bo
