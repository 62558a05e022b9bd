#!/usr/bin/env bash
# Builds a release build and runs the game: in a window when a display exists, otherwise
# the headless demo, which writes screenshots to out/demo. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

BUILD=build/release
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DZEPHYX_TESTS=OFF -DZEPHYX_BENCH=OFF
cmake --build "$BUILD" --target zephyx -j"$(nproc)"

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$BUILD/zephyx" "$@"
fi

OUT=out/demo
echo "run: no display found; running the headless demo"
"$BUILD/zephyx" --headless --out "$OUT" "$@"
echo "run: screenshots are in $(pwd)/$OUT"
