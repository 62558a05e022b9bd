#!/usr/bin/env bash
# Regenerates every picture, sound, font and particle file under Resources/ plus
# docs/content.md and docs/content.png, then checks the result. Same input, same files.
# Needs: python3 with PIL, rsvg-convert, lame (scripts/install-deps.sh --content). Not part
# of the test run.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
py=/usr/bin/python3
command -v rsvg-convert >/dev/null || { echo "build-content: rsvg-convert is missing (apt-get install librsvg2-bin)"; exit 1; }
command -v lame >/dev/null || { echo "build-content: lame is missing (apt-get install lame)"; exit 1; }
cd "$here/content"
PYTHONDONTWRITEBYTECODE=1 "$py" build.py "$@"
PYTHONDONTWRITEBYTECODE=1 "$py" check.py
