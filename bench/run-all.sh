#!/bin/sh
# Runs the benchmarks and prints each ratio against its goal.
# Usage: bench/run-all.sh [BUILD_DIR]   (default: build; the build must be current)
# Start-up, memory and flicking run under xvfb-run with the xcb platform.
set -e
cd "$(dirname "$0")/.."
BUILD_DIR=${1:-${BUILD_DIR:-build}}
B="$BUILD_DIR/bench"
for b in bench_periodes bench_patients bench_copie_repertoire bench_export_vcard bench_demarrage bench_memoire bench_defilement bench_carte bench_fenetre_vide; do
    [ -x "$B/$b" ] || { echo "missing $B/$b: build first (scripts/build.sh)" >&2; exit 1; }
done
command -v xvfb-run >/dev/null || { echo "xvfb-run is missing (apt-get install xvfb)" >&2; exit 1; }

sortie=$(mktemp)
trap 'rm -f "$sortie" "$sortie.1"' EXIT
# Keeps a benchmark's output; its ratio lines take the load average (1, 5 and
# 15 minutes) at the benchmark's end, since the figures move with it.
garder() {
    tee "$sortie.1"
    charge=$(cut -d' ' -f1-3 /proc/loadavg)
    echo "charge moyenne : $charge"
    sed "s|^ratio .*|& charge $charge|" "$sortie.1" >>"$sortie"
}

echo "== $B/bench_periodes"
"$B/bench_periodes" | garder
echo "== $B/bench_patients"
"$B/bench_patients" | garder
echo "== $B/bench_copie_repertoire"
"$B/bench_copie_repertoire" | garder
echo "== $B/bench_export_vcard"
"$B/bench_export_vcard" | garder
echo "== xvfb-run -a env QT_QPA_PLATFORM=xcb $B/bench_demarrage"
xvfb-run -a env QT_QPA_PLATFORM=xcb "$B/bench_demarrage" | garder
echo "== xvfb-run -a env QT_QPA_PLATFORM=xcb $B/bench_memoire"
xvfb-run -a env QT_QPA_PLATFORM=xcb "$B/bench_memoire" | garder
echo "== xvfb-run -a env QT_QPA_PLATFORM=xcb $B/bench_defilement"
xvfb-run -a env QT_QPA_PLATFORM=xcb "$B/bench_defilement" | garder
echo "== xvfb-run -a env QT_QPA_PLATFORM=xcb $B/bench_carte"
xvfb-run -a env QT_QPA_PLATFORM=xcb "$B/bench_carte" | garder

echo
echo "== ratios"
printf '%-22s %8s %9s  %-8s %s\n' "mesure" "ratio" "objectif" "" "charge (1, 5, 15 min)"
grep '^ratio ' "$sortie" | while read -r _ nom ratio _ objectif verdict _ charge; do
    printf '%-22s %8s %9s  %-8s %s\n' "$nom" "$ratio" "$objectif" "$verdict" "$charge"
done
! grep -Eq '^ratio .* manqué( |$)' "$sortie"
