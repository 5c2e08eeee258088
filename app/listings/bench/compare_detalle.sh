#!/bin/sh
# The detail listing of N issued invoices into a PDF against the bare QPainter program, run
# as pairs in one go; prints each pair and the medians of time, ratio and peak memory.
# Usage: compare_detalle.sh BUILD_DIR [N=100000] [PAIRS=5]   (BUILD_DIR: -DKESTRO_BENCH=ON)
set -e
BENCH="$1/bin/detalle_pdf_bench"
N=${2:-100000}
PAIRS=${3:-5}
DIR=$(mktemp -d)
trap 'rm -rf "$DIR"' EXIT
"$BENCH" preparar "$DIR" "$N" 2>/dev/null
i=0
: > "$DIR/pairs"
while [ $i -lt "$PAIRS" ]; do
    l=$("$BENCH" listado "$DIR" 2>/dev/null)
    d=$("$BENCH" desnudo "$DIR" 2>/dev/null)
    echo "$l $d" >> "$DIR/pairs"
    i=$((i + 1))
done
awk '{ print "listing " $1 " s " $2 " MiB   bare " $3 " s " $4 " MiB   ratio " $1 / $3 }' \
    "$DIR/pairs"
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] \
                                                  : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
echo "median: listing $(awk '{ print $1 }' "$DIR/pairs" | median) s," \
     "bare $(awk '{ print $3 }' "$DIR/pairs" | median) s," \
     "ratio $(awk '{ print $1 / $3 }' "$DIR/pairs" | median)," \
     "listing peak $(awk '{ print $2 }' "$DIR/pairs" | median) MiB," \
     "bare peak $(awk '{ print $4 }' "$DIR/pairs" | median) MiB"
