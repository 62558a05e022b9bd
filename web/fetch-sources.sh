#!/usr/bin/env bash
# Fetches the Debian source packages of the browser build's libraries into
# build/web-libs/debian-src (only those not there yet). Needs a deb-src entry in apt's
# sources (scripts/install-deps.sh --web adds one).
set -euo pipefail
cd "$(dirname "$0")/.."
DEST=build/web-libs/debian-src
PACKAGES=(libsdl2 libsdl2-image libsdl2-mixer libsdl2-ttf freetype pugixml)

missing=()
for p in "${PACKAGES[@]}"; do
  ls "$DEST"/"$p"_*.dsc >/dev/null 2>&1 || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

mkdir -p "$DEST"
echo "fetch-sources: apt-get source ${missing[*]}"
# apt's sandbox user cannot write into a root-owned work tree; the download is checked
# against the signed release files all the same.
(cd "$DEST" && apt-get source --download-only -q "${missing[@]}" 2>&1 | grep -v '^W: Download is performed unsandboxed' || true)
for p in "${missing[@]}"; do
  ls "$DEST"/"$p"_*.dsc >/dev/null 2>&1 || { echo "fetch-sources: no source of $p (is there a deb-src entry?)" >&2; exit 1; }
done
