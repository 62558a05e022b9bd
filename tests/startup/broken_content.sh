#!/usr/bin/env bash
# Starts the game headless on a copy of the resources in which one scene file is missing
# or damaged, and expects it to say which file and to exit with code 1.
#   broken_content.sh ZEPHYX RESOURCES WORKDIR FILE missing|damaged NAME_IN_MESSAGE
set -euo pipefail
zephyx=$1 resources=$2 work=$3 file=$4 mode=$5 name=$6
here="$(cd "$(dirname "$0")" && pwd)"
rm -rf "$work" && mkdir -p "$work"
cp -rs "$(cd "$resources" && pwd)" "$work/res"   # folders copied, files linked
rm -f "$work/res/$file"
[ "$mode" = damaged ] && printf '<?xml version="1.0"?>\n<scene version="1"><node class="' > "$work/res/$file"
exec bash "$here/expect_exit.sh" 1 "\"$name\" is missing or damaged" "the game exited with code 1" -- \
  env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$zephyx" --headless --draw-on-demand \
  --script "$here/start_run.zs" --resources "$work/res" --data-dir "$work/data" --fresh-data --out "$work/out"
