// The device address book: a folder of vCard files read by our own reader.
#include "platform/LecteurVCard.h"
#include "platform/RepertoireContacts.h"

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>

using platform::ContactRepertoire;
using platform::RepertoireContacts;
namespace vcard = platform::vcard;

namespace {

// QFINDTESTDATA tries several places, among them the folder of the binary and that of this source,
// so the tests do not depend on the working directory. It gives an empty string when nothing is
// found.
QString dossierFixture()
{
    return QFINDTESTDATA("fixtures/kpeoplevcard");
}

// The destructor of QFile closes the file on return, so a reader started afterwards sees the whole
// content. The parent folder must exist already, since opening a file does not create it; hence
// the mkpath calls in the tests that use sub-folders. A failed QVERIFY leaves this helper only:
// the calling test carries on with the failure recorded.
void ecrire(const QString &chemin, const QByteArray &contenu)
{
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(contenu);
}

// Keeps a part that has no value apart from one that is empty: the first prints as a marker word,
// the second as nothing at all.
QString partie(const std::optional<QString> &p)
{
    return p ? *p : QStringLiteral("<absent>");
}

// Gives one text per address in the order street, postal code, city, so that a failed comparison
// prints something readable. ADR itself puts the city before the postal code: ";;1
// rue;Ville;;75001;" becomes "1 rue|75001|Ville".
QStringList adresses(const QList<vcard::Adresse> &l)
{
    QStringList r;
    for (const vcard::Adresse &a : l)
        r << partie(a.rue) + QLatin1Char('|') + partie(a.codePostal) + QLatin1Char('|') + partie(a.ville);
    return r;
}

// For contents expected to hold one card. Another count gives a warning, not a failure, and the
// result is then the first card read, or a default-built one when there is none; the caller's
// comparisons decide.
vcard::Carte seuleCarte(const QByteArray &contenu)
{
    const vcard::Lecture l = vcard::lire(contenu);
    if (l.cartes.size() != 1)
        qWarning() << "cards read:" << l.cartes.size() << "skipped:" << l.ignorees;
    return l.cartes.value(0);
}

} // namespace

// QtTest runs a slot once per row when a twin ending in _data exists, and once otherwise. The
// tests share nothing but the fixture folder, which they just read; what has to be written goes
// into a QTemporaryDir local to the test.
class TstRepertoire : public QObject
{
    Q_OBJECT
private slots:
    void fixtureChampParChamp();
    void memesIdentifiantsDUneLectureALAutre();
    void identifiantsUniquesMemeAvecUnUidRepete();
    void dossierAbsentOuFichierIlliisibleFontEchouerLaLecture();
    void dossierVideDonneUnCarnetVide();
    void identifiantSansUidSuitCeQueDitLaCarte();
    void fichiersSpeciauxPasses();
    void lectureParMorceaux();
    void valeurs_data();
    void valeurs();
    void cartesIlliisibles_data();
    void cartesIlliisibles();
    void datesDeNaissance_data();
    void datesDeNaissance();
    void anniversaireSansAnnee_data();
    void anniversaireSansAnnee();
};

// The names are compared before the fields because QCOMPARE returns from the test on a mismatch:
// past that point the list is known to hold six cards, so c[0] to c[5] are in range. A card added
// to the fixtures shifts these indexes.
void TstRepertoire::fixtureChampParChamp()
{
    RepertoireContacts r(dossierFixture());
    // The reading happens in this call, so the number of skipped cards is asked for after it.
    const QList<ContactRepertoire> c = r.lireContacts();
    QCOMPARE(r.cartesIgnorees(), 1);
    QStringList noms;
    for (const ContactRepertoire &x : c)
        noms << x.nomAffiche;
    // carnet.vcf (2.1 then 3.0), divers.vcf (the broken card skipped), moderne.vcf, synchro/telephone/amis.vcf.
    QCOMPARE(noms, QStringList({QStringLiteral("Hélène Lévêque"), QStringLiteral("Jean-Marc Dupont-Moretti"),
                                QStringLiteral("Bernard"), QStringLiteral("Zoé  Garnier"),
                                QStringLiteral("Sophie Martin"), QStringLiteral("André François")}));

    // vCard 2.1, quoted-printable with soft line breaks (one inside the address).
    QCOMPARE(c[0].dateNaissance, std::optional<QString>(QStringLiteral("1977-01-01")));
    QCOMPARE(adresses(c[0].adresses),
             QStringList{QStringLiteral("12 allée des Châtaigniers|42000|Saint-Étienne")});
    // Numbers are compared as text, blanks included: the reader hands them over as written, even
    // though blanks do not count when an identifier is derived from a card.
    QCOMPARE(c[0].telephones, QStringList({QStringLiteral("06 12 34 56 78"), QStringLiteral("01 23 45 67 89")}));
    QCOMPARE(c[0].emails, QStringList{QStringLiteral("helene.leveque@example.fr")});
    // The expected value comes from the same function, fed with "UID:" followed by the UID of the
    // card. The test thus fixes the form of the key, not a literal number.
    QCOMPARE(c[0].recordId, RepertoireContacts::identifiant(QStringLiteral("UID:leveque-helene-2001")));

    // vCard 3.0: folded lines (blank and tab), group prefix, escaped comma, two addresses.
    QCOMPARE(c[1].dateNaissance, std::optional<QString>(QStringLiteral("1980-02-29")));
    QCOMPARE(adresses(c[1].adresses), QStringList({QStringLiteral("3 rue de la Paix, bâtiment B|69001|Lyon"),
                                                   QStringLiteral("1 place Bellecour|69002|Lyon")}));
    QCOMPARE(c[1].telephones, QStringList{QStringLiteral("04 78 00 00 01")});
    QCOMPARE(c[1].emails,
             QStringList({QStringLiteral("jm.dupont@example.com"), QStringLiteral("jm.dupont@travail.example")}));

    // A date without year gives none; no address, phone or e-mail.
    QCOMPARE(c[2].dateNaissance, std::nullopt);
    QVERIFY(c[2].adresses.isEmpty() && c[2].telephones.isEmpty() && c[2].emails.isEmpty());

    // No UID, after a card begun and never ended.
    QCOMPARE(c[3].dateNaissance, std::nullopt);
    QCOMPARE(c[3].telephones.size(), 3);

    // vCard 4.0 without FN: the name from N; quoted parameters holding ":" and ";", a tel: URI.
    QCOMPARE(c[4].dateNaissance, std::optional<QString>(QStringLiteral("1985-04-12")));
    // The tel: scheme is removed, while the plus sign and the hyphens of the number stay.
    QCOMPARE(c[4].telephones, QStringList{QStringLiteral("+33-6-11-22-33-44")});
    QCOMPARE(adresses(c[4].adresses), QStringList{QStringLiteral("5 impasse des Lilas|13001|Marseille")});
    QCOMPARE(c[4].emails.size(), 3);

    // The synced book in a sub-folder: Latin-1 quoted-printable, a date-time birth date.
    QCOMPARE(c[5].dateNaissance, std::optional<QString>(QStringLiteral("1950-12-31")));
    QCOMPARE(adresses(c[5].adresses), QStringList{QStringLiteral("7 quai Voltaire|75007|Paris")});

    for (const ContactRepertoire &x : c) {
        // Zero and negative values are excluded, also for the card without a UID.
        QVERIFY(x.recordId > 0);
        // Below 2^53, that is 9007199254740992, an integer can be held in a double without loss.
        QVERIFY(x.recordId < (qint64(1) << 53));
    }
}

// Reads the same folder through two separate objects, so identical results cannot come from
// something the first object kept.
void TstRepertoire::memesIdentifiantsDUneLectureALAutre()
{
    RepertoireContacts r(dossierFixture());
    QList<qint64> premiers, seconds;
    for (const ContactRepertoire &c : r.lireContacts())
        premiers << c.recordId;
    for (const ContactRepertoire &c : RepertoireContacts(dossierFixture()).lireContacts())
        seconds << c.recordId;
    // Comparing lists rather than sets checks the order of the contacts as well as their
    // identifiers.
    QCOMPARE(seconds, premiers);
    // A set drops duplicates, so equal sizes mean that no two contacts share an identifier.
    QCOMPARE(QSet<qint64>(premiers.begin(), premiers.end()).size(), premiers.size());
}

// Three identical cards share one UID: two in the same file, one in a sub-folder. The first
// contact returned gets the plain identifier of that UID, and the others must get different ones,
// or two contacts would be taken for one.
void TstRepertoire::identifiantsUniquesMemeAvecUnUidRepete()
{
    QTemporaryDir d;
    QVERIFY(QDir(d.path()).mkpath(QStringLiteral("b")));
    const QByteArray carte = "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:meme\r\nFN:Un\r\nEND:VCARD\r\n";
    ecrire(d.filePath(QStringLiteral("a.vcf")), carte + carte);
    // The upper-case suffix is deliberate: the count of 3 below holds only if this file is read
    // too.
    ecrire(d.filePath(QStringLiteral("b/c.VCF")), carte);
    const QList<ContactRepertoire> c = RepertoireContacts(d.path()).lireContacts();
    QCOMPARE(c.size(), 3);
    QCOMPARE(c[0].recordId, RepertoireContacts::identifiant(QStringLiteral("UID:meme")));
    QSet<qint64> ids;
    for (const ContactRepertoire &x : c)
        ids.insert(x.recordId);
    QCOMPARE(ids.size(), 3);
}

// A reading either succeeds as a whole or throws ErreurRepertoire. An absent folder is therefore
// told apart from an empty one, which gives an empty list in dossierVideDonneUnCarnetVide.
void TstRepertoire::dossierAbsentOuFichierIlliisibleFontEchouerLaLecture()
{
    QTemporaryDir d;
    RepertoireContacts absent(d.filePath(QStringLiteral("kpeoplevcard")));
    QVERIFY_THROWS_EXCEPTION(platform::ErreurRepertoire, absent.lireContacts());
    // The macro above checks the type of the exception but does not hand it over, so the call is
    // made again to look at its message. If nothing were thrown, the macro would already have
    // failed the test.
    try {
        absent.lireContacts();
    } catch (const platform::ErreurRepertoire &e) {
        QVERIFY2(e.message().contains(QStringLiteral("n'existe pas")), qPrintable(e.message()));
    }

    // A file that cannot be opened (a link to nothing) fails the whole read.
    ecrire(d.filePath(QStringLiteral("bon.vcf")), "BEGIN:VCARD\nFN:A\nEND:VCARD\n");
    // A symbolic link may name a target that does not exist, so creating it succeeds and the
    // trouble appears when the reader opens it.
    QVERIFY(QFile::link(d.filePath(QStringLiteral("nulle-part")), d.filePath(QStringLiteral("casse.vcf"))));
    // The valid card in bon.vcf does not save the reading: no partial list is returned.
    QVERIFY_THROWS_EXCEPTION(platform::ErreurRepertoire, RepertoireContacts(d.path()).lireContacts());
}

// Without a UID the identifier comes from the content of the card, so it must survive a change of
// file, folder or position, and change when the contact itself changes.
void TstRepertoire::identifiantSansUidSuitCeQueDitLaCarte()
{
    // A phone's 2.1 export: no UID.
    const QByteArray anne = "BEGIN:VCARD\r\nVERSION:2.1\r\nN:Durand;Anne;;;\r\nFN:Anne Durand\r\n"
                            "TEL;CELL:06 11 22 33 44\r\nEND:VCARD\r\n";
    const QByteArray paul = "BEGIN:VCARD\r\nVERSION:2.1\r\nFN:Paul Roux\r\nBDAY:19600101\r\nEND:VCARD\r\n";
    // Groups the identifiers by displayed name. Cards with the same name keep their reading order
    // in the list, which lets the two Anne cards be compared one to one between folders.
    auto ids = [](const QString &dossier) {
        QHash<QString, QList<qint64>> r;
        for (const ContactRepertoire &c : RepertoireContacts(dossier).lireContacts())
            r[c.nomAffiche] << c.recordId;
        return r;
    };
    QTemporaryDir d1, d2;
    // Anne appears twice, with Paul between the two, to check that repeated cards are counted by
    // content and not by being neighbours.
    ecrire(d1.filePath(QStringLiteral("contacts.vcf")), anne + paul + anne);
    // Reordered, a card added in front, the file renamed and moved into a folder.
    QVERIFY(QDir(d2.path()).mkpath(QStringLiteral("synchro")));
    const QByteArray zoe = "BEGIN:VCARD\nVERSION:3.0\nFN:Zoé\nEND:VCARD\n";
    // Paul moves from second to second place after Zoé, and the Anne cards from first and third to
    // third and fourth; the file name, its suffix and its folder change as well.
    ecrire(d2.filePath(QStringLiteral("synchro/export-2.VCF")), zoe + paul + anne + anne);
    const auto avant = ids(d1.path()), apres = ids(d2.path());
    QCOMPARE(apres.value(QStringLiteral("Paul Roux")), avant.value(QStringLiteral("Paul Roux")));
    // Two cards that say the same thing stay two, each keeping its identifier.
    QCOMPARE(avant.value(QStringLiteral("Anne Durand")).size(), 2);
    // If both had the same identifier, the two contacts could no longer be told apart by it.
    QVERIFY(avant.value(QStringLiteral("Anne Durand"))[0] != avant.value(QStringLiteral("Anne Durand"))[1]);
    QCOMPARE(apres.value(QStringLiteral("Anne Durand")), avant.value(QStringLiteral("Anne Durand")));
    // Case and blanks aside; another phone, e-mail, birth date or name is another contact.
    auto seul = [&](const QByteArray &carte) {
        // A fresh folder for each call: the card is the sole one there, so no twin can influence
        // its identifier.
        QTemporaryDir d;
        ecrire(d.filePath(QStringLiteral("a.vcf")), carte);
        return RepertoireContacts(d.path()).lireContacts().value(0).recordId;
    };
    // The first of the twins is the reference, because a card alone in its folder is also the
    // first with its content.
    const qint64 id = avant.value(QStringLiteral("Anne Durand"))[0];
    // replace() changes the array in place, so it is applied to a copy and the next variants start
    // again from the same card. Here both the case and a doubled blank differ.
    QCOMPARE(seul(QByteArray(anne).replace("FN:Anne Durand", "FN:anne  DURAND")), id);
    QCOMPARE(seul(QByteArray(anne).replace("06 11 22 33 44", "0611223344")), id);
    QVERIFY(seul(QByteArray(anne).replace("06 11", "07 11")) != id);
    // The new line goes in just before the end of the card: END:VCARD is replaced by the added
    // property followed by END:VCARD.
    QVERIFY(seul(QByteArray(anne).replace("END:VCARD", "EMAIL:a@d.fr\r\nEND:VCARD")) != id);
    QVERIFY(seul(QByteArray(anne).replace("END:VCARD", "BDAY:19800101\r\nEND:VCARD")) != id);
    // FN stays "Anne Durand" here, so this shows that N counts in the identifier even when the
    // displayed name does not change.
    QVERIFY(seul(QByteArray(anne).replace("N:Durand;Anne", "N:Durant;Anne")) != id);
    for (const auto &l : avant)
        for (qint64 id : l)
            QVERIFY(id > 0 && id < (qint64(1) << 53));
}

// Entries whose name ends in .vcf are not necessarily files that can be read to an end. This test
// would hang or run without end if such entries were opened and read like the others.
void TstRepertoire::fichiersSpeciauxPasses()
{
    QTemporaryDir d;
    ecrire(d.filePath(QStringLiteral("a.vcf")), "BEGIN:VCARD\nFN:A\nEND:VCARD\n");
    // Opening a FIFO for reading normally blocks until something opens it for writing, and nothing
    // does here. mkfifo takes a path in the encoding of the file system, hence encodeName.
    QVERIFY(::mkfifo(QFile::encodeName(d.filePath(QStringLiteral("b-fifo.vcf"))).constData(), 0600) == 0);
    // Reading /dev/zero never reaches an end of file, so the link has to be judged by what it
    // points to, not by its name.
    QVERIFY(QFile::link(QStringLiteral("/dev/zero"), d.filePath(QStringLiteral("c-zero.vcf"))));
    QVERIFY(QFile::link(d.filePath(QStringLiteral("a.vcf")), d.filePath(QStringLiteral("d-lien.vcf"))));
    QStringList noms;
    for (const ContactRepertoire &c : RepertoireContacts(d.path()).lireContacts())
        noms << c.nomAffiche;
    // The FIFO and the device are passed over; a link to a regular file is read.
    QCOMPARE(noms, QStringList({"A", "A"}));
}

// Checks the incremental parser against vcard::lire on the same bytes, for every fixture file and
// five piece sizes. A line, a multi-byte character or a line ending may be split between two
// calls, so the parser has to carry its state from one to the next.
void TstRepertoire::lectureParMorceaux()
{
    // Pieces of any size, cut anywhere (between CR and LF too), give the same cards.
    auto resume = [](const QList<vcard::Carte> &cartes) {
        // Turns each card into one text with its name, addresses, phones, e-mails and birth date,
        // so two readings compare with a single QCOMPARE that prints the differences.
        QStringList r;
        for (const vcard::Carte &c : cartes)
            r << c.nomAffiche + QLatin1Char('|') + adresses(c.adresses).join(QLatin1Char('/')) + QLatin1Char('|')
                    + c.telephones.join(QLatin1Char('/')) + QLatin1Char('|') + c.emails.join(QLatin1Char('/'))
                    + QLatin1Char('|') + c.dateNaissance;
        return r;
    };
    QDirIterator it(dossierFixture(), {QStringLiteral("*.vcf")}, QDir::Files, QDirIterator::Subdirectories);
    int fichiers = 0;
    while (it.hasNext()) {
        QFile f(it.next());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray contenu = f.readAll();
        const vcard::Lecture entier = vcard::lire(contenu);
        QVERIFY(!entier.cartes.isEmpty());
        // Size 1 cuts between all pairs of bytes; the odd sizes make the cuts drift along the
        // lines instead of falling at regular even offsets.
        for (qsizetype taille : {1, 2, 3, 7, 64}) {
            QList<vcard::Carte> cartes;
            // Cards come out through the callback as the parser completes them; they are moved
            // into the local list, which the lambda holds by reference.
            vcard::Analyseur a([&cartes](vcard::Carte &&c) { cartes.append(std::move(c)); });
            // The last piece may be shorter: 10 bytes in pieces of 7 give one piece of 7 and one
            // of 3.
            for (qsizetype i = 0; i < contenu.size(); i += taille)
                a.ajouter(contenu.constData() + i, std::min(taille, contenu.size() - i));
            // Marks the end of the input. It must come before the comparison, since a card still
            // open can be counted as skipped only once it is known that nothing follows.
            a.terminer();
            QCOMPARE(resume(cartes), resume(entier.cartes));
            QCOMPARE(a.ignorees(), entier.ignorees);
        }
        ++fichiers;
    }
    // Without this count the test would pass even if the folder were not found and the loop never
    // ran. It must follow the number of .vcf files in the fixtures.
    QCOMPARE(fichiers, 4);
}

// The text file holds a valid card, so the empty result shows that files are chosen by suffix and
// not by content.
void TstRepertoire::dossierVideDonneUnCarnetVide()
{
    QTemporaryDir d;
    ecrire(d.filePath(QStringLiteral("notes.txt")), "BEGIN:VCARD\nFN:Pas lu\nEND:VCARD\n");
    QVERIFY(RepertoireContacts(d.path()).lireContacts().isEmpty());
}

// Each row gives a whole card and what must come out of it. Expected addresses are written in the
// form produced by adresses().
void TstRepertoire::valeurs_data()
{
    QTest::addColumn<QByteArray>("contenu");
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QStringList>("adresses");
    QTest::addColumn<QStringList>("telephones");

    // In "A=" the final equals sign joins the next line, then =C3=A9 is the UTF-8 form of é. The
    // address has the bare word QUOTED-PRINTABLE as its parameter, without ENCODING=, and is
    // decoded all the same.
    QTest::newRow("2.1 soft break inside a component, bare parameters")
        << QByteArray("BEGIN:VCARD\r\nVERSION:2.1\r\nFN;ENCODING=QUOTED-PRINTABLE;CHARSET=UTF-8:A=\r\n=C3=A9\r\n"
                      "ADR;HOME;QUOTED-PRINTABLE:;;1 r=\r\nue;Ville;;75001;\r\nTEL;CELL;VOICE:01\r\nEND:VCARD\r\n")
        << QStringLiteral("Aé") << QStringList{QStringLiteral("1 rue|75001|Ville")} << QStringList{"01"};
    // An escaped semicolon belongs to the text and does not end the component, so "a\;b" stays the
    // street and "V\,W" the city. The empty postal code is absent.
    QTest::newRow("3.0 escapes and a group")
        << QByteArray("BEGIN:VCARD\nVERSION:3.0\nFN:Dupont\\, Jean\\; fils\nitem2.ADR:;;a\\;b;V\\,W;;;\nEND:VCARD\n")
        << QStringLiteral("Dupont, Jean; fils") << QStringList{QStringLiteral("a;b|<absent>|V,W")} << QStringList();
    QTest::newRow("escaped newline in a street")
        << QByteArray("BEGIN:VCARD\nVERSION:4.0\nFN:X\nADR:;;1 rue\\n2e étage;;;;\nEND:VCARD\n")
        << QStringLiteral("X") << QStringList{QStringLiteral("1 rue\n2e étage|<absent>|<absent>")} << QStringList();
    // The literal is cut after the BOM because a hexadecimal escape takes as many digits as
    // follow: the "be" of begin would otherwise be read as part of \xBF.
    QTest::newRow("CR line ends, BOM, lower-case names")
        << QByteArray("\xEF\xBB\xBF" "begin:vcard\rversion:3.0\rfn:Y\rtel;type=home:02\rend:vcard\r")
        << QStringLiteral("Y") << QStringList() << QStringList{"02"};
    // N lists family name, given name, additional names, prefix and suffix, while the displayed
    // name starts with the prefix and puts the family name just before the suffix.
    QTest::newRow("4.0 quoted parameter with colon and semicolon")
        << QByteArray("BEGIN:VCARD\nVERSION:4.0\nN:Nom;Pré;Deux;Dr;Jr\nTEL;TYPE=\"a;b:c\";VALUE=uri:tel:+331\n"
                      "END:VCARD\n")
        << QStringLiteral("Dr Pré Deux Nom Jr") << QStringList() << QStringList{"+331"};
    // The byte E9 followed by a line feed is not valid UTF-8, which is what makes the reader fall
    // back to Latin-1, where it is é.
    QTest::newRow("not UTF-8 and no charset: Latin-1")
        << QByteArray("BEGIN:VCARD\nVERSION:2.1\nFN:Andr\xE9\nEND:VCARD\n") << QStringLiteral("André")
        << QStringList() << QStringList();
    QTest::newRow("2.1: a comma is plain text")
        << QByteArray("BEGIN:VCARD\r\nVERSION:2.1\r\nN:Foch;Anne;;;\r\nADR;HOME:;;5, avenue Foch, app. 3;Paris;;75016;\r\n"
                      "END:VCARD\r\n")
        << QStringLiteral("Anne Foch") << QStringList{QStringLiteral("5, avenue Foch, app. 3|75016|Paris")}
        << QStringList();
    // The escaped semicolon is kept as text inside a quoted-printable value too, and the soft
    // break falls in the middle of "côté".
    QTest::newRow("2.1 quoted-printable: commas and an escaped semicolon")
        << QByteArray("BEGIN:VCARD\r\nVERSION:2.1\r\nFN:B\r\nADR;HOME;ENCODING=QUOTED-PRINTABLE:;;3 place de l'=C3=89glise\\; c=\r\n"
                      "=C3=B4t=C3=A9 cour, au fond;Auch;;32000;\r\nEND:VCARD\r\n")
        << QStringLiteral("B") << QStringList{QStringLiteral("3 place de l'Église; côté cour, au fond|32000|Auch")}
        << QStringList();
    // In 3.0 a bare comma separates values within a component. "5,avenue Foch, app. 3" is thus
    // three values, joined again with a comma and one blank, which adds the blank after the 5.
    QTest::newRow("3.0: a component's values joined by a comma")
        << QByteArray("BEGIN:VCARD\nVERSION:3.0\nFN:C\nADR:;;5,avenue Foch, app. 3;Paris;;75016;\nEND:VCARD\n")
        << QStringLiteral("C") << QStringList{QStringLiteral("5, avenue Foch, app. 3|75016|Paris")} << QStringList();
    // The # is turned into a NUL after construction, as building a QByteArray from a literal stops
    // at the first NUL. In the address, =07 stays as text because that line does not declare
    // quoted-printable.
    QTest::newRow("control characters dropped, tab kept")
        << QByteArray("BEGIN:VCARD\nVERSION:2.1\nFN;ENCODING=QUOTED-PRINTABLE:An=00ne=01\tB\nTEL:05#06\x1B\n"
                      "ADR:;;1 rue=07;Pa\x7Fris;;;\nEND:VCARD\n")
               .replace('#', '\0')
        << QStringLiteral("Anne\tB") << QStringList{QStringLiteral("1 rue=07|<absent>|Paris")} << QStringList{"0506"};
    // A country alone still yields an address, with none of the three parts compared here.
    QTest::newRow("empty address parts are absent")
        << QByteArray("BEGIN:VCARD\nVERSION:3.0\nFN:Z\nADR:;;;;;;France\nEND:VCARD\n") << QStringLiteral("Z")
        << QStringList{QStringLiteral("<absent>|<absent>|<absent>")} << QStringList();
}

// QTEST fetches the expected value by column name. No local variable called adresses is needed,
// which would hide the helper function of that name.
void TstRepertoire::valeurs()
{
    QFETCH(QByteArray, contenu);
    const vcard::Carte c = seuleCarte(contenu);
    QTEST(c.nomAffiche, "nom");
    QTEST(adresses(c.adresses), "adresses");
    QTEST(c.telephones, "telephones");
}

// Separates damage limited to a line, which leaves the card readable and adds 0 to the count, from
// damage to the card's limits, which loses it and adds 1. Sound cards placed around show that
// reading resumes correctly.
void TstRepertoire::cartesIlliisibles_data()
{
    QTest::addColumn<QByteArray>("contenu");
    QTest::addColumn<QStringList>("lus");
    QTest::addColumn<int>("ignorees");

    const QByteArray a = "BEGIN:VCARD\nFN:A\nEND:VCARD\n";
    const QByteArray b = "BEGIN:VCARD\nFN:B\nEND:VCARD\n";
    // "rien" has no colon, while "ligne 2 : suite" has one without being a property; neither costs
    // the card its name.
    QTest::newRow("a line that is not a property is passed over")
        << a + "BEGIN:VCARD\nFN:X\nrien\nNOTE:ligne 1\nligne 2 : suite\nTEL:01\nEND:VCARD\n" + b
        << QStringList({"A", "X", "B"}) << 0;
    // Taken literally, the soft break would glue END:VCARD to the note, and the card would have no
    // end. The end line wins.
    QTest::newRow("a quoted-printable soft break just before the end")
        << a + "BEGIN:VCARD\nVERSION:2.1\nFN:X\nNOTE;ENCODING=QUOTED-PRINTABLE:fin=\nEND:VCARD\n" + b
        << QStringList({"A", "X", "B"}) << 0;
    // The new BEGIN drops the unfinished card, counted as 1, and starts afresh, so B is read
    // normally.
    QTest::newRow("a card begun inside another") << QByteArray("BEGIN:VCARD\nFN:X\n") + b << QStringList{"B"} << 1;
    QTest::newRow("a card without its end") << a + "BEGIN:VCARD\nFN:X\n" << QStringList{"A"} << 1;
    // The faulty FN line is lost, so the name is made from N: "Nom;Y" gives "Y Nom".
    QTest::newRow("an open quote in a parameter: that line only")
        << a + "BEGIN:VCARD\nFN;X=\"y:X\nN:Nom;Y;;;\nEND:VCARD\n" << QStringList({"A", "Y Nom"}) << 0;
    // The data lines start without a blank, so they are not folded lines in the usual sense; they
    // must not be taken for properties, and the card must still end at its END line.
    QTest::newRow("2.1 base64 lines of their own") << QByteArray("BEGIN:VCARD\nVERSION:2.1\nFN:A\nPHOTO;ENCODING=BASE64;JPEG:\n"
                                                              "/9j/4AAQSkZJRgABAQ\nAAAQABAAD+2wBD\n\nEND:VCARD\n") + b
                                                  << QStringList({"A", "B"}) << 0;
    QTest::newRow("lines between cards are ignored") << "texte libre\n" + a + "\n\n" + b
                                                     << QStringList({"A", "B"}) << 0;
}

void TstRepertoire::cartesIlliisibles()
{
    QFETCH(QByteArray, contenu);
    const vcard::Lecture l = vcard::lire(contenu);
    QStringList lus;
    for (const vcard::Carte &c : l.cartes)
        lus << c.nomAffiche;
    QTEST(lus, "lus");
    QTEST(l.ignorees, "ignorees");
}

// An empty expected text means no usable birth date. A text that is not a valid date is kept as it
// stands apart from surrounding blanks, as for month 13 and "vers 1900".
void TstRepertoire::datesDeNaissance_data()
{
    QTest::addColumn<QString>("valeur");
    QTest::addColumn<QString>("texte");
    QTest::newRow("2.1 and 4.0 basic") << "19770101" << "1977-01-01";
    QTest::newRow("3.0 extended") << "1977-01-01" << "1977-01-01";
    QTest::newRow("date-time") << "19850412T102200" << "1985-04-12";
    QTest::newRow("extended date-time") << "1950-12-31T00:00:00Z" << "1950-12-31";
    QTest::newRow("no year") << "--0415" << "";
    QTest::newRow("day only") << "---15" << "";
    QTest::newRow("the year phones write for none") << "1604-03-15" << "";
    QTest::newRow("month 13") << "1977-13-01" << "1977-13-01";
    QTest::newRow("text") << " vers 1900 " << "vers 1900";
}

// Calls the conversion directly on a value, without a card or property parameters; those are the
// subject of anniversaireSansAnnee.
void TstRepertoire::datesDeNaissance()
{
    QFETCH(QString, valeur);
    QTEST(vcard::dateNaissance(valeur), "texte");
}

void TstRepertoire::anniversaireSansAnnee_data()
{
    QTest::addColumn<QByteArray>("bday");
    QTest::addColumn<QString>("date");
    QTest::newRow("--MMDD") << QByteArray("BDAY:--0315") << QString();
    QTest::newRow("4.0 --MMDD") << QByteArray("BDAY;VALUE=date:--0315") << QString();
    // The parameter names the year to disregard. It equals the year of the value here, so no date
    // remains; in the last row 1977 differs from 1604 and the date is kept.
    QTest::newRow("X-APPLE-OMIT-YEAR") << QByteArray("BDAY;X-APPLE-OMIT-YEAR=1604:1604-03-15") << QString();
    QTest::newRow("X-APPLE-OMIT-YEAR, basic form") << QByteArray("BDAY;X-APPLE-OMIT-YEAR=1604:16040315") << QString();
    QTest::newRow("a whole date") << QByteArray("BDAY:1977-03-15") << QStringLiteral("1977-03-15");
    QTest::newRow("a year other than the omitted one")
        << QByteArray("BDAY;X-APPLE-OMIT-YEAR=1604:1977-03-15") << QStringLiteral("1977-03-15");
}

// Passes through a whole card, since the parameter is visible only at that level, and checks that
// the flag aDateNaissance agrees with the text.
void TstRepertoire::anniversaireSansAnnee()
{
    QFETCH(QByteArray, bday);
    QFETCH(QString, date);
    const vcard::Carte c = seuleCarte("BEGIN:VCARD\nVERSION:3.0\nFN:A\n" + bday + "\nEND:VCARD\n");
    QCOMPARE(c.aDateNaissance, !date.isEmpty());
    QCOMPARE(c.dateNaissance, date);
}

// No window is opened by these tests, so a QCoreApplication is enough and no display is needed.
QTEST_GUILESS_MAIN(TstRepertoire)
#include "tst_repertoire.moc"
