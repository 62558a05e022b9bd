#!/usr/bin/python3
"""Writes the balance report (docs/balance.md) and its chart from autoplay CSVs: for each
skill, the share of the runs reaching each level that end there, how long runs last, and
which targets of the difficulty curve hold.

usage: tools/balance/report.py REPORT.md CHART.png RUNS.csv...
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import chart  # noqa: E402
import curve  # noqa: E402

INTRO = """# Balance: the difficulty curve

Written by `tools/balance/report.sh` from {total} runs of the bot at each skill, every run
played from the start of a fresh save (no upgrades, no guide items, no save stars). Run it
again after a change to a level or to the hero's numbers:

    JOBS=8 bash tools/balance/report.sh     # builds build/release, 500 runs a skill, ~2 minutes

The skills (`zephyx --autoplay N --autoplay-skill S`) are players of three kinds: a
`novice` reacts after about 300 ms, aims and tilts roughly, reads less of the screen, now
and then takes one item for another and looks away more often; an `average` player reacts
after about 200 ms; an `expert` after about 120 ms, with a steady hand. Each run is seeded
as the bot always seeds its runs (seed x 100003 + run); the report's runs are played in
{chunks} sessions per skill with the seeds {seeds}.

A share measured on few runs is uncertain: the column "95 %" gives the range in which the
true share lies with 95 % confidence. The top levels are reached by few runs, so their
shares move by tens of points from one set of seeds to the next.

The column "climb" is the median time the runs that climbed a level whole took for it. A
level is a fixed climb (the level-up rule: three background pictures scrolled past, 128,000
points for level 1 and 192,000 for each later one), so its time is that height over the
hero's climb rate, and the rate depends on what the segments hold. Coins relaunch a rising
hero and climb at most about 1,100 points a second; desks, keyboards and spring beds
relaunch only a falling one, after the top of his jump, and climb slower. Without lifts
every level past the first took about 240 s and the median run was well over four minutes.
From level 2 up each segment ends in a lift, a silver can that boosts the hero 1,400 points
in 0.3 s through the lower part of the next segment into two rows of coins across the
screen; a level then takes about 100 s, and what is left to play in a segment is the short
stretch from those rows to the next can, with one wall in it (`tools/levels/README.md`).
Level 1 has no lifts: it stays a climb of some two and a half minutes, for the novice to
learn on. The wall heights are set by `levels.py tune` on whole runs of other seeds than
this report's.

A wall's toll is steep, and the bot's runs are chaotic: a point of wall height moves a
level's share by several points, and any change to a segment deals every later run anew.
So one set of 500 runs gives a level's share to about 5 points at levels 2 to 4 and to 10
or more from level 6 up, where fewer than 60 runs arrive; the rising curve is the aim of
the tune (`TARGETS` in `tools/levels/playtest.py`), which a sample shows only roughly, and
a dip of more than 5 points between two levels with few arrivals is mostly that noise. The
expert meets the same walls: levels 2 to 4 must not end much more than 40 % of the average
runs, or fewer than 30 % of the expert's runs reach level 5.

![balance chart](balance.png)
"""


def table(skill, c):
    out = ["## %s: %d runs" % (skill, c.n), "",
           "Median run %.0f s; median time to reach level 2 %s (%d runs got there); "
           "%d runs ended on the first fall after the launch." % (
               c.median_seconds, "%.0f s" % c.level2_seconds if c.level2_seconds else "-", c.level2_runs,
               c.first_falls), "",
           "| level | runs reaching it | ended there | share | 95 % | climb |", "|---:|---:|---:|---:|---:|---:|"]
    for lv, arrived, ended, share, low, high in c.levels:
        climb = "%.0f s" % c.climbs[lv] if lv in c.climbs else "-"
        out.append("| %d | %d | %d | %.0f %% | %.0f-%.0f %% | %s |"
                   % (lv, arrived, ended, 100 * share, 100 * low, 100 * high, climb))
    checks = curve.bounds(c, skill)
    if checks:
        out += ["", "Targets:", ""]
        out += ["- %s %s" % ("holds:" if ok else "**misses**:", text) for text, ok in checks]
    return "\n".join(out) + "\n"


def main(argv):
    if len(argv) < 4:
        sys.exit(__doc__)
    report, png, paths = argv[1], argv[2], argv[3:]
    groups = curve.by_skill(curve.read_runs(paths))
    seeds = os.environ.get("BALANCE_SEEDS", "")
    chunks = os.environ.get("BALANCE_CHUNKS", "?")
    total = max(len(runs) for _, runs in groups)
    text = INTRO.format(total=total, chunks=chunks, seeds=seeds or "given on the command line")
    for skill, runs in groups:
        text += "\n" + table(skill, curve.Curve(runs))
    with open(report, "w") as f:
        f.write(text)
    chart.main(["chart", png] + paths)
    print("report: %s" % report)


if __name__ == "__main__":
    main(sys.argv)
