#include "bo/ExporterVCard.h"

#include "platform/FeuilleDePartage.h"

#include "bo/Ordre.h"
#include "dao/Database.h"
#include "dao/Valeurs.h"

#include <QCollator>
#include <QHash>
#include <QDateTime>
#include <QDir>
#include <QFutureWatcher>
#include <QMetaProperty>
#include <QSaveFile>
#include <QStandardPaths>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <cstring>
#include <vector>

namespace bo {

namespace {

const QString PRENOM = QStringLiteral("prenom");

// The fields of a card, as UTF-8 in the buffer of its list; a null value is empty.
struct Fiche
{
    enum Champ { Nom, Prenom, TelephoneFixe, TelephoneMobile, TelephonePrincipal, Email, Adresse, Cp, Ville, Region, N };
    bool personne = false;
    // NULL in the file: sorts before any text.
    bool nomNul = true, prenomNul = true;
    qsizetype debut[N] = {};
    qsizetype taille[N] = {};
};

struct Fiches
{
    QByteArray octets;
    QList<Fiche> liste;

    QByteArrayView v(const Fiche &f, int c) const { return QByteArrayView(octets.constData() + f.debut[c], f.taille[c]); }
    void mettre(Fiche &f, int c, const char *p, qsizetype n)
    {
        f.debut[c] = octets.size();
        f.taille[c] = n;
        octets.append(p, n);
    }
};

const char *const NomsChamps[Fiche::N] = {"nom",   "prenom",  "telephoneFixe", "telephoneMobile", "telephonePrincipal",
                                          "email", "adresse", "cp",            "ville",           "region"};

void ajouterFiche(Fiches &fiches, const dao::Ligne &l)
{
    Fiche f;
    f.personne = l.contains(PRENOM);
    for (int c = 0; c < Fiche::N; ++c) {
        const QByteArray v = l.value(QLatin1String(NomsChamps[c])).toString().toUtf8();
        fiches.mettre(f, c, v.constData(), v.size());
    }
    fiches.liste.append(f);
}

// Length of the control character at p (C0 but tab, DEL, C1 as \xC2\x80-\x9F); 0 when there is none.
qsizetype controle(const char *p, const char *fin)
{
    const auto c = static_cast<unsigned char>(*p);
    if ((c < 0x20 && c != '\t') || c == 0x7F)
        return 1;
    if (c == 0xC2 && p + 1 < fin && static_cast<unsigned char>(p[1]) >= 0x80 && static_cast<unsigned char>(p[1]) <= 0x9F)
        return 2;
    return 0;
}

// A value, each run of control characters (line breaks among them) made one
// blank, so that no value can end its line or cut a reader's value; within
// a structured value (N, ADR), "\" and ";" escaped as well.
// Bytes that may begin something to rewrite: [0] in any value, [1] in a structured one.
struct Speciaux
{
    bool b[2][256] = {};
    constexpr Speciaux()
    {
        for (int c = 0; c < 0x20; ++c)
            b[0][c] = b[1][c] = true;
        b[0][0x7F] = b[1][0x7F] = b[0][0xC2] = b[1][0xC2] = true;
        b[1][int('\\')] = b[1][int(';')] = true;
    }
};
constexpr Speciaux speciaux;

// The cards' text, written at a cursor into a buffer sized ahead, which
// grows should the estimate fall short.
class Sortie
{
public:
    explicit Sortie(qsizetype prevu)
    {
        m_t.resize(std::max<qsizetype>(prevu, 64));
        m_w = m_t.data();
    }
    void mettre(const char *p, qsizetype n)
    {
        if (n <= 0)
            return;
        if (n > m_t.size() - (m_w - m_t.data()))
            agrandir(n);
        std::memcpy(m_w, p, size_t(n));
        m_w += n;
    }
    void mettre(char c) { mettre(&c, 1); }
    template <qsizetype N>
    void mettre(const char (&litteral)[N])
    {
        mettre(litteral, N - 1);
    }
    QByteArray texte()
    {
        m_t.truncate(m_w - m_t.data());
        m_w = m_t.data() + m_t.size();
        return m_t;
    }

private:
    void agrandir(qsizetype n)
    {
        const qsizetype ecrit = m_w - m_t.data();
        m_t.resize(std::max(2 * m_t.size(), ecrit + n));
        m_w = m_t.data() + ecrit;
    }

    QByteArray m_t;
    char *m_w = nullptr;
};

void ajouter(Sortie &t, QByteArrayView v, bool structure = false)
{
    const bool *special = speciaux.b[structure ? 1 : 0];
    const char *p = v.data(), *fin = p + v.size();
    while (p < fin) {
        const char *debut = p;
        while (p < fin && !special[static_cast<unsigned char>(*p)])
            ++p;
        t.mettre(debut, p - debut);
        if (p == fin)
            break;
        if (qsizetype n = controle(p, fin)) {
            t.mettre(' ');
            p += n;
            while (p < fin && (n = controle(p, fin)) > 0)
                p += n;
        } else if (structure && (*p == '\\' || *p == ';')) {
            t.mettre('\\');
            t.mettre(*p++);
        } else {
            t.mettre(*p++);
        }
    }
}

void carte(const Fiches &fiches, const Fiche &f, Sortie &t)
{
    auto v = [&](int c) { return fiches.v(f, c); };
    const QByteArrayView nom = v(Fiche::Nom);
    t.mettre("BEGIN:VCARD\nVERSION:2.1\nN:");
    ajouter(t, nom, true);
    if (f.personne) {
        t.mettre(';');
        ajouter(t, v(Fiche::Prenom), true);
        t.mettre(";;;\nFN:");
        ajouter(t, v(Fiche::Prenom));
        t.mettre(' ');
        ajouter(t, nom);
        t.mettre('\n');
        if (!v(Fiche::TelephoneFixe).isEmpty()) {
            t.mettre("TEL;HOME:");
            ajouter(t, v(Fiche::TelephoneFixe));
            t.mettre('\n');
        }
        if (!v(Fiche::TelephoneMobile).isEmpty()) {
            t.mettre("TEL;CELL:");
            ajouter(t, v(Fiche::TelephoneMobile));
            t.mettre('\n');
        }
    } else {
        t.mettre(";;;;\nFN:");
        ajouter(t, nom);
        t.mettre('\n');
        if (!nom.isEmpty()) {
            t.mettre("ORG:");
            ajouter(t, nom);
            t.mettre('\n');
        }
        t.mettre("TEL;WORK:");
        ajouter(t, v(Fiche::TelephonePrincipal));
        t.mettre('\n');
    }
    t.mettre("EMAIL;PREF:");
    ajouter(t, v(Fiche::Email));
    t.mettre('\n');
    if (!v(Fiche::Adresse).isEmpty() || !v(Fiche::Cp).isEmpty() || !v(Fiche::Ville).isEmpty()) {
        if (f.personne)
            t.mettre("ADR;HOME:;;");
        else
            t.mettre("ADR;WORK:;;");
        for (int c : {Fiche::Adresse, Fiche::Ville, Fiche::Region, Fiche::Cp}) {
            ajouter(t, v(c), true);
            t.mettre(';');
        }
        t.mettre('\n');
    }
    t.mettre("END:VCARD");
}

QByteArray texteDesCartes(const Fiches &fiches, const std::vector<int> &ordre)
{
    // A card writes its fields' bytes at most four times over (a name: twice
    // when every byte is escaped in N, once in FN and once in ORG), and under
    // 160 bytes of its own: the buffer is not grown.
    Sortie t(4 * fiches.octets.size() + fiches.liste.size() * 160);
    for (size_t i = 0; i < ordre.size(); ++i) {
        if (i > 0)
            t.mettre('\n');
        carte(fiches, fiches.liste[ordre[i]], t);
    }
    return t.texte();
}

// 0, 1, ... n - 1: a list in the order it was read.
std::vector<int> ordreDeLecture(qsizetype n)
{
    std::vector<int> ordre(static_cast<size_t>(n));
    for (size_t i = 0; i < ordre.size(); ++i)
        ordre[i] = int(i);
    return ordre;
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

// The contacts as the three business objects list them (patients by surname
// and first name, establishments and funds by name and address), only the
// columns of the cards, read as text.
Fiches lireFiches()
{
    struct Table
    {
        QString sql;
        bool personne;
        QList<int> champs;
    };
    const Table tables[] = {
        // Ordered below as getPatients("nom,prenom") orders them, faster than the statement's sort.
        {QStringLiteral("SELECT nom, prenom, telephoneFixe, telephoneMobile, email, adresse, cp, ville, region FROM "
                        "PATIENTS"),
         true,
         {Fiche::Nom, Fiche::Prenom, Fiche::TelephoneFixe, Fiche::TelephoneMobile, Fiche::Email, Fiche::Adresse,
          Fiche::Cp, Fiche::Ville, Fiche::Region}},
        {QStringLiteral("SELECT nom, telephonePrincipal, email, adresse, cp, ville, region FROM ETABLISSEMENTS")
             + ordre::clause(QStringLiteral("nom,adresse"), QStringLiteral("asc")),
         false,
         {Fiche::Nom, Fiche::TelephonePrincipal, Fiche::Email, Fiche::Adresse, Fiche::Cp, Fiche::Ville, Fiche::Region}},
        {QStringLiteral("SELECT nom, telephonePrincipal, email, adresse, cp, ville, region FROM CaissesAssMaladie")
             + ordre::clause(QStringLiteral("nom,adresse"), QStringLiteral("asc")),
         false,
         {Fiche::Nom, Fiche::TelephonePrincipal, Fiche::Email, Fiche::Adresse, Fiche::Cp, Fiche::Ville, Fiche::Region}},
    };
    Fiches fiches;
    fiches.octets.reserve(1 << 20);
    for (const Table &table : tables)
        dao::Database::Instance()->selectionDbParLigne(table.sql, std::nullopt, [&](const dao::valeurs::Lecteur &l) {
            Fiche f;
            f.personne = table.personne;
            for (int c = 0; c < table.champs.size(); ++c) {
                const QByteArrayView v = l.octets(c);
                fiches.mettre(f, table.champs[c], v.data(), v.size());
                if (v.data() && table.champs[c] == Fiche::Nom)
                    f.nomNul = false;
                else if (v.data() && table.champs[c] == Fiche::Prenom)
                    f.prenomNul = false;
            }
            fiches.liste.append(f);
        });
    return fiches;
}

// Each distinct first name's rank by first name without case or accents;
// names that compare equal share a rank.
std::vector<int> rangsDesPrenoms(const QStringList &prenoms)
{
    QCollator collation(QLocale(QLocale::French, QLocale::France));
    collation.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<QCollatorSortKey> cles;
    cles.reserve(size_t(prenoms.size()));
    for (const QString &p : prenoms)
        cles.push_back(collation.sortKey(clePrenom(p)));
    std::vector<int> parCle(cles.size());
    for (size_t i = 0; i < parCle.size(); ++i)
        parCle[i] = int(i);
    std::sort(parCle.begin(), parCle.end(), [&](int a, int b) { return cles[size_t(a)].compare(cles[size_t(b)]) < 0; });
    std::vector<int> rang(parCle.size());
    for (size_t i = 0; i < parCle.size(); ++i)
        rang[size_t(parCle[i])] = i > 0 && cles[size_t(parCle[i - 1])].compare(cles[size_t(parCle[i])]) == 0
            ? rang[size_t(parCle[i - 1])]
            : int(i);
    return rang;
}

// The order of trierParPrenom: `ordre` (indices) sorted with organisations
// first, then persons by first name without case or accents, each group of
// equal names kept in its order. `prenomDe[i]` indexes `prenoms` (each
// distinct first name once), -1 for an organisation.
std::vector<int> ordreParPrenom(std::vector<int> ordre, const std::vector<int> &prenomDe, const QStringList &prenoms)
{
    const std::vector<int> rang = rangsDesPrenoms(prenoms);
    // Organisations come first.
    auto cle = [&](int i) { return prenomDe[size_t(i)] < 0 ? -1 : rang[size_t(prenomDe[size_t(i)])]; };
    std::stable_sort(ordre.begin(), ordre.end(), [&](int a, int b) { return cle(a) < cle(b); });
    return ordre;
}

// SQLite's order of two texts in the BINARY collation, NULL first.
int comparerSql(bool nulA, QByteArrayView a, bool nulB, QByteArrayView b)
{
    if (nulA || nulB)
        return int(nulB) - int(nulA);
    const int c = std::memcmp(a.data(), b.data(), size_t(std::min(a.size(), b.size())));
    return c != 0 ? c : (a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0);
}

// The order of trierParPrenom over getPatients("nom,prenom") followed by the
// organisations, as indices into the list: the persons (read first) put in
// the order of ORDER BY nom, prenom, then sorted by first name.
std::vector<int> trierFiches(const Fiches &fiches)
{
    QHash<QByteArrayView, int> indices;
    std::vector<int> prenomDe(size_t(fiches.liste.size()), -1);
    QStringList prenoms;
    for (qsizetype i = 0; i < fiches.liste.size(); ++i) {
        const Fiche &f = fiches.liste[i];
        if (!f.personne)
            continue;
        const QByteArrayView p = fiches.v(f, Fiche::Prenom);
        auto it = indices.find(p);
        if (it == indices.end()) {
            it = indices.insert(p, int(prenoms.size()));
            prenoms.append(QString::fromUtf8(p));
        }
        prenomDe[size_t(i)] = it.value();
    }
    // The two stable sorts' order in one sort: the first name's rank
    // (organisations first), then nom and prenom as SQLite orders them, then
    // the order read.
    const std::vector<int> rang = rangsDesPrenoms(prenoms);
    std::vector<int> cle(prenomDe.size());
    for (size_t i = 0; i < cle.size(); ++i)
        cle[i] = prenomDe[i] < 0 ? -1 : rang[size_t(prenomDe[i])];
    std::vector<int> ordre = ordreDeLecture(fiches.liste.size());
    std::sort(ordre.begin(), ordre.end(), [&](int a, int b) {
        if (cle[size_t(a)] != cle[size_t(b)])
            return cle[size_t(a)] < cle[size_t(b)];
        if (cle[size_t(a)] >= 0) {
            const Fiche &fa = fiches.liste[a], &fb = fiches.liste[b];
            if (const int c = comparerSql(fa.nomNul, fiches.v(fa, Fiche::Nom), fb.nomNul, fiches.v(fb, Fiche::Nom)))
                return c < 0;
            if (const int c = comparerSql(fa.prenomNul, fiches.v(fa, Fiche::Prenom), fb.prenomNul,
                                          fiches.v(fb, Fiche::Prenom)))
                return c < 0;
        }
        return a < b;
    });
    return ordre;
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

void ExporterVCard::trierParPrenom(QList<dao::Ligne> &contacts)
{
    QHash<QString, int> indices;
    std::vector<int> prenomDe(size_t(contacts.size()), -1);
    QStringList prenoms;
    for (qsizetype i = 0; i < contacts.size(); ++i) {
        if (!contacts[i].contains(PRENOM))
            continue;
        const QString p = contacts[i].value(PRENOM).toString();
        auto it = indices.find(p);
        if (it == indices.end()) {
            it = indices.insert(p, int(prenoms.size()));
            prenoms.append(p);
        }
        prenomDe[size_t(i)] = it.value();
    }
    QList<dao::Ligne> tries;
    tries.reserve(contacts.size());
    for (const int i : ordreParPrenom(ordreDeLecture(contacts.size()), prenomDe, prenoms))
        tries.append(std::move(contacts[i]));
    contacts = std::move(tries);
}

QString ExporterVCard::parse_VCard(const QList<dao::Ligne> &contacts)
{
    Fiches fiches;
    for (const dao::Ligne &l : contacts)
        ajouterFiche(fiches, l);
    return QString::fromUtf8(texteDesCartes(fiches, ordreDeLecture(fiches.liste.size())));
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

bool ExporterVCard::vCard_ExporterContacts_VCF(const QString &)
{
    flagFileVCFCreated = false;
    textIOError.clear();
    // A write of an earlier export that ends later reports to nobody.
    const quint64 numero = ++m_export;

    const Fiches fiches = lireFiches();
    if (fiches.liste.isEmpty())
        return true;
    const QByteArray octets = texteDesCartes(fiches, trierFiches(fiches));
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
