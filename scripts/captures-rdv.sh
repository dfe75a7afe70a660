#!/bin/sh
# Pictures of the appointment list (day, week, month; phone and tablet) on a
# fixture of a realistic working day, at each density of DPIS (default "160 320").
# Usage: scripts/captures-rdv.sh [OUT_DIR]
# Needs a build (BUILD_DIR, default build), sqlite3 and xvfb-run.
set -e
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
OUT=${1:-/tmp/captures-rdv}
mkdir -p "$OUT"
DB="$OUT/fixture.db"
cp "$BUILD_DIR/KorvaneRizirira.db" "$DB"
chmod 600 "$DB"
JOUR=$(date +%Y-%m-%d)
sqlite3 "$DB" <<SQL
INSERT INTO PATIENTS (id, prenom, nom, adresse, cp, ville) VALUES
 (1, 'Jeanne', 'Martin', '12 rue des Lilas', '69003', 'Lyon'),
 (2, 'Marcel', 'Dupont', '4 avenue Jean Jaurès', '69007', 'Lyon'),
 (3, 'Odette', 'Lefèvre', '27 chemin du Moulin', '69130', 'Écully'),
 (4, 'Henri', 'Bernard', '3 place Bellecour', '69002', 'Lyon'),
 (5, 'Suzanne', 'Petit', '88 cours Gambetta', '69007', 'Lyon'),
 (6, 'Lucien', 'Robert', '15 rue Paul Bert', NULL, 'Lyon'),
 (7, 'Germaine', 'Richard', '6 impasse des Tilleuls', '69500', 'Bron'),
 (8, 'Albert', 'Durand', '41 boulevard des Belges', '69006', 'Lyon'),
 (9, 'Simone', 'Moreau', '9 rue Victor Hugo', '69002', 'Lyon'),
 (10, 'René', 'Laurent & Fils <SARL>', '2 allée des Cèdres', '69300', 'Caluire-et-Cuire');
INSERT INTO RDVMEDICAUX (dateHeure, idPatient, statutFait, description, honorairesMontantLibre) VALUES
 ('$JOUR 07:30:00.000', 1, 1, 'Prise de sang à jeun', '12,50'),
 ('$JOUR 08:00:00.000', 2, 1, 'Insuline', '8,00'),
 ('$JOUR 08:45:00.000', 3, 1, 'Pansement ulcère', '15,00'),
 ('$JOUR 09:30:00.000', 4, 0, 'Injection anticoagulant', NULL),
 ('$JOUR 10:15:00.000', 5, 0, 'Toilette', NULL),
 ('$JOUR 11:00:00.000', 6, 0, 'Surveillance tension', NULL),
 ('$JOUR 11:45:00.000', 99, 0, 'Patient supprimé', NULL),
 ('$JOUR 13:30:00.000', 7, 0, 'Pansement post-opératoire', NULL),
 ('$JOUR 14:15:00.000', 8, 0, 'Perfusion', NULL),
 ('$JOUR 16:00:00.000', 9, 0, 'Insuline', NULL),
 ('$JOUR 17:30:00.000', 10, 0, 'Ablation fils', NULL),
 ('$JOUR 19:00:00.000', 2, 0, 'Insuline soir', NULL),
 (date('$JOUR', '+1 day') || ' 08:00:00.000', 1, 0, 'Contrôle', NULL),
 (date('$JOUR', '+2 day') || ' 09:00:00.000', 4, 0, 'Injection', NULL),
 (date('$JOUR', '-1 day') || ' 10:00:00.000', 5, 1, 'Toilette', NULL),
 (date('$JOUR', '+9 day') || ' 11:00:00.000', 3, 0, 'Pansement', NULL);
SQL
APP="$BUILD_DIR/src/KorvaneRizirira"
for dpi in ${DPIS:-160 320}; do
    for ecran in phone tablet; do
        if [ $ecran = phone ]; then taille=480x800; else taille=1280x800; fi
        for regroupement in jour semaine mois; do
            sqlite3 "$DB" "UPDATE CONFIGURATIONAPPLI SET RDVRegrouperPar='$regroupement'"
            image="$OUT/rdv-$ecran-$dpi-$regroupement.png"
            xvfb-run -a -s "-screen 0 1400x1000x24" "$APP" --screen $taille --dpi $dpi --os "TestOS" \
                --db "$DB" --capture "$image"
            echo "$image"
        done
    done
done
