/*
 * Shows a native alert without waiting; when it closes, the index it reports goes into item 0 of
 * an answer collection, whose signal tells the listeners.
 */
#include "bo/AfficherNativeDialogs.h"

#include "platform/AlerteNative.h"

namespace bo {

ReponsesDialogue *ReponsesDialogue::nouvelle(QObject *parent)
{
    auto *r = new ReponsesDialogue(parent);
    r->m_items.append(-1);
    return r;
}

void ReponsesDialogue::ecrireItem0(int index)
{
    // The adapter's own collection starts empty, so its first answer is appended; one made by
    // nouvelle() already holds -1, which is overwritten.
    if (m_items.isEmpty())
        m_items.append(index);
    else
        m_items[0] = index;
    emit collectionChange();
}

AfficherNativeDialogs::AfficherNativeDialogs(QObject *parent)
    : QObject(parent), m_propre(new ReponsesDialogue(this))
{
    resultatNativeDialogEventIndex = m_propre;
}

void AfficherNativeDialogs::nativeAlertAffichageSimple(const QString &message, const QString &titre,
                                                       const QString &labelButton,
                                                       const QString &othersLabelsButtons, int theme)
{
    QStringList boutons{labelButton};
    // The other labels are added as one single entry, not split here.
    if (!othersLabelsButtons.isEmpty())
        boutons << othersLabelsButtons;
    platform::Alerte *alerte =
        platform::AlerteNative::instance()->afficher(message, titre, boutons, true, theme);
    m_derniere = alerte;
    QPointer<AfficherNativeDialogs> moi(this);
    connect(alerte, &platform::Alerte::fermee, this, [moi](int index) {
        if (!moi)
            return;
        // The pointer turns null once a screen's collection is destroyed; the answer then goes to
        // m_propre, a child of this adapter.
        ReponsesDialogue *cible = moi->resultatNativeDialogEventIndex ? moi->resultatNativeDialogEventIndex.data()
                                                                      : moi->m_propre;
        cible->ecrireItem0(index);
    });
}

} // namespace bo
