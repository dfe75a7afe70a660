/*
 * Holds one establishment as a QObject whose fields QML can bind to. Each Q_PROPERTY names a
 * reader, a setter and a notice; the KORVANE_CHAMP lines take the same reader and setter names,
 * and the notices are declared as signals. Record adds the `loaded` flag and keeps ownership in
 * C++. Code that builds a record from a row can hold a Record::Remplissage meanwhile, so the
 * fields change without notices.
 */
#pragma once

#include "dao/Champ.h"
#include "dao/Record.h"

namespace dao {

// One establishment with the label of its type.
// Unset numbers are invalid QVariants, absent texts null.
class Etablissement : public Record
{
    Q_OBJECT
    Q_PROPERTY(QVariant id READ id WRITE setId NOTIFY idChanged)
    Q_PROPERTY(QString nom READ nom WRITE setNom NOTIFY nomChanged)
    Q_PROPERTY(QString adresse READ adresse WRITE setAdresse NOTIFY adresseChanged)
    Q_PROPERTY(QString cp READ cp WRITE setCp NOTIFY cpChanged)
    Q_PROPERTY(QString ville READ ville WRITE setVille NOTIFY villeChanged)
    Q_PROPERTY(QString region READ region WRITE setRegion NOTIFY regionChanged)
    Q_PROPERTY(QVariant idPays READ idPays WRITE setIdPays NOTIFY idPaysChanged)
    Q_PROPERTY(QString latLng READ latLng WRITE setLatLng NOTIFY latLngChanged)
    Q_PROPERTY(QString telephonePrincipal READ telephonePrincipal WRITE setTelephonePrincipal NOTIFY telephonePrincipalChanged)
    Q_PROPERTY(QString telephoneSecondaire READ telephoneSecondaire WRITE setTelephoneSecondaire NOTIFY telephoneSecondaireChanged)
    Q_PROPERTY(QString fax READ fax WRITE setFax NOTIFY faxChanged)
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY emailChanged)
    Q_PROPERTY(QString siteInternet READ siteInternet WRITE setSiteInternet NOTIFY siteInternetChanged)
    Q_PROPERTY(qint64 evaluationPerso READ evaluationPerso WRITE setEvaluationPerso NOTIFY evaluationPersoChanged)
    Q_PROPERTY(QString note READ note WRITE setNote NOTIFY noteChanged)
    Q_PROPERTY(QVariant idTypeEtablissement READ idTypeEtablissement WRITE setIdTypeEtablissement NOTIFY idTypeEtablissementChanged)
    Q_PROPERTY(QString nomTypeEtablissement READ nomTypeEtablissement WRITE setNomTypeEtablissement NOTIFY nomTypeEtablissementChanged)
    Q_PROPERTY(QVariant recordId READ recordId WRITE setRecordId NOTIFY recordIdChanged)

public:
    // Leave the parent null for a record held by a shared pointer: a QObject parent deletes its
    // children, and the record would then have two owners.
    explicit Etablissement(QObject *parent = nullptr) : Record(parent) {}

signals:
    // These names are tied to the NOTIFY parts above, so renaming one means changing both places.
    void idChanged();
    void nomChanged();
    void adresseChanged();
    void cpChanged();
    void villeChanged();
    void regionChanged();
    void idPaysChanged();
    void latLngChanged();
    void telephonePrincipalChanged();
    void telephoneSecondaireChanged();
    void faxChanged();
    void emailChanged();
    void siteInternetChanged();
    // A plain qint64 has no unset state, unlike the QVariant ids, so an absent rating cannot be
    // told apart from a number here.
    void evaluationPersoChanged();
    void noteChanged();
    // The type's id and its label have separate notices, and nothing in this class refreshes the
    // label when the id changes; whoever sets one has to set the other.
    void idTypeEtablissementChanged();
    void nomTypeEtablissementChanged();
    void recordIdChanged();

private:
    // Type, reader and setter must agree with the matching Q_PROPERTY, as moc generates its calls
    // from those names. A new field needs its property, its signal and its line here.
    KORVANE_CHAMP(QVariant, id, setId)
    KORVANE_CHAMP(QString, nom, setNom)
    KORVANE_CHAMP(QString, adresse, setAdresse)
    KORVANE_CHAMP(QString, cp, setCp)
    KORVANE_CHAMP(QString, ville, setVille)
    KORVANE_CHAMP(QString, region, setRegion)
    KORVANE_CHAMP(QVariant, idPays, setIdPays)
    KORVANE_CHAMP(QString, latLng, setLatLng)
    KORVANE_CHAMP(QString, telephonePrincipal, setTelephonePrincipal)
    KORVANE_CHAMP(QString, telephoneSecondaire, setTelephoneSecondaire)
    KORVANE_CHAMP(QString, fax, setFax)
    KORVANE_CHAMP(QString, email, setEmail)
    KORVANE_CHAMP(QString, siteInternet, setSiteInternet)
    KORVANE_CHAMP(qint64, evaluationPerso, setEvaluationPerso)
    KORVANE_CHAMP(QString, note, setNote)
    KORVANE_CHAMP(QVariant, idTypeEtablissement, setIdTypeEtablissement)
    KORVANE_CHAMP(QString, nomTypeEtablissement, setNomTypeEtablissement)
    KORVANE_CHAMP(QVariant, recordId, setRecordId)
};

} // namespace dao
