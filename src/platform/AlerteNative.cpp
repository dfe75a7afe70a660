/*
 * Keeps the shown alerts in a list whose newest open entry is the current one. A close runs in two
 * steps: appuyer marks the alert closed and emits fermetureDemandee at once, so the next open
 * alert down becomes current, then fermee follows from the event loop and retirer drops the entry.
 * The back key takes the same path through annuler.
 */
#include "platform/AlerteNative.h"

#include "gui/ToucheRetour.h"

namespace platform {

Alerte::Alerte(const QString &message, const QString &titre, const QStringList &boutons, bool annulable,
               int theme, QObject *parent)
    : QObject(parent), m_message(message), m_titre(titre), m_boutons(boutons), m_annulable(annulable),
      m_theme(theme)
{
}

void Alerte::appuyer(int index)
{
    if (m_fermee)
        return;
    m_fermee = true;
    emit fermetureDemandee();
    // The close reaches listeners from the event loop, never inside the
    // call that showed the alert.
    QMetaObject::invokeMethod(this, [this, index] { emit fermee(index); }, Qt::QueuedConnection);
}

void Alerte::annuler()
{
    // The count is raised to at least 1, so that even an empty button list never reports 0, the
    // index of the first button; two buttons give 2.
    if (m_annulable)
        appuyer(int(qMax<qsizetype>(1, m_boutons.size())));
}

AlerteNative::AlerteNative(QObject *parent) : QObject(parent)
{
    m_retour = gui::ToucheRetour::instance()->ajouter(2000, [this] {
        auto *a = qobject_cast<Alerte *>(alerteCourante());
        if (!a)
            return false;
        // The handler returns true whenever an alert is open, even one that is not dismissible,
        // which annuler leaves as it is.
        a->annuler();
        return true;
    });
}

AlerteNative::~AlerteNative()
{
    gui::ToucheRetour::instance()->retirer(m_retour);
    oublier(this);
}

Alerte *AlerteNative::afficher(const QString &message, const QString &titre, const QStringList &boutons,
                               bool annulable, int theme)
{
    QStringList b = boutons;
    if (b.isEmpty())
        b << QStringLiteral("OK");
    auto *a = new Alerte(message, titre, b, annulable, theme, this);
    m_ouvertes.append(a);
    connect(a, &Alerte::fermetureDemandee, this, &AlerteNative::alerteCouranteChanged);
    connect(a, &Alerte::fermee, this, [this, a] { retirer(a); });
    emit alerteCouranteChanged();
    emit alerteAffichee(a);
    return a;
}

QObject *AlerteNative::alerteCourante() const
{
    for (auto it = m_ouvertes.crbegin(); it != m_ouvertes.crend(); ++it)
        if (*it && !(*it)->estFermee())
            return *it;
    return nullptr;
}

QList<Alerte *> AlerteNative::alertesOuvertes() const
{
    QList<Alerte *> r;
    for (const auto &a : m_ouvertes)
        if (a && !a->estFermee())
            r << a;
    return r;
}

void AlerteNative::retirer(Alerte *alerte)
{
    m_ouvertes.removeAll(alerte);
    // Deferred because this runs inside the alert's own fermee signal, and slots connected after
    // this one have yet to receive it.
    alerte->deleteLater();
    emit alerteCouranteChanged();
}

} // namespace platform
