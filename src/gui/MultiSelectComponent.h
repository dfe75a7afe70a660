#pragma once

#include "gui/CollectionItems.h"
#include "gui/MultiSelectList.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace gui {

// The single-choice pop-up picker: a toggle button showing `text` that opens
// a modal list of items centred over the window (layout:
// qrc:/gui/MultiSelectComponent.qml, which declares `toggleButton`).
class MultiSelectComponent : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(MultiSelectComponentBase)
    Q_PROPERTY(gui::CollectionItems *dataProvider READ dataProvider WRITE setDataProvider NOTIFY dataProviderChanged)
    Q_PROPERTY(gui::ItemChoix *selectedItem READ selectedItem WRITE setSelectedItem NOTIFY selectedItemChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QQuickItem *toggleButton READ toggleButton WRITE setToggleButton NOTIFY toggleButtonChanged)
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY isOpenChanged)

public:
    explicit MultiSelectComponent(QQuickItem *parent = nullptr);
    ~MultiSelectComponent() override;

    CollectionItems *dataProvider() const { return m_dataProvider; }
    // A different collection holding items selects its item 0, silently:
    // `text` stays and no `change` is sent.
    void setDataProvider(CollectionItems *collection);
    ItemChoix *selectedItem() const { return m_selected; }
    // A different item: stored (adopted when it has no parent), its label
    // copied into `text` when not empty, then `change`.
    void setSelectedItem(ItemChoix *item);
    QString text() const { return m_text; }
    void setText(const QString &text);
    QQuickItem *toggleButton() const { return m_toggleButton; }
    void setToggleButton(QQuickItem *button);
    bool isOpen() const { return m_ouvert; }

    // The toggle button's tap: opens the list when there are items.
    Q_INVOKABLE void toggleButtonClicked();
    // Closes the list without a choice.
    Q_INVOKABLE void fermer();

    // The last list made (kept after it closed).
    MultiSelectList *derniereListe() const { return m_liste; }
    // Where the list goes for a window content of `taille` and `n` items.
    static QRectF geometrieListe(const QSizeF &taille, int n);

signals:
    void dataProviderChanged();
    void selectedItemChanged();
    void textChanged();
    void toggleButtonChanged();
    void isOpenChanged();
    void change();

private:
    void ouvrir();
    void dimensionner();
    void surChoix();
    void enleverFocus();
    void selectionner(ItemChoix *item);
    void setToggleSelectionne(bool selectionne);
    void setOuvert(bool ouvert);

    QPointer<CollectionItems> m_dataProvider;
    QPointer<ItemChoix> m_selected;
    QMetaObject::Connection m_connexionDetruit;
    QString m_text;
    QPointer<QQuickItem> m_toggleButton;
    QPointer<MultiSelectList> m_liste;
    int m_handleRetour = 0;
    bool m_ouvert = false;
};

} // namespace gui
