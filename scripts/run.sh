#!/bin/sh
# Builds the program and its tools (not the tests: scripts/test.sh builds those), makes the
# demo settings file and write database when they do not exist yet (a second run keeps the
# invoices entered), and starts the program.
set -e
cd "$(dirname "$0")/.."
sh scripts/deps.sh
BUILD=${BUILD:-build}
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD" -j"$(nproc)" --target KESTRO kestro_newdb local_database
DEMO="$PWD/$BUILD/demo"
if [ ! -f "$DEMO/KESTRO.INI" ] || [ ! -f "$DEMO/ESCRITURA.MDB" ]; then
    "$BUILD/bin/kestro_newdb" --demo "$DEMO"
fi
exec "$BUILD/bin/KESTRO" "$DEMO/KESTRO.INI"
