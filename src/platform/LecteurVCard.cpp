/*
 * Parses vCard text piece by piece and hands each finished card to a callback. Bytes go from
 * ajouter() (byte-order mark, UTF-16 to UTF-8) to octets() (physical lines), physique() (folded
 * lines joined), ligneLogique() (quoted-printable continuations) and propriete(), which opens a
 * card at BEGIN, fills it through appliquer() and delivers it at END. What is unfinished between
 * two pieces is kept in Analyseur::Etat. terminer() must follow the last piece, because a line is
 * held back until the next one shows that it is not folded. lire() runs the whole sequence on
 * content held in memory.
 */
#include "platform/LecteurVCard.h"

#include <QDate>
#include <QStringDecoder>

#include <algorithm>
#include <utility>

namespace platform::vcard {

namespace {

// The name is stored in upper case, so lookups compare it with upper-case literals.
struct Parametre
{
    QByteArray nom;
    QList<QByteArray> valeurs;
};

// The name is in upper case and without its group. The value is still raw bytes: quoted-printable,
// charset and backslash escapes are undone only when it is read, by texteBrut() and its callers.
struct Propriete
{
    QByteArray nom;
    QList<Parametre> parametres;
    QByteArray valeur;
};

// What a card has gathered until its end. N and ADR wait for the end, when
// the card's version is known.
struct Brouillon
{
    Carte carte;
    QByteArray version;
    std::optional<QString> fn;
    std::optional<Propriete> n;
    QList<Propriete> adresses;
};

bool estBlanc(char c)
{
    return c == ' ' || c == '\t';
}

bool caractereDeNom(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

QByteArray sansGuillemets(QByteArray v)
{
    v = v.trimmed();
    // The size test keeps a lone quote from counting as both the opening and the closing one.
    if (v.size() >= 2 && v.startsWith('"') && v.endsWith('"'))
        return v.mid(1, v.size() - 2);
    return v;
}

// Splits at `sep` outside double quotes.
QList<QByteArray> decouperHorsGuillemets(const QByteArray &t, char sep)
{
    QList<QByteArray> parts;
    bool guillemets = false;
    qsizetype debut = 0;
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (t[i] == '"')
            guillemets = !guillemets;
        else if (t[i] == sep && !guillemets) {
            parts.append(t.mid(debut, i - debut));
            debut = i + 1;
        }
    }
    parts.append(t.mid(debut));
    return parts;
}

Parametre parametre(const QByteArray &texte)
{
    Parametre p;
    const qsizetype egal = texte.indexOf('=');
    if (egal < 0) {
        // vCard 2.1 names a type or an encoding without "TYPE=" or "ENCODING=".
        const QByteArray v = texte.trimmed().toUpper();
        p.nom = (v == "QUOTED-PRINTABLE" || v == "BASE64" || v == "8BIT" || v == "7BIT") ? QByteArray("ENCODING")
                                                                                           : QByteArray("TYPE");
        p.valeurs.append(v);
        return p;
    }
    p.nom = texte.left(egal).trimmed().toUpper();
    // For TYPE=home,"a,b" the values are home and a,b: the split respects the quotes, which are
    // then removed.
    for (const QByteArray &v : decouperHorsGuillemets(texte.mid(egal + 1), ','))
        p.valeurs.append(sansGuillemets(v));
    return p;
}

// [group "."] name *(";" param) ":" value; nothing when the line is not a property.
std::optional<Propriete> analyser(const QByteArray &l)
{
    // For "item1.TEL;TYPE=cell:123" the first token is item1; the dot makes it a group, which is
    // dropped, and TEL becomes the name. One parameter follows, and the value is 123.
    const qsizetype n = l.size();
    qsizetype i = 0;
    auto jeton = [&] {
        const qsizetype debut = i;
        while (i < n && caractereDeNom(l[i]))
            ++i;
        return l.mid(debut, i - debut);
    };
    QByteArray nom = jeton();
    if (nom.isEmpty())
        return std::nullopt;
    if (i < n && l[i] == '.') {
        ++i;
        nom = jeton();
        if (nom.isEmpty())
            return std::nullopt;
    }
    Propriete p;
    p.nom = nom.toUpper();
    while (i < n && l[i] == ';') {
        const qsizetype debut = ++i;
        bool guillemets = false;
        // Inside quotes, ";" and ":" belong to the parameter and do not end it.
        while (i < n && (guillemets || (l[i] != ';' && l[i] != ':'))) {
            if (l[i] == '"')
                guillemets = !guillemets;
            ++i;
        }
        // A quote left open has swallowed the rest of the line, so no value can be found.
        if (guillemets)
            return std::nullopt;
        const QByteArray texte = l.mid(debut, i - debut);
        if (!texte.trimmed().isEmpty())
            p.parametres.append(parametre(texte));
    }
    if (i >= n || l[i] != ':')
        return std::nullopt;
    // Later colons stay in the value, as in a web address.
    p.valeur = l.mid(i + 1);
    return p;
}

// Gives the first value of the first parameter of that name that has one. An absent parameter and
// an empty value both come back empty.
QByteArray valeurParametre(const Propriete &p, const char *nom)
{
    for (const Parametre &pa : p.parametres)
        if (pa.nom == nom && !pa.valeurs.isEmpty())
            return pa.valeurs.first();
    return {};
}

bool quotedPrintable(const Propriete &p)
{
    return valeurParametre(p, "ENCODING").toUpper() == "QUOTED-PRINTABLE";
}

int hexa(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// "=XX" gives the byte XX; an "=" not followed by two hex digits stays as it is.
QByteArray decoderQuotedPrintable(const QByteArray &v)
{
    QByteArray r;
    r.reserve(v.size());
    for (qsizetype i = 0; i < v.size(); ++i) {
        // "=C3=A9" gives the two bytes C3 and A9 (C3 is 12 * 16 + 3 = 195), which read as one
        // character in UTF-8. This is why the result is bytes and the charset is applied
        // afterwards.
        if (v[i] == '=' && i + 2 < v.size() && hexa(v[i + 1]) >= 0 && hexa(v[i + 2]) >= 0) {
            r.append(char(hexa(v[i + 1]) * 16 + hexa(v[i + 2])));
            i += 2;
        } else {
            r.append(v[i]);
        }
    }
    return r;
}

// Tries the declared charset, then UTF-8, and keeps a result only if it decoded without error.
// Latin-1 comes last because it has a character for each byte value and so cannot fail. An unknown
// charset name is passed over in the same way.
QString decoderTexte(const QByteArray &octets, const QByteArray &charset)
{
    if (!charset.isEmpty()) {
        QStringDecoder d(charset.constData(), QStringConverter::Flag::Stateless);
        if (d.isValid()) {
            const QString s = d.decode(octets);
            if (!d.hasError())
                return s;
        }
    }
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString s = utf8.decode(octets);
    if (!utf8.hasError())
        return s;
    return QString::fromLatin1(octets);
}

QString texteBrut(const Propriete &p)
{
    const QByteArray octets = quotedPrintable(p) ? decoderQuotedPrintable(p.valeur) : p.valeur;
    return decoderTexte(octets, valeurParametre(p, "CHARSET"));
}

// \n, \N, \, \; and \\ of 3.0 and 4.0 (and 2.1's \;); any other backslash stays.
QString sansEchappements(const QString &t)
{
    QString r;
    r.reserve(t.size());
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c == QLatin1Char('\\') && i + 1 < t.size()) {
            const QChar s = t[i + 1];
            if (s == QLatin1Char('n') || s == QLatin1Char('N')) {
                r += QLatin1Char('\n');
                ++i;
                continue;
            }
            if (s == QLatin1Char(',') || s == QLatin1Char(';') || s == QLatin1Char('\\')) {
                r += s;
                ++i;
                continue;
            }
        }
        r += c;
    }
    return r;
}

// Splits at `sep` where it is not escaped; the parts keep their escapes.
QStringList decouperNonEchappe(const QString &t, QChar sep)
{
    QStringList parts;
    QString courante;
    for (qsizetype i = 0; i < t.size(); ++i) {
        // An escaped pair is copied whole, so its second character is not taken for a separator:
        // "a\;b;c" gives "a\;b" and "c". After an escaped backslash, as in "a\\;b", the ";" does
        // split.
        if (t[i] == QLatin1Char('\\') && i + 1 < t.size()) {
            courante += t[i];
            courante += t[++i];
        } else if (t[i] == sep) {
            parts.append(courante);
            courante.clear();
        } else {
            courante += t[i];
        }
    }
    parts.append(courante);
    return parts;
}

// Without control characters: a tab and a line feed (an escaped "\n", a
// quoted-printable "=0A") stay.
QString sansControles(QString t)
{
    auto controle = [](QChar c) {
        return c.category() == QChar::Other_Control && c != QLatin1Char('\t') && c != QLatin1Char('\n');
    };
    if (std::any_of(t.cbegin(), t.cend(), controle))
        t.removeIf(controle);
    return t;
}

QString texte(const Propriete &p)
{
    // Trimming comes last, so a line feed written as an escape at either end of the value is
    // removed too.
    return sansControles(sansEchappements(texteBrut(p))).trimmed();
}

// The components of a structured value (N, ADR), each trimmed. In 3.0 and
// 4.0 a component is a list whose values are joined by ", "; in 2.1 a comma
// is plain text.
QStringList composantes(const Propriete &p, const QByteArray &version)
{
    // A card without VERSION is read like 3.0 and 4.0.
    const bool listes = version != "2.1";
    QStringList r;
    // The split comes before the escapes are undone, or an escaped ";" would cut a component in
    // two. Empty components are kept, because callers find the parts by their index.
    for (const QString &c : decouperNonEchappe(texteBrut(p), QLatin1Char(';'))) {
        if (!listes) {
            r.append(sansControles(sansEchappements(c)).trimmed());
            continue;
        }
        QStringList valeurs;
        for (const QString &v : decouperNonEchappe(c, QLatin1Char(','))) {
            const QString t = sansControles(sansEchappements(v)).trimmed();
            if (!t.isEmpty())
                valeurs.append(t);
        }
        r.append(valeurs.join(QStringLiteral(", ")));
    }
    return r;
}

std::optional<QString> partie(const QStringList &c, int index)
{
    // value() gives an empty string past the end of the list, so a shortened ADR or an empty
    // component yields nothing instead of failing.
    const QString t = c.value(index);
    if (t.isEmpty())
        return std::nullopt;
    return t;
}

// Adds one property to the open card. Names not listed here are ignored. ADR, TEL and EMAIL
// accumulate; the others keep the first value, and an empty FN, VERSION, UID or BDAY leaves room
// for a later one.
void appliquer(Brouillon &b, const Propriete &p)
{
    Carte &c = b.carte;
    if (p.nom == "FN") {
        const QString t = texte(p);
        if (!b.fn || b.fn->isEmpty())
            b.fn = t;
    } else if (p.nom == "N") {
        if (!b.n)
            b.n = p;
    } else if (p.nom == "VERSION") {
        if (b.version.isEmpty())
            b.version = p.valeur.trimmed();
    } else if (p.nom == "UID") {
        if (c.uid.isEmpty())
            c.uid = texte(p);
    } else if (p.nom == "BDAY") {
        const QString t = texte(p);
        if (!c.aDateNaissance && !t.isEmpty()) {
            c.dateNaissance = dateNaissance(t);
            // X-APPLE-OMIT-YEAR=1604: the year written is no year.
            const QByteArray sansAnnee = valeurParametre(p, "X-APPLE-OMIT-YEAR");
            // With X-APPLE-OMIT-YEAR=1900, "1900-05-12" is cleared while "1985-05-12" stays. A
            // cleared date leaves aDateNaissance false, so a later BDAY can still set it.
            if (!sansAnnee.isEmpty() && c.dateNaissance.startsWith(QString::fromLatin1(sansAnnee) + QLatin1Char('-')))
                c.dateNaissance.clear();
            c.aDateNaissance = !c.dateNaissance.isEmpty();
        }
    } else if (p.nom == "ADR") {
        b.adresses.append(p);
    } else if (p.nom == "TEL") {
        QString t = texte(p);
        // vCard 4.0 may write a number as a URI: "tel:123" is stored as "123".
        if (t.startsWith(QLatin1String("tel:"), Qt::CaseInsensitive))
            t = t.mid(4).trimmed();
        if (!t.isEmpty())
            c.telephones.append(t);
    } else if (p.nom == "EMAIL") {
        const QString t = texte(p);
        if (!t.isEmpty())
            c.emails.append(t);
    }
}

// Moves the card out of the draft, which must not be used again afterwards. By now the version is
// settled, wherever its line stood in the card.
Carte achever(Brouillon &b)
{
    Carte c = std::move(b.carte);
    if (b.n)
        c.nom = composantes(*b.n, b.version);
    for (const Propriete &p : std::as_const(b.adresses)) {
        const QStringList parts = composantes(p, b.version);
        // ADR puts the street at index 2, the locality at 3 and the postal code at 5.
        c.adresses.append(Adresse{partie(parts, 2), partie(parts, 5), partie(parts, 3)});
    }
    if (b.fn && !b.fn->isEmpty()) {
        c.nomAffiche = *b.fn;
    } else {
        // Prefix, given names, additional names, family name, suffix.
        QStringList morceaux;
        // N is written family name first: "Family;Given;;Dr;" gives "Dr Given Family", and empty
        // parts leave no double space.
        for (int i : {3, 1, 2, 0, 4})
            if (!c.nom.value(i).isEmpty())
                morceaux.append(c.nom.value(i));
        c.nomAffiche = morceaux.join(QLatin1Char(' '));
    }
    return c;
}

} // namespace

// Gives yyyy-MM-dd for a full date, an empty string for a date without a year, and the trimmed
// text itself when it cannot be read as a date. "19850412" and "1985-04-12T00:00:00Z" both give
// "1985-04-12".
QString dateNaissance(const QString &valeur)
{
    const QString v = valeur.trimmed();
    // --MMDD, --MM, ---DD: no year.
    if (v.startsWith(QLatin1String("--")))
        return QString();
    QString d = v;
    const qsizetype t = d.indexOf(QLatin1Char('T'));
    if (t > 0)
        d = d.left(t);
    auto chiffres = [&d](int debut, int longueur) {
        bool ok = false;
        const int n = d.mid(debut, longueur).toInt(&ok);
        // toInt() would accept a sign or spaces, so each character must also be a plain digit from
        // 0 to 9. Callers pass ranges inside d, whose size is checked first.
        for (int i = debut; i < debut + longueur; ++i)
            if (!d[i].isDigit() || d[i].unicode() > '9')
                return -1;
        return ok ? n : -1;
    };
    QDate date;
    if (d.size() == 8)
        date = QDate(chiffres(0, 4), chiffres(4, 2), chiffres(6, 2));
    else if (d.size() == 10 && d[4] == QLatin1Char('-') && d[7] == QLatin1Char('-'))
        date = QDate(chiffres(0, 4), chiffres(5, 2), chiffres(8, 2));
    // The year 1604 counts as no year here even without the X-APPLE-OMIT-YEAR parameter.
    if (date.isValid() && date.year() == 1604)
        return QString();
    // A month or day of -1 makes the date invalid, but QDate accepts -1 as a year, hence the test
    // on the year.
    if (date.isValid() && date.year() > 0)
        return date.toString(QStringLiteral("yyyy-MM-dd"));
    return v;
}

struct Analyseur::Etat
{
    std::function<void(Carte &&)> surCarte;
    int ignorees = 0;
    // The first BEGIN makes this 0. Each BEGIN counts, so a card that is dropped leaves a gap in
    // the positions delivered.
    int position = -1;
    std::optional<Brouillon> carte;

    // The first bytes, until the byte-order mark is known.
    QByteArray debut;
    bool debutLu = false;
    std::optional<QStringDecoder> utf16;

    // The physical line begun in an earlier piece; a CR that ended the last piece.
    QByteArray reste;
    bool crFinal = false;
    // The logical line gathered so far (its folded lines joined).
    std::optional<QByteArray> logique;
    // A quoted-printable value whose line ended in "=": it goes on at the next line.
    std::optional<Propriete> suite;
    // Some 2.1 writers put base64 data (a photo) on lines of their own, until a blank line.
    bool donneesBase64 = false;

    void octets(const char *o, qsizetype n);
    void physique(QByteArray l);
    void ligneLogique(const QByteArray &ligne);
    void propriete(Propriete &&p);
    void fin();
};

namespace {

bool estFinDeCarte(const QByteArray &ligne)
{
    return ligne.trimmed().compare("END:VCARD", Qt::CaseInsensitive) == 0;
}

} // namespace

void Analyseur::Etat::octets(const char *o, qsizetype n)
{
    qsizetype debutLigne = 0;
    qsizetype i = 0;
    // The CR that ended the last piece has already closed its line; this LF is the other half of
    // the same line end and must not produce an empty line.
    if (crFinal && n > 0 && o[0] == '\n')
        debutLigne = i = 1;
    crFinal = false;
    for (; i < n; ++i) {
        const char c = o[i];
        if (c != '\r' && c != '\n')
            continue;
        // With nothing left over, the line lies whole in this piece; otherwise its beginning is in
        // reste and the two are joined first.
        if (reste.isEmpty()) {
            physique(QByteArray(o + debutLigne, i - debutLigne));
        } else {
            reste.append(o + debutLigne, i - debutLigne);
            physique(std::exchange(reste, QByteArray()));
        }
        if (c == '\r') {
            if (i + 1 < n && o[i + 1] == '\n')
                ++i;
            else if (i + 1 == n)
                crFinal = true;
        }
        debutLigne = i + 1;
    }
    // The line has no end yet: it waits for the next piece or for fin().
    if (debutLigne < n)
        reste.append(o + debutLigne, n - debutLigne);
}

void Analyseur::Etat::physique(QByteArray l)
{
    // Only the first blank is the fold mark: "NOTE:ab" followed by " cd" gives "NOTE:abcd", and a
    // second blank would be part of the text.
    if (logique && !l.isEmpty() && estBlanc(l[0])) {
        logique->append(l.constData() + 1, l.size() - 1);
        return;
    }
    // The new line takes the place of the held one, which is now known to be complete and goes on.
    if (logique)
        ligneLogique(*std::exchange(logique, std::move(l)));
    else
        logique = std::move(l);
}

void Analyseur::Etat::ligneLogique(const QByteArray &ligne)
{
    if (suite) {
        // A soft break just before the card's end: the value ends there.
        if (!estFinDeCarte(ligne)) {
            // "ab=" followed by "cd" gives "abcd". A line that ends in "=" again leaves the
            // property open for one more.
            suite->valeur += ligne;
            if (suite->valeur.endsWith('=')) {
                suite->valeur.chop(1);
                return;
            }
            propriete(*std::exchange(suite, std::nullopt));
            return;
        }
        // The interrupted property is delivered first, then the code below handles the END line
        // itself, so the card still closes.
        propriete(*std::exchange(suite, std::nullopt));
    }
    if (ligne.trimmed().isEmpty()) {
        donneesBase64 = false;
        return;
    }
    std::optional<Propriete> p = analyser(ligne);
    // A line that is not a property (a note's raw second line, base64 data): passed over.
    if (!p)
        return;
    const QByteArray encodage = valeurParametre(*p, "ENCODING").toUpper();
    donneesBase64 = encodage == "BASE64" || encodage == "B";
    // The final "=" is a soft line break and not data, so it is removed before the next line is
    // added.
    if (quotedPrintable(*p) && p->valeur.endsWith('=')) {
        p->valeur.chop(1);
        suite = std::move(p);
        return;
    }
    propriete(std::move(*p));
}

void Analyseur::Etat::propriete(Propriete &&p)
{
    const QByteArray mot = p.valeur.trimmed().toUpper();
    if (p.nom == "BEGIN" && mot == "VCARD") {
        // A BEGIN inside an open card means that its END never came: that card is counted as
        // ignored and a new one starts.
        if (carte)
            ++ignorees;
        carte = Brouillon();
        carte->carte.position = ++position;
        return;
    }
    // Properties outside a card have nowhere to go.
    if (!carte)
        return;
    if (p.nom == "END" && mot == "VCARD") {
        // The draft is cleared before the callback runs, so the parser is already between two
        // cards at that point.
        Carte c = achever(*carte);
        carte.reset();
        surCarte(std::move(c));
        return;
    }
    appliquer(*carte, p);
}

void Analyseur::Etat::fin()
{
    // The stages are emptied in the order the data takes, since each one can hand something to the
    // next. A card still open after that has no END and is counted as ignored.
    if (!reste.isEmpty())
        physique(std::exchange(reste, QByteArray()));
    if (logique)
        ligneLogique(*std::exchange(logique, std::nullopt));
    if (suite)
        propriete(*std::exchange(suite, std::nullopt));
    if (carte)
        ++ignorees;
    carte.reset();
}

Analyseur::Analyseur(std::function<void(Carte &&)> surCarte) : d(std::make_unique<Etat>())
{
    d->surCarte = std::move(surCarte);
}

Analyseur::~Analyseur() = default;

int Analyseur::ignorees() const
{
    return d->ignorees;
}

void Analyseur::ajouter(const char *octets, qsizetype taille)
{
    if (!d->debutLu) {
        d->debut.append(octets, taille);
        // Three bytes are enough for the longest mark tested, the UTF-8 one. Shorter beginnings
        // wait here, or for terminer().
        if (d->debut.size() < 3)
            return;
        d->debutLu = true;
        QByteArray tout = std::exchange(d->debut, QByteArray());
        // The UTF-8 mark is removed, or it would spoil the name of the first property. A UTF-16
        // mark is left in place, because the decoder reads the byte order from it.
        if (tout.startsWith("\xEF\xBB\xBF"))
            tout.remove(0, 3);
        else if (tout.startsWith("\xFF\xFE") || tout.startsWith("\xFE\xFF"))
            d->utf16.emplace(QStringConverter::Utf16);
        ajouter(tout.constData(), tout.size());
        return;
    }
    if (d->utf16) {
        // The decoder keeps its state from call to call, so a character cut between two pieces is
        // completed by the next. UTF-8 lets the later stages look for their ASCII separators byte
        // by byte.
        const QByteArray u = QString(d->utf16->decode(QByteArrayView(octets, taille))).toUtf8();
        d->octets(u.constData(), u.size());
    } else {
        d->octets(octets, taille);
    }
}

void Analyseur::terminer()
{
    // Content of fewer than three bytes in all is still waiting in debut and is passed on as it
    // is.
    if (!d->debutLu) {
        d->debutLu = true;
        const QByteArray tout = std::exchange(d->debut, QByteArray());
        ajouter(tout.constData(), tout.size());
    }
    d->fin();
}

Lecture lire(const QByteArray &contenu)
{
    Lecture r;
    Analyseur a([&r](Carte &&c) { r.cartes.append(std::move(c)); });
    a.ajouter(contenu.constData(), contenu.size());
    a.terminer();
    // Read after terminer(), which may still count an unfinished card.
    r.ignorees = a.ignorees();
    return r;
}

} // namespace platform::vcard
