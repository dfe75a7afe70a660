/*
 * Holds one patient as an object whose fields Qt's property system can read, write and watch. Each
 * field appears in three places that must agree: its Q_PROPERTY line, its change signal and its
 * KORVANE_CHAMP line. The fields follow the columns expected of the PATIENTS table, except that
 * each of the two dates is one column there and three texts here, so 24 columns become 28
 * properties. A field added for a new column needs all three places, and the column belongs in the
 * list of the file check as well.
 */
#pragma once

#include "dao/Champ.h"
#include "dao/Record.h"

namespace dao {

// One patient; its two dates are split into day, month and year texts.
// Unset numbers are invalid QVariants, absent texts null.
class Patient : public Record
{
    Q_OBJECT
    Q_PROPERTY(QVariant id READ id WRITE setId NOTIFY idChanged)
    Q_PROPERTY(bool sexe READ sexe WRITE setSexe NOTIFY sexeChanged)
    Q_PROPERTY(QString prenom READ prenom WRITE setPrenom NOTIFY prenomChanged)
    Q_PROPERTY(QString nom READ nom WRITE setNom NOTIFY nomChanged)
    Q_PROPERTY(QString dateNaissanceJour READ dateNaissanceJour WRITE setDateNaissanceJour NOTIFY dateNaissanceJourChanged)
    Q_PROPERTY(QString dateNaissanceMois READ dateNaissanceMois WRITE setDateNaissanceMois NOTIFY dateNaissanceMoisChanged)
    Q_PROPERTY(QString dateNaissanceAnnee READ dateNaissanceAnnee WRITE setDateNaissanceAnnee NOTIFY dateNaissanceAnneeChanged)
    Q_PROPERTY(QString adresse READ adresse WRITE setAdresse NOTIFY adresseChanged)
    Q_PROPERTY(QString cp READ cp WRITE setCp NOTIFY cpChanged)
    Q_PROPERTY(QString ville READ ville WRITE setVille NOTIFY villeChanged)
    Q_PROPERTY(QString region READ region WRITE setRegion NOTIFY regionChanged)
    Q_PROPERTY(QVariant idPays READ idPays WRITE setIdPays NOTIFY idPaysChanged)
    Q_PROPERTY(QString latLng READ latLng WRITE setLatLng NOTIFY latLngChanged)
    Q_PROPERTY(QString telephoneFixe READ telephoneFixe WRITE setTelephoneFixe NOTIFY telephoneFixeChanged)
    Q_PROPERTY(QString telephoneMobile READ telephoneMobile WRITE setTelephoneMobile NOTIFY telephoneMobileChanged)
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY emailChanged)
    Q_PROPERTY(QString symptomes READ symptomes WRITE setSymptomes NOTIFY symptomesChanged)
    Q_PROPERTY(QString antecedents READ antecedents WRITE setAntecedents NOTIFY antecedentsChanged)
    Q_PROPERTY(QString hospitalisations READ hospitalisations WRITE setHospitalisations NOTIFY hospitalisationsChanged)
    Q_PROPERTY(QString traitement READ traitement WRITE setTraitement NOTIFY traitementChanged)
    Q_PROPERTY(QString allergies READ allergies WRITE setAllergies NOTIFY allergiesChanged)
    Q_PROPERTY(QString regime READ regime WRITE setRegime NOTIFY regimeChanged)
    Q_PROPERTY(QString note READ note WRITE setNote NOTIFY noteChanged)
    Q_PROPERTY(QString date1ereVisiteJour READ date1ereVisiteJour WRITE setDate1ereVisiteJour NOTIFY date1ereVisiteJourChanged)
    Q_PROPERTY(QString date1ereVisiteMois READ date1ereVisiteMois WRITE setDate1ereVisiteMois NOTIFY date1ereVisiteMoisChanged)
    Q_PROPERTY(QString date1ereVisiteAnnee READ date1ereVisiteAnnee WRITE setDate1ereVisiteAnnee NOTIFY date1ereVisiteAnneeChanged)
    Q_PROPERTY(QVariant idCaisseAssMaladie READ idCaisseAssMaladie WRITE setIdCaisseAssMaladie NOTIFY idCaisseAssMaladieChanged)
    Q_PROPERTY(QVariant recordId READ recordId WRITE setRecordId NOTIFY recordIdChanged)

public:
    // Sets no field itself. Being explicit, it keeps a plain QObject pointer from turning silently
    // into a new Patient.
    explicit Patient(QObject *parent = nullptr) : Record(parent) {}

    // Dynamic properties holding a stored date when the reader could not read
    // it (a dao::valeurs::ValeurStockee): an unchanged save writes it back.
    static constexpr const char *NAISSANCE_STOCKEE = "dateNaissanceStockee";
    // Neither name may match a Q_PROPERTY above: setProperty creates a dynamic property only for
    // an undeclared name, and would otherwise write the declared one. Such a property belongs to
    // the single object it was set on and has no change signal of its own. Reading it where it was
    // not set gives an invalid QVariant, which tells that no unreadable date was kept.
    static constexpr const char *PREMIERE_VISITE_STOCKEE = "date1ereVisiteStockee";

signals:
    // The signals carry no value: a receiver reads the property again. Each part of a date has its
    // own signal and setter, so a date is not replaced in one step: going from 31 01 to 28 02
    // passes through 28 01 when the day is written first. Code that needs a whole date must wait
    // until its three parts are set.
    void idChanged();
    void sexeChanged();
    void prenomChanged();
    void nomChanged();
    void dateNaissanceJourChanged();
    void dateNaissanceMoisChanged();
    void dateNaissanceAnneeChanged();
    void adresseChanged();
    void cpChanged();
    void villeChanged();
    void regionChanged();
    void idPaysChanged();
    void latLngChanged();
    void telephoneFixeChanged();
    void telephoneMobileChanged();
    void emailChanged();
    void symptomesChanged();
    void antecedentsChanged();
    void hospitalisationsChanged();
    void traitementChanged();
    void allergiesChanged();
    void regimeChanged();
    void noteChanged();
    void date1ereVisiteJourChanged();
    void date1ereVisiteMoisChanged();
    void date1ereVisiteAnneeChanged();
    void idCaisseAssMaladieChanged();
    void recordIdChanged();

private:
    // Type, reading name and writing name, which must be those of the matching Q_PROPERTY. The two
    // identifiers are QVariant because they may be unset, as may idPays and recordId; sexe is a
    // plain bool and has no unset state. Renaming a property also changes the text under which Qt
    // finds it at run time, which the C++ compiler does not check.
    KORVANE_CHAMP(QVariant, id, setId)
    KORVANE_CHAMP(bool, sexe, setSexe)
    KORVANE_CHAMP(QString, prenom, setPrenom)
    KORVANE_CHAMP(QString, nom, setNom)
    KORVANE_CHAMP(QString, dateNaissanceJour, setDateNaissanceJour)
    KORVANE_CHAMP(QString, dateNaissanceMois, setDateNaissanceMois)
    KORVANE_CHAMP(QString, dateNaissanceAnnee, setDateNaissanceAnnee)
    KORVANE_CHAMP(QString, adresse, setAdresse)
    KORVANE_CHAMP(QString, cp, setCp)
    KORVANE_CHAMP(QString, ville, setVille)
    KORVANE_CHAMP(QString, region, setRegion)
    KORVANE_CHAMP(QVariant, idPays, setIdPays)
    KORVANE_CHAMP(QString, latLng, setLatLng)
    KORVANE_CHAMP(QString, telephoneFixe, setTelephoneFixe)
    KORVANE_CHAMP(QString, telephoneMobile, setTelephoneMobile)
    KORVANE_CHAMP(QString, email, setEmail)
    KORVANE_CHAMP(QString, symptomes, setSymptomes)
    KORVANE_CHAMP(QString, antecedents, setAntecedents)
    KORVANE_CHAMP(QString, hospitalisations, setHospitalisations)
    KORVANE_CHAMP(QString, traitement, setTraitement)
    KORVANE_CHAMP(QString, allergies, setAllergies)
    KORVANE_CHAMP(QString, regime, setRegime)
    KORVANE_CHAMP(QString, note, setNote)
    KORVANE_CHAMP(QString, date1ereVisiteJour, setDate1ereVisiteJour)
    KORVANE_CHAMP(QString, date1ereVisiteMois, setDate1ereVisiteMois)
    KORVANE_CHAMP(QString, date1ereVisiteAnnee, setDate1ereVisiteAnnee)
    KORVANE_CHAMP(QVariant, idCaisseAssMaladie, setIdCaisseAssMaladie)
    KORVANE_CHAMP(QVariant, recordId, setRecordId)
};

} // namespace dao
