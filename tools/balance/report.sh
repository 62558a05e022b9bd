#!/usr/bin/env bash
# The balance report in one command: builds the release game (unless BUILD names a built
# tree), plays RUNS runs at each skill in chunks of 100, at most JOBS at once, and writes
# docs/balance.md and docs/balance.png.
#   usage: tools/balance/report.sh [RUNS] [BUILD]      (defaults: 500, build/release; JOBS=6)
set -euo pipefail
cd "$(dirname "$0")/../.."
RUNS=${1:-500}
BUILD=${2:-build/release}
JOBS=${JOBS:-6}
CHUNK=100
if [ ! -x "$BUILD/zephyx" ] || [ -z "${2:-}" ]; then
  cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Release > /dev/null
  cmake --build "$BUILD" -j"$JOBS" --target zephyx > /dev/null
fi
OUT=out/balance
rm -rf "$OUT"
mkdir -p "$OUT"
chunks=$(( (RUNS + CHUNK - 1) / CHUNK ))
seeds=""
for skill in novice average expert; do
  for c in $(seq 1 "$chunks"); do
    n=$(( c < chunks ? CHUNK : RUNS - CHUNK * (chunks - 1) ))
    while [ "$(jobs -rp | wc -l)" -ge "$JOBS" ]; do sleep 1; done
    "$BUILD/zephyx" --headless --autoplay "$n" --seed "$c" --autoplay-skill "$skill" \
      --resources "$PWD/Resources" --csv "$OUT/$skill-$c.csv" > "$OUT/$skill-$c.log" 2>&1 &
  done
done
wait
for f in "$OUT"/*.log; do
  csv="${f%.log}.csv"
  [ -s "$csv" ] || { echo "report: $f:"; tail -3 "$f"; exit 1; }
done
for c in $(seq 1 "$chunks"); do seeds="$seeds${seeds:+, }$c"; done
BALANCE_SEEDS="$seeds" BALANCE_CHUNKS="$chunks" \
  /usr/bin/python3 tools/balance/report.py docs/balance.md docs/balance.png "$OUT"/*.csv
