#!/usr/bin/python3
"""Balance chart of autoplay runs: turns one or more CSVs of `zephyx --autoplay N --csv FILE`
(one per skill, or mixed; the skill is read from each row) into a PNG with three panels, so
a designer sees whether the difficulty rises as intended:
  1. per level, the share of the runs reaching it that end there, per skill, with its 95 %
     interval (the target band: rising gently, at most 60 %);
  2. per level, the share of all runs that reach it, per skill;
  3. how long runs last: the share of runs still going after t seconds, per skill, with the
     median marked, and the median time to reach level 2.

usage: tools/balance/chart.py OUT.png RUNS.csv...
"""
import os
import sys

from PIL import Image, ImageDraw

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import curve  # noqa: E402

W, H = 1200, 1320
PANEL_H = 390
LEFT, RIGHT = 90, 30
COLOURS = {"novice": (220, 120, 40), "average": (60, 120, 200), "expert": (60, 160, 80), "perfect": (130, 130, 130)}
GRID, INK, SOFT = (225, 225, 225), (0, 0, 0), (90, 90, 90)


def frame(d, top, title, ylabel_max, xlabel, ylabels):
    left, right, bottom = LEFT, W - RIGHT, top + PANEL_H - 55
    d.text((left, top), title, fill=INK)
    ytop = top + 24
    d.line([(left, ytop), (left, bottom), (right, bottom)], fill=INK)
    for i, label in enumerate(ylabels):
        y = bottom - (bottom - ytop) * i / (len(ylabels) - 1)
        d.line([(left - 4, y), (right, y)], fill=GRID)
        d.text((8, y - 6), label, fill=SOFT)
    d.text((right - 240, bottom + 30), xlabel, fill=SOFT)
    return left, right, ytop, bottom


def legend(d, skills, x, y):
    for skill in skills:
        d.rectangle([x, y, x + 12, y + 12], fill=COLOURS.get(skill, SOFT))
        d.text((x + 16, y), skill, fill=INK)
        x += 110


def panel_shares(d, curves, top):
    left, right, ytop, bottom = frame(d, top, "Of the runs that reach a level, the share that ends there "
                                      "(bar: share, line: 95 % interval; level 10 is the last)", 1,
                                      "level", ["%d %%" % p for p in range(0, 101, 20)])
    y60 = bottom - (bottom - ytop) * 0.6
    d.line([(left, y60), (right, y60)], fill=(200, 60, 60))
    slot = (right - left) / float(curve.LAST_LEVEL)
    width = slot * 0.8 / max(len(curves), 1)
    for k, (skill, c) in enumerate(curves):
        colour = COLOURS.get(skill, SOFT)
        for lv, arrived, ended, share, low, high in c.levels:
            if lv > curve.LAST_LEVEL or arrived == 0:
                continue
            x0 = left + slot * (lv - 1) + slot * 0.1 + width * k
            y = bottom - (bottom - ytop) * share
            d.rectangle([x0, y, x0 + width - 2, bottom], fill=colour)
            xm = x0 + width / 2
            d.line([(xm, bottom - (bottom - ytop) * low), (xm, bottom - (bottom - ytop) * high)], fill=INK)
    for lv in range(1, curve.LAST_LEVEL + 1):
        d.text((left + slot * (lv - 0.5) - 4, bottom + 6), str(lv), fill=INK)
    # After the bars, on a white ground: the last level's full bars used to cover it.
    label = (right - slot - 100, y60 - 16)
    d.rectangle([label[0] - 3, label[1] - 1, label[0] + 76, label[1] + 12], fill=(255, 255, 255))
    d.text(label, "60 % bound", fill=(200, 60, 60))
    legend(d, [s for s, _ in curves], right - 360, ytop + 4)


def panel_reached(d, curves, top):
    left, right, ytop, bottom = frame(d, top, "Share of all runs that reach each level", 1, "level",
                                      ["%d %%" % p for p in range(0, 101, 20)])
    slot = (right - left) / float(curve.LAST_LEVEL)
    for skill, c in curves:
        colour = COLOURS.get(skill, SOFT)
        pts = [(left + slot * (lv - 0.5), bottom - (bottom - ytop) * c.reached(lv))
               for lv in range(1, curve.LAST_LEVEL + 1)]
        d.line(pts, fill=colour, width=3)
        for x, y in pts:
            d.ellipse([x - 4, y - 4, x + 4, y + 4], fill=colour)
    for lv in range(1, curve.LAST_LEVEL + 1):
        d.text((left + slot * (lv - 0.5) - 4, bottom + 6), str(lv), fill=INK)
    legend(d, [s for s, _ in curves], right - 360, ytop + 4)


def panel_durations(d, curves, top):
    tmax = 1200.0
    left, right, ytop, bottom = frame(d, top, "Runs still going after t seconds of play (tick: median run; "
                                      "diamond: median time to level 2)", 1, "seconds (0 .. %d)" % tmax,
                                      ["%d %%" % p for p in range(0, 101, 20)])
    for t in range(0, int(tmax) + 1, 120):
        x = left + (right - left) * t / tmax
        d.line([(x, bottom), (x, bottom + 4)], fill=INK)
        d.text((x - 10, bottom + 8), str(t), fill=SOFT)
    for skill, c in curves:
        colour = COLOURS.get(skill, SOFT)
        seconds = sorted(r["seconds"] for r in c.runs)
        pts = []
        for i, s in enumerate(seconds):
            x = left + (right - left) * min(s, tmax) / tmax
            pts.append((x, bottom - (bottom - ytop) * (1 - i / float(len(seconds)))))
        if pts:
            d.line(pts, fill=colour, width=2)
        xm = left + (right - left) * min(c.median_seconds, tmax) / tmax
        ym = bottom - (bottom - ytop) * 0.5
        d.line([(xm, ym - 10), (xm, ym + 10)], fill=colour, width=3)
        if c.level2_seconds:
            x2 = left + (right - left) * min(c.level2_seconds, tmax) / tmax
            y2 = ytop + 14
            d.polygon([(x2, y2 - 6), (x2 + 6, y2), (x2, y2 + 6), (x2 - 6, y2)], fill=colour)
    legend(d, [s for s, _ in curves], right - 460, ytop + 30)


def main(argv):
    if len(argv) < 3:
        sys.exit(__doc__)
    curves = [(skill, curve.Curve(runs)) for skill, runs in curve.by_skill(curve.read_runs(argv[2:]))]
    img = Image.new("RGB", (W, H), (255, 255, 255))
    d = ImageDraw.Draw(img)
    d.text((LEFT, 10), "Autoplay runs: " + ", ".join("%s %d (median %.0f s)" % (s, c.n, c.median_seconds)
                                                    for s, c in curves), fill=INK)
    panel_shares(d, curves, 40)
    panel_reached(d, curves, 40 + PANEL_H + 30)
    panel_durations(d, curves, 40 + 2 * (PANEL_H + 30))
    img.save(argv[1])
    print("chart: %s -> %s" % (", ".join(argv[2:]), argv[1]))


if __name__ == "__main__":
    main(sys.argv)
