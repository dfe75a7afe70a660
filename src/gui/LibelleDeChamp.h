#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>

namespace gui {

// Style names of the text fields (their `styleName` property).
inline const QString STYLE_TEXTE_GRIS_DE_LABEL = QStringLiteral("textInputTexteGrisDeLabel");
inline const QString STYLE_TEXTE_NORMAL = QStringLiteral("textInputTexteNormal");

// The placeholder label of a text field: an empty field shows its label in the
// grey style and counts as empty exactly while it has that style. The field
// must have `text`, `activeFocus` and a string property `styleName`; a field
// with a string property `legende` gets the label there too, as its caption.
// The object is a child of the field and lives as long as it.
class LibelleDeChamp : public QObject
{
    Q_OBJECT
public:
    LibelleDeChamp(QQuickItem *champ, const QString &labelText);

    QQuickItem *champ() const { return m_champ; }
    QString labelText() const { return m_labelText; }
    // The caption shown above a filled field: the label without its brackets.
    static QString legende(const QString &labelText);

private:
    void surFocus(bool actif);
    void focusIn();
    void focusOut();

    QPointer<QQuickItem> m_champ;
    QString m_labelText;
};

} // namespace gui
