#!/usr/bin/env bash
# Soak: the autoplay bot plays N whole runs (default 1000) under the sanitizer build
# (build/test, as scripts/test.sh makes it) and fails on any sanitizer report or leak.
# The runs' CSV goes to build/soak/runs.csv for tools/balance/chart.py.
#
#   scripts/soak.sh [N] [SEED]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-1000}
seed=${2:-1}
if ! [[ "$runs" =~ ^[0-9]+$ ]] || [ "$runs" -lt 1 ] || ! [[ "$seed" =~ ^-?[0-9]+$ ]]; then
  echo "usage: scripts/soak.sh [RUNS >= 1] [SEED]" >&2
  exit 2
fi
BUILD=${SOAK_BUILD:-build/test}
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Debug -DZEPHYX_SANITIZE=ON >/dev/null
cmake --build "$BUILD" -j"$(nproc)" --target zephyx
mkdir -p build/soak
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
log=build/soak/soak.log
echo "soak: $runs runs, seed $seed; log $log"
if ! "$BUILD/zephyx" --autoplay "$runs" --seed "$seed" --csv build/soak/runs.csv >"$log" 2>&1; then
  tail -40 "$log" >&2
  echo "soak: FAILED" >&2
  exit 1
fi
if grep -qE 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$log"; then
  grep -nE -A20 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$log" | head -60 >&2
  echo "soak: sanitizer report" >&2
  exit 1
fi
sed -n '/^autoplay:/,$p' "$log"
echo "soak: clean"
