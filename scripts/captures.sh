#!/bin/sh
# Writes pictures of the first screen of each set to ${1:-shots}/ under a
# virtual display. Extra options are passed on to the application.
set -e
cd "$(dirname "$0")/.."
OUT=${1:-shots}
[ $# -gt 0 ] && shift
mkdir -p "$OUT"
BIN=${BUILD_DIR:-build}/src/KorvaneRizirira
HOME_TMP=$(mktemp -d)
for set in "telephone 480x800 240" "tablette 1280x800 160"; do
  set -- $set "$@"
  nom=$1; ecran=$2; dpi=$3; shift 3
  HOME=$HOME_TMP xvfb-run -a -s "-screen 0 1400x1000x24" "$BIN" --screen "$ecran" --dpi "$dpi" \
    --os "Linux 6.1" --capture "$OUT/premier-ecran-$nom.png" "$@"
done
rm -rf "$HOME_TMP"
ls -1 "$OUT"
