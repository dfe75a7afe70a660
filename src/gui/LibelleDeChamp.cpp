#include "gui/LibelleDeChamp.h"

namespace gui {

LibelleDeChamp::LibelleDeChamp(QQuickItem *champ, const QString &labelText)
    : QObject(champ), m_champ(champ), m_labelText(labelText)
{
    if (!champ)
        return;
    connect(champ, &QQuickItem::activeFocusChanged, this, &LibelleDeChamp::surFocus);
    // The label stays above the field as its caption once the field is filled.
    if (champ->metaObject()->indexOfProperty("legende") >= 0)
        champ->setProperty("legende", labelText);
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
