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

Two of the targets pull against each other on these levels. A level is a fixed climb (the
level-up rule: three background pictures scrolled past, 128,000 points for level 1 and
192,000 for each later one), so its time is that height over the hero's climb rate, and the
rate depends on what the segments hold: coins relaunch a rising hero and climb at up to
about 1,100 points a second, desks, keyboards and spring beds relaunch only a falling one
and climb at 700 to 830, and no segment holds a boost (the generator puts a god where a
can's or logo's boost would not end inside its segment). Level 1 climbs at about 880 points
a second (145 s), the later levels at about 780 (some 230 s each), so a median run of at
most 240 s asks that about half the average runs end before the first 95 s of level 2 are
over. With level 1 ending 30 to 40 % (more, and the novice no longer gets through), level 2
would have to end more than half of its arrivals, the rising curve would then hold every
later level above 45 to 50 %, and about one run in 500 would reach level 10.

Faster later levels would free the median. One try ended every segment of levels 2 to 10 in
a lift (a silver can boosting the hero 1,400 points in 0.3 s into rows of coins): levels 2
and up took about 100 s and the median run 223 s, but the lift flew the hero past most of
each segment, what was left to play was one wall of coins below the next can, with no
hazard, and nine levels had the same shape; it was taken back. The levels are tuned for the
curve instead: level 1 about a third, every later level 40 to 50 % of its arrivals in the
playtests of each level (`tools/levels/`), which leaves a few runs in 500 for level 10 and
the median run above 240 s.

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
