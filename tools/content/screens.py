"""Full-screen backdrops (480 x 800) for the front screens, and the game's logo."""
import random

from common import INK, WHITE, GOLD, GOLD_D, GOLD_L, RED, BLUE, GREEN, ORANGE, PURPLE, PINK, make, save_png
import scenery as S
from icons import star

LETTERS = [("Z", ORANGE), ("E", BLUE), ("P", GREEN), ("H", PINK), ("Y", PURPLE), ("X", GOLD)]


def logo():
    w, h = 440, 190
    body = ""
    x = 48
    for i, (ch, col) in enumerate(LETTERS):
        rot = (-8, 6, -5, 7, -6, 8)[i]
        y = 112 + (i % 2) * 10
        body += ('<text x="%d" y="%d" font-family="DejaVu Sans" font-weight="bold" font-size="92" text-anchor="middle" '
                 'fill="%s" stroke="%s" stroke-width="16" stroke-linejoin="round" paint-order="stroke" '
                 'transform="rotate(%d %d %d)">%s</text>' % (x, y, col, INK, rot, x, y - 30, ch))
        body += ('<text x="%d" y="%d" font-family="DejaVu Sans" font-weight="bold" font-size="92" text-anchor="middle" '
                 'fill="%s" opacity="0.35" transform="rotate(%d %d %d) translate(-3,-4) scale(1)" '
                 'clip-path="none">%s</text>' % (x, y, WHITE, rot, x, y - 30, ch)) if False else ""
        x += 69
    # the hero's red tie as the swoosh under the name
    body += ('<path d="M40,150 Q220,120 404,146 L396,160 Q220,140 48,168 Z" fill="%s" stroke="%s" stroke-width="5" '
             'stroke-linejoin="round"/>' % (RED, INK))
    body += ('<text x="222" y="184" font-family="DejaVu Sans" font-weight="bold" font-size="22" text-anchor="middle" '
             'fill="%s" stroke="%s" stroke-width="5" paint-order="stroke" stroke-linejoin="round">OFFICE JUMP</text>' % (WHITE, INK))
    body += star(414, 30, 18, GOLD, INK, 4) + star(26, 40, 12, GOLD, INK, 3)
    save_png(make(w, h, body, rim=4), "ui/logo_zephyx.png", "ui", "welcome/home: game logo (440 x 190)")


def backdrop(name, top, bottom, purpose, seed, night=False):
    rng = random.Random(seed)
    defs = ('<linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="%s"/>'
            '<stop offset="1" stop-color="%s"/></linearGradient>' % (top, bottom))
    defs += S.window_pattern("wa", "#f4e6d0", "#9fd4f0") + S.window_pattern("wb", "#d8e4f0", "#7fbfe8", 24, 30, 16, 20)
    defs += S.window_pattern("wf", "#c4def4", "#b0d6f2", 22, 28, 12, 16, "#b4d0ea")
    body = '<rect width="480" height="800" fill="url(#g)"/>'
    import math
    for i in range(12):
        a0 = math.radians(i * 30)
        a1 = a0 + math.radians(14)
        body += ('<path d="M240,260 L%.1f,%.1f L%.1f,%.1f Z" fill="#ffffff" opacity="0.08"/>'
                 % (240 + 900 * math.cos(a0), 260 + 900 * math.sin(a0), 240 + 900 * math.cos(a1), 260 + 900 * math.sin(a1)))
    for _ in range(5):
        body += S.cloud(rng.uniform(40, 440), rng.uniform(80, 520), rng.uniform(90, 170), WHITE, "#dcecfb", 0.9)
    x = -10
    while x < 480:
        wd = rng.randint(60, 100)
        t = rng.randint(470, 600)
        body += '<rect x="%d" y="%d" width="%d" height="%d" fill="#c4def4"/><rect x="%d" y="%d" width="%d" height="%d" fill="url(#wf)"/>' % (
            x, t, wd, 800 - t, x + 6, t + 10, wd - 12, 800 - t - 10)
        x += wd + rng.randint(-6, 12)
    body += S.building(-20, 560, 150, 820, "wb", "#d8e4f0", "antenna", rng, lit=8)
    body += S.building(340, 520, 160, 820, "wa", "#f4e6d0", "tank", rng, lit=8)
    body += '<rect x="0" y="740" width="480" height="60" fill="#e9dcc8"/><rect x="0" y="736" width="480" height="6" fill="#cdbda6"/>'
    body += S.tree(190, 742, 100) + S.tree(300, 742, 80, "#7fd08a")
    save_png(make(480, 800, body, defs, rim=0), "ui/%s.png" % name, "ui", purpose)


def build():
    logo()
    backdrop("welcome_bg", "#7cc8ff", "#d8f0ff", "welcome: full-screen backdrop (480 x 800)", 11)
    backdrop("home_bg", "#8fd0ff", "#e6f6ff", "home: full-screen backdrop (480 x 800)", 12)
    backdrop("store_bg", "#b4a4ff", "#f0e8ff", "stores and save-star shop: full-screen backdrop (480 x 800)", 13)
