#!/usr/bin/python3
"""Balance chart of autoplay runs: turns the CSV of `zephyx --autoplay N --csv FILE` into a
PNG with three panels, so a designer sees whether the difficulty rises as intended:
  1. height reached, per level the run ended in (each dot a run, bar the median);
  2. coins per run, in run order;
  3. where runs end: how many runs ended in each height band, split by cause.

usage: tools/balance/chart.py RUNS.csv OUT.png
"""
import csv
import statistics
import sys

from PIL import Image, ImageDraw

W, H = 1200, 1300
PANEL_H = 380
MARGIN_L, MARGIN_R = 90, 30
CAUSE_COLOURS = {"no relaunch": (70, 120, 200), "knocked down": (210, 80, 60), "frame cap": (120, 160, 60)}


def read_runs(path):
    with open(path, newline="") as f:
        rows = list(csv.DictReader(f))
    runs = []
    for n, row in enumerate(rows, start=2):
        try:
            runs.append({"run": int(row["run"]), "height": int(row["height"]), "coins": int(row["coins"]),
                         "level": int(row["level"]), "cause": row["cause"], "frames": int(row["frames"])})
        except (KeyError, ValueError) as e:
            sys.exit(f"chart: {path} line {n}: not an autoplay row ({e})")
    if not runs:
        sys.exit(f"chart: {path} has no runs")
    return runs


def nice_max(v):
    v = max(v, 1)
    step = 10 ** (len(str(int(v))) - 1)
    return (int(v) // step + 1) * step


def axes(d, top, title, ymax, xlabel):
    left, right, bottom = MARGIN_L, W - MARGIN_R, top + PANEL_H - 50
    d.text((left, top), title, fill=(0, 0, 0))
    d.line([(left, top + 20), (left, bottom), (right, bottom)], fill=(0, 0, 0))
    for i in range(5):
        y = bottom - (bottom - top - 20) * i / 4
        d.line([(left - 4, y), (right, y)], fill=(225, 225, 225))
        d.text((5, y - 6), f"{int(ymax * i / 4)}", fill=(60, 60, 60))
    d.text((right - 200, bottom + 25), xlabel, fill=(60, 60, 60))
    return left, right, top + 20, bottom


def panel_height_per_level(d, runs, top):
    levels = sorted({r["level"] for r in runs})
    ymax = nice_max(max(r["height"] for r in runs))
    left, right, ytop, bottom = axes(d, top, "Height reached per level the run ended in (dot: run, bar: median)", ymax, "level")
    slot = (right - left) / max(len(levels), 1)
    for i, level in enumerate(levels):
        x = left + slot * (i + 0.5)
        hs = [r["height"] for r in runs if r["level"] == level]
        for j, h in enumerate(hs):
            jitter = ((j * 37) % 21 - 10) * slot / 60
            y = bottom - (bottom - ytop) * h / ymax
            d.ellipse([x + jitter - 3, y - 3, x + jitter + 3, y + 3], fill=(70, 120, 200))
        med = statistics.median(hs)
        y = bottom - (bottom - ytop) * med / ymax
        d.line([(x - slot / 3, y), (x + slot / 3, y)], fill=(200, 40, 40), width=3)
        d.text((x - 20, bottom + 5), f"{level} ({len(hs)})", fill=(0, 0, 0))


def panel_coins(d, runs, top):
    ymax = nice_max(max(r["coins"] for r in runs))
    left, right, ytop, bottom = axes(d, top, "Coins per run, in run order", ymax, "run")
    n = len(runs)
    bw = (right - left) / n
    for i, r in enumerate(runs):
        x = left + bw * i
        y = bottom - (bottom - ytop) * r["coins"] / ymax
        d.rectangle([x, y, x + max(bw - 1, 1), bottom], fill=(230, 170, 40))
    mean = statistics.mean(r["coins"] for r in runs)
    y = bottom - (bottom - ytop) * mean / ymax
    d.line([(left, y), (right, y)], fill=(120, 60, 0), width=2)
    d.text((right - 160, y - 15), f"mean {mean:.0f}", fill=(120, 60, 0))


def panel_ends(d, runs, top):
    bands = 20
    hmax = nice_max(max(r["height"] for r in runs))
    counts = [dict() for _ in range(bands)]
    for r in runs:
        b = min(bands - 1, r["height"] * bands // hmax)
        counts[b][r["cause"]] = counts[b].get(r["cause"], 0) + 1
    cmax = nice_max(max(sum(c.values()) for c in counts))
    left, right, ytop, bottom = axes(d, top, "Where runs end: runs per height band, by cause", cmax, f"height (0 .. {hmax})")
    bw = (right - left) / bands
    for b, c in enumerate(counts):
        x = left + bw * b
        base = bottom
        for cause, k in sorted(c.items()):
            h = (bottom - ytop) * k / cmax
            d.rectangle([x + 2, base - h, x + bw - 2, base], fill=CAUSE_COLOURS.get(cause, (120, 120, 120)))
            base -= h
        if b % 4 == 0:
            d.text((x, bottom + 5), f"{hmax * b // bands}", fill=(0, 0, 0))
    lx = left + 10
    for cause, colour in CAUSE_COLOURS.items():
        d.rectangle([lx, ytop + 5, lx + 12, ytop + 17], fill=colour)
        d.text((lx + 16, ytop + 5), cause, fill=(0, 0, 0))
        lx += 150


def main(argv):
    if len(argv) != 3:
        sys.exit(__doc__)
    runs = read_runs(argv[1])
    img = Image.new("RGB", (W, H), (255, 255, 255))
    d = ImageDraw.Draw(img)
    heights = [r["height"] for r in runs]
    d.text((MARGIN_L, 10), f"{len(runs)} autoplay runs: median height {statistics.median(heights):.0f}, "
           f"best {max(heights)}, median coins {statistics.median(r['coins'] for r in runs):.0f}", fill=(0, 0, 0))
    panel_height_per_level(d, runs, 40)
    panel_coins(d, runs, 40 + PANEL_H + 30)
    panel_ends(d, runs, 40 + 2 * (PANEL_H + 30))
    img.save(argv[2])
    print(f"chart: {len(runs)} runs -> {argv[2]}")


if __name__ == "__main__":
    main(sys.argv)
