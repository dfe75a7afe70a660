#pragma once

#include "gui/CollectionItems.h"

#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QQuickItem;

namespace gui {

// The pop-up list of a picker: a modal pop-up with a transparent background
// holding the list `selectListDisplay` (layout: qrc:/gui/MultiSelectList.qml).
// A new one is made for every opening, so it starts with no item selected.
class MultiSelectList : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by MultiSelectComponent")
    Q_PROPERTY(gui::CollectionItems *dataProvider READ dataProvider WRITE setDataProvider NOTIFY dataProviderChanged)
    Q_PROPERTY(gui::ItemChoix *selectedItem READ selectedItem NOTIFY selectedItemChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedItemChanged)
    // The row of the screen's current choice, marked only (-1: none): it is
    // not selected, so choosing it again still sends `change`.
    Q_PROPERTY(int marque READ marque WRITE setMarque NOTIFY marqueChanged)

public:
    explicit MultiSelectList(QObject *parent = nullptr);
    ~MultiSelectList() override;

    // Makes the pop-up, placed relative to `parentVisuel` (the window's content item).
    bool creerPopup(QQmlEngine *engine, QQuickItem *parentVisuel);

    CollectionItems *dataProvider() const { return m_dataProvider; }
    void setDataProvider(CollectionItems *collection);
    ItemChoix *selectedItem() const { return m_selected; }
    int selectedIndex() const { return m_selectedIndex; }
    int marque() const { return m_marque; }
    void setMarque(int index);

    // A tap on row `index`: selects it and, when the selection changed, sends `change`.
    Q_INVOKABLE void selectionner(int index);

    void placer(const QRectF &rect);
    QRectF geometrie() const;
    void ouvrir();
    void fermer();
    bool estOuverte() const;

    QObject *popup() const { return m_popup; }
    QQuickItem *selectListDisplay() const;

signals:
    void dataProviderChanged();
    void selectedItemChanged();
    void marqueChanged();
    void change();

private:
    QPointer<CollectionItems> m_dataProvider;
    QPointer<ItemChoix> m_selected;
    int m_selectedIndex = -1;
    int m_marque = -1;
    QPointer<QObject> m_popup;
};

} // namespace gui
