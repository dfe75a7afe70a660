#pragma once

#include "dao/Database.h"
#include "dao/RendezVous.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>
#include <memory>
#include <utility>

class QThread;

namespace bo {

// Start and end of a period, both included.
using Bornes = std::pair<QDateTime, QDateTime>;

// Appointments: the day, week and month queries, the patient summary of the
// editor, and the writes.
class RendezVous
{
public:
    // Selection of the queries; a date-time without date means now.
    QString CONFIG_OPTION_REGROUPER;
    QDateTime CONFIG_OPTION_JOUR_SELECTION;
    QDateTime CONFIG_OPTION_SEMAINE_SELECTION_DEBUT;
    QDateTime CONFIG_OPTION_SEMAINE_SELECTION_FIN;
    QDateTime CONFIG_OPTION_MOIS_SELECTION;

    // The day of `jour`, from its first moment to 23:59:59.999.
    static Bornes bornesJour(const QDateTime &jour);
    // From the day of `debut` back to the first day of the week (0 Sunday, 1 Monday),
    // to the day of `fin` forward to the week's last day (Saturday, or Sunday).
    static Bornes bornesSemaine(const QDateTime &debut, const QDateTime &fin, int premierJour);
    // From the 1st of the month of `mois` to the day before the 1st of the next month.
    static Bornes bornesMois(const QDateTime &mois);

    QList<std::shared_ptr<dao::RendezVous>> getRendezVousParJour(
        const QString &cle = QStringLiteral("dateHeure"),
        const QString &suite = QStringLiteral(",nomPatient, prenomPatient"),
        const QString &sens = QStringLiteral("asc"));
    QList<std::shared_ptr<dao::RendezVous>> getRendezVousParSemaine(
        int premierJour = 1,
        const QString &cle = QStringLiteral("dateHeure"),
        const QString &suite = QStringLiteral(",nomPatient, prenomPatient"),
        const QString &sens = QStringLiteral("asc"));
    QList<std::shared_ptr<dao::RendezVous>> getRendezVousParMois(
        const QString &cle = QStringLiteral("dateHeure"),
        const QString &suite = QStringLiteral(",nomPatient, prenomPatient"),
        const QString &sens = QStringLiteral("asc"));

    // prenom, nom and adresseCompletePatient of the patient; empty when none.
    QList<dao::Ligne> getPatientSimple(const QString &idPatient);

    // Returns the new id, or 0.
    qint64 ajouter(const QVariant &dateHeure, const QVariant &idPatient, const QVariant &statutFait,
                   const QVariant &description, const QVariant &idTypePathologie,
                   const QVariant &idEtablissement, const QVariant &honorairesMontantLibre,
                   const QVariant &honorairesDateEncaissement, const QVariant &honorairesStatutPaye,
                   const QVariant &honorairesMoyenDePaiement, const QVariant &statutFeuilleDeSoinsTransmise);
    // true when a row changed.
    bool modifier(const QVariant &id, const QVariant &dateHeure, const QVariant &idPatient,
                  const QVariant &statutFait, const QVariant &description, const QVariant &idTypePathologie,
                  const QVariant &idEtablissement, const QVariant &honorairesMontantLibre,
                  const QVariant &honorairesDateEncaissement, const QVariant &honorairesStatutPaye,
                  const QVariant &honorairesMoyenDePaiement, const QVariant &statutFeuilleDeSoinsTransmise);
    bool supprimer(const QVariant &id);
    // Changes the done flag of one visit and nothing else; true when a row changed.
    bool modifierStatutFait(const QVariant &id, const QVariant &statutFait);

    // The SELECT of the period queries between two named parameters, without ORDER BY.
    static QString texteRequetePeriode(const QString &debutParam, const QString &finParam);

    // When set, the period getters read ahead for `cible`'s thread (see
    // lecture::LectureAnticipee) and return nothing.
    QThread *lectureAnticipeePour = nullptr;

private:
    QList<std::shared_ptr<dao::RendezVous>> periode(const QString &debutParam, const QString &finParam,
                                                   const Bornes &bornes, const QString &ordre);
};

} // namespace bo
