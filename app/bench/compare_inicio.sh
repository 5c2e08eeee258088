#!/bin/sh
# Time to the first painted window: the program on the demo files against a bare Qt window
# with one label, measured alike, as pairs in one run; prints
# each pair and the medians. Usage: compare_inicio.sh BUILD_DIR [PAIRS=9] (display from
# DISPLAY, or offscreen when none is set).
set -e
BIN="$1/bin"
PAIRS=${2:-9}
[ -n "$DISPLAY" ] || export QT_QPA_PLATFORM=offscreen
DEMO=$(mktemp -d)
trap 'rm -rf "$DEMO"' EXIT
"$BIN/kestro_newdb" --demo "$DEMO" >/dev/null
# On a display the launch is timed by an X client to the first drawing the server receives
# (app/bench/primer_dano.cpp); offscreen, by the program's own first paint.
if [ -n "$DISPLAY" ] && [ -x "$BIN/primer_dano" ]; then
    run() { "$BIN/primer_dano" "$@" 2>/dev/null; }
else
    run() { KESTRO_T0=$(date +%s%N) "$@" 2>/dev/null; }
fi
# One unmeasured run of each, so that both start from warm file caches.
run "$BIN/KESTRO" "$DEMO/KESTRO.INI" >/dev/null
run "$BIN/ventana_desnuda" >/dev/null
i=0
: > "$DEMO/pairs"
while [ $i -lt "$PAIRS" ]; do
    p=$(run "$BIN/KESTRO" "$DEMO/KESTRO.INI")
    d=$(run "$BIN/ventana_desnuda")
    echo "$p $d" >> "$DEMO/pairs"
    i=$((i + 1))
done
awk '{ print "program " $1 " ms   bare " $2 " ms   ratio " $1 / $2 }' "$DEMO/pairs"
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] \
                                                  : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
echo "median: program $(awk '{ print $1 }' "$DEMO/pairs" | median) ms," \
     "bare $(awk '{ print $2 }' "$DEMO/pairs" | median) ms," \
     "ratio $(awk '{ print $1 / $2 }' "$DEMO/pairs" | median)"
