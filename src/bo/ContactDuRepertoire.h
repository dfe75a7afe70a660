#pragma once

#include <QDate>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <optional>

namespace bo {

// One contact offered by an import. The optional values are unset (an
// invalid QVariant) when the address book gives none.
class ContactDuRepertoire : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString compositename MEMBER compositename CONSTANT)
    Q_PROPERTY(QVariant birthdate MEMBER birthdate CONSTANT)
    Q_PROPERTY(qint64 recordId MEMBER recordId CONSTANT)
    Q_PROPERTY(QVariant adressTitle MEMBER adressTitle CONSTANT)
    Q_PROPERTY(QVariant adressCp MEMBER adressCp CONSTANT)
    Q_PROPERTY(QVariant adressVille MEMBER adressVille CONSTANT)
    Q_PROPERTY(QVariant phones MEMBER phones CONSTANT)
    Q_PROPERTY(QVariant emails MEMBER emails CONSTANT)
public:
    using QObject::QObject;

    QString name;
    QString compositename;
    QVariant birthdate;   // text
    qint64 recordId = 0;
    QVariant adressTitle; // texts: "" without address, unset when the address lacks the part
    QVariant adressCp;
    QVariant adressVille;
    QVariant phones; // QStringList
    QVariant emails; // QStringList

    QStringList listePhones() const { return phones.toStringList(); }
    QStringList listeEmails() const { return emails.toStringList(); }
};

// One contact chosen for copying.
struct ContactSelectionne
{
    QString name;
    QString compositename;
    qint64 recordId = 0;
    std::optional<QDate> birthdate;
    QVariant adressTitle;
    QVariant adressCp;
    QVariant adressVille;
    // At least two entries.
    QStringList phones;
    QString emailSelectionne;

    // Built from a contact and the e-mail chosen for it; the contact is left unchanged.
    static ContactSelectionne depuis(const ContactDuRepertoire &contact, const QString &emailSelectionne);
    // The date that a birth date text names as yyyy-MM-dd; none for any other text.
    static std::optional<QDate> dateDeNaissance(const QVariant &texte);
};

using ContactsDuRepertoireListe = QList<std::shared_ptr<ContactDuRepertoire>>;
using ContactsSelectionnes = QList<ContactSelectionne>;

} // namespace bo
