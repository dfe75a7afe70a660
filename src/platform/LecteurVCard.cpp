/*
 * Reads vCard data into cards, staying on bytes while it finds the structure because each property
 * may name its own charset. lire splits the content into physical lines, unfolds them and passes
 * each logical line to analyser; appliquer gathers the known properties in a draft between BEGIN
 * and END, and terminer makes the card. Values are decoded in a fixed order: quoted-printable,
 * charset, splitting at separators, then backslash escapes. A card with an unreadable line or
 * without its END is counted in ignorees instead of being returned.
 */
#include "platform/LecteurVCard.h"

#include <QDate>
#include <QStringDecoder>

namespace platform::vcard {

namespace {

struct Parametre
{
    QByteArray nom;
    QList<QByteArray> valeurs;
};

struct Propriete
{
    QByteArray nom;
    QList<Parametre> parametres;
    QByteArray valeur;
};

// What a card has gathered until its end.
struct Brouillon
{
    Carte carte;
    // Cleared by one line that cannot be parsed; the whole card is then dropped at its END.
    bool lisible = true;
    // Unset until the first FN; an empty FN can still be replaced by a later one.
    std::optional<QString> fn;
    // The components of N in file order: family name, given names, additional names, prefix,
    // suffix.
    QStringList n;
};

bool estBlanc(char c)
{
    return c == ' ' || c == '\t';
}

bool caractereDeNom(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

// CR, LF and CRLF each end one line: "A", CRLF, LF, "B" gives "A", an empty line and "B". Empty
// lines are kept because lire needs them to end base64 data; a break at the very end adds no
// further line.
QList<QByteArray> lignesPhysiques(const QByteArray &c)
{
    QList<QByteArray> lignes;
    qsizetype debut = 0;
    const qsizetype n = c.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (c[i] != '\r' && c[i] != '\n')
            continue;
        lignes.append(c.mid(debut, i - debut));
        if (c[i] == '\r' && i + 1 < n && c[i + 1] == '\n')
            ++i;
        debut = i + 1;
    }
    if (debut < n)
        lignes.append(c.mid(debut));
    return lignes;
}

QByteArray sansGuillemets(QByteArray v)
{
    v = v.trimmed();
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
        // Stored under the name it implies, a bare QUOTED-PRINTABLE is found by valeurParametre
        // just like ENCODING=QUOTED-PRINTABLE. Any other bare word becomes a TYPE.
        p.nom = (v == "QUOTED-PRINTABLE" || v == "BASE64" || v == "8BIT" || v == "7BIT") ? QByteArray("ENCODING")
                                                                                           : QByteArray("TYPE");
        p.valeurs.append(v);
        return p;
    }
    p.nom = texte.left(egal).trimmed().toUpper();
    // The quotes are removed after the split, so "home,work",cell gives two values: home,work and
    // cell.
    for (const QByteArray &v : decouperHorsGuillemets(texte.mid(egal + 1), ','))
        p.valeurs.append(sansGuillemets(v));
    return p;
}

// [group "."] name *(";" param) ":" value; nothing when the line is not a property.
std::optional<Propriete> analyser(const QByteArray &l)
{
    const qsizetype n = l.size();
    qsizetype i = 0;
    // Takes the longest run of name characters from i and leaves i on the first character after
    // it; an empty result means there was no name.
    auto jeton = [&] {
        const qsizetype debut = i;
        while (i < n && caractereDeNom(l[i]))
            ++i;
        return l.mid(debut, i - debut);
    };
    QByteArray nom = jeton();
    if (nom.isEmpty())
        return std::nullopt;
    // The group is read and dropped: item1.TEL:123 gives the name TEL and the value 123.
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
        // A colon or semicolon inside quotes belongs to the parameter; the loop stops on the
        // delimiter without consuming it.
        while (i < n && (guillemets || (l[i] != ';' && l[i] != ':'))) {
            if (l[i] == '"')
                guillemets = !guillemets;
            ++i;
        }
        // An unclosed quote has swallowed the rest of the line, so no start of the value can be
        // found.
        if (guillemets)
            return std::nullopt;
        const QByteArray texte = l.mid(debut, i - debut);
        if (!texte.trimmed().isEmpty())
            p.parametres.append(parametre(texte));
    }
    if (i >= n || l[i] != ':')
        return std::nullopt;
    // Everything after the first unquoted colon is the value, further colons included.
    p.valeur = l.mid(i + 1);
    return p;
}

QByteArray valeurParametre(const Propriete &p, const char *nom)
{
    // The first parameter of that name with a value wins, and only its first value is returned.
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
        if (v[i] == '=' && i + 2 < v.size() && hexa(v[i + 1]) >= 0 && hexa(v[i + 2]) >= 0) {
            // "=41" gives 4 * 16 + 1 = 65, the letter A. Two characters are skipped here and the
            // loop's own step passes the third.
            r.append(char(hexa(v[i + 1]) * 16 + hexa(v[i + 2])));
            i += 2;
        } else {
            r.append(v[i]);
        }
    }
    return r;
}

// Tries the declared charset, then UTF-8, then Latin-1, moving on when a charset is unknown or the
// bytes do not fit it. Latin-1 accepts any byte, so a text always comes out: a lone byte E9,
// invalid as UTF-8, becomes "é".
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
            // Both characters are consumed together, so two backslashes followed by n give one
            // backslash and an n, not a line break.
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
        // An escaped character is copied with its backslash and never tested as a separator:
        // a\;b;c gives a\;b and c.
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
    // The last part is added even when empty, so the result has at least one entry.
    parts.append(courante);
    return parts;
}

QString texte(const Propriete &p)
{
    return sansEchappements(texteBrut(p)).trimmed();
}

// The components of a structured value (N, ADR), each trimmed; the values of
// a component's list joined by a blank.
QStringList composantes(const Propriete &p)
{
    QStringList r;
    // Splitting comes before the escapes are removed, or an escaped separator would count as a
    // real one. Empty values are dropped but empty components stay, so positions hold: ";;1 Main
    // St;Paris" gives four entries, the first two empty.
    for (const QString &c : decouperNonEchappe(texteBrut(p), QLatin1Char(';'))) {
        QStringList valeurs;
        for (const QString &v : decouperNonEchappe(c, QLatin1Char(','))) {
            const QString t = sansEchappements(v).trimmed();
            if (!t.isEmpty())
                valeurs.append(t);
        }
        r.append(valeurs.join(QLatin1Char(' ')));
    }
    return r;
}

std::optional<QString> partie(const QStringList &c, int index)
{
    // value() returns an empty string past the end of the list, so a short address gives no part
    // instead of failing.
    const QString t = c.value(index);
    if (t.isEmpty())
        return std::nullopt;
    return t;
}

void appliquer(Brouillon &b, const Propriete &p)
{
    Carte &c = b.carte;
    if (p.nom == "FN") {
        const QString t = texte(p);
        if (!b.fn || b.fn->isEmpty())
            b.fn = t;
    } else if (p.nom == "N") {
        // The first N wins. composantes returns at least one entry, so an empty list here means
        // that no N has been seen.
        if (b.n.isEmpty())
            b.n = composantes(p);
    } else if (p.nom == "UID") {
        if (c.uid.isEmpty())
            c.uid = texte(p);
    } else if (p.nom == "BDAY") {
        const QString t = texte(p);
        if (!c.aDateNaissance && !t.isEmpty()) {
            // A value that is not a full date is kept as text, so the flag, not the format, tells
            // that a birthday was given.
            c.dateNaissance = dateNaissance(t);
            c.aDateNaissance = true;
        }
    } else if (p.nom == "ADR") {
        const QStringList parts = composantes(p);
        // ADR runs post office box, extended address, street, locality, region, postal code,
        // country; 2, 5 and 3 pick the street, the postal code and the locality.
        c.adresses.append(Adresse{partie(parts, 2), partie(parts, 5), partie(parts, 3)});
    } else if (p.nom == "TEL") {
        QString t = texte(p);
        // vCard 4.0 can give the number as a tel: URI; the prefix is cut so that "tel:123" is
        // stored as "123".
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

Carte terminer(Brouillon &b)
{
    Carte c = b.carte;
    if (b.fn && !b.fn->isEmpty()) {
        c.nomAffiche = *b.fn;
    } else {
        // Prefix, given names, additional names, family name, suffix.
        QStringList morceaux;
        // N "Doe;Jane;;Dr;" gives "Dr Jane Doe": empty or absent components are skipped and leave
        // no double blank.
        for (int i : {3, 1, 2, 0, 4})
            if (!b.n.value(i).isEmpty())
                morceaux.append(b.n.value(i));
        c.nomAffiche = morceaux.join(QLatin1Char(' '));
    }
    return c;
}

QByteArray enUtf8(const QByteArray &contenu)
{
    // The mark has to go, as its bytes are not name characters and would make the first BEGIN line
    // unreadable.
    if (contenu.startsWith("\xEF\xBB\xBF"))
        return contenu.mid(3);
    // The parser compares single ASCII bytes, which UTF-16 text would defeat; the byte order mark
    // tells the decoder which order to use.
    if (contenu.startsWith("\xFF\xFE") || contenu.startsWith("\xFE\xFF")) {
        QStringDecoder d(QStringConverter::Utf16);
        return QString(d.decode(contenu)).toUtf8();
    }
    return contenu;
}

} // namespace

QString dateNaissance(const QString &valeur)
{
    const QString v = valeur.trimmed();
    QString d = v;
    const qsizetype t = d.indexOf(QLatin1Char('T'));
    // Cuts a time off the date: "1985-04-12T10:00" leaves "1985-04-12". A value starting with T
    // has no date before it and stays whole.
    if (t > 0)
        d = d.left(t);
    // Each character is checked because toInt would also take a sign or blanks, and isDigit alone
    // would also take digits of other scripts. The callers below check the length first, so the
    // indexes stay in range.
    auto chiffres = [&d](int debut, int longueur) {
        bool ok = false;
        const int n = d.mid(debut, longueur).toInt(&ok);
        for (int i = debut; i < debut + longueur; ++i)
            if (!d[i].isDigit() || d[i].unicode() > '9')
                return -1;
        return ok ? n : -1;
    };
    QDate date;
    // "19850412" and "1985-04-12" both give "1985-04-12". Other forms, such as "--0412" without a
    // year, leave the date invalid, and the trimmed text is returned unchanged.
    if (d.size() == 8)
        date = QDate(chiffres(0, 4), chiffres(4, 2), chiffres(6, 2));
    else if (d.size() == 10 && d[4] == QLatin1Char('-') && d[7] == QLatin1Char('-'))
        date = QDate(chiffres(0, 4), chiffres(5, 2), chiffres(8, 2));
    // A month or day of -1 makes the date invalid, but QDate accepts a year of -1, hence the
    // separate test on the year.
    if (date.isValid() && date.year() > 0)
        return date.toString(QStringLiteral("yyyy-MM-dd"));
    return v;
}

Lecture lire(const QByteArray &contenu)
{
    Lecture r;
    const QList<QByteArray> lignes = lignesPhysiques(enUtf8(contenu));
    const qsizetype n = lignes.size();
    std::optional<Brouillon> carte;
    // Counts every BEGIN, dropped cards included: if the first of three cards is unreadable, the
    // other two still have positions 1 and 2.
    int position = -1;
    qsizetype i = 0;
    // One logical line: the physical line and those folded after it.
    auto suivante = [&] {
        QByteArray l = lignes[i++];
        // Exactly one leading blank is removed, so a second one is kept as part of the text. The
        // emptiness test protects the access to the first character and lets a blank line end the
        // folding.
        while (i < n && !lignes[i].isEmpty() && estBlanc(lignes[i][0]))
            l += lignes[i++].mid(1);
        return l;
    };
    // Some 2.1 writers put base64 data (a photo) on lines of their own, until a blank line.
    bool donneesBase64 = false;
    while (i < n) {
        const QByteArray ligne = suivante();
        if (ligne.trimmed().isEmpty()) {
            donneesBase64 = false;
            continue;
        }
        std::optional<Propriete> p = analyser(ligne);
        if (!p) {
            // Unreadable lines are expected within base64 data and do not spoil the card; those
            // outside a card are passed over.
            if (carte && !donneesBase64)
                carte->lisible = false;
            continue;
        }
        const QByteArray encodage = valeurParametre(*p, "ENCODING").toUpper();
        // Set anew by each readable property, so the tolerance for raw data also ends at the next
        // property without base64.
        donneesBase64 = encodage == "BASE64" || encodage == "B";
        // A quoted-printable value ending in "=" goes on at the next line.
        if (quotedPrintable(*p)) {
            while (p->valeur.endsWith('=')) {
                // "Caf=" followed by "=C3=A9" becomes "Caf=C3=A9". The loop repeats because the
                // joined line may itself end in "="; at the end of the content, what was gathered
                // is kept.
                p->valeur.chop(1);
                if (i >= n)
                    break;
                p->valeur += suivante();
            }
        }
        const QByteArray mot = p->valeur.trimmed().toUpper();
        if (p->nom == "BEGIN" && mot == "VCARD") {
            // A BEGIN inside an open card means that its END never came: the open draft is counted
            // as ignored and a new one starts.
            if (carte)
                ++r.ignorees;
            carte = Brouillon();
            carte->carte.position = ++position;
            continue;
        }
        // Properties outside a card are skipped only now, once their continuation lines have been
        // consumed.
        if (!carte)
            continue;
        if (p->nom == "END" && mot == "VCARD") {
            if (carte->lisible)
                r.cartes.append(terminer(*carte));
            else
                ++r.ignorees;
            // Closing the draft makes whatever follows, up to the next BEGIN, count as outside a
            // card.
            carte.reset();
            continue;
        }
        appliquer(*carte, *p);
    }
    // The content ended before the last card's END, so that card is counted and not returned, even
    // if its lines were readable.
    if (carte)
        ++r.ignorees;
    return r;
}

} // namespace platform::vcard
