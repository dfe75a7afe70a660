#pragma once

#include "gui/Garde.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QUrl>
#include <functional>
#include <memory>

class KorvaneRizirira;

namespace gui {

class View;
class ViewNavigator;
class ViewMenuItem;

// A screen class: its name and how to make one.
struct ViewClass
{
    const char *nom;
    std::function<View *()> creer;
};

// Base of the screen controllers. The layout (a QML file that only lays out
// controls and forwards events) gets the controller as its `view` property;
// each control carries its id as objectName.
class View : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(QObject *data READ dataObjet NOTIFY dataChanged)
    Q_PROPERTY(QList<QObject *> viewMenuItems READ viewMenuItemsObjets NOTIFY viewMenuItemsChanged)
    Q_PROPERTY(bool actionBarMenu READ actionBarMenu CONSTANT)
    Q_PROPERTY(int scrollerBottom READ scrollerBottom NOTIFY scrollerBottomChanged)
public:
    explicit View(QObject *parent = nullptr);
    ~View() override;

    virtual const ViewClass &classe() const = 0;
    // The layout of the screen, e.g. qrc:/views/RendezVousView.qml.
    virtual QUrl source() const = 0;

    KorvaneRizirira *app() const;
    ViewNavigator *navigator() const;
    // The navigator's top screen: a screen popped or covered takes no tap.
    bool estActive() const;
    QQuickItem *item() const { return m_item; }
    // A control of the layout by its id (objectName).
    QQuickItem *controle(const QString &id) const;
    template <class T>
    T *objet(const QString &id) const
    {
        return m_item ? m_item->findChild<T *>(id) : nullptr;
    }

    std::shared_ptr<QObject> data() const { return m_data; }
    // A screen may put another data object in place of the one it was pushed with;
    // the navigator keeps it when the screen is covered.
    void setData(std::shared_ptr<QObject> data);
    QObject *dataObjet() const { return m_data.get(); }

    QString title() const { return m_title; }
    void setTitle(const QString &t);

    virtual bool actionBarMenu() const { return true; }
    int scrollerBottom() const { return m_scrollerBottom; }
    // The main scroller's bottom edge, in pixels above the screen's bottom.
    void setScrollerBottom(int px);

    QList<ViewMenuItem *> viewMenuItems() const;
    QList<QObject *> viewMenuItemsObjets() const;

    // Set-up before the layout exists, and once it is complete.
    virtual void view_preinitializeHandler() {}
    virtual void view_creationCompleteHandler() {}
    // The screen became the active one; it stops being the active one
    // (before it is discarded). The navigator emits viewDeactivate after
    // the hook, for whatever the screen laid over itself.
    virtual void viewActivateHandler() {}
    virtual void viewDeactivateHandler() {}
    // The screen's back-key hook: true when it took the key.
    virtual bool toucheRetour() { return false; }

    // Wires the three view-menu items of the layout through the application
    // object; a screen does it once per build.
    void adapterViewMenu();

    // The action bar's menu button.
    Q_INVOKABLE void btnActionBar_Menu_click();

signals:
    void titleChanged();
    void dataChanged();
    void viewMenuItemsChanged();
    void scrollerBottomChanged();
    void viewDeactivate();

private:
    friend class ViewNavigator;
    QPointer<ViewNavigator> m_navigator;
    QPointer<QQuickItem> m_item;
    QPointer<QQuickItem> m_actionContent;
    std::shared_ptr<QObject> m_data;
    QString m_title;
    int m_scrollerBottom = 0;
};

} // namespace gui

// Declares the class object of a screen class.
#define KORVANE_VIEW_CLASS(Classe, Nom, Qml)                                    \
public:                                                                         \
    static const gui::ViewClass &classeVue()                                    \
    {                                                                           \
        static const gui::ViewClass c{Nom, [] { return new Classe; }};          \
        return c;                                                               \
    }                                                                           \
    const gui::ViewClass &classe() const override { return classeVue(); }       \
    QUrl source() const override { return QUrl(QStringLiteral(Qml)); }
