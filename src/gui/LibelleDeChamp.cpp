/*
 * Puts the label into an empty field when it loses the focus and takes it out when the focus
 * comes. The two handlers keep no state of their own: the field's text and styleName tell them
 * what it holds.
 */
#include "gui/LibelleDeChamp.h"

namespace gui {

LibelleDeChamp::LibelleDeChamp(QQuickItem *champ, const QString &labelText)
    : QObject(champ), m_champ(champ), m_labelText(labelText)
{
    if (!champ)
        return;
    connect(champ, &QQuickItem::activeFocusChanged, this, &LibelleDeChamp::surFocus);
    // The label stays above the field as its caption once the field is filled,
    // without the brackets that mark it as a placeholder.
    if (champ->metaObject()->indexOfProperty("legende") >= 0)
        champ->setProperty("legende", legende(labelText));
}

QString LibelleDeChamp::legende(const QString &labelText)
{
    const QString l = labelText.trimmed();
    // "[ Nom ]" gives "Nom"; "[]" has only two characters and stays as it is.
    if (l.size() > 2 && l.startsWith(QLatin1Char('[')) && l.endsWith(QLatin1Char(']')))
        return l.mid(1, l.size() - 2).trimmed();
    return l;
}

void LibelleDeChamp::surFocus(bool actif)
{
    if (actif)
        focusIn();
    else
        focusOut();
}

void LibelleDeChamp::focusIn()
{
    // Both must match: the same words typed by the user have the normal style and are kept.
    if (m_champ->property("text").toString() == m_labelText
        && m_champ->property("styleName").toString() == STYLE_TEXTE_GRIS_DE_LABEL)
        m_champ->setProperty("text", QString());
    m_champ->setProperty("styleName", STYLE_TEXTE_NORMAL);
}

void LibelleDeChamp::focusOut()
{
    if (!m_champ->property("text").toString().isEmpty())
        return;
    m_champ->setProperty("text", m_labelText);
    m_champ->setProperty("styleName", STYLE_TEXTE_GRIS_DE_LABEL);
}

} // namespace gui
