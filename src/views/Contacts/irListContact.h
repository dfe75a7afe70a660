#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>

namespace views::Contacts {

class ListeContacts;

// What the rows of the three contact lists share: the record, its summary in
// the row's HTML text display `taLabelCorps`, and the tap that opens it.
class irListContact : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *data READ dataObjet WRITE setData NOTIFY dataChanged)
public:
    explicit irListContact(QObject *parent = nullptr) : QObject(parent) {}

    QPointer<ListeContacts> ecran;
    QPointer<QQuickItem> item;

    QObject *dataObjet() const { return m_record.data(); }
    void setData(QObject *data);

    // Builds the summary and hands it to the display; run on creation and on
    // every change of the record.
    void view_creationCompleteHandler();

    // The form that the display holds: a rich-text display folds a newline
    // into a blank, so line breaks are written as <br>.
    static QString texteAffiche(const QString &markup);

    Q_INVOKABLE void taLabelCorps_click();

signals:
    void dataChanged();

protected:
    // The summary of the record, its texts escaped.
    virtual QString markupDe(const QObject &record) const = 0;
    // Sizes the display once it holds its text; by default it keeps its own height.
    virtual void dimensionner(QQuickItem *, const QString &) const {}

private:
    QPointer<QObject> m_record;
};

} // namespace views::Contacts
