#!/usr/bin/env bash
# Fuzz campaign: builds every driver in tests/fuzz/ with clang's libFuzzer plus ASan and
# UBSan (build/fuzz), then runs each for MINUTES (default 10), one after the other.
# New inputs go to build/fuzz/corpus/<driver> (the shipped seeds in tests/fuzz/corpus are
# only read); a crash leaves its input in build/fuzz/artifacts/<driver>/ and fails the run.
#
#   scripts/fuzz.sh [--ci] [MINUTES]
#
# --ci: exit 77 when clang or its libFuzzer is not installed (CTest's fuzz.campaign then
# fails and says so). Needs clang and libclang-rt-14-dev (scripts/install-deps.sh --fuzz,
# which scripts/test.sh runs). Builds with ZEPHYX_JOBS jobs (else CTest's parallel level,
# else every core).
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$(pwd)

ci=0
minutes=10
for arg in "$@"; do
  case "$arg" in
    --ci) ci=1 ;;
    -h|--help) sed -n 2,10p "$0"; exit 0 ;;
    *) minutes=$arg ;;
  esac
done
if ! [[ "$minutes" =~ ^[0-9]+([.][0-9]+)?$ ]]; then
  echo "fuzz: MINUTES must be a number, got '$minutes'" >&2
  exit 2
fi
seconds=$(awk -v m="$minutes" 'BEGIN { s = int(m * 60); print (s < 1 ? 1 : s) }')

skip() {
  echo "fuzz: $1; install clang and libclang-rt-14-dev (scripts/install-deps.sh --fuzz)" >&2
  if [ "$ci" -eq 1 ]; then exit 77; fi
  exit 1
}
CXX=${FUZZ_CXX:-$(command -v clang++ || command -v clang++-14 || true)}
CC=${FUZZ_CC:-$(command -v clang || command -v clang-14 || true)}
[ -n "$CXX" ] && [ -n "$CC" ] || skip "clang is not installed"
# libFuzzer ships separately from clang on Debian (libclang-rt-14-dev).
probe=$(mktemp -d)
trap 'rm -rf "$probe"' EXIT
printf 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }\n' > "$probe/p.cpp"
"$CXX" -fsanitize=fuzzer "$probe/p.cpp" -o "$probe/p" >/dev/null 2>&1 || skip "clang has no libFuzzer (libclang-rt-14-dev)"

BUILD=${FUZZ_BUILD:-build/fuzz}
drivers=()
for f in tests/fuzz/*.cpp; do drivers+=("$(basename "$f" .cpp)"); done
targets=()
for d in "${drivers[@]}"; do targets+=("fuzz_$d"); done

echo "fuzz: building ${targets[*]} in $BUILD"
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER="$CC" -DCMAKE_CXX_COMPILER="$CXX" \
  -DZEPHYX_LIBFUZZER=ON -DZEPHYX_BENCH=OFF >"$BUILD.configure.log" 2>&1 || { cat "$BUILD.configure.log" >&2; exit 1; }
jobs=${ZEPHYX_JOBS:-${CTEST_PARALLEL_LEVEL:-$(nproc)}}
cmake --build "$BUILD" -j"$jobs" --target "${targets[@]}"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

failed=()
for d in "${drivers[@]}"; do
  work="$BUILD/corpus/$d"
  artifacts="$BUILD/artifacts/$d/"
  mkdir -p "$work" "$artifacts"
  seeds=()
  [ -d "tests/fuzz/corpus/$d" ] && seeds=("$ROOT/tests/fuzz/corpus/$d")
  echo "fuzz: $d for ${seconds}s"
  if "$BUILD/tests/fuzz_$d" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
       -print_final_stats=1 -artifact_prefix="$artifacts" "$work" "${seeds[@]}" >"$BUILD/$d.log" 2>&1; then
    grep -E '^stat::number_of_executed_units|^Done' "$BUILD/$d.log" | sed "s/^/fuzz: $d: /" || true
  else
    echo "fuzz: $d FAILED; log $BUILD/$d.log, inputs in $artifacts" >&2
    tail -40 "$BUILD/$d.log" >&2
    failed+=("$d")
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz: failures in ${failed[*]}" >&2
  exit 1
fi
echo "fuzz: ${#drivers[@]} drivers clean for ${seconds}s each"
