/*
 * Drives a picker from tap to choice: a tap builds a fresh MultiSelectList, hands it the items and
 * the row to mark, sizes it to the window and opens it. The list's change signal leads to
 * surChoix, which stores the choice and closes the list. The open flag guards this path: a tap
 * does nothing while it is set, and closing or resizing does nothing while it is clear.
 */
#include "gui/MultiSelectComponent.h"

#include "gui/MultiSelectList.h"
#include "gui/ToucheRetour.h"

#include <QQmlEngine>
#include <QQuickWindow>
#include <algorithm>

namespace gui {

MultiSelectComponent::MultiSelectComponent(QQuickItem *parent) : QQuickItem(parent)
{
    connect(this, &QQuickItem::widthChanged, this, &MultiSelectComponent::dimensionner);
    connect(this, &QQuickItem::heightChanged, this, &MultiSelectComponent::dimensionner);
}

MultiSelectComponent::~MultiSelectComponent()
{
    // The registered callback captures this object, so it must be removed before the object is
    // gone.
    if (m_handleRetour)
        ToucheRetour::instance()->retirer(m_handleRetour);
}

void MultiSelectComponent::setDataProvider(CollectionItems *collection)
{
    if (collection == m_dataProvider)
        return;
    m_dataProvider = collection;
    emit dataProviderChanged();
    if (collection && collection->count() >= 1)
        selectionner(collection->at(0));
}

void MultiSelectComponent::selectionner(ItemChoix *item)
{
    if (item == m_selected)
        return;
    // The previous item may be destroyed later, and that must not clear the new choice.
    disconnect(m_connexionDetruit);
    m_selected = item;
    if (item) {
        if (!item->parent())
            item->setParent(this);
        // An item deleted elsewhere leaves no dangling choice.
        m_connexionDetruit = connect(item, &QObject::destroyed, this, [this] {
            m_selected = nullptr;
            emit selectedItemChanged();
        });
    }
    emit selectedItemChanged();
}

void MultiSelectComponent::setSelectedItem(ItemChoix *item)
{
    if (item == m_selected)
        return;
    // Stored before the text changes, so handlers of textChanged already see the new item. A null
    // or unlabelled item leaves the text as it was.
    selectionner(item);
    if (item && !item->label().isEmpty())
        setText(item->label());
    emit change();
}

void MultiSelectComponent::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    emit textChanged();
}

void MultiSelectComponent::setToggleButton(QQuickItem *button)
{
    if (button == m_toggleButton)
        return;
    m_toggleButton = button;
    emit toggleButtonChanged();
}

void MultiSelectComponent::setToggleSelectionne(bool selectionne)
{
    if (m_toggleButton)
        m_toggleButton->setProperty("checked", selectionne);
}

void MultiSelectComponent::setOuvert(bool ouvert)
{
    if (ouvert == m_ouvert)
        return;
    m_ouvert = ouvert;
    emit isOpenChanged();
}

void MultiSelectComponent::toggleButtonClicked()
{
    if (m_ouvert)
        return;
    ouvrir();
    // The toggle is selected exactly while the list is open.
    setToggleSelectionne(m_ouvert);
}

void MultiSelectComponent::ouvrir()
{
    if (!isEnabled() || !m_dataProvider || m_dataProvider->count() == 0)
        return;
    QQmlEngine *engine = qmlEngine(this);
    if (!engine || !window())
        return;
    // The list kept from the last opening is replaced only now.
    if (m_liste)
        m_liste->deleteLater();
    m_liste = new MultiSelectList(this);
    if (!m_liste->creerPopup(engine, window()->contentItem())) {
        // The guarded pointer becomes null by itself, so derniereListe returns null after a failed
        // opening.
        delete m_liste;
        return;
    }
    m_liste->setDataProvider(m_dataProvider);
    // The choice's row: the item itself, else the item of the same id (a
    // stored value set by the screen as an item of its own).
    int marque = m_selected ? m_dataProvider->indexOf(m_selected) : -1;
    for (int i = 0; m_selected && marque < 0 && i < m_dataProvider->count(); ++i)
        if (m_dataProvider->at(i)->id() == m_selected->id())
            marque = i;
    m_liste->setMarque(marque);
    // Must come before dimensionner, which returns at once while the flag is clear.
    setOuvert(true);
    dimensionner();
    connect(m_liste, &MultiSelectList::change, this, &MultiSelectComponent::surChoix);
    m_handleRetour = ToucheRetour::instance()->ajouter(1000, [this] {
        fermer();
        return true;
    });
    m_liste->ouvrir();
}

// Each item counts for 90 in height, up to the window's height less 40. In a window of 800 by 600,
// 3 items give 760 by 270 at (20, 165); 10 items stop at a height of 560, at y 20.
QRectF MultiSelectComponent::geometrieListe(const QSizeF &taille, int n)
{
    const qreal w = taille.width() - 40;
    const qreal h = std::min<qreal>(n * 90.0, taille.height() - 40);
    return QRectF(taille.width() / 2 - w / 2, taille.height() / 2 - h / 2, w, h);
}

void MultiSelectComponent::dimensionner()
{
    if (!m_ouvert || !m_liste || !window())
        return;
    const QQuickItem *contenu = window()->contentItem();
    const int n = m_dataProvider ? m_dataProvider->count() : 0;
    m_liste->placer(geometrieListe(contenu->size(), n));
}

void MultiSelectComponent::surChoix()
{
    // The choice is stored before the list closes, so handlers of change run while isOpen is still
    // true. Picking the item already selected sends no change from the picker but still closes the
    // list.
    ItemChoix *choisi = m_liste ? m_liste->selectedItem() : nullptr;
    enleverFocus();
    setSelectedItem(choisi);
    fermer();
}

void MultiSelectComponent::enleverFocus()
{
    // Each focus scope up to the window's content gives up its focus.
    QQuickWindow *w = window();
    // The limit of 64 rounds ends the loop even if some item keeps the focus.
    for (int i = 0; w && i < 64; ++i) {
        QQuickItem *item = w->activeFocusItem();
        if (!item || item == w->contentItem())
            break;
        item->setFocus(false);
    }
}

void MultiSelectComponent::fermer()
{
    if (!m_ouvert)
        return;
    setToggleSelectionne(false);
    // Cut first, so nothing the list sends while closing can count as a choice.
    if (m_liste)
        disconnect(m_liste, &MultiSelectList::change, this, &MultiSelectComponent::surChoix);
    if (m_handleRetour) {
        ToucheRetour::instance()->retirer(m_handleRetour);
        m_handleRetour = 0;
    }
    if (m_liste) {
        m_liste->setDataProvider(nullptr);
        m_liste->fermer();
    }
    // The flag falls last: handlers of isOpenChanged find the back key handler removed and the
    // list already told to close.
    setOuvert(false);
}

} // namespace gui
