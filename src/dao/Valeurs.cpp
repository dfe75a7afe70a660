/*
 * Carries values between Qt and SQLite in both directions: lier() turns a QVariant into a bound
 * parameter, and lire() or a Lecteur turns a cell of the current row into a Qt value, by its
 * SQLite type and its column's declared type. Dates are stored as local text; a quick path reads
 * the exact stored form, and a tolerant parser takes the other forms. A cell that does not read as
 * a date can go through dateIlisible(), dateOuNull() and lier() and come out as it was stored. A
 * Lecteur does not step the statement: it reads whichever row is current.
 */
#include "dao/Valeurs.h"

#include <sqlite3.h>
#include <cmath>

namespace dao::valeurs {

QDateTime heureLocale(const QDateTime &dt)
{
    // A local time inside a spring-forward gap counts as invalid, yet its fields must survive, so
    // it is returned untouched and not converted.
    if (dt.timeSpec() == Qt::LocalTime || !dt.isValid())
        return dt;
    // With a local zone two hours ahead of UTC, 2024-07-01 22:30 UTC becomes 2024-07-02 00:30: the
    // day can change too.
    return dt.toLocalTime();
}

namespace {

// Writes `n` on `largeur` digits, zero-padded, ending before `fin`.
void chiffres(QChar *fin, int largeur, int n)
{
    // Works backwards from the last digit: 7 on two digits writes '7' at fin[-1], then '0' at
    // fin[-2]. Digits beyond the width are dropped and a negative number would give characters
    // below '0', so callers pass values that fit.
    for (int i = 1; i <= largeur; ++i) {
        fin[-i] = QChar(u'0' + n % 10);
        n /= 10;
    }
}

// "yyyy-MM-dd HH:mm:ss.zzz" written field by field (Qt's format writer costs
// microseconds a call); an invalid field or a year outside 0..9999 goes
// through Qt's writer.
QString texteChamps(const QDate &d, const QTime &t)
{
    // Four digits hold neither a longer year nor a sign, hence the bounds. Qt writes an invalid
    // date as an empty text, so the result then no longer has the fixed width.
    if (!d.isValid() || !t.isValid() || d.year() < 0 || d.year() > 9999)
        return d.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char(' ') + t.toString(QStringLiteral("HH:mm:ss.zzz"));
    // The 23 characters start without content, so each position must be written below: 10 for the
    // day, a space, then 12 for the time.
    QString s(23, Qt::Uninitialized);
    QChar *p = s.data();
    // Each call gets the end of its field, which is also the index of the separator that follows:
    // the year fills 0 to 3 and the dash goes at 4.
    chiffres(p + 4, 4, d.year());
    p[4] = u'-';
    chiffres(p + 7, 2, d.month());
    p[7] = u'-';
    chiffres(p + 10, 2, d.day());
    p[10] = u' ';
    chiffres(p + 13, 2, t.hour());
    p[13] = u':';
    chiffres(p + 16, 2, t.minute());
    p[16] = u':';
    chiffres(p + 19, 2, t.second());
    p[19] = u'.';
    chiffres(p + 23, 3, t.msec());
    return s;
}

} // namespace

QString texteDateHeure(const QDateTime &d)
{
    // Reads date() and time() separately, without asking whether the date-time is valid, so that a
    // gap time is still written with its fields.
    const QDateTime dt = heureLocale(d);
    return texteChamps(dt.date(), dt.time());
}

QString texteDate(const QDate &d)
{
    // A plain day gets midnight, so it has the same width as a date-time and sorts before the
    // later times of that day. As the upper bound of a BETWEEN it takes in only that day's
    // midnight.
    return texteChamps(d, QTime(0, 0));
}

namespace {

bool blanc(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f' || c == u'\v';
}

bool chiffre(char16_t c)
{
    // ASCII digits only: QChar::isDigit() would let in digits of other scripts, for which
    // subtracting '0' does not give the digit's value.
    return c >= u'0' && c <= u'9';
}

// Digits of a fixed-width field of `t` at `debut`; false on anything else.
bool nombreDe(QStringView t, qsizetype debut, int longueur, int &n)
{
    // The bound is tested before any character is read, so callers may ask for a field that runs
    // past the end. When the answer is false, `n` may hold a partial number and must not be used.
    if (debut + longueur > t.size())
        return false;
    n = 0;
    for (qsizetype i = debut; i < debut + longueur; ++i) {
        if (!chiffre(t[i].unicode()))
            return false;
        n = n * 10 + (t[i].unicode() - u'0');
    }
    return true;
}

} // namespace

// The stored form "yyyy-MM-dd HH:mm:ss.zzz", read without Qt's format parser
// (which costs tens of microseconds a call); false for any other text.
static bool lireFormeStockee(const QString &t, QDateTime &resultat)
{
    // The length comes first: the fixed indices that follow, up to 22, exist only in a text of 23
    // characters.
    if (t.size() != 23 || t[4] != u'-' || t[7] != u'-' || t[10] != u' ' || t[13] != u':' || t[16] != u':'
        || t[19] != u'.')
        return false;
    int a, mo, j, h, mi, s, ms;
    if (!nombreDe(t, 0, 4, a) || !nombreDe(t, 5, 2, mo) || !nombreDe(t, 8, 2, j) || !nombreDe(t, 11, 2, h)
        || !nombreDe(t, 14, 2, mi) || !nombreDe(t, 17, 2, s) || !nombreDe(t, 20, 3, ms))
        return false;
    // Digits in the right places are not enough: "2024-02-30 10:00:00.000" has the form but no
    // such day exists.
    if (!QDate::isValid(a, mo, j) || !QTime::isValid(h, mi, s, ms))
        return false;
    resultat = QDateTime(QDate(a, mo, j), QTime(h, mi, s, ms));
    return true;
}

namespace {

// The forms that SQLite's date and time functions read: "YYYY-MM-DD", then
// blanks or "T", "HH:MM", ":SS", "." and any number of digits (rounded to
// the millisecond, as SQLite rounds them), and a zone "Z" or "+HH:MM" /
// "-HH:MM", which names an instant: its fields are then that instant's local
// wall-clock time. Blanks around the text are allowed; a day or a time that
// does not exist (30 February, 24:00) is not a date.
bool lireChamps(QStringView t, QDate &jour, QTime &heure)
{
    qsizetype i = 0, n = t.size();
    while (i < n && blanc(t[i].unicode()))
        ++i;
    while (n > i && blanc(t[n - 1].unicode()))
        --n;
    // Narrows the view to the text between the blanks, so that the fixed positions below count
    // from its first character.
    t = t.sliced(i, n - i);
    n = t.size();
    int a, mo, j;
    // The order of the tests matters: `n < 10` has to come before t[4] and t[7] are read. A text
    // of exactly ten characters is a day alone and gets the time 00:00.
    if (!nombreDe(t, 0, 4, a) || n < 10 || t[4] != u'-' || !nombreDe(t, 5, 2, mo) || t[7] != u'-'
        || !nombreDe(t, 8, 2, j) || !QDate::isValid(a, mo, j))
        return false;
    i = 10;
    while (i < n && (blanc(t[i].unicode()) || t[i] == u'T'))
        ++i;
    int h = 0, mi = 0, s = 0, ms = 0, zone = 0;
    bool avecZone = false;
    if (i < n) {
        // The minutes are required once an hour is there: "2024-03-05 14" is refused. The length
        // test before t[i + 2] keeps the index inside the text.
        if (!nombreDe(t, i, 2, h) || i + 2 >= n || t[i + 2] != u':' || !nombreDe(t, i + 3, 2, mi))
            return false;
        i += 5;
        if (i < n && t[i] == u':') {
            if (!nombreDe(t, i + 1, 2, s))
                return false;
            i += 3;
            // A point without a digit after it is not consumed here; it reaches the zone test
            // below, which refuses it.
            if (i + 1 < n && t[i] == u'.' && chiffre(t[i + 1].unicode())) {
                ++i;
                int rang = 0;
                for (; i < n && chiffre(t[i].unicode()); ++i, ++rang) {
                    const int c = t[i].unicode() - u'0';
                    // The first three digits build the milliseconds, the fourth rounds them and
                    // later ones are skipped: ".4567" gives 456, then 457. ".9996" gives 1000,
                    // which no QTime accepts and which is carried over further down.
                    if (rang < 3)
                        ms = ms * 10 + c;
                    else if (rang == 3 && c >= 5)
                        ++ms;
                }
                // Short fractions are scaled up: ".5" counts 5, then 50, then 500 milliseconds.
                for (; rang < 3; ++rang)
                    ms *= 10;
            }
        }
        while (i < n && blanc(t[i].unicode()))
            ++i;
        if (i < n) {
            const char16_t c = t[i].unicode();
            if (c == u'Z' || c == u'z') {
                // A "Z" leaves the offset at 0, but `avecZone` is still set below, so the fields
                // are converted to local time.
                ++i;
            } else if (c == u'+' || c == u'-') {
                int zh, zm;
                if (!nombreDe(t, i + 1, 2, zh) || i + 3 >= n || t[i + 3] != u':' || !nombreDe(t, i + 4, 2, zm)
                    || zh > 14 || zm > 59)
                    return false;
                // The offset in minutes, with its sign: "-05:30" gives -330.
                zone = (c == u'-' ? -1 : 1) * (zh * 60 + zm);
                i += 6;
            } else {
                return false;
            }
            avecZone = true;
            // The zone has to end the text; trailing blanks were already cut off at the start.
            if (i < n)
                return false;
        }
    }
    // The milliseconds are left out of this test because they may be 1000 here, which is a carry
    // and not an error.
    if (!QTime::isValid(h, mi, s))
        return false;
    jour = QDate(a, mo, j);
    heure = QTime(h, mi, s);
    // Without a zone or a carry the fields are returned as written, with no date-time in between,
    // so a gap time is not shifted.
    if (!avecZone && ms < 1000) {
        heure = QTime(h, mi, s, ms);
        return true;
    }
    // Fields counted without a zone, then the instant (a fraction rounded up
    // to the next second may change the day).
    QDateTime champs(jour, heure, Qt::UTC);
    // Counting in UTC avoids jumps of the local clock. Subtracting the offset gives the instant:
    // 10:00 at -05:30 becomes 15:30. A carry moves on by itself: 2024-12-31 23:59:59.9996 becomes
    // 2025-01-01 00:00:00.000.
    champs = champs.addMSecs(ms - qint64(zone) * 60000);
    if (avecZone)
        champs = champs.toLocalTime();
    jour = champs.date();
    heure = champs.time();
    return jour.isValid();
}

} // namespace

QDateTime lireDateHeure(const QString &texte)
{
    QDateTime rapide;
    // The program's own texts end here; only other forms pay for the tolerant parser.
    if (lireFormeStockee(texte, rapide))
        return rapide;
    QDate jour;
    QTime heure;
    if (!lireChamps(texte, jour, heure))
        return {};
    // The fields may fall in a gap, which makes the result invalid as a whole. Callers therefore
    // test date().isValid(), not isValid().
    return QDateTime(jour, heure);
}

static int lierTexte(sqlite3_stmt *stmt, int index, const QString &s)
{
    const QByteArray u = s.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes during the call; the buffer is gone when this
    // function returns. An empty text still has a non-null pointer, so it is bound as an empty
    // text and not as NULL.
    return sqlite3_bind_text(stmt, index, u.constData(), int(u.size()), SQLITE_TRANSIENT);
}

int lier(sqlite3_stmt *stmt, int index, const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return sqlite3_bind_null(stmt, index);
    // A registered type's id is known only at run time, so it cannot be a case of the switch below
    // and is tested first.
    if (v.typeId() == qMetaTypeId<ValeurStockee>()) {
        const ValeurStockee s = v.value<ValeurStockee>();
        switch (s.type) {
        case SQLITE_INTEGER:
            return sqlite3_bind_int64(stmt, index, s.entier);
        case SQLITE_FLOAT:
            return sqlite3_bind_double(stmt, index, s.reel);
        case SQLITE_TEXT:
            // The explicit length keeps bytes after an embedded zero, which a zero-terminated bind
            // would cut off.
            return sqlite3_bind_text(stmt, index, s.octets.constData(), int(s.octets.size()), SQLITE_TRANSIENT);
        case SQLITE_BLOB:
            return sqlite3_bind_blob(stmt, index, s.octets.constData(), int(s.octets.size()), SQLITE_TRANSIENT);
        default:
            return sqlite3_bind_null(stmt, index);
        }
    }
    switch (v.typeId()) {
    case QMetaType::Bool:
        return sqlite3_bind_int(stmt, index, v.toBool() ? 1 : 0);
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return sqlite3_bind_int64(stmt, index, v.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return sqlite3_bind_double(stmt, index, v.toDouble());
    case QMetaType::QString: {
        const QString s = v.toString();
        // In Qt 6 a QVariant that holds a null QString is not itself null, so it passes the first
        // test and has to be caught here.
        if (s.isNull())
            return sqlite3_bind_null(stmt, index);
        return lierTexte(stmt, index, s);
    }
    case QMetaType::QDate: {
        const QDate d = v.toDate();
        if (!d.isValid())
            return sqlite3_bind_null(stmt, index);
        return lierTexte(stmt, index, texteDate(d));
    }
    case QMetaType::QDateTime: {
        const QDateTime dt = v.toDateTime();
        // Tests the day alone: a gap time fails dt.isValid() but has to be stored with its fields.
        if (!dt.date().isValid())
            return sqlite3_bind_null(stmt, index);
        return lierTexte(stmt, index, texteDateHeure(dt));
    }
    default:
        // Other types go in by their text form, a QByteArray included; a BLOB is bound only
        // through a ValeurStockee.
        return lierTexte(stmt, index, v.toString());
    }
}

namespace {

Lecteur::Genre genreDeclare(sqlite3_stmt *stmt, int colonne)
{
    const char *decl = sqlite3_column_decltype(stmt, colonne);
    // SQLite gives no declared type for an expression, so a MAX() over a date column is read here
    // as plain text.
    if (!decl)
        return Lecteur::Genre::Autre;
    if (qstricmp(decl, "DATETIME") == 0 || qstricmp(decl, "DATE") == 0)
        return Lecteur::Genre::DateHeure;
    if (qstricmp(decl, "BOOLEAN") == 0 || qstricmp(decl, "BOOL") == 0)
        return Lecteur::Genre::Booleen;
    return Lecteur::Genre::Autre;
}

QString texteValeur(sqlite3_value *v)
{
    // The byte count is passed along so that a text with a zero byte inside is read whole.
    return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_value_text(v)), sqlite3_value_bytes(v));
}

// A cell of the statement's current row: one call into the connection, then
// plain reads of the value, which lives until the next step. A connection is
// used by one thread at a time.
sqlite3_value *cellule(sqlite3_stmt *stmt, int colonne)
{
    return sqlite3_column_value(stmt, colonne);
}

QVariant lireSelonGenre(sqlite3_value *v, Lecteur::Genre genre)
{
    const int type = sqlite3_value_type(v);
    if (type == SQLITE_NULL)
        return {};
    // A text that does not read as a date is returned as text, and a number in a date column as a
    // number, so callers must check the type they receive.
    if (genre == Lecteur::Genre::DateHeure && type == SQLITE_TEXT) {
        const QString t = texteValeur(v);
        const QDateTime dt = lireDateHeure(t);
        if (dt.date().isValid())
            return dt;
        return t;
    }
    // A BLOB in a boolean column matches none of these branches and falls through to the general
    // switch as bytes.
    if (genre == Lecteur::Genre::Booleen) {
        if (type == SQLITE_INTEGER)
            return sqlite3_value_int64(v) != 0;
        if (type == SQLITE_FLOAT)
            return sqlite3_value_double(v) != 0.0;
        if (type == SQLITE_TEXT) {
            const QByteArray t(reinterpret_cast<const char *>(sqlite3_value_text(v)));
            return !(t == "0" || t.compare("false", Qt::CaseInsensitive) == 0 || t.isEmpty());
        }
    }
    switch (type) {
    case SQLITE_INTEGER:
        return qlonglong(sqlite3_value_int64(v));
    case SQLITE_FLOAT:
        return sqlite3_value_double(v);
    case SQLITE_BLOB:
        return QByteArray(reinterpret_cast<const char *>(sqlite3_value_blob(v)), sqlite3_value_bytes(v));
    default:
        return texteValeur(v);
    }
}

// Digits of a fixed-width field; false on any other character.
bool champ(const char *p, int longueur, int &n)
{
    // Does no length check, so the caller must have made sure that all the characters exist. Bytes
    // of a multi-byte UTF-8 character lie outside '0' to '9' and are refused.
    n = 0;
    for (int i = 0; i < longueur; ++i) {
        if (p[i] < '0' || p[i] > '9')
            return false;
        n = n * 10 + (p[i] - '0');
    }
    return true;
}

// The stored form "yyyy-MM-dd HH:mm:ss.zzz" in UTF-8, split into its fields.
bool champsFormeStockee(const char *t, int taille, QDate &jour, QTime &heure)
{
    // `taille` counts bytes, and the stored form is pure ASCII, so 23 bytes are 23 characters. The
    // two results are written only once every test has passed.
    if (taille != 23 || t[4] != '-' || t[7] != '-' || t[10] != ' ' || t[13] != ':' || t[16] != ':' || t[19] != '.')
        return false;
    int a, mo, j, h, mi, s, ms;
    if (!champ(t, 4, a) || !champ(t + 5, 2, mo) || !champ(t + 8, 2, j) || !champ(t + 11, 2, h)
        || !champ(t + 14, 2, mi) || !champ(t + 17, 2, s) || !champ(t + 20, 3, ms))
        return false;
    if (!QDate::isValid(a, mo, j) || !QTime::isValid(h, mi, s, ms))
        return false;
    jour = QDate(a, mo, j);
    heure = QTime(h, mi, s, ms);
    return true;
}

} // namespace

QVariant lire(sqlite3_stmt *stmt, int colonne)
{
    // Resolves the declared type at each call; over many rows a Lecteur does that work once.
    return lireSelonGenre(cellule(stmt, colonne), genreDeclare(stmt, colonne));
}

Lecteur::Lecteur(sqlite3_stmt *stmt) : m_stmt(stmt)
{
    // The columns are known as soon as the statement is prepared, so a Lecteur can be made before
    // the first step. It keeps the pointer without owning it and must not outlive the statement.
    const int n = sqlite3_column_count(stmt);
    m_genres.reserve(n);
    m_noms.reserve(n);
    for (int c = 0; c < n; ++c) {
        m_genres.append(genreDeclare(stmt, c));
        const char *nom = sqlite3_column_name(stmt, c);
        // SQLite may return a null name when memory runs out; the empty text keeps the search
        // below to real strings.
        m_noms.append(nom ? nom : "");
    }
}

int Lecteur::colonne(const char *nom) const
{
    // Case counts, and the first match wins: with two columns named "id" only the first is found,
    // so the second needs an alias. The search is linear and best done once, before the loop over
    // the rows.
    for (int c = 0; c < m_noms.size(); ++c)
        if (qstrcmp(m_noms[c], nom) == 0)
            return c;
    return -1;
}

QVariant Lecteur::valeur(int colonne) const
{
    // Only a negative index is caught; an index has to stay below nombreColonnes().
    if (colonne < 0)
        return {};
    return lireSelonGenre(cellule(m_stmt, colonne), m_genres[colonne]);
}

QByteArrayView Lecteur::octets(int colonne) const
{
    if (colonne < 0)
        return {};
    sqlite3_value *v = cellule(m_stmt, colonne);
    // Takes no account of the declared type: a number comes as SQLite's text of it and a date as
    // its stored characters. An empty text keeps a non-null pointer, which sets it apart from
    // NULL.
    const auto *p = reinterpret_cast<const char *>(sqlite3_value_text(v));
    return p ? QByteArrayView(p, sqlite3_value_bytes(v)) : QByteArrayView();
}

QString Lecteur::texte(int colonne) const
{
    if (colonne < 0)
        return QString();
    sqlite3_value *v = cellule(m_stmt, colonne);
    switch (sqlite3_value_type(v)) {
    case SQLITE_NULL:
        return QString();
    case SQLITE_INTEGER:
        // Integers and plain texts take a direct way without a QVariant. In a boolean column a
        // stored 1 must go the long way, because its text form is "true" and not "1".
        if (m_genres[colonne] != Genre::Booleen)
            return QString::number(sqlite3_value_int64(v));
        break;
    case SQLITE_TEXT:
        if (m_genres[colonne] == Genre::Autre)
            return texteValeur(v);
        break;
    default:
        break;
    }
    // A readable date comes out in Qt's ISO form, with a "T" between day and time, and not as its
    // stored text.
    return lireSelonGenre(v, m_genres[colonne]).toString();
}

bool Lecteur::booleen(int colonne) const
{
    if (colonne < 0)
        return false;
    sqlite3_value *v = cellule(m_stmt, colonne);
    const int type = sqlite3_value_type(v);
    if (type == SQLITE_NULL)
        return false;
    if (type == SQLITE_INTEGER)
        return sqlite3_value_int64(v) != 0;
    // The namespace is spelled out because this method hides the free function of the same name.
    return valeurs::booleen(lireSelonGenre(v, m_genres[colonne]));
}

bool Lecteur::vrai(int colonne) const
{
    if (colonne < 0)
        return false;
    sqlite3_value *v = cellule(m_stmt, colonne);
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
        // Stricter than booleen(): a stored 2 is true there and false here.
        return sqlite3_value_int64(v) == 1;
    case SQLITE_FLOAT:
        return sqlite3_value_double(v) == 1.0;
    case SQLITE_TEXT: {
        const char *t = reinterpret_cast<const char *>(sqlite3_value_text(v));
        return qstrcmp(t, "1") == 0 || qstricmp(t, "true") == 0;
    }
    default:
        return false;
    }
}

QVariant Lecteur::dateIlisible(int colonne) const
{
    if (colonne < 0)
        return {};
    QDate jour;
    QTime heure;
    // A boolean column is refused by dateHeure(), so a value in one is returned as stored.
    if (dateHeure(colonne, jour, heure))
        return {};
    sqlite3_value *v = cellule(m_stmt, colonne);
    ValeurStockee s;
    // The type tells lier() which member to bind; the others keep their defaults, so equal cells
    // compare equal. The text "05/03/2024" fills `octets`, an integer fills `entier`.
    s.type = sqlite3_value_type(v);
    switch (s.type) {
    case SQLITE_INTEGER:
        s.entier = sqlite3_value_int64(v);
        break;
    case SQLITE_FLOAT:
        s.reel = sqlite3_value_double(v);
        break;
    case SQLITE_TEXT:
        s.octets = QByteArray(reinterpret_cast<const char *>(sqlite3_value_text(v)), sqlite3_value_bytes(v));
        break;
    case SQLITE_BLOB:
        s.octets = QByteArray(reinterpret_cast<const char *>(sqlite3_value_blob(v)), sqlite3_value_bytes(v));
        break;
    default:
        return {};
    }
    return QVariant::fromValue(s);
}

bool Lecteur::dateHeure(int colonne, QDate &jour, QTime &heure) const
{
    // Only a text holds a date (a boolean column reads as a boolean).
    if (colonne < 0 || m_genres[colonne] == Genre::Booleen)
        return false;
    sqlite3_value *v = cellule(m_stmt, colonne);
    if (sqlite3_value_type(v) != SQLITE_TEXT)
        return false;
    const char *t = reinterpret_cast<const char *>(sqlite3_value_text(v));
    const int taille = sqlite3_value_bytes(v);
    // Tries the raw bytes first and builds a QString only for other forms. A column without a
    // declared type is accepted too, so a computed date can be read here. Use the two results only
    // when the answer is true.
    if (champsFormeStockee(t, taille, jour, heure))
        return true;
    return lireChamps(QString::fromUtf8(t, taille), jour, heure);
}

qint64 entierOuZero(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return 0;
    switch (v.typeId()) {
    case QMetaType::Bool:
        return v.toBool() ? 1 : 0;
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = v.toDouble();
        // Cuts towards zero, so -2.7 gives -2; NaN and the infinities give 0.
        return std::isfinite(d) ? qint64(std::trunc(d)) : 0;
    }
    case QMetaType::QString:
    case QMetaType::QByteArray: {
        const QString s = v.toString().trimmed();
        bool ok = false;
        // The whole-number reading comes first because a double is exact only up to 2^53 and would
        // round larger identifiers. "12.9" fails here and is cut to 12 below, and "1e3" gives
        // 1000.
        const qint64 n = s.toLongLong(&ok);
        if (ok)
            return n;
        const double d = s.toDouble(&ok);
        return (ok && std::isfinite(d)) ? qint64(std::trunc(d)) : 0;
    }
    default: {
        bool ok = false;
        const qint64 n = v.toLongLong(&ok);
        return ok ? n : 0;
    }
    }
}

bool booleen(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return false;
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString().trimmed();
        // Any text other than these three counts as true, "0.0" included.
        return !(s.isEmpty() || s == QLatin1String("0") || s.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0);
    }
    return v.toBool();
}

QVariant texteOuNull(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return QVariant(QString());
    return v.toString();
}

QVariant dateOuNull(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return {};
    // Dates pass unchanged, since lier() does the conversion to local text, and a ValeurStockee
    // passes so that an unreadable date survives a save.
    if (v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime
        || v.typeId() == qMetaTypeId<ValeurStockee>())
        return v;
    if (v.typeId() == QMetaType::QString) {
        const QDateTime dt = lireDateHeure(v.toString());
        // Text that is not a date becomes NULL and is not stored as typed; values of the remaining
        // types end the same way.
        return dt.date().isValid() ? QVariant(dt) : QVariant();
    }
    return {};
}

} // namespace dao::valeurs
