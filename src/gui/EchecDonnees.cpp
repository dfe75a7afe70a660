/*
 * Turns a caught error into a French reason and shows it in a native alert: the header's guards
 * pass the text from raisonEchec to one of the two public alert functions, which both end in
 * alerter.
 */
#include "gui/EchecDonnees.h"

#include "KorvaneRizirira.h"
#include "bo/AfficherNativeDialogs.h"
#include "dao/ControleFichier.h"

namespace gui {

namespace {

void alerter(QObject *proprietaire, const QString &message, const QString &titre) noexcept
{
    // The function is noexcept, so an exception from the dialog code has to stop here or it would
    // end the program; the alert is then lost.
    try {
        QObject *parent = proprietaire ? proprietaire : static_cast<QObject *>(KorvaneRizirira::instance());
        auto *dialogues = new bo::AfficherNativeDialogs(parent);
        dialogues->nativeAlertAffichageSimple(message, titre, QStringLiteral("OK"), QString(),
                                              bo::AfficherNativeDialogs::ANDROID_DEVICE_DEFAULT_LIGHT_THEME);
    } catch (...) {
    }
}

} // namespace

QString raisonEchec(const dao::DatabaseError &e)
{
    // Code -1 is not passed to raisonEnFrancais. With the message "x" it gives "erreur interne de
    // l'application.", a blank line, then "(x)".
    const QString raison = e.code() == -1 ? QStringLiteral("erreur interne de l'application")
                                          : dao::controle::raisonEnFrancais(e.code());
    return e.message().isEmpty() ? raison + QLatin1Char('.')
                                 : raison + QStringLiteral(".\n\n(") + e.message() + QLatin1Char(')');
}

QString raisonEchec(const std::exception &e)
{
    return QStringLiteral("erreur inattendue.\n\n(") + QString::fromUtf8(e.what()) + QLatin1Char(')');
}

void alerterEchecEcriture(QObject *proprietaire, const QString &message, const QString &raison)
{
    alerter(proprietaire,
            message + QStringLiteral("\n\nLa modification n'a pas été enregistrée : ") + raison,
            QStringLiteral("Erreur d'Android"));
}

void alerterEchecLecture(QObject *proprietaire, const QString &message, const QString &raison)
{
    alerter(proprietaire, message + QStringLiteral("\n\nCause : ") + raison, QStringLiteral("Erreur"));
}

} // namespace gui
