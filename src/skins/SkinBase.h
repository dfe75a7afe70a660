#pragma once

#include <QByteArrayList>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace skins {

// Common root of the skins: the host control it watches, the named state and
// its groups, the whole-skin opacity, and the styles of the host's style name.
// A skin reads its inputs from the host's properties (by name), so tests may
// drive it with any object that has them, or call the setters directly.
class SkinBase : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Skin)
    QML_UNCREATABLE("made by FeuilleDeStyle")
    Q_PROPERTY(QObject *host READ host WRITE setHost NOTIFY hostChanged)
    Q_PROPERTY(QString currentState READ currentState WRITE setCurrentState NOTIFY currentStateChanged)
    Q_PROPERTY(QStringList stateGroups READ stateGroups NOTIFY currentStateChanged)
    Q_PROPERTY(qreal opacity READ opacity NOTIFY currentStateChanged)
    Q_PROPERTY(int densite READ densite CONSTANT)
    Q_PROPERTY(QString classeSkin READ classeSkin CONSTANT)
    Q_PROPERTY(QString selecteur READ selecteur WRITE setSelecteur NOTIFY stylesChanged)
    Q_PROPERTY(QString styleName READ styleName WRITE setStyleName NOTIFY styleNameChanged)
    Q_PROPERTY(QVariantMap styles READ styles NOTIFY stylesChanged)
    Q_PROPERTY(bool colorizeChrome READ colorizeChrome NOTIFY colorizeChromeChanged)
    Q_PROPERTY(QStringList partiesNonTeintees READ partiesNonTeintees CONSTANT)
    Q_PROPERTY(bool initialise READ initialise NOTIFY initialiseChanged)

public:
    explicit SkinBase(int densite, QObject *parent = nullptr);

    // The class name without its namespace (e.g. "ButtonsViewsChoix240").
    QString classeSkin() const;
    int densite() const { return m_densite; }

    QObject *host() const { return m_host; }
    void setHost(QObject *host);

    QString currentState() const { return m_etat; }
    // Unknown names are refused (the state stays).
    void setCurrentState(const QString &etat);
    virtual QStringList etats() const = 0;
    virtual QStringList groupesDe(const QString &etat) const = 0;
    QStringList stateGroups() const { return groupesDe(m_etat); }
    // Disabled states dim the whole skin.
    qreal opacity() const { return opaciteDe(m_etat); }
    static qreal opaciteDe(const QString &etat) { return etat.startsWith(QLatin1String("disabled")) ? 0.5 : 1.0; }

    QString selecteur() const { return m_selecteur; }
    void setSelecteur(const QString &s);
    QString styleName() const { return m_styleName; }
    void setStyleName(const QString &nom);
    // Inline style of the control, else the style sheet's value for the
    // selector and the style name.
    Q_INVOKABLE QVariant getStyle(const QString &nom) const;
    Q_INVOKABLE void setStyle(const QString &nom, const QVariant &valeur);
    QVariantMap styles() const;

    bool colorizeChrome() const { return m_colorizeChrome; }
    virtual QStringList partiesNonTeintees() const { return {}; }

    bool initialise() const { return m_initialise; }
    // End of the skin's initialisation, once the host's parts exist; runs once.
    Q_INVOKABLE void initialiser();

    // A part of the host's content by its objectName.
    QQuickItem *partie(const QString &nom) const;

signals:
    void hostChanged();
    void currentStateChanged();
    void styleNameChanged();
    void stylesChanged();
    void colorizeChromeChanged();
    void initialiseChanged();

protected:
    // Host properties whose changes make the skin read the host again.
    virtual QByteArrayList proprietesObservees() const { return {}; }
    virtual void lireHote() {}
    virtual void etatChange(const QString &ancien, const QString &nouveau)
    {
        Q_UNUSED(ancien);
        Q_UNUSED(nouveau);
    }
    // A style changed; `nom` is empty when all did.
    virtual void styleChanged(const QString &nom) { Q_UNUSED(nom); }
    virtual void finInitialisation() {}
    QVariant valeurHote(const char *nom) const;
    void setColorizeChrome(bool c);

private slots:
    void surHoteChange();

private:
    int m_densite;
    QPointer<QObject> m_host;
    QString m_etat;
    QString m_selecteur;
    QString m_styleName;
    QVariantMap m_stylesEnLigne;
    bool m_colorizeChrome = false;
    bool m_initialise = false;

protected:
    // The state a skin is created in (no state-change hook runs).
    void poserEtatInitial(const QString &etat) { m_etat = etat; }
};

} // namespace skins
