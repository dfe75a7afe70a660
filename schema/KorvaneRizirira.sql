-- Schema and reference rows of the application's database file.
-- The build turns this script into KorvaneRizirira.db.

CREATE TABLE RDVMEDICAUX (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    dateHeure DATETIME,
    idPatient INTEGER DEFAULT 0,
    statutFait BOOLEAN DEFAULT 0,
    description TEXT,
    idTypePathologie INTEGER DEFAULT 0,
    idEtablissement INTEGER DEFAULT 0,
    honorairesMontantLibre TEXT,
    honorairesDateEncaissement DATETIME,
    honorairesStatutPaye BOOLEAN DEFAULT 0,
    honorairesMoyenDePaiement INTEGER DEFAULT 0,
    statutFeuilleDeSoinsTransmise BOOLEAN DEFAULT 0
);
CREATE INDEX idx_RDVMEDICAUX_dateHeure ON RDVMEDICAUX(dateHeure);

CREATE TABLE PATIENTS (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    sexe BOOLEAN DEFAULT 0,
    prenom TEXT,
    nom TEXT,
    dateNaissance DATETIME,
    adresse TEXT,
    cp TEXT,
    ville TEXT,
    region TEXT,
    idPays INTEGER DEFAULT 0,
    latLng TEXT,
    telephoneFixe TEXT,
    telephoneMobile TEXT,
    email TEXT,
    symptomes TEXT,
    antecedents TEXT,
    hospitalisations TEXT,
    traitement TEXT,
    allergies TEXT,
    regime TEXT,
    note TEXT,
    date1ereVisite DATETIME,
    idCaisseAssMaladie INTEGER DEFAULT 0,
    recordId INTEGER DEFAULT 0
);

CREATE TABLE ETABLISSEMENTS (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    nom TEXT,
    adresse TEXT,
    cp TEXT,
    ville TEXT,
    region TEXT,
    idPays INTEGER DEFAULT 0,
    latLng TEXT,
    telephonePrincipal TEXT,
    telephoneSecondaire TEXT,
    fax TEXT,
    email TEXT,
    siteInternet TEXT,
    evaluationPerso INTEGER DEFAULT 0,
    note TEXT,
    idTypeEtablissement INTEGER DEFAULT 0,
    recordId INTEGER DEFAULT 0
);

CREATE TABLE CaissesAssMaladie (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    nom TEXT,
    adresse TEXT,
    cp TEXT,
    ville TEXT,
    region TEXT,
    idPays INTEGER DEFAULT 0,
    latLng TEXT,
    telephonePrincipal TEXT,
    telephoneSecondaire TEXT,
    fax TEXT,
    email TEXT,
    siteInternet TEXT,
    evaluationPerso INTEGER DEFAULT 0,
    note TEXT,
    recordId INTEGER DEFAULT 0
);

CREATE TABLE CONFIGURATIONAPPLI (
    id INTEGER PRIMARY KEY,
    typeActifMontantHonoraires BOOLEAN,
    RDVRegrouperPar TEXT,
    RDVJourSelection DATETIME,
    RDVSemaineSelectionDebut DATETIME,
    RDVSemaineSelectionFin DATETIME,
    RDVMoisSelection DATETIME,
    RDVSelectionDatePrecise DATETIME,
    RDVTriSens TEXT,
    RDVFirstDayOfWeek BOOLEAN,
    monnaieId INTEGER
);

CREATE TABLE InternationalisationMonnaies (
    id INTEGER PRIMARY KEY,
    monnaieNom TEXT,
    monnaieSymb TEXT
);

CREATE TABLE TYPESPATHOLOGIES (
    id INTEGER PRIMARY KEY,
    libelle TEXT
);

CREATE TABLE MOYENSDEPAIEMENTHONORAIRES (
    id INTEGER PRIMARY KEY,
    libelle TEXT
);

CREATE TABLE TYPESDEETABLISSEMENTS (
    id INTEGER PRIMARY KEY,
    structure TEXT
);

INSERT INTO InternationalisationMonnaies (id, monnaieNom, monnaieSymb) VALUES
    (1, 'Euro', '€'),
    (2, 'Franc suisse', 'CHF'),
    (3, 'Dollar canadien', '$');

INSERT INTO TYPESPATHOLOGIES (id, libelle) VALUES
    (1, 'Pansement'),
    (2, 'Injection'),
    (3, 'Prise de sang'),
    (4, 'Perfusion'),
    (5, 'Soins d''hygiène'),
    (6, 'Surveillance'),
    (7, 'Rééducation'),
    (8, 'Kinésithérapie respiratoire'),
    (9, 'Préparation de pilulier'),
    (10, 'Autre');

INSERT INTO MOYENSDEPAIEMENTHONORAIRES (id, libelle) VALUES
    (1, 'Carte Vitale (tiers payant)'),
    (2, 'Chèque'),
    (3, 'Espèces'),
    (4, 'Virement'),
    (5, 'Carte bancaire');

INSERT INTO TYPESDEETABLISSEMENTS (id, structure) VALUES
    (1, 'Hôpital'),
    (2, 'Clinique'),
    (3, 'EHPAD'),
    (4, 'Maison de retraite'),
    (5, 'Centre de rééducation'),
    (6, 'Laboratoire d''analyses'),
    (7, 'Pharmacie'),
    (8, 'Cabinet médical'),
    (9, 'Autre');

INSERT INTO CONFIGURATIONAPPLI (id, typeActifMontantHonoraires, RDVRegrouperPar,
    RDVJourSelection, RDVSemaineSelectionDebut, RDVSemaineSelectionFin,
    RDVMoisSelection, RDVSelectionDatePrecise, RDVTriSens, RDVFirstDayOfWeek, monnaieId)
VALUES (1, 0, 'jour', NULL, NULL, NULL, NULL, NULL, 'asc', 1, 1);
