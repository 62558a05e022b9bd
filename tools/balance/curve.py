"""The difficulty curve of autoplay runs: read from the CSV of `zephyx --autoplay N --csv FILE`.

For each level: how many runs got there, how many ended there, and that share with its
95 % interval (Wilson); how long runs last and when they reach each level; how many ended
on the first fall after the launch. bounds() lists which of the curve's targets hold.
"""
import csv
import math
import statistics
import sys

FRAMES_PER_SECOND = 60.0
LAST_LEVEL = 10          # the scenery reaches no higher level: runs that get there end there


def read_runs(paths):
    runs = []
    for path in paths:
        with open(path, newline="") as f:
            for n, row in enumerate(csv.DictReader(f), start=2):
                try:
                    runs.append({
                        "skill": row.get("skill") or "perfect",
                        "height": int(row["height"]),
                        "level": int(row["level"]),
                        "start": int(row.get("start_level") or 1),
                        "cause": row["cause"],
                        "seconds": int(row["frames"]) / FRAMES_PER_SECOND,
                        "first_fall": row.get("first_fall") == "1",
                        "arrivals": [int(x) / FRAMES_PER_SECOND for x in (row.get("level_frames") or "").split()],
                    })
                except (KeyError, ValueError) as e:
                    sys.exit("curve: %s line %d: not an autoplay row (%s)" % (path, n, e))
    if not runs:
        sys.exit("curve: no runs in %s" % ", ".join(paths))
    return runs


def wilson(k, n, z=1.96):
    """95 % interval of a share k/n."""
    if n == 0:
        return 0.0, 1.0
    p = k / float(n)
    d = 1 + z * z / n
    c = (p + z * z / (2 * n)) / d
    h = z * math.sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / d
    return max(0.0, c - h), min(1.0, c + h)


class Curve:
    def __init__(self, runs):
        self.runs = runs
        self.n = len(runs)
        self.levels = []                       # (level, arrived, ended, share, low, high)
        top = max(r["level"] for r in runs)
        for level in range(1, max(top, 1) + 1):
            arrived = sum(1 for r in runs if r["level"] >= level)
            ended = sum(1 for r in runs if r["level"] == level)
            low, high = wilson(ended, arrived)
            self.levels.append((level, arrived, ended, ended / float(arrived) if arrived else 0.0, low, high))
        self.first_falls = sum(1 for r in runs if r["first_fall"])
        self.median_seconds = statistics.median(r["seconds"] for r in runs)
        to2 = [r["arrivals"][0] for r in runs if r["arrivals"] and r["start"] == 1]
        self.level2_seconds = statistics.median(to2) if to2 else None
        self.level2_runs = len(to2)

    def reached(self, level):
        return sum(1 for r in self.runs if r["level"] >= level) / float(self.n)

    def share(self, level):
        for lv, arrived, ended, share, _, _ in self.levels:
            if lv == level:
                return share, arrived
        return 0.0, 0


def bounds(curve, skill):
    """The targets of the curve: (text, holds) for each; the per-level ones for the average
    player, one each for the other skills. Level 10 is the last level the scenery reaches:
    every run that gets there ends there, so it ends runs but has no share to keep low."""
    checks = []
    if skill == "average":
        checks.append(("at most 3 %% end on the first fall after the launch (%.1f %%)"
                       % (100.0 * curve.first_falls / curve.n), curve.first_falls <= 0.03 * curve.n))
        ended = dict((l[0], l[2]) for l in curve.levels)
        missing = [lv for lv in range(1, LAST_LEVEL + 1) if ended.get(lv, 0) == 0]
        checks.append(("every level from 1 to 10 ends some runs%s" % (" (not %s)" % missing if missing else ""),
                       not missing))
        shares = [(lv, s) for lv, a, e, s, _, _ in curve.levels if lv < LAST_LEVEL and a > 0]
        dips = [(a, b) for (a, sa), (b, sb) in zip(shares, shares[1:]) if sb < sa - 0.05]
        checks.append(("the share ending at a level rises from level to level, dips of 5 points at most%s"
                       % (" (dips at %s)" % ", ".join("%d-%d" % d for d in dips) if dips else ""), not dips))
        high = [lv for lv, s in shares if s > 0.60]
        checks.append(("no level below the tenth ends more than 60 %% of its arrivals%s"
                       % (" (%s)" % high if high else ""), not high))
        checks.append(("the median run lasts 90 to 240 s (%.0f s)" % curve.median_seconds,
                       90 <= curve.median_seconds <= 240))
        l2 = curve.level2_seconds
        checks.append(("reaching level 2 takes 2 to 3 minutes (%s)" % ("%.0f s" % l2 if l2 else "never"),
                       l2 is not None and 120 <= l2 <= 180))
    elif skill == "novice":
        checks.append(("the novice reaches level 2 in at least 20 %% of runs (%.0f %%)" % (100 * curve.reached(2)),
                       curve.reached(2) >= 0.20))
    elif skill == "expert":
        checks.append(("the expert reaches level 5 in at least 30 %% of runs (%.0f %%)" % (100 * curve.reached(5)),
                       curve.reached(5) >= 0.30))
    return checks


def by_skill(runs):
    skills = {}
    for r in runs:
        skills.setdefault(r["skill"], []).append(r)
    order = ["novice", "average", "expert", "perfect"]
    return sorted(skills.items(), key=lambda kv: order.index(kv[0]) if kv[0] in order else 9)


def main(argv):
    if len(argv) < 2:
        sys.exit("usage: tools/balance/curve.py RUNS.csv...")
    for skill, runs in by_skill(read_runs(argv[1:])):
        c = Curve(runs)
        print("%s: %d runs, median %.0f s, first falls %d" % (skill, c.n, c.median_seconds, c.first_falls))
        for lv, arrived, ended, share, low, high in c.levels:
            print("  level %2d: %4d arrive, %4d end there: %3.0f %%  (95 %%: %.0f-%.0f)"
                  % (lv, arrived, ended, 100 * share, 100 * low, 100 * high))
        for text, ok in bounds(c, skill):
            print("  %s %s" % ("ok  " if ok else "MISS", text))


if __name__ == "__main__":
    main(sys.argv)
