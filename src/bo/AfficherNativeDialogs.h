#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

namespace bo {

// An answer collection: one item {resultIndex}, -1 while no answer has come.
// Every write of an item sends `collectionChange`, whether or not its value changes.
class ReponsesDialogue : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int length READ length NOTIFY collectionChange)
public:
    explicit ReponsesDialogue(QObject *parent = nullptr) : QObject(parent) {}

    // A new collection holding the single item {resultIndex: -1}.
    static ReponsesDialogue *nouvelle(QObject *parent);

    int length() const { return int(m_items.size()); }
    // resultIndex of item 0; -1 when the collection is empty.
    int resultIndex() const { return m_items.isEmpty() ? -1 : m_items.first(); }
    // Makes item 0 {resultIndex: index}, adding it when the collection is empty.
    void ecrireItem0(int index);

signals:
    void collectionChange();

private:
    QList<int> m_items;
};

// The native alert adapter of a screen.
class AfficherNativeDialogs : public QObject
{
    Q_OBJECT
public:
    static constexpr int DEFAULT_THEME = 1;
    static constexpr int ANDROID_HOLO_DARK_THEME = 2;
    static constexpr int ANDROID_HOLO_LIGHT_THEME = 3;
    static constexpr int ANDROID_DEVICE_DEFAULT_DARK_THEME = 4;
    static constexpr int ANDROID_DEVICE_DEFAULT_LIGHT_THEME = 5;

    // The debug text area of the original signature has no effect.
    explicit AfficherNativeDialogs(QObject *parent = nullptr);

    // The collection in use: a new empty one at first; a screen hands its own
    // before each question. Closes are written into the one held at close time.
    QPointer<ReponsesDialogue> resultatNativeDialogEventIndex;

    // Shows a cancelable alert and returns at once.
    void nativeAlertAffichageSimple(const QString &message, const QString &titre = QString(),
                                    const QString &labelButton = QStringLiteral("OK"),
                                    const QString &othersLabelsButtons = QString(),
                                    int theme = DEFAULT_THEME);

private:
    ReponsesDialogue *m_propre;
    QPointer<QObject> m_derniere;
};

} // namespace bo
