#!/bin/sh
# Installs the Debian packages needed to build, run and test the application.
# Does nothing when they are all present.
set -e
PKGS="build-essential cmake pkg-config ca-certificates tzdata locales \
 libsqlite3-dev \
 qt6-base-dev qt6-base-dev-tools qt6-declarative-dev qt6-declarative-dev-tools \
 qt6-qpa-plugins libqt6opengl6-dev libxcb1-dev \
 qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-templates \
 qml6-module-qtquick-layouts qml6-module-qtquick-window qml6-module-qtqml-workerscript \
 qml6-module-qtquick-shapes qml6-module-qtqml \
 qt6-5compat-dev qml6-module-qt5compat-graphicaleffects libqt6svg6 \
 qt6-webengine-dev qml6-module-qtwebengine \
 libbenchmark-dev \
 xdg-utils python3-vobject dbus-daemon \
 xvfb xauth libgl1-mesa-dri libegl1 fonts-dejavu-core"
missing=""
for p in $PKGS; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends $missing
