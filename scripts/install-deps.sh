#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only when some are missing.
# --play: only what building and playing the game needs (scripts/run.sh).
# Not root: prints the apt-get line to run instead and fails.
set -euo pipefail

# Options may come together: install-deps.sh --fuzz --web
has_option() {
  local want=$1 arg
  for arg in "${OPTIONS[@]}"; do [ "$arg" = "$want" ] && return 0; done
  return 1
}
OPTIONS=("$@")

PACKAGES=(
  cmake make g++ pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
  libpng-dev libpugixml-dev
)
if ! has_option --play; then
  # Tests and benchmarks; a real X server, a window manager and synthetic input for the
  # windowed journey test (tests/window/).
  PACKAGES+=(libgtest-dev libbenchmark-dev python3 xvfb openbox xdotool)
fi
# clang's libFuzzer for scripts/fuzz.sh and the CTest case fuzz.campaign (scripts/test.sh
# asks for it; the game itself builds without it).
if has_option --fuzz; then
  PACKAGES+=(clang libclang-rt-14-dev)
fi
# Optional: the content pipeline (tools/build-content.sh) and the MP3 fixtures' maker
# (tests/fixtures/mp3/make-fixtures.sh); their outputs are committed.
if has_option --content; then
  PACKAGES+=(librsvg2-bin lame sox python3-pil)
fi
# The browser build and its tests: emscripten, dpkg-dev (dpkg-source unpacks the libraries'
# Debian sources), Chromium; then the Node tools of web/package.json and the sources.
WEB=0
if has_option --web; then
  WEB=1
  PACKAGES+=(emscripten dpkg-dev chromium)
  # A machine may bring its own Node.js (with npm); Debian's is only for one without.
  command -v node >/dev/null 2>&1 || PACKAGES+=(nodejs)
  command -v npm >/dev/null 2>&1 || PACKAGES+=(npm)
fi

if ! command -v dpkg-query >/dev/null 2>&1; then
  echo "install-deps: not a Debian system; make sure these are installed: ${PACKAGES[*]}" >&2
  exit 0
fi

missing=()
for pkg in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$pkg")
  fi
done

web_extras() {
  [ "$WEB" = 1 ] || return 0
  bash "$(dirname "$0")/../web/install-web-tools.sh"
}

if [ ${#missing[@]} -eq 0 ]; then
  web_extras
  exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
  echo "install-deps: missing packages: ${missing[*]}" >&2
  echo "install-deps: run as root:" >&2
  echo "  apt-get update && apt-get install -y --no-install-recommends ${missing[*]}" >&2
  exit 1
fi

echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update
apt-get install -y --no-install-recommends "${missing[@]}"
web_extras
