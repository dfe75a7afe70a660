#pragma once

#include <QObject>
#include <QQmlPropertyMap>
#include <QString>
#include <QVariant>

// Reading and writing the fields of a contact by name, whether the contact is
// a record (properties) or a keyed row (a property map).
namespace views::Contacts::champs {

inline QVariant valeur(const QObject *o, const char *cle)
{
    if (!o)
        return {};
    if (const auto *m = qobject_cast<const QQmlPropertyMap *>(o))
        return m->value(QString::fromLatin1(cle));
    return o->property(cle);
}

inline void ecrire(QObject *o, const char *cle, const QVariant &v)
{
    if (!o)
        return;
    if (auto *m = qobject_cast<QQmlPropertyMap *>(o))
        m->insert(QString::fromLatin1(cle), v);
    else
        o->setProperty(cle, v);
}

// A text field; null (or absent) gives the empty text, never "null".
inline QString texte(const QObject *o, const char *cle)
{
    const QVariant v = valeur(o, cle);
    if (!v.isValid() || v.isNull())
        return QStringLiteral("");
    return v.toString();
}

// Empty: the empty text or null. A text of blanks is not empty.
inline bool vide(const QObject *o, const char *cle)
{
    return texte(o, cle).isEmpty();
}

// A record's id; absent or null means none (a record to add).
inline bool aUnId(const QObject *o)
{
    const QVariant id = valeur(o, "id");
    return id.isValid() && !id.isNull();
}

// A number field: absent, null, not a number or 0 give 0.
inline qint64 nombre(const QVariant &v)
{
    bool ok = false;
    const qint64 n = v.toString().trimmed().toLongLong(&ok);
    return ok ? n : 0;
}

} // namespace views::Contacts::champs
