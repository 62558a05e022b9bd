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

    bash tools/balance/report.sh            # builds build/release, 500 runs a skill, ~3 minutes on 6 cores

The skills (`zephyx --autoplay N --autoplay-skill S`) are players of three kinds: a
`novice` reacts after about 300 ms, aims and tilts roughly, reads less of the screen, now
and then takes one item for another and looks away more often; an `average` player reacts
after about 200 ms; an `expert` after about 120 ms, with a steady hand. Each run is seeded
as the bot always seeds its runs (seed x 100003 + run); the report's runs are played in
{chunks} sessions per skill with the seeds {seeds}.

A share measured on few runs is uncertain: the column "95 %" gives the range in which the
true share lies with 95 % confidence. The top levels are reached by few runs, so their
shares move by tens of points from one set of seeds to the next.

A level is a fixed climb (the level-up rule: three background pictures scrolled past,
128,000 points for level 1 and 192,000 for each later one), so its time is that height over
the hero's climb rate. The rate is set by the hero's jumps and by what the segments hold.
The jumps are quick: a coin throws him 424 points up in 0.58 s, a desk or a screen 570 in
0.61 s, a keyboard 716 in 0.70 s, a spring bed 963 in 0.79 s (`Resources/conf/actionConf.plist`).
Coins relaunch a rising hero and climb fastest, desks, keyboards and spring beds relaunch
only a falling one, and no segment holds a boost (the generator puts a god where a can's or
logo's boost would not end inside its segment). A median run of at most 240 s asks for
levels after the first of well under four minutes: with level 1 ending about a third of the
runs and level 2 some 40 %, the median run falls about halfway through level 2.

Two other ways were tried and taken back. Slower jumps (a coin 424 up in 0.73 s) made
level 1 take about 145 s and every later level some 240 s, and the median run 329 s. A
lift at the top of every segment of levels 2 to 10 (a silver can boosting the hero 1,400
points in 0.3 s into rows of coins) made the later levels about 100 s and the median run
223 s, but it flew the hero past most of each segment, what was left to play was one wall
of coins below the next can, with no hazard, and nine levels had the same shape. The quick
jumps keep every segment to play and every hazard in the way; the bot's reaction is the same
number of milliseconds, so each level's gaps and hazards are set again for them in the
playtests of each level (`tools/levels/`): level 1 about a third, each later level a few
points more than the one before.

![balance chart](balance.png)
"""


def table(skill, c):
    out = ["## %s: %d runs" % (skill, c.n), "",
           "Median run %.0f s; median time to reach level 2 %s (%d runs got there); "
           "%d runs ended on the first fall after the launch." % (
               c.median_seconds, "%.0f s" % c.level2_seconds if c.level2_seconds else "-", c.level2_runs,
               c.first_falls), "",
           "| level | runs reaching it | ended there | share | 95 % |", "|---:|---:|---:|---:|---:|"]
    for lv, arrived, ended, share, low, high in c.levels:
        out.append("| %d | %d | %d | %.0f %% | %.0f-%.0f %% |" % (lv, arrived, ended, 100 * share, 100 * low, 100 * high))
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
