#!/usr/bin/env bash
# Runs a command that must fail: it must exit with the given code and its output (stdout
# and stderr together) must match every given pattern and none of the forbidden ones.
#   expect_exit.sh CODE 'pattern' ... [--not 'pattern' ...] -- command args...
set -uo pipefail
want=$1; shift
must=(); mustNot=(); list=must
while [ $# -gt 0 ] && [ "$1" != "--" ]; do
  if [ "$1" = "--not" ]; then list=mustNot; shift; continue; fi
  if [ $list = must ]; then must+=("$1"); else mustNot+=("$1"); fi
  shift
done
shift   # --
out=$("$@" 2>&1); code=$?
fail=0
[ "$code" = "$want" ] || { echo "exit code $code, expected $want"; fail=1; }
for p in "${must[@]}"; do grep -Eq -- "$p" <<<"$out" || { echo "missing: $p"; fail=1; }; done
for p in "${mustNot[@]+"${mustNot[@]}"}"; do ! grep -Eq -- "$p" <<<"$out" || { echo "unexpected: $p"; fail=1; }; done
[ $fail = 0 ] || { echo "--- output:"; tail -40 <<<"$out"; }
exit $fail
