#!/usr/bin/env bash
# Draws the dispatch-geometry sweep of `vl-bench --csv` as an SVG chart: the kernel's rate
# against --iters, one line per --threads. Needs gnuplot (Debian: gnuplot-nox).
#
#   bench/plot-geometry.sh SWEEP.csv CHART.svg
set -euo pipefail

if [[ $# -ne 2 ]]; then
    echo "usage: bench/plot-geometry.sh SWEEP.csv CHART.svg" >&2
    exit 2
fi
csv=$1
svg=$2
if ! command -v gnuplot >/dev/null; then
    echo "plot-geometry.sh: gnuplot not found (Debian package gnuplot-nox)" >&2
    exit 1
fi
if [[ ! -r $csv ]]; then
    echo "plot-geometry.sh: cannot read $csv" >&2
    exit 1
fi

# The sweep's first line names the device, the CPU and the rounds: the chart's title, one
# line each.
title=$(sed -n '1s/^# *//p' "$csv" | sed 's/"/\\"/g; s/; /\\n/g')
# One data block per threads value, in the order of the file.
threads=$(awk -F, 'NR > 2 && !seen[$1]++ { print $1 }' "$csv")
if [[ -z $threads ]]; then
    echo "plot-geometry.sh: $csv holds no sweep" >&2
    exit 1
fi

plots=()
for t in $threads; do
    label="$(echo "$t" | sed ':a; s/\([0-9]\)\([0-9]\{3\}\)\($\|,\)/\1,\2\3/; ta') threads"
    plots+=("\"< awk -F, -v t=$t 'NR > 2 && \$1 == t { print \$2, \$4 }' '$csv'\" using 1:2 with linespoints title \"$label\"")
done
plot_command=$(IFS=,; echo "${plots[*]}")

gnuplot <<EOF
set terminal svg size 900,520 dynamic font "sans,12" background rgb "white"
set output "$svg"
set title "$title" font "sans,11"
set xlabel "--iters (nonces per invocation)"
set ylabel "MH/s (whole batches)"
set logscale x 2
set xrange [0.8:320]
set xtics (1, 2, 4, 8, 16, 32, 64, 128, 256)
set yrange [0:*]
set grid
set key bottom right
plot $plot_command
EOF
echo "plot-geometry.sh: wrote $svg"
