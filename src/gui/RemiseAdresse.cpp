/*
 * Hands numbers and addresses to the one opener, each with a callback that stays silent on success
 * and raises a French alert on refusal. The three entry points differ only in the opener's method
 * and in the message, which is fixed before the attempt.
 */
#include "gui/RemiseAdresse.h"

#include "KorvaneRizirira.h"
#include "bo/AfficherNativeDialogs.h"
#include "platform/OuvreurAdresses.h"

#include <QPointer>

namespace gui {

namespace {

platform::OuvreurAdresses::Aboutissement alerteSiRefuse(QObject *proprietaire, const QString &message)
{
    // The answer may come after the screen is gone: the guarded pointer is then null and the
    // application object becomes the alert's parent.
    QPointer<QObject> ecran(proprietaire);
    return [ecran, message](bool pris) {
        if (pris)
            return;
        // An exception thrown while the alert is made stops here and does not reach the opener
        // that runs the callback.
        try {
            QObject *parent = ecran ? ecran.data() : static_cast<QObject *>(KorvaneRizirira::instance());
            auto *dialogues = new bo::AfficherNativeDialogs(parent);
            dialogues->nativeAlertAffichageSimple(message, QStringLiteral("Erreur"), QStringLiteral("OK"), QString(),
                                                  bo::AfficherNativeDialogs::ANDROID_DEVICE_DEFAULT_LIGHT_THEME);
        } catch (...) {
        }
    };
}

} // namespace

void appeler(QObject *proprietaire, const QString &numero)
{
    platform::OuvreurAdresses::instance()->ouvrirTelephone(
        numero, alerteSiRefuse(proprietaire, QStringLiteral("Aucune application n'a pu appeler ce numéro.")));
}

void ecrireA(QObject *proprietaire, const QString &adresse)
{
    platform::OuvreurAdresses::instance()->ouvrirEmail(
        adresse,
        alerteSiRefuse(proprietaire, QStringLiteral("Aucune application n'a pu écrire à cette adresse e-mail.")));
}

void ouvrirSite(QObject *proprietaire, const QString &adresse)
{
    // The callback learns only yes or no, so the reason is worked out here: an address that gives
    // no valid URL gets its own message.
    const QString message = platform::OuvreurAdresses::urlWeb(adresse).isValid()
        ? QStringLiteral("Aucune application n'a pu ouvrir ce site.")
        : QStringLiteral("Cette adresse de site ne peut pas être ouverte.");
    platform::OuvreurAdresses::instance()->ouvrirPageWeb(adresse, alerteSiRefuse(proprietaire, message));
}

} // namespace gui
