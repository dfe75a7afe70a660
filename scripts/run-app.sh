#!/bin/sh
# Installs what is missing, builds and starts the application.
# Options are passed on, e.g. --screen 480x800 --dpi 240 --os "Linux 6.1".
set -e
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
exec "${BUILD_DIR:-build}/src/KorvaneRizirira" "$@"
