#pragma once

#include "dao/DatabaseError.h"

#include <QObject>
#include <QString>
#include <exception>
#include <utility>

namespace gui {

// An error already told to the user: the guards below let it pass silently.
class EchecSignale : public std::exception
{
public:
    const char *what() const noexcept override { return "échec déjà signalé"; }
};

// Why an action failed, in French, with SQLite's own words after.
QString raisonEchec(const dao::DatabaseError &e);
QString raisonEchec(const std::exception &e);

// "<message>", then that the change was not saved and why, under "Erreur d'Android"
// with "OK" (the screens' own failure alert); shown through a dialog adapter
// owned by `proprietaire` (the screen).
void alerterEchecEcriture(QObject *proprietaire, const QString &message, const QString &raison);
// "<message>" and why, under "Erreur".
void alerterEchecLecture(QObject *proprietaire, const QString &message, const QString &raison);

namespace detail {
template <class F, class Alerter>
bool garder(F &&action, Alerter &&alerter) noexcept
{
    try {
        std::forward<F>(action)();
        return true;
    } catch (const EchecSignale &) {
    } catch (const dao::DatabaseError &e) {
        alerter(raisonEchec(e));
    } catch (const std::exception &e) {
        alerter(raisonEchec(e));
    } catch (...) {
        alerter(QStringLiteral("erreur inattendue."));
    }
    return false;
}
} // namespace detail

// Runs a user action that writes: true when it ran to its end. When it fails
// (an error of the data store or any other), the user is told that the change
// was not saved, with `messageEchec` first ("Le rendez-vous n'a pas été
// modifié !"); nothing crosses the event loop.
template <class F>
bool gardeEcriture(QObject *proprietaire, const QString &messageEchec, F &&action) noexcept
{
    return detail::garder(std::forward<F>(action), [&](const QString &raison) {
        alerterEchecEcriture(proprietaire, messageEchec, raison);
    });
}

// The same for an action that reads ("Les rendez-vous n'ont pas pu être lus.").
template <class F>
bool gardeLecture(QObject *proprietaire, const QString &messageEchec, F &&action) noexcept
{
    return detail::garder(std::forward<F>(action), [&](const QString &raison) {
        alerterEchecLecture(proprietaire, messageEchec, raison);
    });
}

// Runs a read inside a larger action: a failure is told, then ends the action
// (through EchecSignale, which the guards pass over silently).
template <class F>
decltype(auto) lireOuSignaler(QObject *proprietaire, const QString &messageEchec, F &&lecture)
{
    try {
        return std::forward<F>(lecture)();
    } catch (const EchecSignale &) {
        throw;
    } catch (const dao::DatabaseError &e) {
        alerterEchecLecture(proprietaire, messageEchec, raisonEchec(e));
        throw EchecSignale();
    }
}

} // namespace gui
