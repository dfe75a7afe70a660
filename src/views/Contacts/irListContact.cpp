/*
 * Turns a record into the text of its list row and passes a tap on to the list screen. setData()
 * stores the record, signals the change and rebuilds the text; a subclass supplies the markup and
 * may size the display.
 */
#include "views/Contacts/irListContact.h"

#include "gui/Garde.h"
#include "views/Contacts/ListeContacts.h"

namespace views::Contacts {

void irListContact::setData(QObject *data)
{
    if (data == m_record)
        return;
    m_record = data;
    emit dataChanged();
    gui::garde([&] { view_creationCompleteHandler(); });
}

QString irListContact::texteAffiche(const QString &markup)
{
    QString t = markup;
    return t.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
}

void irListContact::view_creationCompleteHandler()
{
    // The record and the item arrive separately, so a call made before both are there does
    // nothing.
    if (!m_record)
        return;
    QQuickItem *affichage = item ? item->findChild<QQuickItem *>(QStringLiteral("taLabelCorps")) : nullptr;
    if (!affichage)
        return;
    const QString texte = texteAffiche(markupDe(*m_record));
    affichage->setProperty("text", texte);
    dimensionner(affichage, texte);
}

void irListContact::taLabelCorps_click()
{
    gui::garde([&] {
        if (ecran && m_record)
            ecran->ouvrirDetail(m_record.data());
    });
}

} // namespace views::Contacts
