#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QVarLengthArray>
#include <QByteArrayView>
#include <QVariant>

struct sqlite3_stmt;

namespace dao {

// The one binder and the one reader of column values.
// Date-times are stored as local wall-clock text of fixed width,
// "yyyy-MM-dd HH:mm:ss.zzz", so that BETWEEN orders like time.
namespace valeurs {

inline constexpr const char *FormatDateHeure = "yyyy-MM-dd HH:mm:ss.zzz";

// Stored text of a date-time, written from its date and time fields (a local
// time inside a spring-forward gap is invalid in Qt but keeps both fields).
QString texteDateHeure(const QDateTime &dt);
// The same moment in local time; a local date-time (gap times included) as it is.
QDateTime heureLocale(const QDateTime &dt);
QString texteDate(const QDate &d);
// Local date-time read back from the stored text; an invalid QDateTime when the
// text is not a date. A wall-clock time in a gap keeps its date() and time().
QDateTime lireDateHeure(const QString &texte);

// A stored value that the reader could not read as a date, as it was stored
// (its SQLite type and its bytes or number): bound, it is written back
// unchanged, byte for byte.
struct ValeurStockee
{
    int type = 0; // SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT or SQLITE_BLOB
    QByteArray octets;
    qint64 entier = 0;
    double reel = 0;
    bool operator==(const ValeurStockee &) const = default;
};

// Binds one value at a parameter index: null/invalid and a null QString give
// NULL, bool gives 0/1, integers, reals, texts, QDate (at 00:00:00.000) and
// QDateTime as stored text, a ValeurStockee as it was stored. Returns
// SQLite's result code.
int lier(sqlite3_stmt *stmt, int index, const QVariant &valeur);

// Reads one column of the current row, converted by its declared type:
// DATETIME to a local QDateTime, BOOLEAN to bool, NULL to an invalid QVariant.
QVariant lire(sqlite3_stmt *stmt, int colonne);

// The current row of a statement, read column by column. The columns' names
// and declared types are resolved once, when the reader is made; a column
// index below 0 (a column the statement does not have) reads as absent.
class Lecteur
{
public:
    explicit Lecteur(sqlite3_stmt *stmt);

    int nombreColonnes() const { return int(m_genres.size()); }
    QByteArray nom(int colonne) const { return QByteArray(m_noms[colonne]); }
    // Index of a column by its name or alias; -1 when there is none.
    int colonne(const char *nom) const;

    // The value as lire() gives it.
    QVariant valeur(int colonne) const;
    // NULL or absent gives a null text; any other value its text form.
    QString texte(int colonne) const;
    // The cell's text as SQLite gives it, in UTF-8, valid until the next step;
    // a view without data for NULL or absent.
    QByteArrayView octets(int colonne) const;
    // As booleen(valeur(colonne)).
    bool booleen(int colonne) const;
    // Date and time fields of a date value (a text that reads as a date); false
    // when there is none. A wall-clock time in a gap keeps its fields.
    bool dateHeure(int colonne, QDate &jour, QTime &heure) const;
    // True only for a stored 1 or "true" (in any case), false for any other value.
    bool vrai(int colonne) const;
    // The cell as stored, when it holds a value that dateHeure() does not
    // read; an invalid QVariant for NULL, absent or a date.
    QVariant dateIlisible(int colonne) const;

    enum class Genre : unsigned char { Autre, DateHeure, Booleen };

private:
    sqlite3_stmt *m_stmt;
    QVarLengthArray<Genre, 24> m_genres;
    // SQLite's own texts, which live as long as the statement.
    QVarLengthArray<const char *, 24> m_noms;
};

// Absent, empty or non-numeric values give 0; a numeric text is cut to its
// whole part.
qint64 entierOuZero(const QVariant &v);
// Absent gives false.
bool booleen(const QVariant &v);
// A value bound as text: absent/null stays null (NULL in the database).
QVariant texteOuNull(const QVariant &v);
// A date or date-time argument: absent stays null; a ValeurStockee stays as it is.
QVariant dateOuNull(const QVariant &v);

} // namespace valeurs
} // namespace dao

Q_DECLARE_METATYPE(dao::valeurs::ValeurStockee)
