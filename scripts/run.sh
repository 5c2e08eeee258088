#!/bin/sh
# Builds the program, makes the demo settings file and write database, and starts the program.
set -e
cd "$(dirname "$0")/.."
sh scripts/deps.sh
BUILD=${BUILD:-build}
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD" -j"$(nproc)"
DEMO="$PWD/$BUILD/demo"
"$BUILD/bin/kestro_newdb" --demo "$DEMO"
exec "$BUILD/bin/KESTRO" "$DEMO/KESTRO.INI"
