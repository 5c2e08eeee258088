#!/bin/sh
# Installs the Debian packages the build, the tests and the program need.
set -e
PKGS="build-essential cmake pkg-config libsqlite3-dev libgtest-dev libgmock-dev \
qt6-base-dev qt6-base-dev-tools qt6-translations-l10n fonts-liberation xvfb xauth poppler-utils"
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO=sudo
missing=""
for p in $PKGS; do
    dpkg -s "$p" >/dev/null 2>&1 || missing="$missing $p"
done
if [ -n "$missing" ]; then
    $SUDO apt-get install -y $missing || { $SUDO apt-get update && $SUDO apt-get install -y $missing; }
fi
