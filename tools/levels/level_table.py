"""The designer's table: what each of the ten levels is made of, and how hard it is.
Levels 11 to 30 reuse them.

Each level names the kinds of item and figure it uses and one number, its difficulty from
0 (a stroll) up; beyond 1 every link is a gap, and gaps and hazards grow. Figures are joined by links: a short step (STEP) or, for
the share of links that the difficulty gives, a gap (GAP): a long way up and across that a
quick, steady player makes and a slow or distracted one misses. The difficulty also sets,
between the two rows of MEASURES:
  rows      rows of coins beside the way per segment: coins, and a second chance after a miss
  clear     how close (points) hazards stand to the way
  hazards   the share of the level's hazard count that a segment holds
The difficulty of each level is tuned with the bots (docs/balance.md): the share of the
runs reaching a level that end in it should rise gently from level to level.
"""

#       up (lo, hi)   across (lo, hi)
STEP = ((190, 260), (40, 80))
GAP = ((325, 345), (150, 175))
GAP_GROWTH = (10, 25)   # points more up and across for each unit of difficulty above 1
MIN_CLEAR = 115     # beyond difficulty 1 hazards come no closer than this
MEASURES = {
    #        rows  clear  hazards
    "easy": (6, 170, 0.5),
    "hard": (1, 130, 1.0),
}

COINS_EARLY = {"coin1": 55, "coin2": 28, "hongbao": 12, "ingot": 5}
COINS_LATE = {"coin1": 66, "coin2": 24, "hongbao": 8, "ingot": 2}
BOSSES = ["maleboss", "femaleboss"]
SNACKS = ["garbage", "bomb", "hearts"]

LEVELS = {
    1: dict(difficulty=3.50, segments={1: 0.2, 3: 0.5, 4: 0.2, 5: (0.5, 3.5)},
            hazards=(3, ["maleboss", "femaleboss", "bomb"]), powers=(0.9, ["gold", "silver", "caishen"]),
            figures={"column": 3, "stairs": 3, "zigzag": 2, "arc": 3, "ring": 1, "platform": 1},
            platforms=["desk"], coins=COINS_EARLY),
    2: dict(difficulty=1.50, hazards=(1, ["garbage", "bomb"]), powers=(0.85, ["gold", "silver", "caishen", "fuxing"]),
            figures={"column": 2, "stairs": 3, "zigzag": 3, "arc": 3, "ring": 1, "platform": 2},
            platforms=["desk", "screen"], coins=COINS_EARLY),
    3: dict(difficulty=0.90, segments={5: 1.75}, hazards=(1, SNACKS),
            powers=(0.8, ["gold", "silver", "logo", "caishen", "fuxing"]),
            figures={"column": 3, "stairs": 3, "zigzag": 3, "arc": 2, "ring": 1, "platform": 1, "leap": 1},
            platforms=["desk", "screen", "keyboard"], coins=COINS_EARLY),
    4: dict(difficulty=3.00, segments={4: 4.0}, hazards=(4, SNACKS + BOSSES),
            powers=(0.75, ["gold", "silver", "logo", "caishen", "fuxing"]),
            figures={"column": 2, "stairs": 3, "zigzag": 3, "arc": 2, "ring": 1, "platform": 1, "leap": 1,
                     "gauntlet": 2},
            platforms=["desk", "screen", "keyboard"], coins=COINS_EARLY),
    5: dict(difficulty=3.90, segments={2: 5.5, 3: 5.0}, hazards=(2, SNACKS + BOSSES),
            powers=(0.7, ["gold", "silver", "logo", "caishen", "fuxing", "umbrella"]),
            figures={"column": 1, "stairs": 3, "zigzag": 3, "arc": 2, "ring": 1, "platform": 3, "leap": 2,
                     "gauntlet": 1},
            platforms=["desk", "screen", "keyboard", "springbed"], coins=COINS_LATE),
    6: dict(difficulty=4.00, hazards=(2, SNACKS + BOSSES),
            powers=(0.65, ["gold", "silver", "logo", "caishen", "fuxing", "umbrella"]),
            figures={"column": 1, "stairs": 2, "zigzag": 3, "arc": 2, "ring": 1, "platform": 3, "leap": 2,
                     "gauntlet": 2},
            platforms=["desk", "screen", "keyboard", "springbed"], coins=COINS_LATE),
    7: dict(difficulty=2.25, segments={5: 2.75}, hazards=(3, SNACKS + BOSSES),
            powers=(0.6, ["gold", "silver", "logo", "caishen", "fuxing", "umbrella"]),
            figures={"column": 1, "stairs": 2, "zigzag": 3, "arc": 2, "ring": 1, "platform": 3, "leap": 2,
                     "gauntlet": 2},
            platforms=["desk", "screen", "keyboard", "springbed"], coins=COINS_LATE),
    8: dict(difficulty=2.75, hazards=(3, SNACKS + BOSSES),
            powers=(0.55, ["gold", "silver", "logo", "caishen", "fuxing", "umbrella"]),
            figures={"stairs": 2, "zigzag": 3, "arc": 2, "ring": 1, "platform": 3, "leap": 3, "gauntlet": 2},
            platforms=["desk", "screen", "keyboard", "springbed"], coins=COINS_LATE),
    9: dict(difficulty=1.50, segments={2: 1.0, 4: 1.25}, hazards=(3, SNACKS + BOSSES),
            powers=(0.5, ["gold", "silver", "logo", "caishen", "fuxing", "umbrella"]),
            figures={"stairs": 2, "zigzag": 3, "arc": 2, "ring": 1, "platform": 3, "leap": 3, "gauntlet": 3},
            platforms=["desk", "screen", "keyboard", "springbed"], coins=COINS_LATE),
    10: dict(difficulty=1.50, hazards=(4, SNACKS + BOSSES),
             powers=(0.5, ["gold", "silver", "logo", "caishen", "fuxing", "umbrella"]),
             figures={"stairs": 2, "zigzag": 3, "arc": 2, "ring": 1, "platform": 3, "leap": 3, "gauntlet": 3},
             platforms=["desk", "screen", "keyboard", "springbed"], coins=COINS_LATE),
}


def lerp(a, b, t):
    return a + (b - a) * t


def segment_difficulty(level, index):
    """A segment's difficulty: its own where the level names one (a wall among breathers, or
    a breather among walls), else the level's. A pair (way, hazards) sets the way's gaps and
    the hazards apart: bosses close to an easy way test a steady hand rather than quick eyes."""
    return LEVELS[level].get("segments", {}).get(index, LEVELS[level]["difficulty"])


def measures(level, difficulty=None):
    """The measures of a level's segments at its difficulty (or the one given)."""
    d = LEVELS[level]["difficulty"] if difficulty is None else difficulty
    d, dh = d if isinstance(d, tuple) else (d, d)
    (r0, c0, h0), (r1, c1, h1) = MEASURES["easy"], MEASURES["hard"]
    count, kinds = LEVELS[level]["hazards"]
    more = max(0.0, d - 1)
    gap = ((GAP[0][0] + GAP_GROWTH[0] * more, GAP[0][1] + GAP_GROWTH[0] * more),
           (min(240, GAP[1][0] + GAP_GROWTH[1] * more), min(240, GAP[1][1] + GAP_GROWTH[1] * more)))
    return dict(gaps=max(0.0, min(1.0, d)), gap=gap, rows=max(0, int(round(lerp(r0, r1, d)))),
                clear=max(MIN_CLEAR, lerp(c0, c1, dh)), hazards=(int(round(count * lerp(h0, h1, dh))), kinds))
