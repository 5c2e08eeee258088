#!/bin/sh
# Builds everything with the sanitizers and runs every test; ends with ctest's summary line.
set -e
cd "$(dirname "$0")/.."
sh scripts/deps.sh
BUILD=${BUILD:-build-test}
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Debug -DKESTRO_SANITIZE=ON >/dev/null
cmake --build "$BUILD" -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
# Qt and fontconfig keep caches for the life of the process: leaks there are not ours.
export ASAN_OPTIONS=detect_leaks=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Every binary runs once as one whole process (ctest below starts each test in a process of
# its own), so that faults depending on order or on the shared QApplication show.
BIN="$(cd "$BUILD/bin" && pwd)"
failed=0
count=0
for t in "$BIN"/*_test; do
    count=$((count + 1))
    if ! (cd "$BIN" && KESTRO_BIN="$BIN" timeout 300 "$t" --gtest_brief=1 \
          > "$t.whole.log" 2>&1); then
        echo "whole-process run failed: $t (log: $t.whole.log)"
        tail -40 "$t.whole.log"
        failed=$((failed + 1))
    fi
done
echo "whole-process runs: $count test binaries, failures: $failed"
status=0
ctest --test-dir "$BUILD" --output-on-failure -j"$(nproc)" --timeout 300 || status=1
[ "$failed" -eq 0 ] && [ "$status" -eq 0 ]
