#!/usr/bin/python3
"""Level tool: writes the segment files of the ten levels and checks that they can be climbed.

  levels.py generate [--resources DIR]   writes Resources/ccb/ForeGroupLayer_0LL_00S.ccbi and the
                                         obstacle files they embed (Resources/ccb/items/)
  levels.py check [--resources DIR]      reachability of every segment file (exit 1 on a fault)

A segment is a 480 x 2000 "ForeGroupLayer". Its items form a chain a good steerer can follow:
every relaunching item has another relaunching item above it within the jump it gives. The
generator is seeded per file, so the output is the same on every run.
"""
import argparse
import os
import random
import re
import sys
import xml.etree.ElementTree as ET

WIDTH, HEIGHT = 480, 2000
NEXT_REACH = 300           # from a segment's lowest item to the next one a later pass surely resets
BOTTOM_BAND = 150          # not reset when a reused segment comes round again: keep it empty
TOP_LIMIT = 1950
X_MIN, X_MAX = 50, 430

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


# Item classes: picture, how high the hero can get above it (0: it does not relaunch him).
ITEMS = {
    "coin1": ("Coin", "items/coin_1.png", 450, 1),
    "coin2": ("Coin", "items/coin_2.png", 450, 2),
    "hongbao": ("Coin", "items/hongbao.png", 450, 3),
    "ingot": ("Coin", "items/coin_4.png", 450, 4),
    "hearts": ("HeartsCoin", "items/coin_heart.png", 0, None),
    "gold": ("GoldVoltra", "items/voltra_gold.png", 2200, None),
    "silver": ("SilverVoltra", "items/voltra_silver.png", 2000, None),
    "logo": ("VoltraLogoNode", "items/voltra_logo.png", 2800, None),
    "yuelao": ("YueLaoNode", "items/god_yuelao.png", 450, None),
    "caishen": ("CaiShenNode", "items/god_caishen.png", 450, None),
    "fuxing": ("FuXingNode", "items/god_fuxing.png", 450, None),
    "maleboss": ("MaleBoss", "items/boss_male.png", 0, None),
    "femaleboss": ("FemaleBoss", "items/boss_female.png", 0, None),
    "umbrella": ("Umbrella", "items/umbrella.png", 450, None),
    "garbage": ("GarbageFoodNode", "items/garbage_food.png", 450, None),
    "bomb": ("RedBombNode", "items/red_bomb.png", 450, None),
    "desk": ("ObstacleDesk", "items/ObstacleDesk.ccbi", 550, None),
    "screen": ("ObstacleScreen", "items/ObstacleScreen.ccbi", 550, None),
    "keyboard": ("ObstacleKeyboard", "items/ObstacleKeyboard.ccbi", 650, None),
    "documents": ("ObstacleDocuments", "items/ObstacleDocuments.ccbi", 300, None),
    "springbed": ("ObstacleSpringbed", "items/ObstacleSpringbed.ccbi", 850, None),
}
REACH_BY_CLASS = {}
for _k, (_cls, _pic, _reach, _t) in ITEMS.items():
    REACH_BY_CLASS.setdefault(_cls, _reach)
HAZARDS = {"maleboss", "femaleboss", "bomb", "garbage", "hearts"}


def lerp(a, b, t):
    return a + (b - a) * t


class Segment:
    def __init__(self, stem, level):
        self.stem, self.level = stem, level
        self.t = (level - 1) / 9.0
        self.rng = random.Random("zephyx-" + stem)
        self.items = []          # (kind, x, y)

    def add(self, kind, x, y):
        x, y = int(round(x)), int(round(y))
        if any(abs(x - ix) < 46 and abs(y - iy) < 46 for _, ix, iy in self.items):
            return   # would overlap an item already there
        self.items.append((kind, x, y))

    def coin_kind(self):
        r = self.rng.random()
        if r < lerp(0.06, 0.02, self.t):
            return "ingot"
        if r < lerp(0.16, 0.10, self.t):
            return "hongbao"
        if r < lerp(0.40, 0.25, self.t):
            return "coin2"
        return "coin1"

    def relauncher(self):
        """What stands at one point of the chain: coins mostly, obstacles more often higher up."""
        r = self.rng.random()
        obstacle_share = lerp(0.08, 0.45, self.t)
        if r < obstacle_share:
            pool = ["desk", "screen"] + (["keyboard"] if self.level >= 2 else []) + \
                   (["springbed"] if self.level >= 3 else []) + (["documents"] if self.level >= 4 else [])
            return self.rng.choice(pool)
        return self.coin_kind()

    def step_range(self, kind):
        lo, hi = lerp(90, 230, self.t), lerp(150, 360, self.t)
        reach = ITEMS[kind][2]
        if reach >= 650:            # a strong relaunch bridges a wider gap
            hi = min(reach - 120, hi + 260)
            lo = lo + 120
        if kind == "documents":
            hi = min(hi, 260)
            lo = min(lo, 200)
        return lo, min(hi, reach - 60)

    def build(self):
        rng = self.rng
        y = BOTTOM_BAND + rng.randint(10, 40)
        x = rng.uniform(120, 360)
        # The lowest item is a coin (the stacking rule measures it). On a later pass it lies
        # in the band that is not reset, so the chain goes on from well above it.
        kind = self.coin_kind()
        chain = [(kind, x, y)]
        y += rng.uniform(250, 290)
        x = min(X_MAX, max(X_MIN, x + rng.uniform(-120, 120)))
        kind = self.coin_kind()
        while True:
            chain.append((kind, x, y))
            lo, hi = self.step_range(kind)
            ny = y + rng.uniform(lo, hi)
            if ny > TOP_LIMIT - 260:
                break
            x = min(X_MAX, max(X_MIN, x + rng.uniform(-170, 170)))
            y = ny
            kind = self.relauncher()
        # The top: a strong relaunch and a last coin above it, so the hero clears the
        # next segment's lowest band whichever of the two he takes.
        k, lx, ly = chain[-1]
        top_kind = "keyboard" if self.level < 4 or rng.random() < 0.5 else "springbed"
        ry = min(ly + rng.uniform(120, min(260, ITEMS[k][2] - 80)), TOP_LIMIT - 110)
        rx = min(X_MAX, max(X_MIN, lx + rng.uniform(-120, 120)))
        chain.append((top_kind, rx, ry))
        chain.append((self.coin_kind(), min(X_MAX, max(X_MIN, rx + rng.uniform(-60, 60))), ry + rng.uniform(60, 100)))
        for k, cx, cy in chain:
            self.add(k, cx, cy)
        self.chain_top = chain[-1][2]
        self.add_power(chain)
        self.add_rewards(chain)
        self.add_branches(chain)
        self.add_hazards(chain)

    def add_power(self, chain):
        """A can, the logo or a god somewhere on the way, within reach of the chain."""
        rng = self.rng
        if rng.random() > lerp(0.9, 0.55, self.t):
            return
        k, x, y = chain[rng.randint(1, max(1, len(chain) - 4))]
        kind = rng.choice(["gold", "silver", "yuelao", "caishen", "fuxing"] + (["logo"] if self.level >= 3 else []) +
                          (["umbrella"] if self.level >= 5 else []))
        side = 150 if x < 240 else -150
        self.add(kind, x + side, y + 90)

    def add_rewards(self, chain):
        """Rows and arcs of coins beside the chain: plenty low down, few at the top levels."""
        rng = self.rng
        count = int(round(lerp(7, 1, self.t)))
        for _ in range(count):
            k, x, y = rng.choice(chain[1:-2])
            n = rng.randint(3, 5)
            dx = rng.choice([-45, 45])
            arc = rng.random() < 0.5
            for i in range(1, n + 1):
                cx = x + dx * i
                cy = y + (30 * i - 6 * i * i if arc else 0) + 40
                if X_MIN <= cx <= X_MAX and BOTTOM_BAND < cy < chain[-1][2] - 40:
                    self.add("coin1" if rng.random() < 0.8 else "coin2", cx, cy)

    def add_branches(self, chain):
        """A second way up for a stretch: the player chooses a side."""
        rng = self.rng
        if len(chain) < 7 or rng.random() > lerp(0.3, 0.8, self.t):
            return
        start = rng.randint(1, len(chain) - 5)
        k0, x0, y0 = chain[start]
        k3, x3, y3 = chain[start + 3]
        bx = 480 - x0 if abs(480 - 2 * x0) > 160 else (x0 + 200) % 380 + 50
        steps = 3
        for i in range(1, steps + 1):
            cy = y0 + (y3 - y0) * i / (steps + 1)
            cx = bx + (x3 - bx) * i / (steps + 1) * 0.4
            self.add(self.relauncher() if i == 2 else self.coin_kind(), cx, cy)

    def add_hazards(self, chain):
        rng = self.rng
        pool = []
        if self.level >= 2:
            pool += ["garbage"]
        if self.level >= 3:
            pool += ["bomb", "hearts"]
        if self.level >= 4:
            pool += ["maleboss", "femaleboss"]
        if not pool:
            return
        count = int(round(lerp(1, 6, self.t)))
        placed = 0
        for _ in range(count * 20):
            if placed >= count:
                break
            kind = rng.choice(pool)
            y = rng.uniform(chain[1][2] + 60, chain[-2][2] - 120)
            x = rng.uniform(X_MIN, X_MAX)
            # Never in the way: keep clear of the chain and of other items.
            if all(abs(x - ix) >= 110 or abs(y - iy) >= 170 for _, ix, iy in self.items):
                self.add(kind, x, y)
                placed += 1

    def xml(self):
        out = ['<?xml version="1.0" encoding="UTF-8"?>',
               '<!-- Level %d segment %s: made by tools/levels/levels.py; change the tool and run it again. -->'
               % (self.level, self.stem),
               '<scene version="1">',
               '  <node class="ForeGroupLayer" id="segment" width="%d" height="%d">' % (WIDTH, HEIGHT)]
        for n, (kind, x, y) in enumerate(sorted(self.items, key=lambda it: (it[2], it[1]))):
            cls, pic, reach, coin_type = ITEMS[kind]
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


def generate(resources):
    ccb = os.path.join(resources, "ccb")
    os.makedirs(os.path.join(ccb, "items"), exist_ok=True)
    for cls, (body, timelines) in OBSTACLES.items():
        path = os.path.join(ccb, "items", cls + ".ccbi")
        with open(path, "w") as f:
            f.write(obstacle_file(cls, body, timelines))
    for stem, level in sorted(level_files().items()):
        seg = Segment(stem, level)
        seg.build()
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
        if cls not in REACH_BY_CLASS:
            raise ValueError("unknown item class %s" % cls)
        items.append((cls, float(node.get("x")), float(node.get("y"))))
    return items, float(seg.get("height", "0"))


def wrap_dx(a, b):
    d = abs(a - b) % WIDTH
    return min(d, WIDTH - d)


def check_segment(path):
    """Faults of one file: every relaunching item needs one above it within its reach."""
    faults = []
    items, height = read_items(path)
    if abs(height - HEIGHT) > 200:
        faults.append("height %d is not about %d" % (height, HEIGHT))
    launchers = sorted((it for it in items if REACH_BY_CLASS[it[0]] > 0), key=lambda it: it[2])
    if not launchers:
        return ["no item relaunches the hero"]
    lowest = min(items, key=lambda it: it[2])
    highest = max(items, key=lambda it: it[2])
    if REACH_BY_CLASS[lowest[0]] != 450 or lowest[0] in ("HeartsCoin",):
        faults.append("the lowest item (%s at %d) is not a coin-like relaunch" % (lowest[0], lowest[2]))
    if REACH_BY_CLASS[highest[0]] == 0:
        faults.append("the highest item (%s at %d) does not relaunch" % (highest[0], highest[2]))
    if lowest[2] < BOTTOM_BAND - 20:
        faults.append("an item sits in the bottom band (y %d)" % lowest[2])
    # The next segment's lowest item is stacked at most 150 above this one's highest; on a
    # later pass that item and the band above it may stay spent, so the top must throw the
    # hero past it, to the next segment's second item.
    if not any(y >= highest[2] - 300 and y + REACH_BY_CLASS[c] >= highest[2] + 150 + NEXT_REACH
               for c, x, y in launchers):
        faults.append("nothing near the top throws the hero past the next segment's lowest band")
    second = [it for it in launchers if it[2] > lowest[2] + 1]
    if second and second[0][2] - lowest[2] > NEXT_REACH:
        faults.append("the second item (%d) is more than %d above the lowest" % (second[0][2], NEXT_REACH))
    for cls, x, y in launchers:
        reach = REACH_BY_CLASS[cls]
        if y >= highest[2] - 300:
            continue
        ok = any(0 < y2 - y <= reach and wrap_dx(x, x2) <= 120 + (y2 - y) * 0.6
                 for c2, x2, y2 in launchers)
        if not ok:
            faults.append("%s at (%d, %d) has nothing within its reach above it" % (cls, x, y))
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


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    p = argparse.ArgumentParser()
    p.add_argument("command", choices=["generate", "check", "preview"])
    p.add_argument("--out", default="/tmp/zephyx-levels")
    p.add_argument("--tool", default="zephyx-scene", help="path of the zephyx-scene program")
    p.add_argument("--resources", default=os.path.join(here, "..", "..", "Resources"))
    a = p.parse_args()
    if a.command == "generate":
        generate(a.resources)
        return check(a.resources)
    if a.command == "preview":
        preview(os.path.abspath(a.resources), a.out, a.tool)
        return 0
    return check(a.resources)


if __name__ == "__main__":
    sys.exit(main())
