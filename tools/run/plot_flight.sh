#!/bin/sh
# Plots a flight recorded by the "record height" script command into a PNG:
#   tools/run/plot_flight.sh run_flight_height.txt flight.png
# The climb (jump node height) is the hero's real height; screen y is where he is drawn.
set -e
in="$1"; out="${2:-flight.png}"
[ -f "$in" ] || { echo "usage: $0 RECORDING [OUT.png]" >&2; exit 2; }
gnuplot <<PLOT
set terminal pngcairo size 900,600
set output "$out"
set title "Hero flight: climb and screen height over time"
set xlabel "seconds since the run began"
set ylabel "points"
set key left top
set grid
set y2tics
set y2label "state"
plot "$in" using 1:2 with lines lw 2 title "climb (score height)", \
     "$in" using 1:3 with lines lw 2 title "screen y", \
     "$in" using 1:4 axes x1y2 with steps title "state"
PLOT
echo "wrote $out"
