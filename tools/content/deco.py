"""Decorations for the middle scrolling layer. Every file is 480 px wide and placed at
x = 0, so each keeps its shapes near one edge and leaves the middle free for play.
The fog and the light curtain are drawn with an additive-multiply blend (dst * (1 + src)):
they are light on black, with alpha following the light so a plain blend also looks right."""
from PIL import Image, ImageChops, ImageFilter

from common import INK, WHITE, GOLD, GOLD_L, RED, RED_D, GREEN, GREEN_D, PINK, ORANGE, BLUE, make, save_png, svg, render_svg
import scenery as S

W = 480
WOOD, WOOD_D = "#b5825a", "#7a5238"


def flip(img):
    return img.transpose(Image.FLIP_LEFT_RIGHT)


def soft(img, opacity=0.9):
    a = img.getchannel("A").point(lambda v: int(v * opacity))
    img.putalpha(a)
    return img


def telegraph_pole():
    h = 560
    body = '<rect x="34" y="0" width="18" height="%d" fill="%s" stroke="%s" stroke-width="3"/>' % (h, WOOD, WOOD_D)
    for y in (70, 150):
        body += '<rect x="0" y="%d" width="120" height="12" rx="3" fill="%s" stroke="%s" stroke-width="3"/>' % (y, WOOD, WOOD_D)
        for x in (10, 66, 104):
            body += '<rect x="%d" y="%d" width="8" height="14" rx="3" fill="#7fc8e8" stroke="%s" stroke-width="2"/>' % (x, y - 14, WOOD_D)
    # wires droop off the left edge, away from the play area
    for y, x in ((58, 14), (58, 70), (58, 108), (138, 14), (138, 70), (138, 108)):
        body += '<path d="M%d,%d Q%d,%d -10,%d" fill="none" stroke="#4a4a60" stroke-width="2"/>' % (x, y, x / 2, y + 40, y + 10)
    body += '<rect x="48" y="260" width="30" height="40" rx="4" fill="%s" stroke="%s" stroke-width="3"/>' % ("#9aa8b8", "#5a6a7a")
    body += '<circle cx="63" cy="280" r="6" fill="%s"/>' % GOLD_L
    for y in range(330, h, 40):
        body += '<rect x="30" y="%d" width="8" height="4" fill="#5a5a70"/>' % y
    # a small bird resting on the crossbar
    body += ('<ellipse cx="96" cy="58" rx="11" ry="8" fill="%s" stroke="%s" stroke-width="2"/>'
             '<circle cx="104" cy="52" r="5" fill="%s" stroke="%s" stroke-width="2"/><path d="M108,52 l5,1 -5,2" fill="%s"/>'
             % (BLUE, INK, BLUE, INK, ORANGE))
    return soft(make(W, h, body, rim=0), 0.82)


def branch(side_left=True, leaf=GREEN, blossom=None, bird=False, h=230, autumn=False):
    body = ('<path d="M-10,120 C60,110 120,80 190,60" fill="none" stroke="%s" stroke-width="16" stroke-linecap="round"/>'
            '<path d="M-10,120 C60,110 120,80 190,60" fill="none" stroke="%s" stroke-width="10" stroke-linecap="round"/>'
            '<path d="M90,96 C110,120 130,140 160,150" fill="none" stroke="%s" stroke-width="10" stroke-linecap="round"/>'
            '<path d="M90,96 C110,120 130,140 160,150" fill="none" stroke="%s" stroke-width="5" stroke-linecap="round"/>'
            % (WOOD_D, WOOD, WOOD_D, WOOD))
    leaves = [(40, 104, -20), (70, 92, 30), (110, 78, -40), (140, 70, 20), (176, 58, -10), (196, 52, 40),
              (124, 132, 60), (150, 146, 10), (168, 152, 80), (60, 124, 120)]
    cols = [leaf, S.mix(leaf, WHITE, 0.25), S.mix(leaf, "#000000", 0.12)]
    if autumn:
        cols = [ORANGE, GOLD, RED]
    for i, (x, y, r) in enumerate(leaves):
        body += ('<ellipse cx="%d" cy="%d" rx="16" ry="8" fill="%s" stroke="%s" stroke-width="2" transform="rotate(%d %d %d)"/>'
                 % (x, y - 10, cols[i % 3], S.mix(cols[i % 3], "#000000", 0.4), r, x, y - 10))
    if blossom:
        for x, y in ((56, 98), (100, 70), (150, 56), (134, 150), (186, 40)):
            for k in range(5):
                import math
                a = k * 2 * math.pi / 5
                body += '<circle cx="%.1f" cy="%.1f" r="6" fill="%s"/>' % (x + 7 * math.cos(a), y + 7 * math.sin(a), blossom)
            body += '<circle cx="%d" cy="%d" r="4" fill="%s"/>' % (x, y, GOLD)
    if bird:
        body += ('<ellipse cx="130" cy="70" rx="16" ry="12" fill="%s" stroke="%s" stroke-width="2.5"/>'
                 '<circle cx="142" cy="60" r="8" fill="%s" stroke="%s" stroke-width="2.5"/><circle cx="145" cy="58" r="2" fill="%s"/>'
                 '<path d="M149,60 l7,2 -7,3 z" fill="%s"/><path d="M116,72 l-12,-6 4,10 z" fill="%s" stroke="%s" stroke-width="2"/>'
                 % (RED, INK, RED, INK, INK, ORANGE, RED_D, INK))
    img = soft(make(W, h, body, rim=0), 0.85)
    return img if side_left else flip(img)


def scaffold():
    h = 540
    body = ""
    for x in (10, 80, 150):
        body += '<rect x="%d" y="0" width="8" height="%d" fill="#9aa8b8" stroke="#5a6a7a" stroke-width="2"/>' % (x, h)
    for y in range(40, h, 120):
        body += '<rect x="0" y="%d" width="170" height="12" fill="%s" stroke="%s" stroke-width="2"/>' % (y, WOOD, WOOD_D)
        body += '<path d="M14,%d L84,%d M84,%d L154,%d" stroke="#7a8a9a" stroke-width="4"/>' % (y + 12, y + 120, y + 12, y + 120)
    body += '<rect x="0" y="160" width="170" height="100" fill="#7fd08a" opacity="0.35"/>'
    body += ('<path d="M30,152 q14,-24 28,0 z" fill="%s" stroke="%s" stroke-width="3"/>'
             '<rect x="26" y="150" width="36" height="6" rx="3" fill="%s" stroke="%s" stroke-width="2"/>' % (GOLD, INK, GOLD, INK))
    body += ('<path d="M120,40 v-40 M120,40 l30,10" stroke="#5a6a7a" stroke-width="3"/>'
             '<rect x="100" y="400" width="60" height="40" rx="4" fill="%s" stroke="%s" stroke-width="3"/>'
             '<path d="M108,410 h44 M108,420 h44 M108,430 h44" stroke="%s" stroke-width="3"/>' % (ORANGE, INK, WHITE))
    return soft(make(W, h, body, rim=0), 0.9)


def glow_image(w, h, body):
    """Light on black for the additive-multiply blend; alpha follows the brightness."""
    img = render_svg(svg(w, h, '<rect width="%d" height="%d" fill="#000"/>' % (w, h) + body), w, h).convert("RGB")
    img = img.filter(ImageFilter.GaussianBlur(6))
    r, g, b = img.split()
    a = ImageChops.lighter(ImageChops.lighter(r, g), b)
    out = img.convert("RGBA")
    out.putalpha(a)
    return out


def fog():
    h = 380
    body = ""
    import random
    rng = random.Random(7)
    for _ in range(26):
        x, y = rng.uniform(-40, W + 40), rng.uniform(120, 260)
        body += '<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="#c8c8d0" opacity="0.6"/>' % (x, y, rng.uniform(60, 130), rng.uniform(24, 50))
    return glow_image(W, h, body)


def light_curtain():
    h = 560
    body = ""
    for x0, wd, op in ((-40, 60, 0.45), (60, 40, 0.35), (150, 70, 0.4), (280, 36, 0.3), (360, 56, 0.35)):
        body += ('<path d="M%d,0 L%d,0 L%d,%d L%d,%d Z" fill="#ffe2a8" opacity="%s"/>'
                 % (x0, x0 + wd, x0 + wd + 160, h, x0 + 160 - wd * 0.2, h, op))
    return glow_image(W, h, body)


def balloon():
    h = 330
    x = 400
    body = ('<path d="M%d,200 C%d,180 %d,40 %d,30 C%d,40 %d,180 %d,200 Z" fill="%s" stroke="%s" stroke-width="3"/>'
            % (x, x - 70, x - 60, x, x + 60, x + 70, x, RED, INK))
    body += ('<path d="M%d,200 C%d,170 %d,60 %d,30 C%d,60 %d,170 %d,200 Z" fill="%s" stroke="%s" stroke-width="2"/>'
             % (x, x - 30, x - 26, x, x + 26, x + 30, x, GOLD, INK))
    body += ('<path d="M%d,30 C%d,80 %d,170 %d,200" fill="none" stroke="%s" stroke-width="8" opacity="0.5"/>'
             % (x - 34, x - 50, x - 30, x - 10, WHITE))
    body += ('<path d="M%d,200 l-6,40 M%d,200 l6,40" stroke="%s" stroke-width="2.5"/>'
             '<rect x="%d" y="238" width="40" height="30" rx="5" fill="%s" stroke="%s" stroke-width="3"/>'
             '<path d="M%d,248 h40" stroke="%s" stroke-width="2"/>'
             % (x - 14, x + 14, INK, x - 20, WOOD, INK, x - 20, WOOD_D))
    return soft(make(W, h, body, rim=0), 0.92)


def window():
    h = 440
    body = ('<rect x="-10" y="10" width="170" height="400" rx="6" fill="%s" stroke="%s" stroke-width="4" opacity="0.35"/>' % ("#bfe6ff", "#5a6a8a")
            + '<rect x="-10" y="10" width="170" height="400" rx="6" fill="none" stroke="#e8ecf2" stroke-width="14"/>'
            + '<path d="M75,10 v400 M-10,210 h170" stroke="#e8ecf2" stroke-width="10"/>')
    for y in range(24, 180, 12):
        body += '<rect x="0" y="%d" width="150" height="8" rx="2" fill="#f4f0e6" stroke="#c8c0b0" stroke-width="1.5"/>' % y
    body += '<path d="M140,20 v170" stroke="#a09880" stroke-width="2"/>'
    body += ('<rect x="-10" y="410" width="190" height="16" rx="4" fill="#e8ecf2" stroke="#8a94a8" stroke-width="3"/>'
             '<rect x="100" y="370" width="34" height="40" rx="4" fill="%s" stroke="%s" stroke-width="3"/>'
             '<path d="M117,370 q-24,-30 -10,-50 q10,20 10,50 q6,-36 26,-40 q0,28 -26,40" fill="%s" stroke="%s" stroke-width="2.5"/>'
             % (ORANGE, INK, GREEN, INK))
    return soft(make(W, h, body, rim=0), 0.95)


def cloud_b():
    h = 250
    body = S.cloud(90, 220, 320, WHITE, "#d4e6f8")
    return soft(make(W, h, body, rim=0), 0.9)


def curtain():
    h = 600
    body = ('<rect x="-10" y="0" width="200" height="26" rx="6" fill="%s" stroke="%s" stroke-width="3"/>' % (WOOD, WOOD_D))
    body += ('<path d="M-10,20 L150,20 Q120,200 96,300 Q140,420 120,600 L-10,600 Z" fill="%s" stroke="%s" stroke-width="3"/>'
             % ("#c94a6a", "#7a2a40"))
    for x in (20, 55, 88):
        body += '<path d="M%d,24 Q%d,200 %d,300 Q%d,440 %d,600" fill="none" stroke="%s" stroke-width="6" opacity="0.5"/>' % (
            x, x + 6, x - 4, x + 10, x - 2, "#e87a96")
    body += '<rect x="70" y="290" width="56" height="18" rx="8" fill="%s" stroke="%s" stroke-width="3"/>' % (GOLD, INK)
    body += '<path d="M98,308 l-6,26 h12 z" fill="%s" stroke="%s" stroke-width="2"/>' % (GOLD, INK)
    return soft(make(W, h, body, rim=0), 0.95)


def build():
    files = {
        "deco_1telegrap_pole.png": (telegraph_pole(), "telegraph pole at the left edge"),
        "deco_1-4branchd.png": (branch(True), "leafy branch from the left"),
        "deco_2-1branchd.png": (branch(False, "#7fd08a"), "leafy branch from the right"),
        "deco_2-2branchd.png": (branch(True, GREEN, blossom=PINK), "blossoming branch from the left"),
        "deco_2-3branchd.png": (branch(False, GREEN_D, bird=True), "branch with a bird, from the right"),
        "deco_2scaffold.png": (scaffold(), "building scaffold at the left edge"),
        "deco_3-2fog.png": (fog(), "fog band (blend dst * (1 + src))"),
        "deco_4-2lightcurtain.png": (light_curtain(), "light rays (blend dst * (1 + src))"),
        "deco_3balloon.png": (balloon(), "hot-air balloon near the right edge"),
        "deco_4window.png": (window(), "office window with blinds at the left edge"),
        "deco_5cloud_b.png": (cloud_b(), "big cloud at the left edge"),
        "deco_6branch.png": (branch(True, autumn=True, h=240), "autumn branch from the left"),
        "deco_8chuanglian.png": (curtain(), "evening curtain at the left edge"),
    }
    files["deco_1telegraph_pole_flip.png"] = (flip(files["deco_1telegrap_pole.png"][0]), "telegraph pole at the right edge")
    files["deco_5cloud_b_flip.png"] = (flip(files["deco_5cloud_b.png"][0]), "big cloud at the right edge")
    files["deco_6branch_flip.png"] = (flip(files["deco_6branch.png"][0]), "autumn branch from the right")
    files["deco_8chuanglian_flip.png"] = (flip(files["deco_8chuanglian.png"][0]), "evening curtain at the right edge")
    for name, (img, purpose) in files.items():
        save_png(img, "deco/" + name, "deco", purpose)
