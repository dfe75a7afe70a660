/*
 * Checks the contacts export from the vCard text to the written file and its hand-off by e-mail.
 * The first tests call parse_VCard and trierParPrenom on rows built by personne, etablissement and
 * caisse. The export tests fill a test database, call vCard_ExporterContacts_VCF and then wait on
 * the result fields or on ecrituresEnCours(), because the write finishes after the call has
 * returned. Shared static hooks give the clock and the byte writer: init freezes the clock, some
 * tests make the writer fail or wait, and cleanup puts both back. The last two tests run the
 * hand-off without an e-mail program, on a missing bus and on a private one.
 */
#include "BaseDeTest.h"

#include "bo/CaisseAssMaladie.h"
#include "bo/Etablissement.h"
#include "bo/ExporterVCard.h"
#include "bo/Patient.h"
#include "platform/LecteurVCard.h"
#include "dao/DatabaseError.h"
#include "dao/Etablissement.h"
#include "dao/Patient.h"
#include "platform/FeuilleDePartage.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusObjectPath>
#include <QDBusUnixFileDescriptor>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScopeGuard>
#include <QSemaphore>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using bo::ExporterVCard;

namespace {

// The time, in milliseconds since the epoch, that the frozen clock returns. It makes the file name
// known beforehand: fichierEcritEtRelu expects Korvane-1430379687123.VCF.
const qint64 INSTANT = 1430379687123;

// Records the hand-offs instead of making them.
class FeuilleEnregistreuse : public platform::FeuilleDePartage
{
public:
    struct Appel
    {
        QString chemin, indice, type;
    };
    QList<Appel> appels;
    void partager(const QString &chemin, const QString &indice, const QString &type) override
    {
        appels.append({chemin, indice, type});
    }
};

// The real hand-off, on a given bus, with the programs it would start recorded.
class FeuilleSurBus : public platform::FeuilleDePartage
{
public:
    // A QDBusConnection is a handle, so the copy kept here refers to the caller's connection and
    // does not open a second one.
    explicit FeuilleSurBus(const QDBusConnection &bus) : m_bus(bus) {}
    QList<QPair<QString, QStringList>> lances;

protected:
    // Replaces the bus used by partager, so the portal is looked for where the test wants it and
    // not on the user's session.
    QDBusConnection bus() const override { return m_bus; }
    bool lancer(const QString &programme, const QStringList &arguments) override
    {
        // Records the command and reports success without starting anything, so no mail window
        // opens during a test run.
        lances.append({programme, arguments});
        return true;
    }

private:
    QDBusConnection m_bus;
};

// A stand-in for the desktop's e-mail portal.
class PortailEmail : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Email")
public:
    int appels = 0;
    QString fenetre, corps;
    QByteArray piece;
public slots:
    // Registered with ExportAllSlots, this slot becomes the D-Bus method ComposeEmail of the
    // interface named in Q_CLASSINFO. Its name and its parameter types are therefore part of what
    // the caller must match.
    QDBusObjectPath ComposeEmail(const QString &parent, const QVariantMap &options)
    {
        ++appels;
        fenetre = parent;
        corps = options.value(QStringLiteral("body")).toString();
        // A list nested in the options map arrives as a still-packed D-Bus argument, so qdbus_cast
        // is needed to unpack it; a plain value() would not.
        const auto fds = qdbus_cast<QList<QDBusUnixFileDescriptor>>(options.value(QStringLiteral("attachment_fds")));
        // The content is read before the slot returns, because the descriptors in fds are closed
        // when the list goes out of scope. With no attachment, or with more than one, piece stays
        // empty and the comparison in the test fails.
        if (fds.size() == 1) {
            QFile f;
            if (f.open(fds.first().fileDescriptor(), QIODevice::ReadOnly))
                piece = f.readAll();
        }
        // The portal answers with the path of a request object. The path only has to be well
        // formed for the caller to get a normal reply.
        return QDBusObjectPath(QStringLiteral("/org/freedesktop/portal/desktop/request/1"));
    }
};

// Sets the values on a dao::Patient by property name and lets fiche turn it into a row, so the
// rows tested have the shape that the exporter itself makes for a person.
dao::Ligne personne(const QVariantMap &valeurs)
{
    dao::Patient p;
    for (auto it = valeurs.begin(); it != valeurs.end(); ++it)
        p.setProperty(it.key().toLatin1().constData(), it.value());
    // As read: the two phones are "" when the column is null.
    if (p.telephoneFixe().isNull())
        p.setTelephoneFixe(QStringLiteral(""));
    if (p.telephoneMobile().isNull())
        p.setTelephoneMobile(QStringLiteral(""));
    return ExporterVCard::fiche(p);
}

// Same route as personne, but the phone and e-mail defaults are set before the loop, so that a
// value given by the test replaces them.
dao::Ligne etablissement(const QVariantMap &valeurs)
{
    dao::Etablissement e;
    e.setTelephonePrincipal(QStringLiteral(""));
    e.setEmail(QStringLiteral(""));
    for (auto it = valeurs.begin(); it != valeurs.end(); ++it)
        e.setProperty(it.key().toLatin1().constData(), it.value());
    return ExporterVCard::fiche(e);
}

// A fund row as read: every column, null where nothing is stored.
dao::Ligne caisse(const QVariantMap &valeurs)
{
    // Funds go to the exporter as plain rows, with no fiche call. The second loop replaces the
    // nulls of the first, since insert overwrites the value of an existing key.
    dao::Ligne l;
    for (const char *c : {"id", "nom", "adresse", "cp", "ville", "region", "idPays", "latLng", "telephonePrincipal",
                          "telephoneSecondaire", "fax", "email", "siteInternet", "evaluationPerso", "note"})
        l.insert(QString::fromLatin1(c), QVariant());
    for (auto it = valeurs.begin(); it != valeurs.end(); ++it)
        l.insert(it.key(), it.value());
    return l;
}

// Joins without a final line feed, as a card's text ends right after END:VCARD.
QString lignes(const QStringList &l)
{
    return l.join(QLatin1Char('\n'));
}

QStringList fichiers(const QString &dossier)
{
    // Hidden files are listed too, so a temporary file left behind under a name with a leading dot
    // would be noticed.
    return QDir(dossier).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

// Returns the permission bits alone, for comparison with octal values such as 0600. On failure it
// gives -1, which no set of permission bits can equal.
int mode(const QString &chemin)
{
    struct stat s;
    if (::stat(QFile::encodeName(chemin).constData(), &s) != 0)
        return -1;
    return int(s.st_mode & 0777);
}

// Finds an interpreter that can import vobject. The system one is tried first, since a
// distribution package serves that one, while the python3 found in PATH may be another
// installation. Returns an empty string when neither works, and the callers then fail with a
// message.
QString python()
{
    for (const QString &p : {QStringLiteral("/usr/bin/python3"), QStandardPaths::findExecutable("python3")}) {
        if (p.isEmpty())
            continue;
        QProcess essai;
        essai.start(p, {QStringLiteral("-c"), QStringLiteral("import vobject")});
        // The three conditions cover a program that did not start or hung, one that crashed, whose
        // exit code means nothing, and one that ran but could not import the module.
        if (essai.waitForFinished(30000) && essai.exitStatus() == QProcess::NormalExit && essai.exitCode() == 0)
            return p;
    }
    return {};
}

// Reads a vCard file with python3-vobject: per card, its properties as
// [singleton parameters, value]; structured values as lists of components,
// the parts a reader splits at commas joined again.
const char *LECTEUR = R"(
import sys, json, vobject
def texte(v):
    return ",".join(v) if isinstance(v, list) else v
cartes = []
with open(sys.argv[1], encoding="utf-8", newline="") as f:
    for c in vobject.readComponents(f.read()):
        d = {}
        for p in c.getChildren():
            v = p.value
            if p.name == "N":
                v = [texte(x) for x in (v.family, v.given, v.additional, v.prefix, v.suffix)]
            elif p.name == "ADR":
                v = [texte(x) for x in (v.box, v.extended, v.street, v.city, v.region, v.code, v.country)]
            elif isinstance(v, list):
                v = ";".join(v)
            d.setdefault(p.name, []).append([list(p.singletonparams), v])
        cartes.append(d)
print(json.dumps(cartes, ensure_ascii=False))
)";

} // namespace

// Qt Test calls init and cleanup around each test, and for table-driven tests around each row, so
// a row starts with a new home folder and a new database.
class TstExportVCard : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void cartes_data();
    void cartes();
    void suiteDeCartes();
    void sautsDeLigneDansUneValeur();
    void tri_data();
    void tri();

    void baseVide();
    void fichierEcritEtRelu();
    void valeursHostilesRelues();
    void memeTexteQueLesLecturesDesObjets();
    void dossierImpossible();
    void ecritureQuiEchoue();
    void ecritureTardiveDUnExportPrecedent_data();
    void ecritureTardiveDUnExportPrecedent();
    void erreurDeLecture();
    void partageEtSuppression();

    void partageParXdgEmail();
    void partageParLePortail();

private:
    void attendreFin(ExporterVCard &e);
    // Worked out from the temporary home at each call. The folder need not exist: baseVide and
    // erreurDeLecture check that it was not made.
    QString documents() const { return m_home->filePath(QStringLiteral("Documents")); }

    // Held by pointer so that init can replace it; the folder of the previous test is deleted from
    // disk at that moment.
    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<BaseDeTest> m_base;
    QByteArray m_homeAvant;
};

void TstExportVCard::init()
{
    m_home = std::make_unique<QTemporaryDir>();
    // Saved before it is overwritten, because cleanup needs the real value.
    m_homeAvant = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(m_home->path()));
    // The Documents location may come from the user's own configuration. With this variable unset,
    // the configuration is looked for under HOME, which is now the temporary folder.
    qunsetenv("XDG_CONFIG_HOME");
    m_base = std::make_unique<BaseDeTest>();
    ExporterVCard::maintenantMs = [] { return INSTANT; };
}

// Runs even when the test failed halfway. The environment and the two hooks belong to the whole
// process, so a writer left failing or waiting would spoil the tests that follow.
void TstExportVCard::cleanup()
{
    m_base.reset();
    qputenv("HOME", m_homeAvant);
    ExporterVCard::maintenantMs = [] { return QDateTime::currentMSecsSinceEpoch(); };
    // The normal writer: it succeeds if the device took all the bytes, so a short write counts as
    // a failure.
    ExporterVCard::ecrireOctets = [](QIODevice &f, const QByteArray &o) { return f.write(o) == o.size(); };
}

void TstExportVCard::attendreFin(ExporterVCard &e)
{
    // QTRY_COMPARE processes events while it waits, up to its default time limit. A plain sleep
    // would not let queued results reach this thread.
    QTRY_COMPARE(e.ecrituresEnCours(), 0);
}

// ---------------------------------------------------------------- cards

void TstExportVCard::cartes_data()
{
    // The builder decides the layout: rows from personne get HOME and CELL lines, rows from
    // etablissement and caisse get WORK lines and, if they have a name, ORG.
    QTest::addColumn<dao::Ligne>("contact");
    QTest::addColumn<QString>("attendu");
    const QVariant null;

    // N puts the surname first and FN the first name first. ADR has seven parts: box, extended,
    // street, city, region, code, country, which is why the street stands third and the city
    // fourth. The EMAIL line is written even without an address.
    QTest::newRow("exemple") << personne({{"nom", "Nom"}, {"prenom", "Prénom"}, {"telephoneFixe", "01 02 03 04 05"},
                                          {"adresse", "3 rue Haute"}, {"ville", "Paris"}})
                             << lignes({"BEGIN:VCARD", "VERSION:2.1", "N:Nom;Prénom;;;", "FN:Prénom Nom",
                                        "TEL;HOME:01 02 03 04 05", "EMAIL;PREF:", "ADR;HOME:;;3 rue Haute;Paris;;;",
                                        "END:VCARD"});
    QTest::newRow("deux téléphones, fixe d'abord")
        << personne({{"nom", "Roux"}, {"prenom", "Léa"}, {"telephoneFixe", "01"}, {"telephoneMobile", "06"},
                     {"email", "lea@roux.fr"}})
        << lignes({"BEGIN:VCARD", "VERSION:2.1", "N:Roux;Léa;;;", "FN:Léa Roux", "TEL;HOME:01", "TEL;CELL:06",
                   "EMAIL;PREF:lea@roux.fr", "END:VCARD"});
    // With no first name, FN keeps the blank that joins the two names, hence "FN: Blanc". A person
    // with no phone gets no TEL line at all.
    QTest::newRow("patient sans téléphone ni prénom")
        << personne({{"nom", "Blanc"}})
        << lignes({"BEGIN:VCARD", "VERSION:2.1", "N:Blanc;;;;", "FN: Blanc", "EMAIL;PREF:", "END:VCARD"});
    // Unlike a person, an organisation keeps an empty TEL line. An empty name removes ORG, but N
    // and FN stay.
    QTest::newRow("organisation au nom vide")
        << etablissement({{"nom", ""}})
        << lignes({"BEGIN:VCARD", "VERSION:2.1", "N:;;;;", "FN:", "TEL;WORK:", "EMAIL;PREF:", "END:VCARD"});
    // The row sets a fax number, and the expected card has no line for it. In ADR the region comes
    // before the postcode.
    QTest::newRow("établissement complet")
        << etablissement({{"nom", "Clinique du Parc"}, {"telephonePrincipal", "04 78 00 00 00"},
                          {"email", "accueil@parc.fr"}, {"adresse", "2 allée des Tilleuls"}, {"cp", "69003"},
                          {"ville", "Lyon"}, {"region", "Rhône"}, {"fax", "04 78 00 00 01"}})
        << lignes({"BEGIN:VCARD", "VERSION:2.1", "N:Clinique du Parc;;;;", "FN:Clinique du Parc",
                   "ORG:Clinique du Parc", "TEL;WORK:04 78 00 00 00", "EMAIL;PREF:accueil@parc.fr",
                   "ADR;WORK:;;2 allée des Tilleuls;Lyon;Rhône;69003;", "END:VCARD"});
    // A postcode is enough to write ADR. It is the sixth part, so five semicolons precede it.
    QTest::newRow("code postal seul")
        << personne({{"nom", "Petit"}, {"prenom", "Jules"}, {"cp", "75011"}})
        << lignes({"BEGIN:VCARD", "VERSION:2.1", "N:Petit;Jules;;;", "FN:Jules Petit", "EMAIL;PREF:",
                   "ADR;HOME:;;;;;75011;", "END:VCARD"});
    // A region by itself does not bring an ADR line, unlike the postcode above or the town further
    // down.
    QTest::newRow("région seule, pas d'adresse")
        << personne({{"nom", "Petit"}, {"prenom", "Jules"}, {"region", "Bretagne"}})
        << lignes({"BEGIN:VCARD", "VERSION:2.1", "N:Petit;Jules;;;", "FN:Jules Petit", "EMAIL;PREF:", "END:VCARD"});
    // Nulls must come out as empty text, not as the word null.
    QTest::newRow("caisse aux champs nuls")
        << caisse({})
        << lignes({"BEGIN:VCARD", "VERSION:2.1", "N:;;;;", "FN:", "TEL;WORK:", "EMAIL;PREF:", "END:VCARD"});
    QTest::newRow("caisse avec ville")
        << caisse({{"nom", "CPAM de Paris"}, {"ville", "Paris"}, {"telephonePrincipal", "3646"}})
        << lignes({"BEGIN:VCARD", "VERSION:2.1", "N:CPAM de Paris;;;;", "FN:CPAM de Paris", "ORG:CPAM de Paris",
                   "TEL;WORK:3646", "EMAIL;PREF:", "ADR;WORK:;;;Paris;;;", "END:VCARD"});
    // N and ADR are split at semicolons, so a semicolon in a value becomes \; there and a
    // backslash becomes \\. FN is a single value and keeps both as they are. Commas are left alone
    // in either case.
    QTest::newRow("point-virgule et barre oblique échappés dans N et ADR, virgule gardée")
        << personne({{"nom", "Dupont;Martin"}, {"prenom", "Anne, Marie\\"}, {"adresse", "1, rue A\\B; côté cour"},
                     {"ville", "Auch"}, {"region", "Occitanie"}, {"cp", "32000"}})
        << lignes({"BEGIN:VCARD", "VERSION:2.1", "N:Dupont\\;Martin;Anne, Marie\\\\;;;",
                   "FN:Anne, Marie\\ Dupont;Martin", "EMAIL;PREF:",
                   "ADR;HOME:;;1, rue A\\\\B\\; côté cour;Auch;Occitanie;32000;", "END:VCARD"});
    // Every byte doubled in N and ADR, the name written three times: the most
    // a card writes of its fields.
    QTest::newRow("organisation aux champs tout échappés")
        << etablissement({{"nom", ";\\;"}, {"adresse", ";;"}, {"ville", "\\"}, {"region", ";"}, {"cp", "\\\\"}})
        << lignes({"BEGIN:VCARD", "VERSION:2.1", "N:\\;\\\\\\;;;;;", "FN:;\\;", "ORG:;\\;", "TEL;WORK:",
                   "EMAIL;PREF:", "ADR;WORK:;;\\;\\;;\\\\;\\;;\\\\\\\\;", "END:VCARD"});
    // A;B appears three times and is escaped in N alone.
    QTest::newRow("organisation: point-virgule échappé dans N et ADR seulement")
        << etablissement({{"nom", "A;B"}, {"ville", "X;Y"}})
        << lignes({"BEGIN:VCARD", "VERSION:2.1", "N:A\\;B;;;;", "FN:A;B", "ORG:A;B", "TEL;WORK:", "EMAIL;PREF:",
                   "ADR;WORK:;;;X\\;Y;;;", "END:VCARD"});
    // NUL and ESC form one run and give one blank: "Nu l". In the phone, 0x7F and 0x85 give one
    // blank, and the blank already stored follows it, hence two blanks in "05  06". The tab in the
    // first name is kept.
    QTest::newRow("caractères de contrôle: chaque suite devient un blanc, la tabulation reste")
        << personne({{"nom", QStringLiteral("Nu%1%2l").arg(QChar(0), QChar(0x1B))}, {"prenom", "A\tB"},
                     {"email", QStringLiteral("n@ex%1ample.fr").arg(QChar(0))},
                     {"telephoneFixe", QStringLiteral("05%1%2 06").arg(QChar(0x7F), QChar(0x85))}})
        << lignes({"BEGIN:VCARD", "VERSION:2.1", "N:Nu l;A\tB;;;", "FN:A\tB Nu l", "TEL;HOME:05  06",
                   "EMAIL;PREF:n@ex ample.fr", "END:VCARD"});
    // The address is tested for being empty, without trimming: a single blank still brings an ADR
    // line, with that blank as the street.
    QTest::newRow("adresse de blancs")
        << personne({{"nom", "Vide"}, {"prenom", "Anne"}, {"adresse", " "}})
        << lignes({"BEGIN:VCARD", "VERSION:2.1", "N:Vide;Anne;;;", "FN:Anne Vide", "EMAIL;PREF:", "ADR;HOME:;; ;;;;",
                   "END:VCARD"});
}

void TstExportVCard::cartes()
{
    QFETCH(dao::Ligne, contact);
    QFETCH(QString, attendu);
    const QString texte = ExporterVCard::parse_VCard({contact});
    QCOMPARE(texte, attendu);
    // These two checks bind the expected texts as well. A new row whose card contains "null" in
    // any case, even inside a name, would fail here.
    QVERIFY(!texte.contains(QLatin1String("null"), Qt::CaseInsensitive));
    QVERIFY(!texte.contains(QLatin1Char('\r')));
}

// The person is passed before the fund and stays first: parse_VCard keeps the order it is given,
// and putting organisations first is the work of trierParPrenom.
void TstExportVCard::suiteDeCartes()
{
    const dao::Ligne a = personne({{"nom", "A"}, {"prenom", "a"}});
    const dao::Ligne b = caisse({{"nom", "B"}});
    const QString une = ExporterVCard::parse_VCard({a});
    QVERIFY(une.endsWith(QLatin1String("\nEND:VCARD")));
    const QString deux = ExporterVCard::parse_VCard({a, b});
    // One line feed between cards, none after the last, no blank line.
    QCOMPARE(deux, une + QLatin1Char('\n') + ExporterVCard::parse_VCard({b}));
    QVERIFY(!deux.contains(QLatin1String("\n\n")));
    QCOMPARE(deux.count(QLatin1String("BEGIN:VCARD")), 2);
    // No contact gives an empty text, not an empty card.
    QCOMPARE(ExporterVCard::parse_VCard({}), QString());
}

// A line break inside a value would end the property, and the rest would be read as new properties
// or even a new card. A run of carriage returns and line feeds must become one blank:
// "Y\r\n\r\nFN:Faux" gives "Y FN:Faux".
void TstExportVCard::sautsDeLigneDansUneValeur()
{
    const dao::Ligne p = personne({{"nom", "X\nEND:VCARD\nBEGIN:VCARD"},
                                   {"prenom", "Y\r\n\r\nFN:Faux"},
                                   {"email", "a@b.fr\rTEL;HOME:0800"},
                                   {"adresse", "1 rue\n\nHaute"}});
    const QString texte = ExporterVCard::parse_VCard({p});
    const QStringList l = texte.split(QLatin1Char('\n'));
    // The count compares whole lines, so the BEGIN:VCARD now lying inside the N line is not
    // counted.
    QCOMPARE(l.count(QStringLiteral("BEGIN:VCARD")), 1);
    QCOMPARE(l.count(QStringLiteral("END:VCARD")), 1);
    QCOMPARE(l, QStringList({"BEGIN:VCARD", "VERSION:2.1", "N:X END:VCARD BEGIN:VCARD;Y FN:Faux;;;",
                             "FN:Y FN:Faux X END:VCARD BEGIN:VCARD", "EMAIL;PREF:a@b.fr TEL;HOME:0800",
                             "ADR;HOME:;;1 rue Haute;;;;", "END:VCARD"}));
}

void TstExportVCard::tri_data()
{
    QTest::addColumn<QList<dao::Ligne>>("contacts");
    QTest::addColumn<QStringList>("ordre");
    // The surname serves as a label, so an expected order such as 4, 5, 2, 3, 1 can be read
    // straight from the calls.
    auto p = [](const char *prenom, const char *nom) { return personne({{"prenom", prenom}, {"nom", nom}}); };
    // Without case and accents the names are zoe, emile, eric, alain and elodie, so the order is
    // alain, elodie, emile, eric, zoe.
    QTest::newRow("accents et casse ignorés")
        << QList<dao::Ligne>{p("Zoé", "1"), p("émile", "2"), p("Eric", "3"), p("alain", "4"), p("Élodie", "5")}
        << QStringList{"4", "5", "2", "3", "1"};
    // Organisations have no first name to sort by and keep their given order. The person with an
    // empty first name comes after them but before Anne.
    QTest::newRow("organisations d'abord, dans leur ordre")
        << QList<dao::Ligne>{p("Anne", "1"), caisse({{"nom", "2"}}), etablissement({{"nom", "3"}}), p("", "4")}
        << QStringList{"2", "3", "4", "1"};
    // Jean, jean, Jéan and JEAN count as equal, so the sort must be stable: Anne leads, then 1, 2,
    // 3, 5 as they came.
    QTest::newRow("prénoms égaux gardent leur ordre")
        << QList<dao::Ligne>{p("Jean", "1"), p("jean", "2"), p("Jéan", "3"), p("Anne", "4"), p("JEAN", "5")}
        << QStringList{"4", "1", "2", "3", "5"};
}

void TstExportVCard::tri()
{
    QFETCH(QList<dao::Ligne>, contacts);
    QFETCH(QStringList, ordre);
    // Sorts the list in place; contacts is this test's own copy of the row's data.
    ExporterVCard::trierParPrenom(contacts);
    QStringList noms;
    for (const dao::Ligne &c : contacts)
        noms << c.value(QStringLiteral("nom")).toString();
    QCOMPARE(noms, ordre);
}

// ---------------------------------------------------------------- export

void TstExportVCard::baseVide()
{
    ExporterVCard e;
    // True means that there was nothing to export; with contacts to write, the other tests get
    // false. In this case no write starts and no file name is set.
    QVERIFY(e.vCard_ExporterContacts_VCF(QStringLiteral("tous")));
    QVERIFY(!e.flagFileVCFCreated);
    QVERIFY(e.textIOError.isEmpty());
    QCOMPARE(e.ecrituresEnCours(), 0);
    QVERIFY(e.nomFichier.isEmpty());
    // The folder is not made in advance, so an empty export leaves no trace in the home.
    QVERIFY(!QFileInfo::exists(documents()));
}

void TstExportVCard::fichierEcritEtRelu()
{
    // Five patients, two establishments and two funds make nine cards. Among them are missing
    // names, NULL and empty phones, and an apostrophe, doubled as SQL requires. The Élodie
    // inserted last has the earlier surname, so the insertion order cannot pass for the expected
    // one.
    m_base->executer(QStringLiteral(
        "INSERT INTO PATIENTS (prenom, nom, adresse, cp, ville, region, telephoneFixe, telephoneMobile, email) VALUES "
        "('Élodie', 'Lefèvre', '12, rue des Lilas', '75011', 'Paris', 'Île-de-France', '01 43 00 00 01', "
        "'06 12 34 56 78', 'elodie.lefevre@exemple.fr'),"
        "('Jean-Noël', 'D''Aubigné', 'Bât. B, 3 place du Marché', NULL, 'Lyon', NULL, NULL, '07 00 00 00 02', NULL),"
        "('Zoé', 'Blanc', NULL, NULL, NULL, 'Bretagne', '', NULL, 'zoe@blanc.bzh'),"
        "(NULL, 'Ngô', '5 impasse Œillet', '13001', 'Marseille', 'PACA', NULL, NULL, NULL),"
        "('Élodie', 'Achard', '1 rue Basse', '33000', 'Bordeaux', NULL, '05 56 00 00 00', NULL, NULL);"
        "INSERT INTO ETABLISSEMENTS (nom, adresse, cp, ville, region, telephonePrincipal, fax, email) VALUES "
        "('Clinique Saint-Éloi', '8 avenue Foch', '69006', 'Lyon', 'Rhône', '04 72 00 00 00', NULL, "
        "'accueil@st-eloi.fr'),"
        "('EHPAD Les Glycines', NULL, NULL, NULL, NULL, NULL, NULL, NULL);"
        "INSERT INTO CaissesAssMaladie (nom, adresse, cp, ville, telephonePrincipal, email) VALUES "
        "('CPAM du Rhône', '276 cours Émile Zola', '69100', 'Villeurbanne', '3646', NULL),"
        "(NULL, NULL, NULL, NULL, NULL, NULL);"));
    ExporterVCard e;
    QVERIFY(!e.vCard_ExporterContacts_VCF(QStringLiteral("tous")));
    QCOMPARE(e.nomFichier, QStringLiteral("Korvane-1430379687123.VCF"));
    QCOMPARE(e.nativePathFichier, QDir(documents()).filePath(e.nomFichier));
    QCOMPARE(e.fileDestination.absoluteFilePath(), e.nativePathFichier);
    // The call above has already returned; the flag turns true later, once the file is written, so
    // the test must wait before it opens it.
    QTRY_VERIFY(e.flagFileVCFCreated);
    QVERIFY(e.textIOError.isEmpty());
    attendreFin(e);

    // The folder made for the user only, the file readable by the user only.
    QCOMPARE(mode(documents()), 0700);
    QCOMPARE(mode(e.nativePathFichier), 0600);
    // One entry, hidden files included: nothing temporary is left beside the export.
    QCOMPARE(fichiers(documents()), QStringList{e.nomFichier});

    QFile f(e.nativePathFichier);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray octets = f.readAll();
    // The file is plain UTF-8 without a byte order mark, so its first bytes are those of
    // BEGIN:VCARD.
    QVERIFY(!octets.startsWith("\xEF\xBB\xBF"));
    QVERIFY(!octets.endsWith('\n'));
    QVERIFY(!octets.contains('\r'));
    QVERIFY(!octets.contains("null"));
    QCOMPARE(octets.count("BEGIN:VCARD"), 9);

    const QString py = python();
    // A missing module fails the test instead of skipping it, so the reading back cannot drop out
    // unnoticed.
    QVERIFY2(!py.isEmpty(), "python3 with vobject is needed (python3-vobject)");
    QProcess lecteur;
    lecteur.start(py, {QStringLiteral("-c"), QString::fromUtf8(LECTEUR), e.nativePathFichier});
    QVERIFY(lecteur.waitForFinished(60000));
    // On failure the reader's error output becomes the message, which shows the Python error.
    QVERIFY2(lecteur.exitCode() == 0, lecteur.readAllStandardError().constData());
    const QJsonArray cartes = QJsonDocument::fromJson(lecteur.readAllStandardOutput()).array();
    QCOMPARE(cartes.size(), 9);

    // Every card as read: FN, N, ORG, TEL, EMAIL and ADR with their parameters.
    auto decrire = [](const QJsonObject &c) {
        QStringList d;
        // Properties are described in this fixed order and absent ones add nothing, so the
        // comparison does not depend on the order of different properties in the file. Repeated
        // ones, such as two TEL lines, keep theirs.
        for (const char *p : {"FN", "N", "ORG", "TEL", "EMAIL", "ADR"}) {
            for (const QJsonValue &v : c.value(QString::fromLatin1(p)).toArray()) {
                const QJsonArray paire = v.toArray();
                QStringList params;
                for (const QJsonValue &x : paire.at(0).toArray())
                    params << x.toString();
                QStringList valeur;
                // LECTEUR returns N and ADR as lists of parts and the others as a string. Parts
                // are joined with a bar, so an empty one stays visible: "N=Ngô||||".
                if (paire.at(1).isArray())
                    for (const QJsonValue &x : paire.at(1).toArray())
                        valeur << x.toString();
                else
                    valeur << paire.at(1).toString();
                d << QString::fromLatin1(p) + (params.isEmpty() ? QString() : QLatin1Char(';') + params.join(';'))
                        + QLatin1Char('=') + valeur.join(QLatin1Char('|'));
            }
        }
        return d.join(QStringLiteral(" / "));
    };
    QStringList lus;
    for (const QJsonValue &c : cartes)
        lus << decrire(c.toObject());
    // The nameless fund precedes the CPAM one because SQLite sorts NULL first. Ngô has no first
    // name and so leads the persons. Zoé has a region but no address, postcode or town, so her
    // entry has no ADR.
    const QStringList attendus{
        // Organisations first, in the order read: establishments, then funds by name.
        "FN=Clinique Saint-Éloi / N=Clinique Saint-Éloi|||| / ORG=Clinique Saint-Éloi / TEL;WORK=04 72 00 00 00 / "
        "EMAIL;PREF=accueil@st-eloi.fr / ADR;WORK=||8 avenue Foch|Lyon|Rhône|69006|",
        "FN=EHPAD Les Glycines / N=EHPAD Les Glycines|||| / ORG=EHPAD Les Glycines / TEL;WORK= / EMAIL;PREF=",
        "FN= / N=|||| / TEL;WORK= / EMAIL;PREF=",
        "FN=CPAM du Rhône / N=CPAM du Rhône|||| / ORG=CPAM du Rhône / TEL;WORK=3646 / EMAIL;PREF= / "
        "ADR;WORK=||276 cours Émile Zola|Villeurbanne||69100|",
        // Then the persons by first name; equal first names keep the surname order.
        "FN= Ngô / N=Ngô|||| / EMAIL;PREF= / ADR;HOME=||5 impasse Œillet|Marseille|PACA|13001|",
        "FN=Élodie Achard / N=Achard|Élodie||| / TEL;HOME=05 56 00 00 00 / EMAIL;PREF= / "
        "ADR;HOME=||1 rue Basse|Bordeaux||33000|",
        "FN=Élodie Lefèvre / N=Lefèvre|Élodie||| / TEL;HOME=01 43 00 00 01 / TEL;CELL=06 12 34 56 78 / "
        "EMAIL;PREF=elodie.lefevre@exemple.fr / ADR;HOME=||12, rue des Lilas|Paris|Île-de-France|75011|",
        "FN=Jean-Noël D'Aubigné / N=D'Aubigné|Jean-Noël||| / TEL;CELL=07 00 00 00 02 / EMAIL;PREF= / "
        "ADR;HOME=||Bât. B, 3 place du Marché|Lyon|||",
        "FN=Zoé Blanc / N=Blanc|Zoé||| / EMAIL;PREF=zoe@blanc.bzh",
    };
    QCOMPARE(lus, attendus);
}

// Puts characters with a meaning in the format into stored values, then checks with two
// independent readers that the values come back whole.
void TstExportVCard::valeursHostilesRelues()
{
    // The surname ends in a backslash: unescaped, it would swallow the semicolon after it and pull
    // Anne into the surname. The control characters are built with char() because a NUL cannot be
    // written inside an SQL literal.
    m_base->executer(QStringLiteral(
        "INSERT INTO PATIENTS (prenom, nom, adresse, cp, ville, region, telephoneFixe, email) VALUES "
        "('Anne', 'Fin\\', '3 place de l''Église; côté cour', '32000', 'Auch', 'Occitanie', '05' || char(0) || '06', "
        "'n@ex' || char(0) || char(1) || 'ample.fr'),"
        "('Paul', 'Roux', '5, avenue Foch, app. 3', '75016', 'Paris', NULL, NULL, NULL);"
        "INSERT INTO ETABLISSEMENTS (nom, ville) VALUES ('Soins; à domicile', 'Pau');"));
    ExporterVCard e;
    QVERIFY(!e.vCard_ExporterContacts_VCF(QStringLiteral("tous")));
    QTRY_VERIFY(e.flagFileVCFCreated);
    attendreFin(e);
    QFile f(e.nativePathFichier);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray octets = f.readAll();
    // Looks at the raw bytes, since a reader might drop a NUL without a word.
    QVERIFY(!octets.contains('\0'));

    const QString py = python();
    QVERIFY2(!py.isEmpty(), "python3 with vobject is needed (python3-vobject)");
    QProcess lecteur;
    lecteur.start(py, {QStringLiteral("-c"), QString::fromUtf8(LECTEUR), e.nativePathFichier});
    QVERIFY(lecteur.waitForFinished(60000));
    QVERIFY2(lecteur.exitCode() == 0, lecteur.readAllStandardError().constData());
    const QJsonArray cartes = QJsonDocument::fromJson(lecteur.readAllStandardOutput()).array();
    QCOMPARE(cartes.size(), 3);
    // LECTEUR lists, for a property name, pairs of parameters and value. The first at(0) takes the
    // first occurrence and at(1) its value, here a list of parts; texte below does the same for a
    // plain string.
    auto composantes = [](const QJsonObject &c, const char *p) {
        QStringList r;
        for (const QJsonValue &x : c.value(QString::fromLatin1(p)).toArray().at(0).toArray().at(1).toArray())
            r << x.toString();
        return r;
    };
    auto texte = [](const QJsonObject &c, const char *p) {
        return c.value(QString::fromLatin1(p)).toArray().at(0).toArray().at(1).toString();
    };
    // The organisation first, then the persons by first name.
    const QJsonObject soins = cartes.at(0).toObject(), anne = cartes.at(1).toObject(), paul = cartes.at(2).toObject();
    QCOMPARE(composantes(soins, "N"), QStringList({QStringLiteral("Soins; à domicile"), "", "", "", ""}));
    QCOMPARE(composantes(soins, "ADR"), QStringList({"", "", "", "Pau", "", "", ""}));
    QCOMPARE(composantes(anne, "N"), QStringList({"Fin\\", "Anne", "", "", ""}));
    QCOMPARE(composantes(anne, "ADR"), QStringList({"", "", QStringLiteral("3 place de l'Église; côté cour"), "Auch",
                                                    "Occitanie", "32000", ""}));
    // The two control characters next to each other give a single blank.
    QCOMPARE(texte(anne, "EMAIL"), QStringLiteral("n@ex ample.fr"));
    QCOMPARE(texte(anne, "TEL"), QStringLiteral("05 06"));
    // The export leaves commas bare, vobject splits the part at them, and LECTEUR joins the pieces
    // again; the street must survive this unchanged.
    QCOMPARE(composantes(paul, "ADR"),
             QStringList({"", "", QStringLiteral("5, avenue Foch, app. 3"), "Paris", "", "75016", ""}));

    // The application's own import reads the same.
    const platform::vcard::Lecture relue = platform::vcard::lire(octets);
    QCOMPARE(relue.cartes.size(), 3);
    // No card may be set aside as unreadable.
    QCOMPARE(relue.ignorees, 0);
    const platform::vcard::Carte &a = relue.cartes.at(1);
    QCOMPARE(a.nom.mid(0, 2), QStringList({"Fin\\", "Anne"}));
    QCOMPARE(a.adresses.size(), 1);
    QCOMPARE(a.adresses[0].rue, std::optional<QString>(QStringLiteral("3 place de l'Église; côté cour")));
    QCOMPARE(a.adresses[0].ville, std::optional<QString>(QStringLiteral("Auch")));
    QCOMPARE(a.adresses[0].codePostal, std::optional<QString>(QStringLiteral("32000")));
    QCOMPARE(a.emails, QStringList{QStringLiteral("n@ex ample.fr")});
    // value(0) gives an empty address if there is none, so a missing ADR shows as a failed
    // comparison and not as an access beyond the list.
    QCOMPARE(relue.cartes.at(2).adresses.value(0).rue, std::optional<QString>(QStringLiteral("5, avenue Foch, app. 3")));
}

// Rebuilds the expected text from the business objects, with fiche, trierParPrenom and
// parse_VCard, and compares it byte for byte with the exported file. However the export reads its
// rows, any difference in sorting, nulls or cleaning shows here.
void TstExportVCard::memeTexteQueLesLecturesDesObjets()
{
    // First names equal but for case and accents, surnames NULL, empty or equal, organisations.
    m_base->executer(QStringLiteral(
        "INSERT INTO PATIENTS (prenom, nom, adresse, cp, ville, region, telephoneFixe, telephoneMobile, email) VALUES "
        "('élodie', 'Blanc', '1; rue', NULL, 'Albi', NULL, NULL, '06', NULL),"
        "('Élodie', NULL, NULL, '81000', NULL, 'Tarn', '05', NULL, 'e@x.fr'),"
        "('Elodie', '', 'a\\b', NULL, NULL, NULL, '', '', ''),"
        "('Élodie', 'Blanc', NULL, NULL, NULL, NULL, NULL, NULL, NULL),"
        "(NULL, 'Zèbre', NULL, NULL, NULL, NULL, NULL, NULL, NULL),"
        "('', 'Arbre', NULL, NULL, NULL, NULL, NULL, NULL, NULL),"
        "('Zoé', 'blanc', 'x' || char(10) || char(0) || 'y', NULL, NULL, NULL, NULL, NULL, NULL),"
        "('andré', 'Roux', NULL, NULL, NULL, NULL, NULL, NULL, NULL),"
        "('André', 'roux', NULL, NULL, NULL, NULL, NULL, NULL, NULL);"
        "INSERT INTO ETABLISSEMENTS (nom, adresse, ville) VALUES ('B', '2 rue', 'Pau'), ('A', NULL, NULL), "
        "(NULL, NULL, NULL);"
        "INSERT INTO CaissesAssMaladie (nom, adresse) VALUES ('CPAM', '1 rue'), ('CPAM', NULL);"));
    // The order of reading and appending matters: the sort is stable, so patients with equal first
    // names stay by surname, and establishments stay ahead of funds.
    QList<dao::Ligne> contacts;
    for (const auto &p : bo::Patient().getPatients(QStringLiteral("nom,prenom")))
        contacts.append(ExporterVCard::fiche(*p));
    for (const auto &e : bo::Etablissement().getEtablissements(QStringLiteral("nom,adresse")))
        contacts.append(ExporterVCard::fiche(*e));
    contacts.append(bo::CaisseAssMaladie().getCaisseAssMaladie(QStringLiteral("nom,adresse")));
    ExporterVCard::trierParPrenom(contacts);
    const QByteArray attendu = ExporterVCard::parse_VCard(contacts).toUtf8();

    ExporterVCard e;
    QVERIFY(!e.vCard_ExporterContacts_VCF(QStringLiteral("tous")));
    QTRY_VERIFY(e.flagFileVCFCreated);
    attendreFin(e);
    QFile f(e.nativePathFichier);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), attendu);
    // Nine patients, three establishments and two funds. The count makes sure that the two texts
    // did not agree merely by lacking the same rows.
    QCOMPARE(attendu.count("BEGIN:VCARD"), 14);
}

void TstExportVCard::dossierImpossible()
{
    m_base->executer(QStringLiteral("INSERT INTO PATIENTS (prenom, nom) VALUES ('Anne', 'Roy');"));
    // The documents folder would lie under a regular file: no one can make it.
    QFile bouchon(m_home->filePath(QStringLiteral("fichier")));
    QVERIFY(bouchon.open(QIODevice::WriteOnly));
    bouchon.close();
    // The export will look for Documents below this file. cleanup restores the real HOME
    // afterwards.
    qputenv("HOME", QFile::encodeName(bouchon.fileName()));
    ExporterVCard e;
    // The call returns false here too, as for an export that succeeds. The failure appears later,
    // in textIOError, so callers cannot learn it from the return value.
    QVERIFY(!e.vCard_ExporterContacts_VCF(QStringLiteral("tous")));
    QTRY_COMPARE(e.textIOError, ExporterVCard::ERREUR_ECRITURE);
    attendreFin(e);
    QVERIFY(!e.flagFileVCFCreated);
    QVERIFY(QFileInfo(bouchon.fileName()).isFile());
    // The attempt must neither replace the blocking file nor leave another one in the home.
    QCOMPARE(fichiers(m_home->path()), QStringList{QStringLiteral("fichier")});
}

void TstExportVCard::ecritureQuiEchoue()
{
    m_base->executer(QStringLiteral("INSERT INTO PATIENTS (prenom, nom) VALUES ('Anne', 'Roy'), ('Luc', 'Roy');"));
    // Half of the bytes reach the file, then the device fails.
    ExporterVCard::ecrireOctets = [](QIODevice &f, const QByteArray &o) {
        // Real bytes are written before failure is reported, so there is something on disk for the
        // exporter to remove.
        f.write(o.left(o.size() / 2));
        return false;
    };
    ExporterVCard e;
    QVERIFY(!e.vCard_ExporterContacts_VCF(QStringLiteral("tous")));
    QTRY_COMPARE(e.textIOError, ExporterVCard::ERREUR_ECRITURE);
    attendreFin(e);
    QVERIFY(!e.flagFileVCFCreated);
    // No partial file, no temporary file left behind.
    QVERIFY(fichiers(documents()).isEmpty());

    // The next export starts cleared and succeeds.
    ExporterVCard::ecrireOctets = [](QIODevice &f, const QByteArray &o) { return f.write(o) == o.size(); };
    QVERIFY(!e.vCard_ExporterContacts_VCF(QStringLiteral("tous")));
    // Checked straight after the call, before events are processed: the old error is cleared by
    // the call itself and not by the end of the new write.
    QVERIFY(e.textIOError.isEmpty());
    QVERIFY(!e.flagFileVCFCreated);
    QTRY_VERIFY(e.flagFileVCFCreated);
    QVERIFY(e.textIOError.isEmpty());
}

// The held first write ends in one row with a file and in the other with an error; neither result
// may reach the fields of the second export.
void TstExportVCard::ecritureTardiveDUnExportPrecedent_data()
{
    QTest::addColumn<bool>("premiereReussit");
    QTest::newRow("la première réussit tard") << true;
    QTest::newRow("la première échoue tard") << false;
}

// Holds the first write on a semaphore, lets a second export start and finish, then releases the
// first. The fields must go on describing the second export, which is the latest one asked for.
void TstExportVCard::ecritureTardiveDUnExportPrecedent()
{
    QFETCH(bool, premiereReussit);
    m_base->executer(QStringLiteral("INSERT INTO PATIENTS (prenom, nom) VALUES ('Anne', 'Roy');"));
    // Shared ownership, because the writer hook and the guard also hold the semaphore and may need
    // it after this function has returned.
    auto feu = std::make_shared<QSemaphore>();
    // A failing check lets the held write go on, so that the test ends at once.
    auto liberer = qScopeGuard([feu] { feu->release(); });
    ExporterVCard::ecrireOctets = [feu, premiereReussit](QIODevice &f, const QByteArray &o) {
        // Blocks the write, not the test: the export call has to return while this waits, or the
        // second export could not start.
        feu->acquire();
        return premiereReussit && f.write(o) == o.size();
    };
    ExporterVCard e;
    QVERIFY(!e.vCard_ExporterContacts_VCF(QStringLiteral("tous")));
    const QString premier = e.nomFichier;

    // The test relies on the first export having taken its own writer by now; only later exports
    // should get this one.
    ExporterVCard::ecrireOctets = [](QIODevice &f, const QByteArray &o) { return f.write(o) == o.size(); };
    QVERIFY(!e.vCard_ExporterContacts_VCF(QStringLiteral("tous")));
    const QString second = e.nomFichier;
    // The clock is frozen, so both exports see the same time. The names must differ all the same,
    // or the second file would replace the first.
    QVERIFY(second != premier);
    QTRY_VERIFY(e.flagFileVCFCreated);
    // The second write is done; the one still counted is the held one.
    QCOMPARE(e.ecrituresEnCours(), 1);

    // The guard was there for an early return; from here the release is made by hand.
    liberer.dismiss();
    feu->release();
    attendreFin(e);
    QVERIFY(e.flagFileVCFCreated);
    QVERIFY(e.textIOError.isEmpty());
    QCOMPARE(e.nomFichier, second);
    // If the late write succeeds, its file stays on disk under its own name; if it fails, no file
    // of that name remains.
    QCOMPARE(QFileInfo::exists(QDir(documents()).filePath(premier)), premiereReussit);
}

void TstExportVCard::erreurDeLecture()
{
    // The patients can be read but the funds table is gone, so the error arises although there is
    // something to export.
    m_base->executer(QStringLiteral("INSERT INTO PATIENTS (prenom, nom) VALUES ('Anne', 'Roy');"
                                    "DROP TABLE CaissesAssMaladie;"));
    ExporterVCard e;
    // Leftovers of an earlier export are set by hand, to show that the call clears them even when
    // it ends in an exception.
    e.flagFileVCFCreated = true;
    e.textIOError = QStringLiteral("ancienne");
    QVERIFY_THROWS_EXCEPTION(dao::DatabaseError, e.vCard_ExporterContacts_VCF(QStringLiteral("tous")));
    QVERIFY(!e.flagFileVCFCreated);
    QVERIFY(e.textIOError.isEmpty());
    QCOMPARE(e.ecrituresEnCours(), 0);
    // Nothing may be created on disk when a read fails, so the contacts have to be read before the
    // folder is made.
    QVERIFY(!QFileInfo::exists(documents()));
}

void TstExportVCard::partageEtSuppression()
{
    m_base->executer(QStringLiteral("INSERT INTO ETABLISSEMENTS (nom) VALUES ('Clinique');"));
    // The test keeps ownership of the recorder. It is uninstalled below before it is deleted,
    // since the reverse order would leave a dangling pointer installed.
    auto *feuille = new FeuilleEnregistreuse;
    platform::FeuilleDePartage::installer(feuille);
    ExporterVCard e;
    QVERIFY(!e.vCard_ExporterContacts_VCF(QStringLiteral("tous")));
    // Sharing needs a finished file, so the test waits before it hands the path on.
    QTRY_VERIFY(e.flagFileVCFCreated);
    e.partager_FichierVCF();
    QCOMPARE(feuille->appels.size(), 1);
    QCOMPARE(feuille->appels[0].chemin, e.nativePathFichier);
    QCOMPARE(feuille->appels[0].indice, QStringLiteral("Ouvrez le fichier *.VCF pour importer vos contacts."));
    QCOMPARE(feuille->appels[0].type, QStringLiteral("text/html"));
    platform::FeuilleDePartage::installer(nullptr);
    delete feuille;

    QVERIFY(e.supprimer_FichierVCF());
    QVERIFY(!QFileInfo::exists(e.nativePathFichier));
    QVERIFY(e.textIOError.isEmpty());
    // The file is already gone, so the second deletion must return false and explain itself in
    // textIOError.
    QVERIFY(!e.supprimer_FichierVCF());
    QVERIFY(e.textIOError.startsWith(QStringLiteral("Erreur : le fichier n'a pas été supprimé ! Description : ")));
    // The message has to be longer than the fixed text, so a reason must follow it.
    QVERIFY(e.textIOError.size() > ExporterVCard::ERREUR_SUPPRESSION.size());
}

// ---------------------------------------------------------------- share sheet

void TstExportVCard::partageParXdgEmail()
{
    // No connection was opened under this name, so the handle is not connected. The portal is out
    // of reach and the hand-off has to take the xdg-email way.
    FeuilleSurBus f(QDBusConnection(QStringLiteral("aucun bus")));
    const QString chemin = QStringLiteral("/home/u/Documents/Korvane-1.VCF");
    f.partager(chemin, QStringLiteral("Ouvrez ; $(rm -rf ~) \"x\""), QStringLiteral("text/html"));
    const QString xdg = QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
    // On a machine without xdg-email nothing may be started, and the rest has nothing to check.
    if (xdg.isEmpty()) {
        QVERIFY(f.lances.isEmpty());
        return;
    }
    QCOMPARE(f.lances.size(), 1);
    QCOMPARE(f.lances[0].first, xdg);
    // One argument per item: the hint is never read by a shell.
    QCOMPARE(f.lances[0].second, QStringList({"--utf8", "--body", "Ouvrez ; $(rm -rf ~) \"x\"", "--attach", chemin}));
    // An empty path must not start anything, so the count stays at one.
    f.partager(QString(), QStringLiteral("x"), QStringLiteral("text/html"));
    QCOMPARE(f.lances.size(), 1);
}

// Starts a private message bus and plays the portal on it, so the D-Bus way is tested without a
// desktop session. The same hand-off is tried first without the portal, then with it.
void TstExportVCard::partageParLePortail()
{
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (daemon.isEmpty())
        QSKIP("no dbus-daemon on this machine");
    QProcess bus;
    // --nofork keeps the daemon a child of this process, so terminate() reaches it.
    // --print-address=1 writes the bus address to standard output, where the next lines read it.
    bus.start(daemon, {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    QVERIFY(bus.waitForStarted());
    // Once the address can be read, the bus is ready for connections.
    QTRY_VERIFY(bus.canReadLine());
    const QString adresse = QString::fromUtf8(bus.readLine()).trimmed();
    // Stops the daemon on whatever way the test ends, including a failed check.
    auto fin = qScopeGuard([&] {
        bus.terminate();
        bus.waitForFinished();
    });

    // Client and portal use two named connections to the same bus, so the call really travels
    // through the daemon as it would between two programs.
    QDBusConnection client = QDBusConnection::connectToBus(adresse, QStringLiteral("client"));
    QVERIFY(client.isConnected());
    const QString chemin = m_home->filePath(QStringLiteral("Korvane-2.VCF"));
    QFile fichier(chemin);
    QVERIFY(fichier.open(QIODevice::WriteOnly));
    fichier.write("BEGIN:VCARD\nVERSION:2.1\nEND:VCARD");
    fichier.close();

    {
        // No portal on the bus: the hand-off falls back on xdg-email.
        FeuilleSurBus f(client);
        f.partager(chemin, QStringLiteral("Indice"), QStringLiteral("text/html"));
        // The fallback may come after partager has returned, hence the wait.
        if (!QStandardPaths::findExecutable(QStringLiteral("xdg-email")).isEmpty())
            QTRY_COMPARE(f.lances.size(), 1);
    }

    QDBusConnection service = QDBusConnection::connectToBus(adresse, QStringLiteral("portail"));
    PortailEmail portail;
    // The object is registered before the service name is claimed, so a caller that finds the name
    // also finds the object.
    QVERIFY(service.registerObject(platform::FeuilleDePartage::CHEMIN_PORTAIL, &portail,
                                   QDBusConnection::ExportAllSlots));
    QVERIFY(service.registerService(platform::FeuilleDePartage::SERVICE_PORTAIL));
    FeuilleSurBus f(client);
    f.partager(chemin, QStringLiteral("Ouvrez le fichier *.VCF pour importer vos contacts."),
               QStringLiteral("text/html"));
    // The portal object lives in this thread and can answer only while events are processed, which
    // the waiting macro does.
    QTRY_COMPARE(portail.appels, 1);
    QCOMPARE(portail.corps, QStringLiteral("Ouvrez le fichier *.VCF pour importer vos contacts."));
    // The bytes came through the passed descriptor and not through a path, so the open file itself
    // was handed over.
    QCOMPARE(portail.piece, QByteArray("BEGIN:VCARD\nVERSION:2.1\nEND:VCARD"));
    // Leaves time for a late, unwanted fallback. Without the pause, the check that nothing was
    // launched could pass too early.
    QTest::qWait(50);
    QVERIFY(f.lances.isEmpty());
    // Qt keeps a named connection until it is removed by name, even after the local handles are
    // gone.
    QDBusConnection::disconnectFromBus(QStringLiteral("client"));
    QDBusConnection::disconnectFromBus(QStringLiteral("portail"));
}

// The moc include has to follow because this .cpp file itself declares classes with Q_OBJECT:
// PortailEmail and the test class.
QTEST_GUILESS_MAIN(TstExportVCard)
#include "tst_export_vcard.moc"
