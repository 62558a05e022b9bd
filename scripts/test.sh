#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer, warnings as
# errors, and runs every test (unit suites, fuzz corpora and a short fuzz campaign,
# headless end-to-end scripts, the browser build in headless Chromium). Extra arguments go
# to ctest.
#
# ZEPHYX_JOBS=N limits the build, the tests and the fuzz campaign to N jobs (default: all
# cores). The tests run with HOME set to an empty folder, and the run fails if anything
# was written there: no test may touch the player's own files.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh --fuzz --web

export ZEPHYX_JOBS=${ZEPHYX_JOBS:-$(nproc)}
BUILD=build/test
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Debug -DZEPHYX_SANITIZE=ON -DZEPHYX_WERROR=ON
cmake --build "$BUILD" -j"$ZEPHYX_JOBS"

export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
unset XDG_DATA_HOME XDG_CONFIG_HOME XDG_CACHE_HOME
status=0
(cd "$BUILD" && HOME="$home" ctest --output-on-failure -j"$ZEPHYX_JOBS" "$@") || status=$?

written=$(cd "$home" && find . -mindepth 1 | head -20)
if [ -n "$written" ]; then
  echo "test.sh: the tests wrote under HOME, which they must leave alone:" >&2
  echo "$written" >&2
  [ "$status" -ne 0 ] || status=1
fi
exit "$status"
