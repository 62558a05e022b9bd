#!/usr/bin/env bash
# Builds the browser version into build/web/: index.html, zephyx.js, zephyx.wasm and the
# resource packages (shared files, and each art set apart so a page fetches only its own).
# Only static files: put the folder on any web host. Installs what it needs first
# (scripts/install-deps.sh --web); --no-install skips that (CTest, which already did).
#   scripts/build-web.sh [--no-install]
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$(pwd)
JOBS=${ZEPHYX_JOBS:-$(nproc)}

[ "${1:-}" = "--no-install" ] || bash scripts/install-deps.sh --play --web
PREFIX=$(bash web/build-libs.sh "$JOBS" | tail -1)
export NODE_PATH=$ROOT/web/node_modules   # emcc's JS optimiser needs acorn

BUILD=${ZEPHYX_WEB_BUILD:-build/web-build}
OUT=${ZEPHYX_WEB_OUT:-build/web}
emcmake cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DZEPHYX_TESTS=OFF -DZEPHYX_BENCH=OFF \
  -DZEPHYX_WEB_PREFIX="$PREFIX" >"$BUILD.configure.log" 2>&1 || { tail -20 "$BUILD.configure.log"; exit 1; }
cmake --build "$BUILD" --target zephyx -j"$JOBS" >"$BUILD.log" 2>&1 || { grep -E 'error|Error' "$BUILD.log" | head -30; exit 1; }

STAGE=$OUT.new
rm -rf "$STAGE"
mkdir -p "$STAGE"
cp "$BUILD/zephyx.js" "$BUILD/zephyx.wasm" "$STAGE/"

package() {   # name, then folders of Resources/
  local name=$1
  shift
  local args=()
  for dir in "$@"; do args+=("Resources/$dir@/Resources/$dir"); done
  python3 /usr/share/emscripten/tools/file_packager.py "$STAGE/zephyx-$name.data" --preload "${args[@]}" \
    --js-output="$STAGE/zephyx-$name.data.js" --no-node 2>&1 | { grep -v "Remember to build the main file" || true; } >&2
}
common=()
for dir in Resources/*/; do
  dir=$(basename "$dir")
  case "$dir" in iphone|ipadhd) ;; *) common+=("$dir") ;; esac
done
package common "${common[@]}"
package iphone iphone
package ipadhd ipadhd

# The page learns each file's size (for its progress bar) and a build id (for caches).
files=""
for f in "$STAGE"/*; do
  files+="${files:+, }\"$(basename "$f")\": $(stat -c %s "$f")"
done
id=$(cat "$STAGE"/* | sha256sum | cut -c1-12)
python3 - "$ROOT/web/index.html" "$STAGE/index.html" "{\"id\": \"$id\", \"files\": {$files}}" <<'PY'
import re, sys
src, dst, build = sys.argv[1:4]
page = open(src).read()
page, n = re.subn(r"/\*BUILD\*/.*?/\*BUILD\*/", lambda m: build, page, count=1, flags=re.S)
if n != 1:
    sys.exit("build-web: web/index.html has no /*BUILD*/ marker")
open(dst, "w").write(page)
PY

rm -rf "$OUT"
mv "$STAGE" "$OUT"
echo "build-web: $(du -sh "$OUT" | cut -f1) in $(cd "$OUT" && pwd) (build $id)"
