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
#include <QSaveFile>
#include <QStandardPaths>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>

namespace bo {

namespace {

const QString PRENOM = QStringLiteral("prenom");

bool controle(QChar c)
{
    return c.category() == QChar::Other_Control && c != QLatin1Char('\t');
}

// A value under the null rule, each run of control characters (line breaks
// among them) made one blank, so that no value can end its line or cut a
// reader's value.
QString valeur(const dao::Ligne &f, const QString &champ)
{
    QString v = f.value(champ).toString();
    if (!std::any_of(v.cbegin(), v.cend(), controle))
        return v;
    QString r;
    r.reserve(v.size());
    for (qsizetype i = 0; i < v.size(); ++i) {
        if (!controle(v[i])) {
            r += v[i];
            continue;
        }
        r += QLatin1Char(' ');
        while (i + 1 < v.size() && controle(v[i + 1]))
            ++i;
    }
    return r;
}

// A component of a structured value (N, ADR): "\" and ";" escaped.
QString composante(const dao::Ligne &f, const QString &champ)
{
    QString v = valeur(f, champ);
    if (v.contains(QLatin1Char('\\')) || v.contains(QLatin1Char(';'))) {
        v.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
        v.replace(QLatin1Char(';'), QLatin1String("\\;"));
    }
    return v;
}

bool vide(const dao::Ligne &f, const QString &champ)
{
    return f.value(champ).toString().isEmpty();
}

struct Champs
{
    const QString nom = QStringLiteral("nom"), prenom = QStringLiteral("prenom"),
                  telephoneFixe = QStringLiteral("telephoneFixe"), telephoneMobile = QStringLiteral("telephoneMobile"),
                  telephonePrincipal = QStringLiteral("telephonePrincipal"), email = QStringLiteral("email"),
                  adresse = QStringLiteral("adresse"), cp = QStringLiteral("cp"), ville = QStringLiteral("ville"),
                  region = QStringLiteral("region");
};

void carte(const dao::Ligne &f, QString &t)
{
    static const Champs k;
    const bool personne = f.contains(PRENOM);
    const QString nom = valeur(f, k.nom);
    t += QLatin1String("BEGIN:VCARD\nVERSION:2.1\n");
    if (personne) {
        const QString prenom = valeur(f, k.prenom);
        t += QLatin1String("N:") + composante(f, k.nom) + QLatin1Char(';') + composante(f, k.prenom)
            + QLatin1String(";;;\nFN:") + prenom + QLatin1Char(' ') + nom + QLatin1Char('\n');
        if (!vide(f, k.telephoneFixe))
            t += QLatin1String("TEL;HOME:") + valeur(f, k.telephoneFixe) + QLatin1Char('\n');
        if (!vide(f, k.telephoneMobile))
            t += QLatin1String("TEL;CELL:") + valeur(f, k.telephoneMobile) + QLatin1Char('\n');
    } else {
        t += QLatin1String("N:") + composante(f, k.nom) + QLatin1String(";;;;\nFN:") + nom + QLatin1Char('\n');
        if (!nom.isEmpty())
            t += QLatin1String("ORG:") + nom + QLatin1Char('\n');
        t += QLatin1String("TEL;WORK:") + valeur(f, k.telephonePrincipal) + QLatin1Char('\n');
    }
    t += QLatin1String("EMAIL;PREF:") + valeur(f, k.email) + QLatin1Char('\n');
    if (!vide(f, k.adresse) || !vide(f, k.cp) || !vide(f, k.ville))
        t += (personne ? QLatin1String("ADR;HOME:;;") : QLatin1String("ADR;WORK:;;")) + composante(f, k.adresse)
            + QLatin1Char(';') + composante(f, k.ville) + QLatin1Char(';') + composante(f, k.region)
            + QLatin1Char(';') + composante(f, k.cp) + QLatin1String(";\n");
    t += QLatin1String("END:VCARD");
}

// The first name without case or accents.
QString clePrenom(const QString &prenom)
{
    const QString d = prenom.normalized(QString::NormalizationForm_D);
    QString r;
    r.reserve(d.size());
    for (const QChar c : d)
        if (c.category() != QChar::Mark_NonSpacing)
            r += c;
    return r.toCaseFolded();
}

} // namespace

std::function<qint64()> ExporterVCard::maintenantMs = [] { return QDateTime::currentMSecsSinceEpoch(); };

std::function<bool(QIODevice &, const QByteArray &)> ExporterVCard::ecrireOctets =
    [](QIODevice &f, const QByteArray &octets) { return f.write(octets) == octets.size(); };

ExporterVCard::ExporterVCard(QObject *parent) : QObject(parent) {}

ExporterVCard::~ExporterVCard() = default;

dao::Ligne ExporterVCard::fiche(const QObject &record)
{
    dao::Ligne f;
    const QMetaObject *m = record.metaObject();
    for (int i = QObject::staticMetaObject.propertyCount(); i < m->propertyCount(); ++i) {
        const QMetaProperty p = m->property(i);
        f.insert(QString::fromLatin1(p.name()), p.read(&record));
    }
    return f;
}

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
    QString t;
    t.reserve(contacts.size() * 160);
    for (qsizetype i = 0; i < contacts.size(); ++i) {
        if (i > 0)
            t += QLatin1Char('\n');
        carte(contacts[i], t);
    }
    return t;
}

QString ExporterVCard::dossierDocuments()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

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
        QDir().mkdir(dossier, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        if (!QFileInfo(dossier).isDir())
            return false;
    }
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

    const QByteArray octets = parse_VCard(contacts).toUtf8();
    // Two exports in one millisecond still get a file each.
    const qint64 ms = std::max(maintenantMs(), m_dernierMs + 1);
    m_dernierMs = ms;
    nomFichier = QStringLiteral("Korvane-") + QString::number(ms) + QStringLiteral(".VCF");
    const QString dossier = dossierDocuments();
    fileDestination = dossier.isEmpty() ? QFileInfo() : QFileInfo(QDir(dossier).filePath(nomFichier));
    nativePathFichier = dossier.isEmpty() ? QString() : QDir::toNativeSeparators(fileDestination.absoluteFilePath());

    const QString chemin = dossier.isEmpty() ? QString() : fileDestination.absoluteFilePath();
    auto *suivi = new QFutureWatcher<bool>(this);
    connect(suivi, &QFutureWatcher<bool>::finished, this, [this, suivi, numero] {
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
    ++m_enCours;
    suivi->setFuture(QtConcurrent::run(&ExporterVCard::ecrireFichier, chemin, octets, ecrireOctets));
    return false;
}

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
    if (fileDestination.filePath().isEmpty() || !f.remove()) {
        textIOError = ERREUR_SUPPRESSION + f.errorString();
        return false;
    }
    return true;
}

} // namespace bo
