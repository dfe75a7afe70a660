/*
 * Shows one address-book contact as a row with a tick box and, when it has several e-mail
 * addresses, radio buttons to choose one. Giving the row a contact rebuilds its text and sets the
 * controls from the selection that the screen holds under the contact's recordId. Ticking the box
 * adds the contact with its address to that selection and unticking removes it, so the choice is
 * kept by the screen and not by the row.
 */
#include "views/Contacts/irListContactsDuRepertoire.h"

#include "bo/ContactsDuRepertoire.h"
#include "gui/Garde.h"
#include "gui/LignesDeListe.h"
#include "views/Contacts/ContactsDuRepertoireView.h"
#include "dao/RendezVous.h"
#include "views/irListRendezVous.h"

namespace views::Contacts {

irListContactsDuRepertoire::irListContactsDuRepertoire(QObject *parent) : QObject(parent) {}

QObject *irListContactsDuRepertoire::dataObjet() const
{
    return m_contact.data();
}

void irListContactsDuRepertoire::setData(QObject *data)
{
    // An object of another type casts to null and so counts as no contact.
    auto *c = qobject_cast<bo::ContactDuRepertoire *>(data);
    if (c == m_contact)
        return;
    m_contact = c;
    emit dataChanged();
    gui::garde([&] { view_creationCompleteHandler(); });
}

QString irListContactsDuRepertoire::markup(const bo::ContactDuRepertoire &c)
{
    QString m = c.compositename.isEmpty()
        ? QStringLiteral("<b>Prénom et nom indéfinis !</b>\n")
        : QStringLiteral("<b>") + c.compositename.toHtmlEscaped() + QStringLiteral("</b>\n");
    // A part counts as given when it holds a text, the empty text included.
    if (c.adressTitle.isValid())
        m += c.adressTitle.toString().toHtmlEscaped();
    if (c.adressCp.isValid())
        m += QLatin1Char(' ') + c.adressCp.toString().toHtmlEscaped();
    // The town brings its own newline, and any address part adds one more: with a town the
    // telephone line comes after a blank line, without one directly below.
    if (c.adressVille.isValid())
        m += QLatin1Char(' ') + c.adressVille.toString().toHtmlEscaped() + QLatin1Char('\n');
    if (c.adressTitle.isValid() || c.adressCp.isValid() || c.adressVille.isValid())
        m += QLatin1Char('\n');
    const QStringList phones = c.listePhones();
    if (!phones.isEmpty()) {
        m += QStringLiteral("Téléphone fixe : ") + phones.first().toHtmlEscaped();
        if (phones.size() >= 2)
            m += QStringLiteral(" - Téléphone mobile : ") + phones.at(1).toHtmlEscaped();
    }
    return m;
}

QQuickItem *irListContactsDuRepertoire::controle(const QString &id) const
{
    return gui::itemNomme(item, id);
}

QList<QQuickItem *> irListContactsDuRepertoire::radios() const
{
    QList<QQuickItem *> r;
    // Fewer than two addresses need no choice, so the list is empty. The first two buttons are
    // named rbChoixEmail0 and rbChoixEmail1, the next rbChoix2, rbChoix3 and so on.
    for (qsizetype i = 0; i < m_emails.size() && m_emails.size() >= 2; ++i)
        if (QQuickItem *rb = controle(i < 2 ? QStringLiteral("rbChoixEmail%1").arg(i) : QStringLiteral("rbChoix%1").arg(i)))
            r.append(rb);
    return r;
}

QString irListContactsDuRepertoire::emailChoisi() const
{
    // Without a ticked button, or with fewer than two addresses, the result is an empty string.
    for (QQuickItem *rb : radios())
        if (rb->property("checked").toBool())
            return rb->property("value").toMap().value(QStringLiteral("email")).toString();
    return QString();
}

void irListContactsDuRepertoire::view_creationCompleteHandler()
{
    if (!m_contact)
        return;
    m_emails = m_contact->listeEmails();
    m_texteCorps = views::irListRendezVous::texteAffiche(markup(*m_contact));
    m_libelleChoixEmail = m_emails.size() == 1 ? QStringLiteral("Adresse email : ") + m_emails.first()
                                               : QStringLiteral("Adresse email : ");
    emit contenuChanged();

    // A row given another record shows what the selection holds for it.
    const bo::ContactSelectionne *choix = ecran ? ecran->choixDe(m_contact->recordId) : nullptr;
    if (QQuickItem *chk = controle(QStringLiteral("chkElementListContact")))
        chk->setProperty("checked", choix != nullptr);
    const QList<QQuickItem *> rbs = radios();
    // The stored address gives the button to tick: with a, b and c, a choice of b gives 1. An
    // address not in the list gives -1, raised to 0, so the first button is ticked, as it is
    // without a choice.
    const qsizetype coche = choix ? std::max<qsizetype>(0, m_emails.indexOf(choix->emailSelectionne)) : 0;
    for (qsizetype i = 0; i < rbs.size(); ++i)
        rbs.at(i)->setProperty("checked", i == coche);
}

void irListContactsDuRepertoire::onClickChkElementListContact()
{
    gui::garde([&] {
        if (!m_contact || !ecran)
            return;
        const QQuickItem *chk = controle(QStringLiteral("chkElementListContact"));
        if (chk && chk->property("checked").toBool()) {
            QString email;
            // One address is taken as it is, two or more go by the radio button, and none leaves
            // the text empty.
            if (m_emails.size() == 1)
                email = m_emails.first();
            else if (m_emails.size() >= 2)
                email = emailChoisi();
            ecran->choisir(bo::ContactSelectionne::depuis(*m_contact, email));
        } else {
            ecran->retirer(m_contact->recordId);
        }
    });
}

} // namespace views::Contacts
