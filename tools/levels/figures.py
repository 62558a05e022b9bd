"""The figures a segment is drawn from. Each starts at the point where the way enters it,
lays its items on a clean geometric pattern (lanes 40 points apart, heights in steps of 10)
and says where the way leaves it: figure(seg, x, y) -> (exit x, exit y).

  column    coins straight up, close together: a fast, easy climb
  stairs    a diagonal of coins, one lane a step
  zigzag    coins swinging between two lanes
  arc       coins on a bow from one side to the other
  ring      a power item inside a diamond of coins
  platform  office obstacles to land on, each with a coin above it
  leap      a keyboard or spring bed that throws the hero across to the far side
  gauntlet  a column of coins between two hazards
"""

X_MIN, X_MAX = 60, 420
LANE = 40


def lane(x):
    """The nearest lane, inside the playfield."""
    return min(X_MAX, max(X_MIN, int(round((x - X_MIN) / LANE)) * LANE + X_MIN))


def level_y(y):
    return int(round(y / 10.0)) * 10


def toward_middle(x):
    return 1 if x < 240 else -1


def column(seg, x, y):
    n = seg.rng.randint(3, 5)
    gap = seg.rng.choice([110, 120, 130])
    for i in range(n):
        seg.way(seg.coin(), x, y + i * gap)
    return x, y + (n - 1) * gap


def stairs(seg, x, y):
    n = seg.rng.randint(3, 5)
    direction = toward_middle(x) if seg.rng.random() < 0.7 else -toward_middle(x)
    dy = seg.rng.choice([140, 160, 180])
    for i in range(n):
        nx = lane(x + direction * LANE * 2 * i)
        seg.way(seg.coin(), nx, y + i * dy)
    return lane(x + direction * LANE * 2 * (n - 1)), y + (n - 1) * dy


def zigzag(seg, x, y):
    n = seg.rng.randint(4, 6)
    width = seg.rng.choice([80, 120, 160])
    side = toward_middle(x)
    dy = seg.rng.choice([150, 170, 190])
    for i in range(n):
        seg.way(seg.coin(), lane(x + side * width * (i % 2)), y + i * dy)
    return lane(x + side * width * ((n - 1) % 2)), y + (n - 1) * dy


def arc(seg, x, y):
    """A bow over half the screen: the coins lie on a circle, the way runs along it."""
    n = 6
    span = seg.rng.choice([160, 200, 240]) * toward_middle(x)
    rise = seg.rng.choice([90, 130])
    dy = seg.rng.choice([120, 140])
    for i in range(n):
        t = i / (n - 1)
        bow = rise * 4 * t * (1 - t)
        seg.way(seg.coin(), lane(x + span * t), y + i * dy + bow * 0.3, snap_x=False)
    return lane(x + span), y + (n - 1) * dy


def ring(seg, x, y):
    """A diamond of coins with a power item in the middle; the way goes up its left or right."""
    kind = seg.power_kind()
    cx = lane(min(X_MAX - 80, max(X_MIN + 80, x)))
    pts = [(0, 0), (-80, 120), (80, 120), (0, 240), (-80, 360), (80, 360), (0, 480)]
    for dx, dy in pts:
        seg.way(seg.coin(), cx + dx, y + dy)
    if kind:
        seg.place_power(kind, cx, y + 240 + 60)
    return cx, y + 480


def platform(seg, x, y):
    """Obstacles to land on, stepping up: the hero rises past each and comes down on it."""
    n = seg.rng.randint(2, 3)
    side = toward_middle(x)
    last = (x, y)
    for i in range(n):
        kind = seg.rng.choice(seg.params["platforms"])
        px = lane(x + side * 80 * (i % 2))
        py = y + i * 260
        if kind == "documents":
            seg.way("documents", px, py)      # relaunches in any state, but lowers the jumps
        else:
            seg.way(kind, px, py)
        seg.put(seg.coin(), px, py + 110)     # a coin just above marks the landing
        last = (px, py)
    return last


def leap(seg, x, y):
    """A strong relaunch, then the way goes on at the far side of the screen."""
    kind = "springbed" if "springbed" in seg.params["platforms"] and seg.rng.random() < 0.5 else "keyboard"
    seg.way(kind, x, y)
    far = lane(x + 240 if x < 240 else x - 240)
    reach = seg.reach(kind)
    top = y + int(reach * seg.rng.uniform(0.55, 0.75))
    seg.way(seg.coin(), far, level_y(top))
    return far, level_y(top)


def gauntlet(seg, x, y):
    """Coins straight up between two hazards that stand close on either side."""
    cx = lane(min(X_MAX - 100, max(X_MIN + 100, x)))
    gap = 130
    n = 4
    for i in range(n):
        seg.way(seg.coin(), cx, y + i * gap)
    clear = seg.params["clear"]
    kinds = [k for k in seg.params["hazards"][1] if k in ("maleboss", "femaleboss", "bomb")] or ["bomb"]
    k = seg.rng.choice(kinds)
    seg.pending_hazards += [(k, cx - clear, y + gap * 1.5), (k, cx + clear, y + gap * 1.5)]
    return cx, y + (n - 1) * gap


FIGURES = {"column": column, "stairs": stairs, "zigzag": zigzag, "arc": arc, "ring": ring, "platform": platform,
           "leap": leap, "gauntlet": gauntlet}
# How tall each figure is at most, so the builder knows whether it still fits.
HEIGHT = {"column": 520, "stairs": 720, "zigzag": 950, "arc": 700, "ring": 480, "platform": 640, "leap": 720,
          "gauntlet": 390}
