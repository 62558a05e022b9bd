#!/usr/bin/env bash
# Builds a release build and runs the game: in a window when one can open here, otherwise
# the headless demo, which plays in a throw-away save folder and writes screenshots to
# out/demo. Extra arguments go to the game. Needs only the packages the game itself needs.
# --web [PORT] builds the browser version instead and serves it on 127.0.0.1 (port 8080).
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" = "--web" ]; then
  bash scripts/build-web.sh
  exec node web/serve.mjs build/web "${2:-8080}"
fi

bash scripts/install-deps.sh --play

BUILD=build/release
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DZEPHYX_TESTS=OFF -DZEPHYX_BENCH=OFF
cmake --build "$BUILD" --target zephyx -j"$(nproc)"

# The game itself answers whether a window would show (a stale DISPLAY makes SDL fall back
# to an invisible driver, which the game refuses).
if "$BUILD/zephyx" --check-window; then
  exec "$BUILD/zephyx" "$@"
fi

OUT=out/demo
echo "run: no window can open here; running the headless demo instead"
"$BUILD/zephyx" --headless --out "$OUT" "$@"
echo "run: the demo's screenshots are in $(pwd)/$OUT"
