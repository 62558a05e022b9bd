#!/usr/bin/python3
"""Level tool: writes the segment files of the ten levels, checks that they can be climbed
and playtests them with the game's bot (see README.md beside this file).

  levels.py generate [--resources DIR]   writes Resources/ccb/ForeGroupLayer_0LL_00S.ccbi and the
                                         obstacle files they embed (Resources/ccb/items/)
  levels.py check [--resources DIR]      the rules of every segment file (exit 1 on a fault)
  levels.py playtest --game ZEPHYX       plays each level, draws trap segments again
  levels.py preview --tool ZEPHYX-SCENE  pictures of the levels

A segment is a 480 x 2000 "ForeGroupLayer". Its items form a way a good steerer can follow:
every relaunching item has another relaunching item above it within the jump it gives. The
generator is seeded per file (and draft), so the output is the same on every run.
"""
import argparse
import math
import os
import random
import re
import sys
import xml.etree.ElementTree as ET

import figures
import playtest
from flight import Flight
from level_table import LEVELS, STEP, lerp, measures, segment_difficulty

WIDTH, HEIGHT = 480, 2000
NEXT_REACH = 120           # from a segment's lowest item to the next: the top coin below must reach past it
BOTTOM_BAND = 150          # not reset when a reused segment comes round again: keep it empty
TOP_LIMIT = 1950
ROW_STEP = 50               # coins in a row, centre to centre

# (level, index) -> file stem, as the game's segment table reads them; the distinct ones are made.
TABLE = {
    6: ["006_001", "006_003", "006_003", "005_004", "006_005"],
    7: ["007_001", "007_003", "007_003", "004_004", "007_005"],
    8: ["008_001", "008_003", "008_003", "008_004", "008_005"],
}


def level_files():
    files = {}
    for level in range(1, 11):
        stems = TABLE.get(level, ["%03d_%03d" % (level, i) for i in range(1, 6)])
        for stem in stems:
            files.setdefault(stem, level)
    return files


# Item kinds: class, picture (or embedded obstacle file), coin type.
ITEMS = {
    "coin1": ("Coin", "items/coin_1.png", 1),
    "coin2": ("Coin", "items/coin_2.png", 2),
    "hongbao": ("Coin", "items/hongbao.png", 3),
    "ingot": ("Coin", "items/coin_4.png", 4),
    "hearts": ("HeartsCoin", "items/coin_heart.png", None),
    "gold": ("GoldVoltra", "items/voltra_gold.png", None),
    "silver": ("SilverVoltra", "items/voltra_silver.png", None),
    "logo": ("VoltraLogoNode", "items/voltra_logo.png", None),
    "yuelao": ("YueLaoNode", "items/god_yuelao.png", None),
    "caishen": ("CaiShenNode", "items/god_caishen.png", None),
    "fuxing": ("FuXingNode", "items/god_fuxing.png", None),
    "maleboss": ("MaleBoss", "items/boss_male.png", None),
    "femaleboss": ("FemaleBoss", "items/boss_female.png", None),
    "umbrella": ("Umbrella", "items/umbrella.png", None),
    "garbage": ("GarbageFoodNode", "items/garbage_food.png", None),
    "bomb": ("RedBombNode", "items/red_bomb.png", None),
    "desk": ("ObstacleDesk", "items/ObstacleDesk.ccbi", None),
    "screen": ("ObstacleScreen", "items/ObstacleScreen.ccbi", None),
    "keyboard": ("ObstacleKeyboard", "items/ObstacleKeyboard.ccbi", None),
    "documents": ("ObstacleDocuments", "items/ObstacleDocuments.ccbi", None),
    "springbed": ("ObstacleSpringbed", "items/ObstacleSpringbed.ccbi", None),
}
CLASSES = {cls for cls, _, _ in ITEMS.values()}
HAZARDS = {"maleboss", "femaleboss", "bomb", "garbage", "hearts", "documents"}
# A hazard keeps this far sideways from every item whose jump would carry the hero into it
# (up to this far below it) or that stands close above it: a steady hand passes it.
HAZARD_ROOM = (100, 450, 150)


# Hazards stand between these heights of a segment: the spring bed at the top of the segment
# below throws the hero some 1000 points up into this one, blind to what stands there.
HAZARD_BAND = (BOTTOM_BAND + 900, TOP_LIMIT - 250)


def in_the_way(hazard, item, room_x=HAZARD_ROOM[0], reach=None):
    """Whether a hazard at `hazard` stands in the way of the hero near an item at `item`,
    which throws him `reach` up (a coin's jump when not given)."""
    (hx, hy), (ix, iy) = hazard, item
    above = max(HAZARD_ROOM[1], reach + TOUCH) if reach else HAZARD_ROOM[1]
    return wrap_dx(hx, ix) < room_x and -HAZARD_ROOM[2] < hy - iy < above
# The hero's box is 100 high and a coin's 40: he takes a coin whose centre is up to 70 above his.
TOUCH = 70
# While he rises the hero sinks on the screen (to 30 below his place; a coin lifts him 20 above
# it first), which takes some 50 points off every jump's top.
SWAY = 50
REACH_MARGIN = 40 + SWAY   # what the way keeps below the very top of a jump
FLIGHT = Flight(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "Resources", "conf",
                             "actionConf.plist"))
# Where the launch leaves the hero in the first segment of a run: it starts a quarter of the
# screen up (200) and the world places that segment 450 up.
LAUNCH_LANDING = int(FLIGHT.boost("actionInitBoost") + 200 - 450)


# Any segment may follow any other: each ends and begins near the middle of the screen, so
# the step from one segment's top to the next one's bottom never asks for a dash across.
JUNCTION = [200, 240, 280]
ACTION_OF_KIND = {"gold": "actionVoltraBloom", "silver": "actionSilverVoltraBoost", "logo": "actionLogoBoost"}


def reach_of(kind):
    return FLIGHT.reach(ITEMS[kind][0])


class Segment:
    def __init__(self, stem, level, difficulty=None, draft=0):
        self.stem, self.level = stem, level
        if difficulty is None:
            difficulty = segment_difficulty(level, int(stem[-3:]))
        self.params = dict(LEVELS[level], **measures(level, difficulty))
        # One stream of dice for the way and one for each kind of addition, so that a change
        # of difficulty moves the items of a segment rather than drawing a new one.
        seed = stem if draft == 0 else "%s-%d" % (stem, draft)
        self.rng = random.Random("zephyx-" + seed)
        self.rows_rng = random.Random("zephyx-rows-" + seed)
        self.hazard_rng = random.Random("zephyx-hazards-" + seed)
        self.items = []          # (kind, x, y)
        self.path = []           # the way up: the relaunching items a player follows
        self.pending_hazards = []   # wanted by figures; placed last, where they leave the way clear
        # A level's first segment is where a run started at that level launches: the launch
        # climbs through it and ends high in it, where nothing may stand in the way.
        self.opens_level = stem.endswith("_001")
        self.hazard_band = (HAZARD_BAND[0], LAUNCH_LANDING - 450) if self.opens_level else HAZARD_BAND

    # --- placing ----------------------------------------------------------------------------

    def fits(self, x, y, room=46):
        return not any(abs(x - ix) < room and abs(y - iy) < room for _, ix, iy in self.items)

    def put(self, kind, x, y, hazard=False, clear=None):
        """Adds an item unless it would overlap another, or stand beside a hazard (or, for
        a hazard, beside anything) within HAZARD_ROOM, or `clear` when that is given."""
        x, y = int(round(x)), int(round(y))
        if not self.fits(x, y, 60 if hazard else 46):
            return False
        room_x = min(HAZARD_ROOM[0], clear) if clear else HAZARD_ROOM[0]
        for k, ix, iy in self.items:
            if hazard and k not in HAZARDS and in_the_way((x, y), (ix, iy), room_x, reach_of(k)):
                return False
            if k in HAZARDS and not hazard and in_the_way((ix, iy), (x, y), room_x, reach_of(kind)):
                return False
        self.items.append((kind, x, y))
        return True

    def way(self, kind, x, y, snap_x=True):
        x = figures.lane(x) if snap_x else int(round(x))
        y = figures.level_y(y)
        if self.put(kind, x, y):
            self.path.append((kind, x, y))

    def coin(self):
        weights = self.params["coins"]
        return self.rng.choices(list(weights), weights=list(weights.values()))[0]

    def power_kind(self):
        chance, kinds = self.params["powers"]
        if self.placed_power or self.rng.random() > chance:
            return None
        self.placed_power = True
        return self.rng.choice(kinds)

    def reach(self, kind):
        return reach_of(kind)

    def place_power(self, kind, x, y):
        """A power item; a can or the logo only where the boost it gives ends inside this
        segment, under a shower of coins across the screen that catches the hero wherever
        the boost left him (boosts spend the items they fly through)."""
        boost = FLIGHT.boost(ACTION_OF_KIND.get(kind, "")) if kind in ACTION_OF_KIND else 0
        if boost and y + boost + 220 > TOP_LIMIT - 100:
            kind, boost = self.rows_rng.choice(["caishen", "fuxing"]), 0
        if not self.put(kind, x, y):
            return False
        if boost:
            self.add_shower(y + boost)
        return True

    def add_shower(self, land):
        """Rows of coins across the screen where a boost (or the launch) lets the hero go."""
        for row in (land - 20, land + 100, land + 220):
            for cx in range(70, 421, ROW_STEP):
                self.put("coin1", cx, figures.level_y(row))

    # --- building ---------------------------------------------------------------------------

    def build(self):
        rng, p = self.rng, self.params
        self.placed_power = False
        x = rng.choice(JUNCTION)
        y = BOTTOM_BAND + rng.randint(1, 4) * 10
        # The lowest item is a coin (the stacking rule measures it). On a later pass it lies
        # in the band that is not reset, so the way goes on from well below its reach.
        self.way(self.coin(), x, y)
        self.way(self.coin(), figures.lane(x + rng.choice([-40, 40])), y + rng.choice([90, 100, 110]))
        while self.add_figure():
            pass
        self.add_top()
        if self.opens_level:
            self.add_shower(LAUNCH_LANDING)
        self.add_rows()
        self.add_power()
        for kind, x, y in self.pending_hazards:
            if self.hazard_band[0] <= y <= self.hazard_band[1]:
                self.put(kind, x, y, hazard=True, clear=self.params["clear"])
        self.add_hazards()

    def add_figure(self):
        """The next figure, a link away from the end of the way: the first of the level's
        figures (drawn by their weights) that still fits below the segment's top."""
        rng, p = self.rng, self.params
        kind, cx, cy = self.path[-1]
        gap = rng.random() < p["gaps"]
        (lo, hi), (across_lo, across_hi) = p["gap"] if gap else STEP
        hi = min(hi, reach_of(kind) + TOUCH - REACH_MARGIN)
        step = lerp(min(lo, hi), hi, rng.random())
        shift = lerp(across_lo, across_hi, rng.random()) * rng.choice([-1, 1])
        nx = cx + shift
        if nx > figures.X_MAX:
            nx -= WIDTH      # round the edge: the hero wraps
        if nx < figures.X_MIN:
            nx += WIDTH
        names = list(p["figures"])
        weights = [p["figures"][n] for n in names]
        while names:
            name = rng.choices(names, weights=weights)[0]
            i = names.index(name)
            del names[i], weights[i]
            state = (len(self.items), len(self.path), self.placed_power, len(self.pending_hazards))
            figures.FIGURES[name](self, figures.lane(nx), cy + step)
            added = self.items[state[0]:]
            if len(self.path) > state[1] and max(y for _, _, y in added) <= TOP_LIMIT - 280:
                return True
            del self.items[state[0]:], self.path[state[1]:], self.pending_hazards[state[3]:]
            self.placed_power = state[2]
        return False

    def add_top(self):
        """Coins up to the top, then a strong relaunch under the top coin. The top coin stands
        close to the segment's top edge: the world adds the next segment by that edge and
        stacks it on the highest item, so a top left empty would bring the next segment in
        late, its lower items too close to be reset for a new pass. The relaunch throws the
        hero past the next segment's lowest band (which a later pass may leave spent)."""
        rng = self.rng
        top_y = TOP_LIMIT - rng.randint(0, 4) * 10
        relaunch_y = top_y - 90
        rx = rng.choice(JUNCTION)
        # Up to the relaunch, a column of coins closes what room the figures left.
        kind, lx, ly = self.path[-1]
        room = relaunch_y - ly
        if room > 200:
            n = int(math.ceil(room / 150.0)) - 1
            cx = figures.lane((lx + rx) / 2.0)
            for i in range(n):
                self.way(self.coin(), cx, ly + (i + 1) * room / (n + 1))
            kind, lx, ly = self.path[-1]
        top_kind = "keyboard" if self.level < 5 or rng.random() < 0.5 else "springbed"
        self.way(top_kind, rx, relaunch_y)
        self.way(self.coin(), rx, top_y)

    def add_rows(self):
        """Rows of coins off the way: more coins, and something to fall back on after a miss."""
        rng = self.rows_rng
        inner = self.path[2:-2]
        for _ in range(self.params["rows"]):
            if not inner:
                return
            _, x, y = rng.choice(inner)
            n = rng.randint(3, 4)
            dx = ROW_STEP * (1 if x < 240 else -1)
            y0 = y + rng.choice([0, 60])   # never below the way item: a coin caught there still reaches on
            for i in range(1, n + 1):
                cx = x + dx * i
                if figures.X_MIN <= cx <= figures.X_MAX and BOTTOM_BAND + 150 < y0 < self.path[-1][2] - 100:
                    self.put("coin1" if rng.random() < 0.8 else "coin2", cx, y0)

    def add_power(self):
        """A can, the logo or a god beside the way, if the rings left the segment without one."""
        kind = self.power_kind()
        if not kind:
            return
        inner = self.path[2:-3]
        for _ in range(20):
            _, x, y = self.rows_rng.choice(inner)
            if self.place_power(kind, x + (150 if x < 240 else -150), y + 90):
                return

    def add_hazards(self):
        """Hazards beside the way: a steady hand passes them, a wobbly one touches them."""
        rng = self.hazard_rng
        count, kinds = self.params["hazards"]
        clear = self.params["clear"]
        pairs = list(zip(self.path[2:-3], self.path[3:-2]))
        placed = 0
        for _ in range(count * 30):
            if placed >= count or not pairs or not kinds:
                return
            (k0, x0, y0), (k1, x1, y1) = rng.choice(pairs)
            t = rng.uniform(0.3, 0.7)
            mx, my = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
            hx = mx + clear * rng.choice([-1, 1])
            if not figures.X_MIN <= hx <= figures.X_MAX or not self.hazard_band[0] <= my <= self.hazard_band[1]:
                continue
            if all(abs(hx - wx) >= clear or abs(my - wy) >= 170 for _, wx, wy in self.path) and \
                    self.put(rng.choice(kinds), hx, my, hazard=True, clear=clear):
                placed += 1

    def xml(self):
        out = ['<?xml version="1.0" encoding="UTF-8"?>',
               '<!-- Level %d segment %s: made by tools/levels/levels.py; change the tool and run it again. -->'
               % (self.level, self.stem),
               '<scene version="1">',
               '  <node class="ForeGroupLayer" id="segment" width="%d" height="%d">' % (WIDTH, HEIGHT)]
        for n, (kind, x, y) in enumerate(sorted(self.items, key=lambda it: (it[2], it[1]))):
            cls, pic, coin_type = ITEMS[kind]
            if pic.endswith(".ccbi"):
                out.append('    <node class="File" id="i%d" file="%s" x="%d" y="%d"/>' % (n, pic, x, y))
                continue
            out.append('    <node class="%s" id="i%d" x="%d" y="%d">' % (cls, n, x, y))
            if coin_type is not None:
                out.append('      <custom name="coinType" type="int" value="%d"/>' % coin_type)
            out.append('      <node class="Sprite" tag="1" file="%s"/>' % pic)
            out.append('    </node>')
        out += ['  </node>', '</scene>', '']
        return "\n".join(out)


# --- the obstacles, each its own file with the timelines its class runs ---------------------

def obstacle_file(cls, body, timelines):
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<!-- %s: embedded by the segment files; made by tools/levels/levels.py. -->' % cls,
           '<scene version="1">',
           '  <node class="%s" id="root">' % cls,
           '    <node class="Sprite" id="body" tag="1" file="%s"/>' % body,
           '  </node>']
    if timelines:
        out.append('  <timelines autoplay="Default Timeline">' if "Default Timeline" in timelines
                   else '  <timelines>')
        for name, (length, tracks) in timelines.items():
            out.append('    <timeline name="%s" length="%s">' % (name, length))
            for prop, keys in tracks:
                out.append('      <track node="body" property="%s">' % prop)
                for t, v, e in keys:
                    out.append('        <key t="%s" value="%s"%s/>' % (t, v, ' easing="%s"' % e if e else ""))
                out.append('      </track>')
            out.append('    </timeline>')
        out.append('  </timelines>')
    out += ['</scene>', '']
    return "\n".join(out)


def breakable(whole, broken):
    return {
        "Default Timeline": ("0.1", [("frame", [("0", whole, None)]), ("opacity", [("0", "255", None)]),
                                     ("scale", [("0", "1", None)])]),
        "disappear": ("0.6", [("frame", [("0", broken, None)]),
                              ("scale", [("0", "1.15", "out"), ("0.2", "1", None)]),
                              ("opacity", [("0", "255", "in"), ("0.6", "0", None)])]),
    }


OBSTACLES = {
    "ObstacleDesk": ("items/desk.png", {}),
    "ObstacleScreen": ("items/screen.png", breakable("items/screen.png", "items/screen_broken.png")),
    "ObstacleKeyboard": ("items/keyboard.png", breakable("items/keyboard.png", "items/keyboard_broken.png")),
    "ObstacleDocuments": ("items/documents.png", {
        "Default Timeline": ("1.2", [("rotation", [("0", "-6", "inout"), ("0.6", "6", "inout"), ("1.2", "-6", None)])]),
    }),
    "ObstacleSpringbed": ("items/springbed.png", {
        "springbed": ("0.45", [("frame", [("0", "items/springbed_squash.png", None), ("0.12", "items/springbed_up.png", None),
                                          ("0.35", "items/springbed.png", None)])]),
    }),
}


def generate(resources, difficulty=None, drafts=None):
    ccb = os.path.join(resources, "ccb")
    os.makedirs(os.path.join(ccb, "items"), exist_ok=True)
    for cls, (body, timelines) in OBSTACLES.items():
        path = os.path.join(ccb, "items", cls + ".ccbi")
        with open(path, "w") as f:
            f.write(obstacle_file(cls, body, timelines))
    drafts = playtest.load_redrawn() if drafts is None else drafts
    for stem, level in sorted(level_files().items()):
        # A draft the checker faults is drawn again with other dice, up to a dozen times;
        # the playtest may have started a segment at a later draft.
        first = drafts.get(stem, 0)
        for draft in range(first, first + 12):
            tried = difficulty or {}
            seg = Segment(stem, level, tried.get(stem, tried.get(level)), draft)
            seg.build()
            faults = check_items([(ITEMS[k][0], x, y) for k, x, y in seg.items], HEIGHT)
            if not faults:
                break
        with open(os.path.join(ccb, "ForeGroupLayer_%s.ccbi" % stem), "w") as f:
            f.write(seg.xml())
    print("wrote %d segment files and %d obstacle files" % (len(level_files()), len(OBSTACLES)))


# --- checking ------------------------------------------------------------------------------

def read_items(path):
    root = ET.parse(path).getroot()
    seg = root.find("node")
    if seg is None or seg.get("class") != "ForeGroupLayer":
        raise ValueError("root is not a ForeGroupLayer")
    items = []
    for node in seg.findall("node"):
        cls = node.get("class")
        if cls == "File":
            m = re.search(r"items/(\w+)\.ccbi", node.get("file", ""))
            cls = m.group(1) if m else "File"
        else:
            if node.find("node[@tag='1']") is None:
                raise ValueError("item %s has no collision child (tag 1)" % node.get("id"))
        if cls not in CLASSES:
            raise ValueError("unknown item class %s" % cls)
        items.append((cls, float(node.get("x")), float(node.get("y"))))
    return items, float(seg.get("height", "0"))


def wrap_dx(a, b):
    d = abs(a - b) % WIDTH
    return min(d, WIDTH - d)


HAZARD_CLASSES = {ITEMS[k][0] for k in HAZARDS}
HAZARD_CHECK = 110   # the hardest levels bring hazards to 115 points of the way


def catch_height(cls):
    """How far above an item of class cls the hero can still take the next one (0: none)."""
    reach = FLIGHT.reach(cls)
    return reach + TOUCH if reach > 0 else 0


def check_segment(path):
    """Faults of one file: every relaunching item needs one above it within its reach."""
    items, height = read_items(path)
    return check_items(items, height)


def check_items(items, height):
    """Faults of a segment's items, (class, x, y) each."""
    faults = []
    if abs(height - HEIGHT) > 200:
        faults.append("height %d is not about %d" % (height, HEIGHT))
    launchers = sorted((it for it in items if catch_height(it[0]) > 0 and it[0] not in HAZARD_CLASSES),
                       key=lambda it: it[2])
    if not launchers:
        return ["no item relaunches the hero"]
    lowest = min(items, key=lambda it: it[2])
    highest = max(items, key=lambda it: it[2])
    if lowest[0] != "Coin":
        faults.append("the lowest item (%s at %d) is not a coin" % (lowest[0], lowest[2]))
    if catch_height(highest[0]) == 0:
        faults.append("the highest item (%s at %d) does not relaunch" % (highest[0], highest[2]))
    if highest[2] < HEIGHT - 150:
        faults.append("the highest item (%d) is far below the top (%d): the next segment would come in late"
                      % (highest[2], HEIGHT))
    if lowest[2] < BOTTOM_BAND - 20:
        faults.append("an item sits in the bottom band (y %d)" % lowest[2])
    # The next segment's lowest item is stacked at most 150 above this one's highest; on a
    # later pass that item and the band above it may stay spent, so the top must throw the
    # hero past it, to the next segment's second item.
    if not any(y >= highest[2] - 300 and y + catch_height(c) >= highest[2] + 150 + NEXT_REACH
               for c, x, y in launchers):
        faults.append("nothing near the top throws the hero past the next segment's lowest band")
    second = [it for it in launchers if it[2] > lowest[2] + 1]
    if second and second[0][2] - lowest[2] > NEXT_REACH:
        faults.append("the second item (%d) is more than %d above the lowest" % (second[0][2], NEXT_REACH))
    for cls, x, y in launchers:
        if y >= highest[2] - 300:
            continue
        reach = catch_height(cls) - REACH_MARGIN
        ok = any(0 < y2 - y <= reach and wrap_dx(x, x2) <= 120 + (y2 - y) * 0.6 for c2, x2, y2 in launchers)
        if not ok:
            faults.append("%s at (%d, %d) has nothing within its reach above it" % (cls, x, y))
    for cls, x, y in items:
        if cls not in HAZARD_CLASSES:
            continue
        near = [(c2, x2, y2) for c2, x2, y2 in items
                if c2 not in HAZARD_CLASSES and in_the_way((x, y), (x2, y2), HAZARD_CHECK)]
        if near:
            faults.append("%s at (%d, %d) stands in the way of %s at (%d, %d)" % ((cls, x, y) + near[0]))
    return faults


def check(resources):
    ccb = os.path.join(resources, "ccb")
    bad = 0
    stems = level_files()
    for stem in sorted(stems):
        path = os.path.join(ccb, "ForeGroupLayer_%s.ccbi" % stem)
        if not os.path.exists(path):
            print("%s: missing" % path)
            bad += 1
            continue
        try:
            faults = check_segment(path)
        except (ET.ParseError, ValueError) as e:
            faults = [str(e)]
        for f in faults:
            print("%s: %s" % (os.path.basename(path), f))
        bad += len(faults)
    print("%d segment files checked, %d faults" % (len(stems), bad))
    return 1 if bad else 0


def preview(resources, out_dir, tool):
    """Pictures of each level: its five segments side by side over the level's background."""
    import subprocess
    import tempfile
    from PIL import Image
    os.makedirs(out_dir, exist_ok=True)
    tmp = tempfile.mkdtemp(prefix="levels-")
    for level in range(1, 11):
        stems = TABLE.get(level, ["%03d_%03d" % (level, i) for i in range(1, 6)])
        columns = []
        for stem in stems:
            strip = Image.new("RGB", (WIDTH, HEIGHT))
            for band in range(3):
                scene = os.path.join(tmp, "band.ccbi")
                pic = (level - 1) * 3 + band + 1
                with open(scene, "w") as f:
                    f.write('<scene version="1"><node class="Node" id="root">'
                            '<node class="Sprite" file="backgrounds/background_%d_%d.jpg" anchor="0,0" x="0" y="0"/>'
                            '<node class="File" file="ForeGroupLayer_%s.ccbi" x="0" y="%d"/>'
                            '</node></scene>' % (pic, pic, stem, -800 * band))
                png = os.path.join(tmp, "band.png")
                subprocess.run([tool, "render", scene, "--resources", resources, "--size", "480x800", "-o", png],
                               check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                img = Image.open(png).convert("RGB")
                top = HEIGHT - 800 * (band + 1)
                if top < 0:
                    img = img.crop((0, -top, WIDTH, 800))
                    top = 0
                strip.paste(img, (0, top))
            columns.append(strip.resize((WIDTH // 2, HEIGHT // 2)))
        sheet = Image.new("RGB", (len(columns) * (WIDTH // 2 + 8), HEIGHT // 2), (30, 30, 30))
        for i, c in enumerate(columns):
            sheet.paste(c, (i * (WIDTH // 2 + 8), 0))
        sheet.save(os.path.join(out_dir, "level_%02d.png" % level))
    print("wrote level pictures to %s" % out_dir)


def parse_levels(text):
    levels = []
    for part in text.split(","):
        lo, _, hi = part.partition("-")
        levels += range(int(lo), int(hi or lo) + 1)
    return levels


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    p = argparse.ArgumentParser()
    p.add_argument("command", choices=["generate", "check", "preview", "playtest"])
    p.add_argument("--out", default="/tmp/zephyx-levels")
    p.add_argument("--tool", default="zephyx-scene", help="path of the zephyx-scene program")
    p.add_argument("--resources", default=os.path.join(here, "..", "..", "Resources"))
    p.add_argument("--difficulty", default="",
                   help="LEVEL=D or LLL_SSS=D (one segment; D or WAY/HAZARDS),...: try difficulties off the table")
    p.add_argument("--game", default="zephyx", help="playtest: path of the zephyx program")
    p.add_argument("--runs", type=int, default=40, help="playtest: runs per level and round")
    p.add_argument("--rounds", type=int, default=6, help="playtest: rounds of redrawing at most")
    p.add_argument("--levels", default="1-10", help="playtest: levels to play, e.g. 1-10 or 3,4")
    a = p.parse_args()
    tried = dict((k if "_" in k else int(k), tuple(map(float, v.split("/"))) if "/" in v else float(v))
                 for k, v in (pair.split("=") for pair in a.difficulty.split(",") if pair))
    if a.command == "generate":
        generate(a.resources, tried)
        return check(a.resources)
    if a.command == "playtest":
        levels = parse_levels(a.levels)
        playtest.playtest(os.path.abspath(a.game), os.path.abspath(a.resources),
                          lambda drafts: generate(a.resources, tried, drafts), levels, a.runs, a.rounds)
        return check(a.resources)
    if a.command == "preview":
        preview(os.path.abspath(a.resources), a.out, a.tool)
        return 0
    return check(a.resources)


if __name__ == "__main__":
    sys.exit(main())
