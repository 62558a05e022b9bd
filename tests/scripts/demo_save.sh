#!/usr/bin/env bash
# The headless demo (what scripts/run.sh shows where no window can open) plays whole runs in
# a throw-away save folder: the player's own save, here a fresh home folder, stays as it was,
# and the demo says where its screenshots went.
#   demo_save.sh ZEPHYX RESOURCES WORK_DIR
set -uo pipefail
exe=$1 res=$2 work=$3
rm -rf "$work" && mkdir -p "$work/home"
out=$(env -u ZEPHYX_DATA_DIR HOME="$work/home" XDG_DATA_HOME="$work/home/.local/share" \
  "$exe" --headless --draw-on-demand --out "$work/shots" --resources "$res" 2>&1) || { echo "$out"; echo "demo failed"; exit 1; }
if [ -n "$(find "$work/home" -type f)" ]; then
  echo "the demo wrote into the player's folders:"; find "$work/home" -type f; exit 1
fi
echo "$out" | grep -q "throw-away save folder" || { echo "$out"; echo "the demo did not say where it played"; exit 1; }
echo "$out" | grep -q "^screenshot: $work/shots/" || { echo "$out"; echo "the demo did not say where its screenshots went"; exit 1; }
tmpdir=$(echo "$out" | sed -n 's/.*throw-away save folder (\(.*\)), .*/\1/p')
[ -n "$tmpdir" ] && [ ! -e "$tmpdir" ] || { echo "the demo's save folder $tmpdir was left behind"; exit 1; }
echo "demo: played in its own save folder, the player's stayed empty"
