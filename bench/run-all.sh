#!/bin/sh
# Runs the benchmarks and prints each ratio against its goal.
# Usage: bench/run-all.sh [BUILD_DIR]   (default: build; the build must be current)
# Start-up, memory and flicking run under xvfb-run with the xcb platform.
set -e
cd "$(dirname "$0")/.."
BUILD_DIR=${1:-${BUILD_DIR:-build}}
B="$BUILD_DIR/bench"
for b in bench_periodes bench_patients bench_demarrage bench_memoire bench_defilement bench_fenetre_vide; do
    [ -x "$B/$b" ] || { echo "missing $B/$b: build first (scripts/build.sh)" >&2; exit 1; }
done
command -v xvfb-run >/dev/null || { echo "xvfb-run is missing (apt-get install xvfb)" >&2; exit 1; }

sortie=$(mktemp)
trap 'rm -f "$sortie"' EXIT

echo "== $B/bench_periodes"
"$B/bench_periodes" | tee -a "$sortie"
echo "== $B/bench_patients"
"$B/bench_patients" | tee -a "$sortie"
echo "== xvfb-run -a env QT_QPA_PLATFORM=xcb $B/bench_demarrage"
xvfb-run -a env QT_QPA_PLATFORM=xcb "$B/bench_demarrage" | tee -a "$sortie"
echo "== xvfb-run -a env QT_QPA_PLATFORM=xcb $B/bench_memoire"
xvfb-run -a env QT_QPA_PLATFORM=xcb "$B/bench_memoire" | tee -a "$sortie"
echo "== xvfb-run -a env QT_QPA_PLATFORM=xcb $B/bench_defilement"
xvfb-run -a env QT_QPA_PLATFORM=xcb "$B/bench_defilement" | tee -a "$sortie"

echo
echo "== ratios"
printf '%-22s %8s %9s  %s\n' "mesure" "ratio" "objectif" ""
grep '^ratio ' "$sortie" | while read -r _ nom ratio _ objectif verdict; do
    printf '%-22s %8s %9s  %s\n' "$nom" "$ratio" "$objectif" "$verdict"
done
! grep -q '^ratio .* manqué$' "$sortie"
