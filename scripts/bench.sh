#!/usr/bin/env bash
# Performance report: builds the release tree (build/bench) and prints, in one run, each
# figure beside its budget as a ratio (ratio <= 1 meets the aim):
#   run-frame logic / 16.7 ms frame (aim < 0.3 %), engine / raw SDL drawing (<= 1.10),
#   headless frames per second (> 50,000), start-up to the first home frame (< 200 ms),
#   a level load (< 10 ms), peak memory during a run (< 80 MB), a property list of
#   100,000 keys read and written (< 500 ms). For reference it also
#   prints the start-up with every welcome frame drawn, which no one sees headless.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${BENCH_BUILD:-build/bench}
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DZEPHYX_TESTS=OFF >/dev/null
cmake --build "$BUILD" -j"$(nproc)" --target zephyx bench_run bench_draw bench_level bench_plist >/dev/null
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
OUT=$(mktemp -d)
trap 'rm -rf "$OUT"' EXIT

"$BUILD/bench/bench_run" --benchmark_filter='BM_RunFrame$' --benchmark_out="$OUT/run.json" --benchmark_out_format=json >/dev/null 2>&1
"$BUILD/bench/bench_draw" --benchmark_filter='/1000$' --benchmark_out="$OUT/draw.json" --benchmark_out_format=json >/dev/null 2>&1
"$BUILD/bench/bench_level" --benchmark_out="$OUT/level.json" --benchmark_out_format=json >/dev/null 2>&1
"$BUILD/bench/bench_plist" --benchmark_filter='BM_WideDictionary.*/100000' --benchmark_out="$OUT/plist.json" --benchmark_out_format=json >/dev/null 2>&1

# Headless logic frames per second: the bot's runs without drawing, frames over wall time.
start=$(date +%s.%N)
"$BUILD/zephyx" --autoplay 20 --seed 1 --csv "$OUT/runs.csv" >/dev/null 2>&1
end=$(date +%s.%N)
echo "$start $end" >"$OUT/fps.txt"

# Start-up to the first home frame: launch, the welcome screen's 3.2 s of game time
# (headless, as fast as the frames go) and the home screen's first frame drawn and saved
# as a picture; the best of three. Headless frames that no screenshot reads are not drawn
# (--draw-on-demand); the second figure draws every one of them.
printf 'frames 1\nwait 3.2\nexpect scene HomeScene\nscreenshot home\n' >"$OUT/home.zs"
startup() {
  local best="" s e t
  for i in 1 2 3; do
    s=$(date +%s.%N)
    "$BUILD/zephyx" --headless "$@" --script "$OUT/home.zs" --out "$OUT/shots" --data-dir "$OUT/data" --fresh-data >/dev/null 2>&1 \
      || { echo "bench: the home screen did not come up" >&2; exit 1; }
    e=$(date +%s.%N)
    t=$(awk -v s="$s" -v e="$e" 'BEGIN { print (e - s) * 1000 }')
    best=$(awk -v a="$best" -v b="$t" 'BEGIN { print (a == "" || b < a) ? b : a }')
  done
  echo "$best"
}
startup --draw-on-demand >"$OUT/startup.txt"
startup >"$OUT/startup_drawn.txt"

# Peak memory during a run: the resident set of two whole bot runs.
/usr/bin/time -f '%M' -o "$OUT/mem.txt" "$BUILD/zephyx" --autoplay 2 --seed 3 >/dev/null 2>&1 || true

/usr/bin/python3 - "$OUT" <<'PY'
import csv, json, sys
out = sys.argv[1]
def bench(name, key):
    for b in json.load(open(f"{out}/{name}.json"))["benchmarks"]:
        if b["name"].startswith(key):
            unit = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1}[b["time_unit"]]
            return b["real_time"] * unit
    raise SystemExit(f"bench: {key} missing from {name}")
run_frame = bench("run", "BM_RunFrame")
engine_draw = bench("draw", "BM_EngineSprites/1000")
raw_draw = bench("draw", "BM_RawSDLSprites/1000")
level = bench("level", "BM_LoadLevel")
wide_plist = bench("plist", "BM_WideDictionaryReadAndWrite/100000/repeats:5_median")
s, e = map(float, open(f"{out}/fps.txt").read().split())
frames = sum(int(r["frames"]) for r in csv.DictReader(open(f"{out}/runs.csv")))
fps = frames / (e - s)
startup = float(open(f"{out}/startup.txt").read()) / 1000
startup_drawn = float(open(f"{out}/startup_drawn.txt").read()) / 1000
mem_mb = int(open(f"{out}/mem.txt").read().split()[-1]) / 1024
rows = [
    ("run-frame logic / frame", f"{run_frame / (1/60) * 100:.3f} %", "< 0.3 %", run_frame / (1/60) * 100 / 0.3),
    ("engine / raw SDL drawing", f"{engine_draw / raw_draw:.3f}", "<= 1.10", engine_draw / raw_draw / 1.10),
    ("headless frames per second", f"{fps:,.0f}", "> 50,000", 50000 / fps),
    ("start-up to first home frame", f"{startup * 1000:.0f} ms", "< 200 ms", startup / 0.2),
    ("  the same, every frame drawn", f"{startup_drawn * 1000:.0f} ms", "-", None),
    ("level load", f"{level * 1000:.2f} ms", "< 10 ms", level / 0.010),
    ("peak memory during a run", f"{mem_mb:.1f} MB", "< 80 MB", mem_mb / 80),
    ("100,000-key plist read + write", f"{wide_plist * 1000:.0f} ms", "< 500 ms", wide_plist / 0.5),
]
print(f"{'figure':32} {'measured':>14} {'aim':>10} {'ratio':>7}")
for name, value, aim, ratio in rows:
    if ratio is None:   # shown for reference, no aim of its own
        print(f"{name:32} {value:>14} {aim:>10}")
        continue
    print(f"{name:32} {value:>14} {aim:>10} {ratio:7.2f}{'' if ratio <= 1 else '  MISSES'}")
PY
