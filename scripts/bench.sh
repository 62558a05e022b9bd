#!/usr/bin/env bash
# Performance report: builds the release tree (build/bench) and prints, in one run, every
# aim beside its measured figure. Each benchmark runs on the same few cores (taskset) one
# after the other; the engine-against-SDL figures alternate their two sides frame by frame
# (A B B A) and the start-up figures process by process, so a busy machine slows both
# sides alike. Drawing is timed by the drawing thread's CPU time.
#
#   bash scripts/bench.sh [-j JOBS] [--cpus LIST]
#     -j JOBS      build jobs (default 2), and the number of cores the benchmarks get
#     --cpus LIST  the cores to run on (default: the JOBS least busy cores right now)
set -euo pipefail
cd "$(dirname "$0")/.."
JOBS=2
CPUS=""
while [ $# -gt 0 ]; do
  case "$1" in
    -j) JOBS=$2; shift 2 ;;
    -j*) JOBS=${1#-j}; shift ;;
    --cpus) CPUS=$2; shift 2 ;;
    *) echo "bench: unknown argument $1 (use -j JOBS, --cpus LIST)" >&2; exit 2 ;;
  esac
done
BUILD=${BENCH_BUILD:-build/bench}
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DZEPHYX_TESTS=OFF >/dev/null
cmake --build "$BUILD" -j"$JOBS" >/dev/null

# The least busy cores over half a second, from /proc/stat.
if [ -z "$CPUS" ]; then
  snap() { grep '^cpu[0-9]' /proc/stat | awk '{ print $1, $2 + $3 + $4 + $7 + $8, $5 + $6 }'; }
  a=$(snap); sleep 0.5; b=$(snap)
  CPUS=$(paste <(echo "$a") <(echo "$b") | awk '{ busy = $5 - $2; idle = $6 - $3; print (busy + idle > 0 ? busy / (busy + idle) : 1), substr($1, 4) }' \
    | sort -n | head -n "$JOBS" | awk '{ print $2 }' | paste -sd, -)
fi
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
OUT=$(mktemp -d)
trap 'rm -rf "$OUT"' EXIT
B="$BUILD/bench"
pinned() { taskset -c "$CPUS" "$@"; }
run() {   # name, program, extra arguments...
  local name=$1 prog=$2; shift 2
  echo "bench: $name" >&2
  pinned "$B/$prog" "$@" --benchmark_out="$OUT/$name.json" --benchmark_out_format=json >"$OUT/$name.txt" 2>/dev/null
}
run draw bench_draw
run frames bench_frame_draw
run logic bench_run
run level9 bench_memory --benchmark_filter=Level9
run runs bench_memory --benchmark_filter=Hundred
run startup bench_startup
if command -v xvfb-run >/dev/null; then
  echo "bench: idle" >&2
  pinned xvfb-run -a -s "-screen 0 1280x1024x24" "$B/bench_idle" --benchmark_out="$OUT/idle.json" \
    --benchmark_out_format=json >"$OUT/idle.txt" 2>/dev/null || true
fi

/usr/bin/python3 - "$OUT" "$CPUS" "$(cut -d' ' -f1-3 /proc/loadavg)" <<'PY'
import json, os, re, sys
out, cpus, load = sys.argv[1:4]
def counters(name, key):
    path = f"{out}/{name}.json"
    if not os.path.exists(path):
        return None
    for b in json.load(open(path))["benchmarks"]:
        if b["name"].startswith(key) and "error_occurred" not in b:
            return b
    return None
rows = []
def row(figure, value, aim, holds):
    if isinstance(holds, str):
        rows.append((figure, value, aim, holds))
        return
    rows.append((figure, value, aim, "-" if holds is None else ("yes" if holds else "NO")))

ratios, differing = {}, {}
if os.path.exists(f"{out}/draw.txt"):
    text = open(f"{out}/draw.txt").read()
    for m in re.finditer(r"ratio (\S+) ([\d.]+) \(([\d.]+) \.\. ([\d.]+)\)", text):
        ratios[m.group(1)] = tuple(float(m.group(i)) for i in (2, 3, 4))
    for m in re.finditer(r"differing pixels (\S+) (-?\d+)", text):
        differing[m.group(1)] = int(m.group(2))
for case in ["upright/60", "upright/200", "upright/1000", "turned/60", "turned/200", "turned/1000"]:
    if case in ratios:
        med, lo, hi = ratios[case]
        row(f"engine / raw SDL, {case.replace('/', ' ')} sprites", f"{med:.3f} ({lo:.2f}..{hi:.2f})", "<= 1.05", med <= 1.05)
if differing:
    worst = max(differing.values(), key=lambda v: abs(v))
    row("  engine's upright frames against raw SDL's", f"{worst} pixels differ", "0 (same pixel work)", worst == 0)
for size, aims in [("480/800", [("median", "median_ms", 0.7)]), ("1080/2400", [("median", "median_ms", 6), ("p95", "p95_ms", 12)])]:
    b = counters("frames", f"BM_RunDrawing/{size}")
    if not b:
        continue
    for label, key, aim in aims:
        row(f"run drawing {size.replace('/', 'x')} {label} (thread CPU)", f"{b[key]:.2f} ms", f"<= {aim} ms", b[key] <= aim)
    if "wall_median_ms" in b:
        row(f"  the same by the clock, median / p95", f"{b['wall_median_ms']:.2f} / {b['wall_p95_ms']:.2f} ms", "-", None)
    row(f"  live frames drawn {size.replace('/', 'x')}", f"{int(b['live_frames'])} (max {b['max_ms']:.1f} ms)", "-", None)
b = counters("logic", "BM_LiveRunLogic")
if b:
    row("run-frame logic, median live frame", f"{b['share_percent']:.3f} % ({b['median_us']:.1f} us)", "<= 0.3 %", b["share_percent"] <= 0.3)
    row("run-frame logic, slowest frame (thread time)", f"{b['max_cpu_ms']:.2f} ms, {int(b['over_4ms'])} over 4", "<= 4 ms", b["max_cpu_ms"] <= 4)
    row("  the same by the clock", f"{b['max_wall_ms']:.2f} ms, {int(b['over_4ms_wall'])} over 4", "-", None)
    if "max_draw_ms" in b:
        row("  slowest drawn frame (one in eight drawn)", f"{b['max_draw_ms']:.2f} ms", "-", None)
    row("  live frames / run frames, level", f"{int(b['live_frames'])} / {int(b['run_frames'])}, {int(b['level'])}", "-", None)
    row("  headless logic frames per second", f"{b['frames_per_s']:,.0f}", "-", None)
b = counters("level9", "BM_Level9Peak")
if b:
    row(f"peak memory, run to level {int(b['level'])}", f"{b['peak_MB']:.1f} MB", "<= 80 MB", b["peak_MB"] <= 80)
b = counters("runs", "BM_HundredRuns")
if b:
    row(f"resident after {int(b['runs'])} runs", f"{b['rss_after_100_MB']:.1f} MB", "<= 85 MB", b["rss_after_100_MB"] <= 85)
    if "rss_last50_min_MB" in b:
        spread = b["rss_last50_max_MB"] - b["rss_last50_min_MB"]
        row("  runs 51..100: change, range", f"{b['rss_50_to_100_MB']:+.1f} MB, {spread:.1f} MB", "-", None)
    if "rss_last50_trend_MB" in b:
        row("  runs 51..100: trend (least squares)", f"{b['rss_last50_trend_MB']:+.1f} MB", "flat (< 2 MB up)", b["rss_last50_trend_MB"] < 2)
    if "heap_last50_trend_MB" in b:
        row("  runs 51..100: allocated, trend", f"{b['heap_last50_trend_MB']:+.1f} MB", "-", None)
b = counters("idle", "BM_IdleHomeScreen")
row("idle home screen in a window", f"{b['cpu_percent']:.2f} % of a core" if b else "not measured (no xvfb-run)", "<= 5 %", b["cpu_percent"] <= 5 if b else None)
b = counters("startup", "BM_StartToFirstFrame")
if b:
    # The aim is 25 ms with raw SDL's own start beside it as the reference: where raw SDL
    # alone takes longer, no SDL program meets 25 ms here, and the game's share is what
    # it adds to raw SDL's start.
    game, raw = b["game_ms"], b["raw_ms"]
    holds = game <= 25 if raw <= 25 else ("yes" if game <= 25 else "NO, nor raw SDL")
    row("start to first frame drawn", f"{game:.1f} ms ({b['game_min_ms']:.0f}..{b['game_max_ms']:.0f})", "<= 25 ms", holds)
    row("  raw SDL, same first frame (reference)", f"{raw:.1f} ms ({b['raw_min_ms']:.0f}..{b['raw_max_ms']:.0f})", "-", None)
    row("  the game over raw SDL", f"{game - raw:+.1f} ms ({(game - raw) / raw * 100:+.0f} %)", "-", None)
    row("  the game, start to exit", f"{b['game_whole_ms']:.1f} ms", "-", None)
print(f"on cores {cpus}, load average {load}")
print(f"{'figure':48} {'measured':>30} {'aim':>17}  holds")
for figure, value, aim, holds in rows:
    print(f"{figure:48} {value:>30} {aim:>17}  {holds}")
PY
