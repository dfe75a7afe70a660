#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QStringList>

namespace bo {
class ContactDuRepertoire;
}

namespace views::Contacts {

class ContactsDuRepertoireView;

// The controller of one row of the selection screen: the tick box, the
// summary of the contact and the choice of its e-mail address. Made by the
// screen, owned by the row's item.
class irListContactsDuRepertoire : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *data READ dataObjet WRITE setData NOTIFY dataChanged)
    Q_PROPERTY(QString texteCorps READ texteCorps NOTIFY contenuChanged)
    Q_PROPERTY(QString libelleChoixEmail READ libelleChoixEmail NOTIFY contenuChanged)
    Q_PROPERTY(bool zoneEmailVisible READ zoneEmailVisible NOTIFY contenuChanged)
    Q_PROPERTY(bool choixEmailVisible READ choixEmailVisible NOTIFY contenuChanged)
    // The addresses of the radios after the first two.
    Q_PROPERTY(QStringList emailsSuivants READ emailsSuivants NOTIFY contenuChanged)
    Q_PROPERTY(QString email0 READ email0 NOTIFY contenuChanged)
    Q_PROPERTY(QString email1 READ email1 NOTIFY contenuChanged)

public:
    explicit irListContactsDuRepertoire(QObject *parent = nullptr);

    QPointer<ContactsDuRepertoireView> ecran;
    QPointer<QQuickItem> item;

    bo::ContactDuRepertoire *contact() const { return m_contact; }
    QObject *dataObjet() const;
    void setData(QObject *data);

    QString texteCorps() const { return m_texteCorps; }
    QString libelleChoixEmail() const { return m_libelleChoixEmail; }
    bool zoneEmailVisible() const { return !m_emails.isEmpty(); }
    bool choixEmailVisible() const { return m_emails.size() >= 2; }
    QStringList emailsSuivants() const { return m_emails.mid(2); }
    QString email0() const { return m_emails.value(0); }
    QString email1() const { return m_emails.value(1); }

    // Builds the row from its record: text, e-mail area, and the tick box and
    // radio that the selection holds for it.
    void view_creationCompleteHandler();
    // The summary of a contact; its texts are escaped as HTML.
    static QString markup(const bo::ContactDuRepertoire &contact);

    // A click on the tick box or on an e-mail radio.
    Q_INVOKABLE void onClickChkElementListContact();

signals:
    void dataChanged();
    void contenuChanged();

private:
    QQuickItem *controle(const QString &id) const;
    QList<QQuickItem *> radios() const;
    // The address of the selected radio; empty when none is selected.
    QString emailChoisi() const;

    QPointer<bo::ContactDuRepertoire> m_contact;
    QString m_texteCorps;
    QString m_libelleChoixEmail;
    QStringList m_emails;
};

} // namespace views::Contacts
