/*
 * Holds the application settings as a Qt object whose properties can be bound and observed.
 * KORVANE_CHAMP generates the storage, getter and setter of each field; a setter stores and
 * signals only a value that differs from the current one, and stays silent while the record is
 * being filled. A new field needs three matching entries: its Q_PROPERTY, its signal and its
 * KORVANE_CHAMP line.
 */
#pragma once

#include "dao/Champ.h"
#include "dao/Record.h"

namespace dao {

// The configuration row as loaded at start-up; the screens change its period
// references in memory.
class ConfigurationAppli : public Record
{
    Q_OBJECT
    Q_PROPERTY(bool typeActifMontantHonoraires READ typeActifMontantHonoraires WRITE setTypeActifMontantHonoraires NOTIFY typeActifMontantHonorairesChanged)
    Q_PROPERTY(QString RDVRegrouperPar READ RDVRegrouperPar WRITE setRDVRegrouperPar NOTIFY RDVRegrouperParChanged)
    Q_PROPERTY(QDateTime RDVJourSelection READ RDVJourSelection WRITE setRDVJourSelection NOTIFY RDVJourSelectionChanged)
    Q_PROPERTY(QDateTime RDVSemaineSelectionDebut READ RDVSemaineSelectionDebut WRITE setRDVSemaineSelectionDebut NOTIFY RDVSemaineSelectionDebutChanged)
    Q_PROPERTY(QDateTime RDVSemaineSelectionFin READ RDVSemaineSelectionFin WRITE setRDVSemaineSelectionFin NOTIFY RDVSemaineSelectionFinChanged)
    Q_PROPERTY(QDateTime RDVMoisSelection READ RDVMoisSelection WRITE setRDVMoisSelection NOTIFY RDVMoisSelectionChanged)
    Q_PROPERTY(QDateTime RDVSelectionDatePrecise READ RDVSelectionDatePrecise WRITE setRDVSelectionDatePrecise NOTIFY RDVSelectionDatePreciseChanged)
    Q_PROPERTY(QString RDVTriSens READ RDVTriSens WRITE setRDVTriSens NOTIFY RDVTriSensChanged)
    Q_PROPERTY(int RDVFirstDayOfWeek READ RDVFirstDayOfWeek WRITE setRDVFirstDayOfWeek NOTIFY RDVFirstDayOfWeekChanged)
    Q_PROPERTY(QString monnaieNom READ monnaieNom WRITE setMonnaieNom NOTIFY monnaieNomChanged)
    Q_PROPERTY(QString monnaieSymb READ monnaieSymb WRITE setMonnaieSymb NOTIFY monnaieSymbChanged)
    Q_PROPERTY(QString monnaieId READ monnaieId WRITE setMonnaieId NOTIFY monnaieIdChanged)

public:
    // Until they are set, the fields hold false, 0, null texts and null date-times. In the period
    // queries of bo::RendezVous, a null date-time stands for today.
    explicit ConfigurationAppli(QObject *parent = nullptr) : Record(parent) {}

signals:
    // These names are not free: the macro emits the field name followed by Changed, so a
    // differently spelled signal does not compile.
    void typeActifMontantHonorairesChanged();
    void RDVRegrouperParChanged();
    void RDVJourSelectionChanged();
    void RDVSemaineSelectionDebutChanged();
    void RDVSemaineSelectionFinChanged();
    void RDVMoisSelectionChanged();
    void RDVSelectionDatePreciseChanged();
    void RDVTriSensChanged();
    void RDVFirstDayOfWeekChanged();
    void monnaieNomChanged();
    void monnaieSymbChanged();
    void monnaieIdChanged();

private:
    // The macro opens its own public section and ends in a private one, so the getters and setters
    // are public despite the label above.
    KORVANE_CHAMP(bool, typeActifMontantHonoraires, setTypeActifMontantHonoraires)
    KORVANE_CHAMP(QString, RDVRegrouperPar, setRDVRegrouperPar)
    KORVANE_CHAMP(QDateTime, RDVJourSelection, setRDVJourSelection)
    KORVANE_CHAMP(QDateTime, RDVSemaineSelectionDebut, setRDVSemaineSelectionDebut)
    KORVANE_CHAMP(QDateTime, RDVSemaineSelectionFin, setRDVSemaineSelectionFin)
    KORVANE_CHAMP(QDateTime, RDVMoisSelection, setRDVMoisSelection)
    KORVANE_CHAMP(QDateTime, RDVSelectionDatePrecise, setRDVSelectionDatePrecise)
    KORVANE_CHAMP(QString, RDVTriSens, setRDVTriSens)
    KORVANE_CHAMP(int, RDVFirstDayOfWeek, setRDVFirstDayOfWeek)
    KORVANE_CHAMP(QString, monnaieNom, setMonnaieNom)
    KORVANE_CHAMP(QString, monnaieSymb, setMonnaieSymb)
    KORVANE_CHAMP(QString, monnaieId, setMonnaieId)
};

} // namespace dao
