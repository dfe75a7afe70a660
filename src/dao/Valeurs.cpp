#include "dao/Valeurs.h"

#include <sqlite3.h>
#include <cmath>

namespace dao::valeurs {

QDateTime heureLocale(const QDateTime &dt)
{
    if (dt.timeSpec() == Qt::LocalTime || !dt.isValid())
        return dt;
    return dt.toLocalTime();
}

QString texteDateHeure(const QDateTime &d)
{
    const QDateTime dt = heureLocale(d);
    return dt.date().toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char(' ')
        + dt.time().toString(QStringLiteral("HH:mm:ss.zzz"));
}

QString texteDate(const QDate &d)
{
    return d.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00.000");
}

// The stored form "yyyy-MM-dd HH:mm:ss.zzz", read without Qt's format parser
// (which costs tens of microseconds a call); false for any other text.
static bool lireFormeStockee(const QString &t, QDateTime &resultat)
{
    if (t.size() != 23 || t[4] != u'-' || t[7] != u'-' || t[10] != u' ' || t[13] != u':' || t[16] != u':'
        || t[19] != u'.')
        return false;
    const auto nombre = [&t](int debut, int longueur, int &n) {
        n = 0;
        for (int i = debut; i < debut + longueur; ++i) {
            const char16_t c = t[i].unicode();
            if (c < u'0' || c > u'9')
                return false;
            n = n * 10 + (c - u'0');
        }
        return true;
    };
    int a, mo, j, h, mi, s, ms;
    if (!nombre(0, 4, a) || !nombre(5, 2, mo) || !nombre(8, 2, j) || !nombre(11, 2, h) || !nombre(14, 2, mi)
        || !nombre(17, 2, s) || !nombre(20, 3, ms))
        return false;
    if (!QDate::isValid(a, mo, j) || !QTime::isValid(h, mi, s, ms))
        return false;
    resultat = QDateTime(QDate(a, mo, j), QTime(h, mi, s, ms));
    return true;
}

QDateTime lireDateHeure(const QString &texte)
{
    QDateTime rapide;
    if (lireFormeStockee(texte, rapide))
        return rapide;
    const QString t = texte.trimmed();
    if (t.size() < 10)
        return {};
    const QDate d = QDate::fromString(t.left(10), QStringLiteral("yyyy-MM-dd"));
    if (!d.isValid())
        return {};
    QTime h(0, 0);
    if (t.size() > 11) {
        const QString reste = t.mid(11);
        for (const char *f : {"HH:mm:ss.zzz", "HH:mm:ss", "HH:mm"}) {
            const QTime essai = QTime::fromString(reste, QLatin1String(f));
            if (essai.isValid()) {
                h = essai;
                break;
            }
        }
    }
    return QDateTime(d, h);
}

static int lierTexte(sqlite3_stmt *stmt, int index, const QString &s)
{
    const QByteArray u = s.toUtf8();
    return sqlite3_bind_text(stmt, index, u.constData(), int(u.size()), SQLITE_TRANSIENT);
}

int lier(sqlite3_stmt *stmt, int index, const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return sqlite3_bind_null(stmt, index);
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
        if (!dt.date().isValid())
            return sqlite3_bind_null(stmt, index);
        return lierTexte(stmt, index, texteDateHeure(dt));
    }
    default:
        return lierTexte(stmt, index, v.toString());
    }
}

QVariant lire(sqlite3_stmt *stmt, int colonne)
{
    const int type = sqlite3_column_type(stmt, colonne);
    if (type == SQLITE_NULL)
        return {};
    const char *decl = sqlite3_column_decltype(stmt, colonne);
    const QByteArray declare = decl ? QByteArray(decl).toUpper() : QByteArray();
    if (declare == "DATETIME" || declare == "DATE") {
        if (type == SQLITE_TEXT) {
            const QString t = QString::fromUtf8(
                reinterpret_cast<const char *>(sqlite3_column_text(stmt, colonne)),
                sqlite3_column_bytes(stmt, colonne));
            const QDateTime dt = lireDateHeure(t);
            if (dt.date().isValid())
                return dt;
            return t;
        }
    }
    if (declare == "BOOLEAN" || declare == "BOOL") {
        if (type == SQLITE_INTEGER)
            return sqlite3_column_int64(stmt, colonne) != 0;
        if (type == SQLITE_FLOAT)
            return sqlite3_column_double(stmt, colonne) != 0.0;
        if (type == SQLITE_TEXT) {
            const QByteArray t(reinterpret_cast<const char *>(sqlite3_column_text(stmt, colonne)));
            return !(t == "0" || t.compare("false", Qt::CaseInsensitive) == 0 || t.isEmpty());
        }
    }
    switch (type) {
    case SQLITE_INTEGER:
        return qlonglong(sqlite3_column_int64(stmt, colonne));
    case SQLITE_FLOAT:
        return sqlite3_column_double(stmt, colonne);
    case SQLITE_BLOB:
        return QByteArray(reinterpret_cast<const char *>(sqlite3_column_blob(stmt, colonne)),
                          sqlite3_column_bytes(stmt, colonne));
    default:
        return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, colonne)),
                                 sqlite3_column_bytes(stmt, colonne));
    }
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
        return std::isfinite(d) ? qint64(std::trunc(d)) : 0;
    }
    case QMetaType::QString:
    case QMetaType::QByteArray: {
        const QString s = v.toString().trimmed();
        bool ok = false;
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
    if (v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime)
        return v;
    if (v.typeId() == QMetaType::QString) {
        const QDateTime dt = lireDateHeure(v.toString());
        return dt.date().isValid() ? QVariant(dt) : QVariant();
    }
    return {};
}

} // namespace dao::valeurs
