#!/usr/bin/env bash
# The game in a real window: an X server (Xvfb) with a window manager (openbox), both
# started here, and a journey through the screens driven from outside with synthetic keys
# and clicks (xdotool) and, inside, a virtual gamepad through SDL. The game runs
# tests/window/journey.zs, which checks each step and takes the screenshots; this side waits
# for its "ready" lines and sends the input. Then the game is installed into a temporary
# prefix and started from its .desktop file's command line.
#   journey.sh ZEPHYX SOURCE_DIR BUILD_DIR OUT_DIR
# Exit 77 (skipped) only when Xvfb is not installed (scripts/install-deps.sh installs it).
set -uo pipefail
exe=$1 src=$2 build=$3 out=$4

if ! command -v Xvfb >/dev/null; then
  echo "journey: SKIPPED: Xvfb is not installed (apt-get install xvfb openbox xdotool)"
  exit 77
fi
for tool in openbox xdotool; do
  command -v "$tool" >/dev/null || { echo "journey: $tool is missing (apt-get install $tool)"; exit 1; }
done

tmp=$(mktemp -d "${TMPDIR:-/tmp}/zephyx-journey-XXXXXX")
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT
fail() {
  echo "journey: FAILED: $*"
  echo "--- game output"; tail -40 "$tmp/game.log" 2>/dev/null
  exit 1
}

# --- an X server and a window manager of our own -------------------------------------
Xvfb -displayfd 3 -screen 0 1024x900x24 -nolisten tcp 3>"$tmp/display" 2>"$tmp/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.05; done
[ -s "$tmp/display" ] || fail "Xvfb did not start: $(cat "$tmp/xvfb.log")"
export DISPLAY=":$(cat "$tmp/display")"
# Its own cache folder: openbox keeps a log there, and the tests never write under HOME.
XDG_CACHE_HOME="$tmp/cache" openbox --sm-disable >"$tmp/openbox.log" 2>&1 &
pids+=($!)
sleep 0.3   # openbox takes over the screen; windows opened later are managed

# The game sees a real display: no dummy drivers here, whatever the test run set.
unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy
# A real display loads Mesa and libdbus, which keep allocations until exit and are unloaded
# before the leak check can name them; leaks are checked by the headless suites instead.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
mkdir -p "$out"

# Waits for the game to print a line (a "ready" mark, a located button).
await() {
  local what=$1 i
  for i in $(seq 400); do
    grep -q -- "$what" "$tmp/game.log" && return 0
    kill -0 "$game" 2>/dev/null || fail "the game ended before '$what'"
    sleep 0.05
  done
  fail "no '$what' after 20 s"
}
# The window-pixel place a "locate NAME" line gave.
where() { grep "^locate $1 " "$tmp/game.log" | tail -1 | cut -d' ' -f3-; }
click() {
  local xy
  xy=$(where "$1")
  [ -n "$xy" ] || fail "no position for $1"
  # shellcheck disable=SC2086
  xdotool mousemove --window "$wid" $xy click 1
}
key() { xdotool key --delay 60 "$@"; }

# --- the journey -------------------------------------------------------------------------
"$exe" --script "$src/tests/window/journey.zs" --out "$out" --data-dir "$tmp/data" --fresh-data \
  --resources "$src/Resources" >"$tmp/game.log" 2>&1 &
game=$!
pids+=("$game")
wid=$(timeout 15 xdotool search --sync --onlyvisible --name '^Zephyx$' | head -1)
[ -n "$wid" ] || fail "no Zephyx window appeared"
xdotool windowactivate --sync "$wid" 2>/dev/null || xdotool windowfocus --sync "$wid"

await "script: ready help";        key Escape
await "script: ready home";        click onStorePressed
await "script: ready store";       key Escape
await "script: ready home-again";  key Down Down
await "script: ready gear";        key Return
await "script: ready help-list"
# the wheel over the list (it lies below the return button, right of it)
read -r x y <<<"$(where onClosePressed)"
[ -n "${y:-}" ] || fail "no position for the return button"
xdotool mousemove --window "$wid" $(( x + 150 )) $(( y + 300 )) click --repeat 4 --delay 40 5
await "script: ready scrolled"
await "script: ready settings";    key Escape
sleep 0.2;                         key Up
await "script: ready start";       key Return
await "script: ready run";         xdotool keydown Right; sleep 0.7; xdotool keyup Right
await "script: ready steered-right"; xdotool keydown a; sleep 0.7; xdotool keyup a
await "script: ready steered-left"; key Escape
await "script: ready pause";       key Escape
await "script: ready game-over";   key Escape
await "script: ready home-last";   key Escape
await "script: ready quit";        click btnCancel
await "script: ready stayed";      key Escape; sleep 0.3; key Escape
for _ in $(seq 100); do kill -0 "$game" 2>/dev/null || break; sleep 0.05; done
kill -0 "$game" 2>/dev/null && fail "the game did not quit on the second Escape"
wait "$game"; code=$?
grep -q "script .*: ok" "$tmp/game.log" || fail "the journey script failed (exit $code)"
[ "$code" -eq 0 ] || fail "the game exited with $code"
[ -s "$tmp/data/zephyx_data.plist" ] || fail "quitting left no save file"
grep -q "isHowToPlayShown" "$tmp/data/UserDefault.plist" || fail "the first-start help was not remembered"
echo "journey: the window journey passed; screenshots in $out"

# --- installed, started from its menu entry ---------------------------------------------
prefix="$tmp/prefix"
cmake --install "$build" --prefix "$prefix" >"$tmp/install.log" 2>&1 || fail "cmake --install: $(tail -5 "$tmp/install.log")"
desktop="$prefix/share/applications/zephyx.desktop"
[ -f "$desktop" ] || fail "no .desktop file installed"
for size in 16 32 48 128 256; do
  [ -f "$prefix/share/icons/hicolor/${size}x${size}/apps/zephyx.png" ] || fail "no ${size} px icon installed"
done
[ -f "$prefix/share/zephyx/ccb/ui-home.ccbi" ] || fail "the resources were not installed"
command=$(sed -n 's/^Exec=//p' "$desktop" | head -1 | sed 's/ %[a-zA-Z]//g')
[ -n "$command" ] || fail "the .desktop file has no Exec line"
# A player's own save stays out of it; the menu entry's command is run as a launcher would.
env PATH="$prefix/bin:$PATH" ZEPHYX_DATA_DIR="$tmp/installed-data" ZEPHYX_LOG=debug \
  sh -c "exec $command" >"$tmp/game.log" 2>&1 &
game=$!
pids+=("$game")
wid=$(timeout 15 xdotool search --sync --onlyvisible --name '^Zephyx$' | head -1)
[ -n "$wid" ] || fail "the installed game opened no window"
await "resources from $prefix/share/zephyx"
sleep 0.5
xdotool windowactivate --sync "$wid" 2>/dev/null
xdotool key alt+F4   # the window manager closes it: the game quits at once
for _ in $(seq 100); do kill -0 "$game" 2>/dev/null || break; sleep 0.05; done
kill -0 "$game" 2>/dev/null && fail "the installed game did not quit when its window was closed"
wait "$game" || fail "the installed game exited with $?"
echo "journey: the installed game started from its .desktop command and closed with its window"
