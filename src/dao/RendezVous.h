/*
 * Holds the fields of one visit as bindable values that QML reads and writes through properties,
 * each with a change notice of its own. The properties name the accessors, the field lines at the
 * end of the class supply them, and the signals in between are declared by hand, so a new field
 * needs a line in all three places under matching names. A Remplissage from the base class
 * silences the setters while a record is being filled. No code here checks one field against
 * another: a day "31" beside a month "02" is simply held.
 */
#pragma once

#include "dao/Champ.h"
#include "dao/Record.h"

namespace dao {

// One visit as the appointment list and editor show it; its dates are split
// into zero-padded texts. Unset numbers are invalid QVariants, absent texts null.
class RendezVous : public Record
{
    Q_OBJECT
    Q_PROPERTY(QVariant id READ id WRITE setId NOTIFY idChanged)
    Q_PROPERTY(QString dateHeureJour READ dateHeureJour WRITE setDateHeureJour NOTIFY dateHeureJourChanged)
    Q_PROPERTY(QString dateHeureMois READ dateHeureMois WRITE setDateHeureMois NOTIFY dateHeureMoisChanged)
    Q_PROPERTY(QString dateHeureAnnee READ dateHeureAnnee WRITE setDateHeureAnnee NOTIFY dateHeureAnneeChanged)
    Q_PROPERTY(QString dateHeureHeures READ dateHeureHeures WRITE setDateHeureHeures NOTIFY dateHeureHeuresChanged)
    Q_PROPERTY(QString dateHeureMinutes READ dateHeureMinutes WRITE setDateHeureMinutes NOTIFY dateHeureMinutesChanged)
    Q_PROPERTY(QVariant idPatient READ idPatient WRITE setIdPatient NOTIFY idPatientChanged)
    Q_PROPERTY(QString prenomPatient READ prenomPatient WRITE setPrenomPatient NOTIFY prenomPatientChanged)
    Q_PROPERTY(QString nomPatient READ nomPatient WRITE setNomPatient NOTIFY nomPatientChanged)
    Q_PROPERTY(QString adresseCompletePatient READ adresseCompletePatient WRITE setAdresseCompletePatient NOTIFY adresseCompletePatientChanged)
    Q_PROPERTY(bool statutFait READ statutFait WRITE setStatutFait NOTIFY statutFaitChanged)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY descriptionChanged)
    Q_PROPERTY(QVariant idTypePathologie READ idTypePathologie WRITE setIdTypePathologie NOTIFY idTypePathologieChanged)
    Q_PROPERTY(QString nomTypePathologie READ nomTypePathologie WRITE setNomTypePathologie NOTIFY nomTypePathologieChanged)
    Q_PROPERTY(QString idEtablissement READ idEtablissement WRITE setIdEtablissement NOTIFY idEtablissementChanged)
    Q_PROPERTY(QString nomEtablissement READ nomEtablissement WRITE setNomEtablissement NOTIFY nomEtablissementChanged)
    Q_PROPERTY(QString honorairesMontantLibre READ honorairesMontantLibre WRITE setHonorairesMontantLibre NOTIFY honorairesMontantLibreChanged)
    Q_PROPERTY(QString honorDateEncaisJour READ honorDateEncaisJour WRITE setHonorDateEncaisJour NOTIFY honorDateEncaisJourChanged)
    Q_PROPERTY(QString honorDateEncaisMois READ honorDateEncaisMois WRITE setHonorDateEncaisMois NOTIFY honorDateEncaisMoisChanged)
    Q_PROPERTY(QString honorDateEncaisAnnee READ honorDateEncaisAnnee WRITE setHonorDateEncaisAnnee NOTIFY honorDateEncaisAnneeChanged)
    Q_PROPERTY(bool honorairesStatutPaye READ honorairesStatutPaye WRITE setHonorairesStatutPaye NOTIFY honorairesStatutPayeChanged)
    Q_PROPERTY(QVariant honorairesMoyenDePaiement READ honorairesMoyenDePaiement WRITE setHonorairesMoyenDePaiement NOTIFY honorairesMoyenDePaiementChanged)
    Q_PROPERTY(bool statutFeuilleDeSoinsTransmise READ statutFeuilleDeSoinsTransmise WRITE setStatutFeuilleDeSoinsTransmise NOTIFY statutFeuilleDeSoinsTransmiseChanged)

public:
    // A parent given here would delete the record as its QObject child, so a record held by a
    // shared pointer must be made without one, or it would be deleted twice.
    explicit RendezVous(QObject *parent = nullptr) : Record(parent) {}

    // Dynamic property holding the stored cash-in date when the reader could
    // not read it (a dao::valeurs::ValeurStockee): an unchanged save writes it back.
    static constexpr const char *ENCAISSEMENT_STOCKE = "honorairesDateEncaissementStocke";

signals:
    // Moc ties each signal to its property by the name after NOTIFY, so renaming one without the
    // other stops the build. A visit without a number holds an invalid QVariant here, which the
    // binder stores as NULL and which is not the same as 0.
    void idChanged();
    // The five texts from here make up one moment but change one at a time. Going from 31/01 to
    // 28/02, a listener called after the day has changed sees 28/01, so code that needs the whole
    // moment must read it once all the fields are set.
    void dateHeureJourChanged();
    void dateHeureMoisChanged();
    void dateHeureAnneeChanged();
    void dateHeureHeuresChanged();
    void dateHeureMinutesChanged();
    // The names and the address that follow are held beside this number; nothing in this class
    // refreshes them when the number changes.
    void idPatientChanged();
    void prenomPatientChanged();
    void nomPatientChanged();
    void adresseCompletePatientChanged();
    void statutFaitChanged();
    void descriptionChanged();
    void idTypePathologieChanged();
    void nomTypePathologieChanged();
    // This identifier is a QString, unlike those of the patient and the pathology type: absent
    // means a null text, so isValid() is a test for the other two only.
    void idEtablissementChanged();
    void nomEtablissementChanged();
    void honorairesMontantLibreChanged();
    // The cash-in date is split like the visit's date. A stored value that does not read as a date
    // has no such parts, so it travels beside them in the dynamic property named above.
    void honorDateEncaisJourChanged();
    void honorDateEncaisMoisChanged();
    void honorDateEncaisAnneeChanged();
    void honorairesStatutPayeChanged();
    void honorairesMoyenDePaiementChanged();
    void statutFeuilleDeSoinsTransmiseChanged();

private:
    // The accessors named in the property lines come from these lines, so the type and both names
    // must agree with the Q_PROPERTY of the same field.
    KORVANE_CHAMP(QVariant, id, setId)
    KORVANE_CHAMP(QString, dateHeureJour, setDateHeureJour)
    KORVANE_CHAMP(QString, dateHeureMois, setDateHeureMois)
    KORVANE_CHAMP(QString, dateHeureAnnee, setDateHeureAnnee)
    KORVANE_CHAMP(QString, dateHeureHeures, setDateHeureHeures)
    KORVANE_CHAMP(QString, dateHeureMinutes, setDateHeureMinutes)
    KORVANE_CHAMP(QVariant, idPatient, setIdPatient)
    KORVANE_CHAMP(QString, prenomPatient, setPrenomPatient)
    KORVANE_CHAMP(QString, nomPatient, setNomPatient)
    KORVANE_CHAMP(QString, adresseCompletePatient, setAdresseCompletePatient)
    KORVANE_CHAMP(bool, statutFait, setStatutFait)
    KORVANE_CHAMP(QString, description, setDescription)
    KORVANE_CHAMP(QVariant, idTypePathologie, setIdTypePathologie)
    KORVANE_CHAMP(QString, nomTypePathologie, setNomTypePathologie)
    KORVANE_CHAMP(QString, idEtablissement, setIdEtablissement)
    KORVANE_CHAMP(QString, nomEtablissement, setNomEtablissement)
    KORVANE_CHAMP(QString, honorairesMontantLibre, setHonorairesMontantLibre)
    KORVANE_CHAMP(QString, honorDateEncaisJour, setHonorDateEncaisJour)
    KORVANE_CHAMP(QString, honorDateEncaisMois, setHonorDateEncaisMois)
    KORVANE_CHAMP(QString, honorDateEncaisAnnee, setHonorDateEncaisAnnee)
    KORVANE_CHAMP(bool, honorairesStatutPaye, setHonorairesStatutPaye)
    KORVANE_CHAMP(QVariant, honorairesMoyenDePaiement, setHonorairesMoyenDePaiement)
    KORVANE_CHAMP(bool, statutFeuilleDeSoinsTransmise, setStatutFeuilleDeSoinsTransmise)
};

} // namespace dao
