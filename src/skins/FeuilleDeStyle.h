#pragma once

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace skins {

class SkinBase;

// The style sheet: maps a control's selector (the kind of ready control) and
// style name to its skin class for the density class, and gives the look of
// the style names (colours, weights, paddings...). The one place that does.
class FeuilleDeStyle : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Density class used for the skins made here; the application's unless set.
    Q_PROPERTY(int densite READ densite WRITE setDensite NOTIFY densiteChanged)

public:
    explicit FeuilleDeStyle(QObject *parent = nullptr) : QObject(parent) {}

    // Selectors of the ready controls.
    static inline const QString BOUTON_VUE = QStringLiteral("BoutonVue");
    static inline const QString BOUTON_LISTE_DEROULANTE = QStringLiteral("BoutonListeDeroulante");
    static inline const QString CURSEUR_H = QStringLiteral("CurseurH");
    static inline const QString ZONE_TEXTE = QStringLiteral("ZoneTexte");
    static inline const QString CHAMP_TEXTE = QStringLiteral("ChampTexte");
    static inline const QString VIEW_MENU = QStringLiteral("ViewMenu");
    // A combo-box toggle button in this style measures its content instead of
    // starting at its preset size.
    static inline const QString STYLE_LISTE_AU_CONTENU = QStringLiteral("listeDeroulanteAuContenu");

    // The application's density class (160 without an application).
    static int densiteApplication();
    int densite() const { return m_densite > 0 ? m_densite : densiteApplication(); }
    void setDensite(int d);

    // Skin class for a selector, a style name and a density class; empty when
    // none applies.
    static QString classeSkin(const QString &selecteur, const QString &styleName, int densite);
    // A new skin of that class (null for an unknown class); `densite` serves
    // the classes that are not bound to one density class.
    static SkinBase *creerSkin(const QString &classe, int densite, QObject *parent = nullptr);
    // A style's value: the style name's, else the selector's, else the global one.
    static QVariant style(const QString &selecteur, const QString &styleName, const QString &propriete);
    static QVariantMap styles(const QString &selecteur, const QString &styleName);

    // The host's skin for its selector and style name, made on the first call
    // and kept as a child of the host; a later call gives the same skin while
    // the class stays, else a new one that replaces it.
    Q_INVOKABLE QObject *skin(QObject *host, const QString &selecteur, const QString &styleName = QString());
    Q_INVOKABLE QVariant valeur(const QString &selecteur, const QString &styleName, const QString &propriete) const
    {
        return style(selecteur, styleName, propriete);
    }

signals:
    void densiteChanged();

private:
    int m_densite = 0;
};

} // namespace skins
