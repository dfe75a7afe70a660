/*
 * Ties a skin to its host object: it listens to the host's property signals, rereads the host on
 * each one, and passes state and style changes to virtual hooks that the concrete skins override.
 * Styles set on the skin itself come before those of FeuilleDeStyle. The setters store the new
 * value before calling a hook, so a hook can read it back.
 */
#include "skins/SkinBase.h"

#include "skins/FeuilleDeStyle.h"

#include <QMetaProperty>

namespace skins {

SkinBase::SkinBase(int densite, QObject *parent) : QObject(parent), m_densite(densite) {}

QString SkinBase::classeSkin() const
{
    // Keeps what follows the last colon: "skins::CustomViewMenuTop" gives "CustomViewMenuTop". A
    // name without a colon stays whole, as -1 + 1 is 0.
    const QString nom = QString::fromLatin1(metaObject()->className());
    return nom.mid(nom.lastIndexOf(QLatin1Char(':')) + 1);
}

void SkinBase::setHost(QObject *host)
{
    if (m_host == host)
        return;
    if (m_host)
        disconnect(m_host, nullptr, this, nullptr);
    m_host = host;
    if (host) {
        const QMetaObject *mo = host->metaObject();
        // Looked up by its text signature because the signals are known only at run time; renaming
        // the slot without this string would compile but connect nothing.
        const QMetaMethod slot = staticMetaObject.method(staticMetaObject.indexOfSlot("surHoteChange()"));
        QByteArrayList noms = proprietesObservees();
        noms << "styleName";
        for (const QByteArray &nom : noms) {
            const int i = mo->indexOfProperty(nom.constData());
            // A property that the host lacks is skipped, and one without a notify signal is read
            // only when another one changes.
            if (i < 0)
                continue;
            const QMetaProperty p = mo->property(i);
            if (p.hasNotifySignal())
                connect(host, p.notifySignal(), this, slot);
        }
    }
    emit hostChanged();
    if (host)
        surHoteChange();
}

void SkinBase::surHoteChange()
{
    if (!m_host)
        return;
    const QVariant nom = m_host->property("styleName");
    // Set before lireHote(), so that the skin reads its host with the new style name in force.
    if (nom.isValid())
        setStyleName(nom.toString());
    lireHote();
}

QVariant SkinBase::valeurHote(const char *nom) const
{
    return m_host ? m_host->property(nom) : QVariant();
}

void SkinBase::setCurrentState(const QString &etat)
{
    // A name that etats() does not list is ignored and the state stays.
    if (etat == m_etat || !etats().contains(etat))
        return;
    const QString ancien = m_etat;
    m_etat = etat;
    etatChange(ancien, etat);
    emit currentStateChanged();
}

void SkinBase::setSelecteur(const QString &s)
{
    if (s == m_selecteur)
        return;
    m_selecteur = s;
    emit stylesChanged();
    // An empty name means that all styles may have changed.
    styleChanged(QString());
}

void SkinBase::setStyleName(const QString &nom)
{
    if (nom == m_styleName)
        return;
    m_styleName = nom;
    emit styleNameChanged();
    emit stylesChanged();
    styleChanged(QStringLiteral("styleName"));
}

QVariant SkinBase::getStyle(const QString &nom) const
{
    const auto i = m_stylesEnLigne.constFind(nom);
    if (i != m_stylesEnLigne.constEnd())
        return i.value();
    return FeuilleDeStyle::style(m_selecteur, m_styleName, nom);
}

void SkinBase::setStyle(const QString &nom, const QVariant &valeur)
{
    // No test for an equal value: each call notifies.
    m_stylesEnLigne.insert(nom, valeur);
    emit stylesChanged();
    styleChanged(nom);
}

QVariantMap SkinBase::styles() const
{
    QVariantMap r = FeuilleDeStyle::styles(m_selecteur, m_styleName);
    for (auto i = m_stylesEnLigne.constBegin(); i != m_stylesEnLigne.constEnd(); ++i)
        r.insert(i.key(), i.value());
    return r;
}

void SkinBase::setColorizeChrome(bool c)
{
    if (c == m_colorizeChrome)
        return;
    m_colorizeChrome = c;
    emit colorizeChromeChanged();
}

void SkinBase::initialiser()
{
    if (m_initialise)
        return;
    // Set before the hook, so a nested call returns at once and the hook runs a single time.
    m_initialise = true;
    finInitialisation();
    emit initialiseChanged();
}

QQuickItem *SkinBase::partie(const QString &nom) const
{
    if (!m_host)
        return nullptr;
    // findChild() searches only below the host, so the host itself is tested first.
    if (m_host->objectName() == nom)
        return qobject_cast<QQuickItem *>(m_host.data());
    return m_host->findChild<QQuickItem *>(nom);
}

} // namespace skins
