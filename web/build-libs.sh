#!/usr/bin/env bash
# Builds SDL2, SDL2_image, SDL2_mixer, SDL2_ttf, FreeType and pugixml for the browser from
# their Debian source packages (fetched by web/fetch-sources.sh) into a prefix under build/,
# keyed by the emcc version, the source versions and this script, so that a second build
# reuses it. Prints the prefix on its last line.
#   web/build-libs.sh [JOBS]
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$(pwd)
JOBS=${1:-$(nproc)}
SOURCES=$ROOT/build/web-libs/debian-src
PACKAGES=(libsdl2 libsdl2-image libsdl2-mixer libsdl2-ttf freetype pugixml)

export NODE_PATH=$ROOT/web/node_modules   # emcc's JS optimiser needs acorn

die() { echo "build-libs: $*" >&2; exit 1; }
command -v emcc >/dev/null || die "emcc is missing: run scripts/install-deps.sh --web"
[ -d "$NODE_PATH/acorn" ] || die "acorn is missing: run scripts/install-deps.sh --web"

dsc_of() {
  local f
  f=$(ls "$SOURCES"/"$1"_*.dsc 2>/dev/null | sort -V | tail -1)
  [ -n "$f" ] || die "no Debian source of $1 in $SOURCES: run scripts/install-deps.sh --web"
  echo "$f"
}

key_input() {
  emcc --version | head -1
  for p in "${PACKAGES[@]}"; do basename "$(dsc_of "$p")"; done
  cat "$ROOT/web/build-libs.sh"
}
KEY=$(key_input | sha256sum | cut -c1-16)
CACHE=$ROOT/build/web-libs/$KEY
PREFIX=$CACHE/prefix
mkdir -p "$ROOT/build/web-libs"
# Two builds at once (a test tree and run.sh --web) build the cache once.
exec 9>"$ROOT/build/web-libs/$KEY.lock"
flock 9
if [ -f "$CACHE/done" ]; then
  echo "$PREFIX"
  exit 0
fi

rm -rf "$CACHE"
mkdir -p "$CACHE/src" "$CACHE/work"
for p in "${PACKAGES[@]}"; do
  dsc=$(dsc_of "$p")
  # dpkg-source applies Debian's patches, as the Debian build does.
  dpkg-source -q --no-check -x "$dsc" "$CACHE/src/$p" >/dev/null
done

START=$(date +%s)
step() {   # name, source folder, cmake options...
  local name=$1 src=$2
  shift 2
  echo "build-libs: $name" >&2
  local log=$CACHE/work/$name.log
  if ! { emcmake cmake -S "$src" -B "$CACHE/work/$name" -DCMAKE_BUILD_TYPE=Release \
           -DCMAKE_INSTALL_PREFIX="$PREFIX" -DCMAKE_PREFIX_PATH="$PREFIX" \
           -DCMAKE_FIND_ROOT_PATH="$PREFIX" -DBUILD_SHARED_LIBS=OFF "$@" &&
         cmake --build "$CACHE/work/$name" -j"$JOBS" &&
         cmake --install "$CACHE/work/$name"; } >"$log" 2>&1; then
    tail -30 "$log" >&2
    die "$name failed; the whole log is $log"
  fi
}

# Threads need cross-origin isolation in a page; the game needs none of them.
step sdl2 "$CACHE/src/libsdl2" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF
step freetype "$CACHE/src/freetype" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
step sdl2_ttf "$CACHE/src/libsdl2-ttf" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
# stb_image reads PNG and JPG, the only pictures the game ships; nothing else links in.
step sdl2_image "$CACHE/src/libsdl2-image" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF \
  -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=ON \
  -DSDL2IMAGE_JPG_SAVE=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF \
  -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF \
  -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_XCF=OFF \
  -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
# dr_mp3 plays the game's MP3s and stb_vorbis OGG; codecs that want outside libraries stay off.
step sdl2_mixer "$CACHE/src/libsdl2-mixer" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
  -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
  -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_MP3=ON -DSDL2MIXER_MP3_DRMP3=ON \
  -DSDL2MIXER_MP3_MPG123=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=ON
step pugixml "$CACHE/src/pugixml" -DPUGIXML_BUILD_TESTS=OFF

rm -rf "$CACHE/src" "$CACHE/work"
touch "$CACHE/done"
echo "build-libs: built in $(($(date +%s) - START)) s into $PREFIX" >&2
echo "$PREFIX"
