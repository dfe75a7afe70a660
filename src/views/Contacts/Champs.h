#pragma once

#include <QObject>
#include <QQmlPropertyMap>
#include <QQmlEngine>
#include <QString>
#include <QVariant>
#include <memory>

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

// The address part of a contact's title: the street and a blank when there is
// one, then the town in brackets when there is one.
inline QString adresseDuTitre(const QObject *o)
{
    QString t;
    if (!vide(o, "adresse"))
        t += texte(o, "adresse") + QLatin1Char(' ');
    if (!vide(o, "ville"))
        t += QLatin1Char('(') + texte(o, "ville") + QLatin1Char(')');
    return t;
}

// The first part of an establishment's title: the name, then " - ", the type
// and a line break when it has a type.
inline QString premierePartieEtablissement(const QObject *o)
{
    QString t = texte(o, "nom");
    if (!vide(o, "nomTypeEtablissement"))
        t += QStringLiteral(" - ") + texte(o, "nomTypeEtablissement") + QLatin1Char('\n');
    return t;
}

// The first part of a fund's title: the name and a line break.
inline QString premierePartieCaisse(const QObject *o)
{
    return texte(o, "nom") + QLatin1Char('\n');
}

// A plain row as an object for the screens: exactly the row's keys, its values
// as read (null ones included).
inline std::shared_ptr<QObject> objetDeLigne(const QVariantMap &ligne)
{
    auto m = std::make_shared<QQmlPropertyMap>();
    QQmlEngine::setObjectOwnership(m.get(), QQmlEngine::CppOwnership);
    for (auto it = ligne.cbegin(); it != ligne.cend(); ++it)
        m->insert(it.key(), it.value());
    return m;
}

} // namespace views::Contacts::champs
