#pragma once

#include "gui/View.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <memory>
#include <vector>

namespace gui {

// The view navigator: a stack of (screen class, data object). Only the top
// screen exists; a covered screen is discarded and built anew from its class
// and data when it comes back on top, so its set-up and reads run again.
class ViewNavigator : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *activeView READ activeViewObjet NOTIFY activeViewChanged)
    Q_PROPERTY(int length READ length NOTIFY activeViewChanged)
public:
    ViewNavigator(QQmlEngine *engine, QObject *parent = nullptr);
    ~ViewNavigator() override;

    // The item that holds the live screen's layout.
    void setConteneur(QQuickItem *conteneur);
    // The place in the action bar for the live screen's "actionContent" item.
    void setEmplacementActions(QQuickItem *emplacement) { m_actionContent = emplacement; }
    QQuickItem *conteneur() const { return m_conteneur; }

    void pushView(const ViewClass &classe, std::shared_ptr<QObject> data = {});
    void popView();
    // Drops the top `retires` entries, the live screen among them (never the
    // first screen), then pushes a new screen.
    void remplacerHaut(int retires, const ViewClass &classe, std::shared_ptr<QObject> data = {});
    // Pops down to the first screen.
    void popToFirstView();

    View *activeView() const { return m_active; }
    QObject *activeViewObjet() const { return m_active; }
    int length() const { return int(m_pile.size()); }
    const ViewClass *classeA(int index) const;
    std::shared_ptr<QObject> dataA(int index) const;

    // Back key: the screen's hook, then a pop; not consumed on the first screen.
    bool toucheRetour();

    // Warnings of the layouts (QML errors), for tests.
    QStringList erreurs() const { return m_erreurs; }

signals:
    void activeViewChanged();

private:
    struct Entree
    {
        const ViewClass *classe;
        std::shared_ptr<QObject> data;
    };
    void construire();
    void detruireActive();
    static void desactiver(View *v);
    QQmlComponent *composant(const QUrl &url);

    QQmlEngine *m_engine;
    QPointer<QQuickItem> m_conteneur;
    QPointer<QQuickItem> m_actionContent;
    std::vector<Entree> m_pile;
    QPointer<View> m_active;
    QHash<QUrl, QQmlComponent *> m_composants;
    QStringList m_erreurs;
    int m_retour = 0;
};

} // namespace gui
