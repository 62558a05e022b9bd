"""Playtesting the levels with the game's own bot: each level is played by the average
player as a run meets it, climbing on from the level below (--start-level L-1
--autoplay-levels 2; a run started at a level launches through its first segment, which
spares it a stretch that a run going on from below must climb), and a segment where runs keep
ending at the same stretch is a trap the checker cannot see (a spot nearly nobody passes):
it is drawn again with other dice, and the level played again, until no trap is left.

The drafts chosen this way are kept in redrawn.json beside this file (segment stem -> draft),
which the generator reads, so that a later `generate` writes the same files.
"""
import csv
import json
import os
import subprocess
import tempfile
from concurrent.futures import ThreadPoolExecutor

HERE = os.path.dirname(os.path.abspath(__file__))
REDRAWN = os.path.join(HERE, "redrawn.json")
BAND = 200           # points of segment height that count as one spot
# A spot where this share of a level's runs end (and at least TRAP_RUNS) is a trap. A level
# that ends 40 to 50 % of its runs may do it mostly at one wall; half of them at one spot is
# a spot nearly nobody passes.
TRAP_SHARE = 0.45
TRAP_RUNS = 5


def load_redrawn():
    try:
        with open(REDRAWN) as f:
            return {k: int(v) for k, v in json.load(f).items()}
    except (OSError, ValueError):
        return {}


def save_redrawn(drafts):
    with open(REDRAWN, "w") as f:
        json.dump(dict(sorted(drafts.items())), f, indent=1)
        f.write("\n")


def play_level(game, resources, level, runs, skill="average", seed=None):
    """Rows of the autoplay CSV for the runs that reached level, played on from the level
    below (level 1: from the start) until the next one; runs that ended below are dropped,
    so a sample is smaller than `runs` by the share the level below ends."""
    start = max(1, level - 1)
    with tempfile.TemporaryDirectory(prefix="zephyx-playtest-") as tmp:
        out = os.path.join(tmp, "runs.csv")
        subprocess.run([game, "--headless", "--resources", resources, "--autoplay", str(runs),
                        "--seed", str(seed if seed is not None else 1000 + level), "--autoplay-skill", skill,
                        "--start-level", str(start), "--autoplay-levels", str(level - start + 1), "--csv", out],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        with open(out, newline="") as f:
            return [r for r in csv.DictReader(f) if int(r["level"]) >= level]


def ended(r):
    """Whether a run that reached its level ended in it (the tenth: within a level's climb)."""
    return r["cause"] != "level limit"


def traps(rows):
    """Segment stems where runs pile up: {stem: runs ended there}."""
    spots = {}
    for r in rows:
        if not ended(r) or not r["end_segment"]:
            continue
        stem = r["end_segment"].replace("ForeGroupLayer_", "").replace(".ccbi", "")
        key = (stem, int(r["end_y"]) // BAND)
        spots[key] = spots.get(key, 0) + 1
    found = {}
    for (stem, _), n in spots.items():
        if n >= max(TRAP_RUNS, TRAP_SHARE * len(rows)):
            found[stem] = max(found.get(stem, 0), n)
    return found


def ended_share(rows):
    return sum(1 for r in rows if ended(r)) / float(len(rows)) if rows else 0.0


def playtest(game, resources, generate, levels, runs, rounds, jobs=6):
    """Plays every level, redraws trap segments and plays again, up to `rounds` times.
    `generate(drafts)` writes the segment files with those drafts. Returns {level: share}."""
    drafts = load_redrawn()
    shares = {}
    for round_ in range(rounds):
        generate(drafts)
        with ThreadPoolExecutor(max_workers=jobs) as pool:
            played = dict(zip(levels, pool.map(lambda L: play_level(game, resources, L, runs), levels)))
        redrawn = False
        for level in levels:
            rows = played[level]
            shares[level] = ended_share(rows)
            for stem, n in sorted(traps(rows).items()):
                drafts[stem] = drafts.get(stem, 0) + 1
                redrawn = True
                print("level %d: %d of %d runs end at one spot of %s: drawn again (draft %d)"
                      % (level, n, len(rows), stem, drafts[stem]))
        save_redrawn(drafts)
        print("round %d: " % (round_ + 1) + ", ".join("L%d %.0f%%" % (L, 100 * shares[L]) for L in levels))
        if not redrawn:
            break
    generate(drafts)
    return shares
