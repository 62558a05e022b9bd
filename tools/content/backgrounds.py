"""The thirty scrolling backgrounds, cut from one continuous 480 x 24000 world strip.

Each picture is 480 x 1024 and the game overlaps neighbours by 224 px, so picture k
covers world heights 800k .. 800k + 1024. The strip wraps (picture 29 is followed by
picture 0), so its top joins its bottom under a bank of clouds."""
import math
import random

from PIL import Image

from common import INK, WHITE, GOLD, GOLD_L, RED, BLUE, GREEN, PINK, ORANGE, PURPLE, render_svg, save_jpg
import scenery as S

W, TOTAL, PIC, STEP = 480, 24000, 1024, 800
HIDDEN = 224           # the first picture starts 224 px below the screen
GROUND = 310           # world height of the kerb on the first picture

SKY = [(0, "#a9dcff"), (3000, "#9bd6ff"), (7000, "#86cbff"), (11000, "#74bdf7"), (15000, "#6cb0ee"),
       (17000, "#9cb8e6"), (18000, "#ffc08e"), (19000, "#ff9e98"), (20000, "#c07fb6"), (21000, "#6a5ea8"),
       (22000, "#37407e"), (23300, "#232a5c"), (23700, "#3a4a86"), (24000, "#a9dcff")]


def Y(h):
    return TOTAL - h


def sky(h):
    h %= TOTAL
    for (h0, c0), (h1, c1) in zip(SKY, SKY[1:]):
        if h0 <= h <= h1:
            return S.mix(c0, c1, (h - h0) / float(h1 - h0))
    return SKY[-1][1]


def defs():
    stops = "".join('<stop offset="%.5f" stop-color="%s"/>' % (1 - h / TOTAL, c) for h, c in reversed(SKY))
    d = '<linearGradient id="sky" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="%d">%s</linearGradient>' % (TOTAL, stops)
    d += S.window_pattern("winA", "#f4e6d0", "#a8d8f0", frame="#e0cdb2")
    d += S.window_pattern("winR", "#dfe7f1", "#b4d8f2", 30, 26, 26, 14, "#c8d4e4")
    d += S.window_pattern("winM", "#d9efe5", "#a8e0d8", 24, 30, 14, 20, "#bcdcd0")
    d += S.window_pattern("winL", "#e8e0f8", "#c4d4fa", 26, 34, 16, 22, "#d0c8ea")
    d += S.window_pattern("winB", "#d8e4f0", "#7fbfe8", 24, 30, 16, 20)
    d += S.window_pattern("winC", "#f0d4d8", "#b4dcf2", 28, 34, 18, 22, "#dcbcc2")
    d += S.window_pattern("winFar", "#c4def4", "#b0d6f2", 22, 28, 12, 16, "#b4d0ea")
    d += S.window_pattern("winFar2", "#d0e2f4", "#bcdaf2", 20, 26, 10, 14, "#c0d8ee")
    d += ('<radialGradient id="sun" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#fff2b0" stop-opacity="0.95"/>'
          '<stop offset="0.35" stop-color="#ffd27a" stop-opacity="0.55"/><stop offset="1" stop-color="#ffb070" stop-opacity="0"/>'
          '</radialGradient>')
    d += ('<radialGradient id="moon" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#fff8d8" stop-opacity="0.6"/>'
          '<stop offset="1" stop-color="#fff8d8" stop-opacity="0"/></radialGradient>')
    return d


def far_city(rng):
    s = ""
    # tall far towers whose roofs fill the rooftop levels between the two near towers
    for x, w, top, spire in ((170, 70, 10400, True), (236, 56, 9000, False), (282, 64, 11200, True)):
        s += '<rect x="%d" y="%d" width="%d" height="%d" fill="%s"/>' % (x, Y(top), w, top - GROUND, "#c9dcf2")
        s += '<rect x="%d" y="%d" width="%d" height="%d" fill="url(#winFar2)"/>' % (x + 6, Y(top) + 14, w - 12, top - GROUND - 14)
        s += '<rect x="%d" y="%d" width="%d" height="10" fill="#b6cbe6"/>' % (x - 4, Y(top) - 6, w + 8)
        if spire:
            s += '<path d="M%d,%d v-90" stroke="#b6cbe6" stroke-width="5"/><circle cx="%d" cy="%d" r="5" fill="#ff9e98"/>' % (
                x + w // 2, Y(top) - 6, x + w // 2, Y(top) - 98)
    x = -20
    while x < W:
        w = rng.randint(60, 110)
        top = rng.randint(1400, 5200)
        s += '<rect x="%d" y="%d" width="%d" height="%d" fill="%s"/>' % (x, Y(top), w, top - GROUND, "#c4def4")
        s += '<rect x="%d" y="%d" width="%d" height="%d" fill="url(#winFar)"/>' % (x + 6, Y(top) + 12, w - 12, top - GROUND - 12)
        s += '<rect x="%d" y="%d" width="%d" height="8" fill="#b4d0ea"/>' % (x - 3, Y(top) - 4, w + 6)
        x += w + rng.randint(-10, 20)
    return s


def towers(rng):
    s = ""
    # near middle buildings: short, they end in the first levels with rooftops to look at
    s += S.building(150, Y(1650), 120, Y(GROUND), "winA", "#f4e6d0", "garden", rng, lit=6)
    s += S.building(262, Y(2500), 96, Y(GROUND), "winC", "#f0d4d8", "tank", rng, lit=5)
    s += S.building(120, Y(4300), 110, Y(1650), "winFar2", "#d0e2f4", "antenna", rng)
    # the two office towers the hero climbs beside; each level has its own cladding
    sections = [(GROUND, 2400, "winA", "#f4e6d0"), (2400, 4800, "winR", "#dfe7f1"),
                (4800, 7200, "winM", "#d9efe5"), (7200, 9999, "winL", "#e8e0f8")]
    for x, w, top, roof, lit in ((-20, 170, 8800, "antenna", 14), (340, 160, 9400, "sign", 14)):
        for lo, hi, pat, wall in sections:
            if lo >= top:
                break
            hi = min(hi, top)
            s += S.building(x, Y(hi), w, Y(lo), pat, wall, roof if hi == top else "flat", rng, lit=lit)
    # floor bands with numbers, balconies and banners give each climb its own landmarks
    for i, h in enumerate(range(1200, 8600, 700)):
        s += '<rect x="-20" y="%d" width="170" height="14" fill="#b8c8dc" stroke="#8a9ab8" stroke-width="2"/>' % Y(h)
        s += ('<rect x="92" y="%d" width="44" height="24" rx="5" fill="%s" stroke="#5a5a7a" stroke-width="2"/>'
              '<text x="114" y="%d" font-family="DejaVu Sans" font-weight="bold" font-size="15" text-anchor="middle" '
              'fill="%s">%dF</text>' % (Y(h) - 28, [BLUE, ORANGE, GREEN, PURPLE][i % 4], Y(h) - 11, WHITE, (h // 140)))
    for h in range(1500, 9000, 900):
        s += ('<rect x="336" y="%d" width="60" height="10" fill="#d0b89a" stroke="#8a6a50" stroke-width="2"/>'
              '<path d="M340,%d v-22 M352,%d v-22 M364,%d v-22 M376,%d v-22 M388,%d v-22" stroke="#8a6a50" stroke-width="2"/>'
              '<path d="M336,%d h60" stroke="#8a6a50" stroke-width="3"/>'
              % (Y(h), Y(h), Y(h), Y(h), Y(h), Y(h), Y(h) - 22))
        s += '<circle cx="%d" cy="%d" r="9" fill="%s" stroke="#4a7a4a" stroke-width="2"/>' % (352, Y(h) - 8, GREEN)
        s += '<circle cx="%d" cy="%d" r="7" fill="%s" stroke="#4a7a4a" stroke-width="2"/>' % (378, Y(h) - 7, "#7fd08a")
    for h, col in ((3300, ORANGE), (6100, BLUE)):
        s += ('<rect x="372" y="%d" width="90" height="200" rx="6" fill="%s" stroke="#5a4a6a" stroke-width="3" opacity="0.9"/>'
              '<path d="M417,%d l-14,40 h12 l-8,34 l24,-46 h-12 l10,-28 z" fill="%s" stroke="#5a4a6a" stroke-width="2"/>'
              % (Y(h), col, Y(h) + 40, GOLD_L if col != ORANGE else WHITE))
    # window cleaner's gondola on the left tower
    s += ('<path d="M40,%d v130 M120,%d v130" stroke="#6a6a80" stroke-width="2"/>'
          '<rect x="30" y="%d" width="100" height="22" rx="4" fill="%s" stroke="#5a5a7a" stroke-width="3"/>'
          % (Y(5200), Y(5200), Y(5200) + 130, ORANGE))
    return s


def ground():
    s = ""
    # pavement, kerb and road; the strip below lies under the bottom of the screen
    s += '<rect x="0" y="%d" width="%d" height="%d" fill="#e9dcc8"/>' % (Y(GROUND + 34), W, 34)
    s += '<path d="M0,%d h%d" stroke="#cdbda6" stroke-width="3"/>' % (Y(GROUND + 34), W)
    for x in range(0, W, 40):
        s += '<path d="M%d,%d v34" stroke="#d8c8b0" stroke-width="2"/>' % (x, Y(GROUND + 34))
    s += '<rect x="0" y="%d" width="%d" height="10" fill="#bfb3a3"/>' % (Y(GROUND), W)
    # the road ends where the first picture's hidden bottom begins, so the wrap shows clouds there
    # (the first picture gets its own ground there instead: near_ground)
    s += '<rect x="0" y="%d" width="%d" height="%d" fill="#7d8494"/>' % (Y(GROUND) + 10, W, GROUND - 10 - HIDDEN)
    s += '<rect x="0" y="%d" width="%d" height="6" fill="#bfb3a3"/>' % (Y(HIDDEN) - 6, W)
    for x in range(10, W, 80):
        s += '<rect x="%d" y="%d" width="44" height="8" rx="3" fill="%s"/>' % (x, Y(GROUND) + 36, "#f5d66a")
    # shop fronts at the base of the towers
    for x, col, txt in ((4, RED, "CAFE"), (348, BLUE, "SHOP")):
        s += ('<rect x="%d" y="%d" width="128" height="92" fill="#fff6e8" stroke="#6a5a6a" stroke-width="3"/>'
              '<rect x="%d" y="%d" width="50" height="64" fill="#a9d8f2" stroke="#6a5a6a" stroke-width="3"/>'
              '<rect x="%d" y="%d" width="38" height="64" fill="#c8894f" stroke="#6a5a6a" stroke-width="3"/>'
              % (x, Y(GROUND + 126), x + 10, Y(GROUND + 98), x + 76, Y(GROUND + 98)))
        for i in range(8):
            s += '<path d="M%d,%d h16 l-2,20 h-12 z" fill="%s" stroke="#6a5a6a" stroke-width="2"/>' % (
                x + i * 16, Y(GROUND + 142), col if i % 2 == 0 else WHITE)
        s += ('<text x="%d" y="%d" font-family="DejaVu Sans" font-weight="bold" font-size="18" text-anchor="middle" '
              'fill="%s">%s</text>' % (x + 64, Y(GROUND + 148), col, txt))
    s += S.tree(200, Y(GROUND + 34), 120) + S.tree(300, Y(GROUND + 34), 96, "#7fd08a")
    # street lamps
    for x in (160, 330):
        s += ('<path d="M%d,%d v-110 q0,-12 14,-12" fill="none" stroke="#5a5a70" stroke-width="5"/>'
              '<rect x="%d" y="%d" width="20" height="8" rx="3" fill="%s" stroke="#5a5a70" stroke-width="2"/>'
              % (x, Y(GROUND + 34), x + 8, Y(GROUND + 34) - 126, GOLD_L))
    return s


def near_ground(rng):
    """The first picture's bottom HIDDEN rows: the near pavement and the earth under it.

    In the strip those rows are the cloud bank across the wrap, which the last picture's
    top shows; the first picture's copy of them is only ever seen below the road, at the
    start of a run on a phone taller than 3:5, where a player expects ground."""
    s = '<rect x="0" y="0" width="%d" height="%d" fill="#a07c5c"/>' % (W, HIDDEN)
    # near pavement below the kerb, tiled like the far one
    s += '<rect x="0" y="0" width="%d" height="34" fill="#e9dcc8"/>' % W
    for x in range(20, W, 40):
        s += '<path d="M%d,0 v34" stroke="#d8c8b0" stroke-width="2"/>' % x
    s += '<rect x="0" y="34" width="%d" height="8" fill="#bfb3a3"/>' % W
    s += '<path d="M0,42 h%d" stroke="#8a6a50" stroke-width="3"/>' % W
    # layers of earth, darker further down, with stones and a buried cable
    s += '<rect x="0" y="110" width="%d" height="%d" fill="#8e6b4e"/>' % (W, HIDDEN - 110)
    s += '<path d="M0,110 q60,-8 120,0 t120,0 t120,0 t120,0" fill="none" stroke="#7a5a40" stroke-width="3"/>'
    s += '<path d="M-10,80 q80,14 170,4 t180,6 t150,-4" fill="none" stroke="#3b2f4a" stroke-width="6" opacity="0.55"/>'
    for _ in range(26):
        x, y = rng.uniform(8, W - 8), rng.uniform(52, HIDDEN - 8)
        r = rng.uniform(4, 9)
        fill = "#b89878" if y < 110 else "#a08466"
        s += ('<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="%s" stroke="#6a4e38" stroke-width="2"/>'
              % (x, y, r * 1.4, r, fill))
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">%s</svg>'
            % (W, HIDDEN, W, HIDDEN, s))


def clouds(rng):
    s = ""
    h = 2200
    while h < 23300:
        dens = 1.0 if 9000 < h < 18500 else 0.55
        gap = int(rng.randint(260, 520) / dens)
        h += gap
        if h > 23300:
            break
        w = rng.randint(110, 220) if 9500 < h < 18000 else rng.randint(80, 160)
        x = rng.randint(20, W - 20)
        sk = sky(h)
        night = h > 20000
        col = S.mix(WHITE, sk, 0.55 if night else (0.25 if h > 17000 else 0.05))
        shade = S.mix(col, sk, 0.45)
        if 17500 < h < 20000:
            col = S.mix("#ffe6d0", sk, 0.2)
            shade = S.mix("#ff9e98", sk, 0.3)
        s += S.cloud(x, Y(h), w, col, shade, 0.95 if not night else 0.6)
    return s


def flyers(rng):
    s = ""
    for h in range(5200, 12500, 640):
        x = rng.randint(40, W - 60)
        for k in range(3):
            bx, by = x + k * 18, Y(h) + (k % 2) * 8
            s += '<path d="M%d,%d q6,-7 12,0 q6,-7 12,0" fill="none" stroke="#4a5a7a" stroke-width="3" stroke-linecap="round"/>' % (bx, by)
    # paper planes drifting up from the offices
    for h in range(10800, 17500, 900):
        x = rng.randint(60, W - 80)
        s += ('<path d="M%d,%d l44,-16 l-18,24 z" fill="%s" stroke="#5a6a8a" stroke-width="2" stroke-linejoin="round"/>'
              '<path d="M%d,%d l44,-16 l-24,12 z" fill="#dfe8f4" stroke="#5a6a8a" stroke-width="2" stroke-linejoin="round"/>'
              '<path d="M%d,%d q-30,10 -60,0" fill="none" stroke="%s" stroke-width="2" stroke-dasharray="4 5"/>'
              % (x, Y(h), WHITE, x, Y(h), x, Y(h) + 4, WHITE))
    for h, x, col in ((12600, 110, RED), (14200, 360, ORANGE), (16300, 150, PURPLE)):
        s += ('<path d="M%d,%d C%d,%d %d,%d %d,%d C%d,%d %d,%d %d,%d Z" fill="%s" stroke="#5a4a6a" stroke-width="3"/>'
              % (x, Y(h), x - 48, Y(h) - 20, x - 40, Y(h) - 110, x, Y(h) - 110, x + 40, Y(h) - 110, x + 48, Y(h) - 20, x, Y(h), col))
        s += ('<path d="M%d,%d C%d,%d %d,%d %d,%d" fill="none" stroke="%s" stroke-width="10" opacity="0.6"/>'
              % (x - 20, Y(h) - 20, x - 30, Y(h) - 50, x - 20, Y(h) - 100, x, Y(h) - 108, WHITE))
        s += ('<path d="M%d,%d l4,22 M%d,%d l-4,22" stroke="#5a4a6a" stroke-width="2"/>'
              '<rect x="%d" y="%d" width="24" height="18" rx="3" fill="#c8894f" stroke="#5a4a6a" stroke-width="3"/>'
              % (x - 14, Y(h) - 6, x + 14, Y(h) - 6, x - 12, Y(h) + 16))
    # a Voltra blimp
    h = 15400
    s += ('<ellipse cx="300" cy="%d" rx="110" ry="38" fill="%s" stroke="#5a4a6a" stroke-width="3"/>'
          '<path d="M196,%d l-22,-26 v52 z" fill="%s" stroke="#5a4a6a" stroke-width="3"/>'
          '<rect x="280" y="%d" width="44" height="16" rx="5" fill="#fff6e8" stroke="#5a4a6a" stroke-width="3"/>'
          '<text x="300" y="%d" font-family="DejaVu Sans" font-weight="bold" font-size="24" text-anchor="middle" fill="%s">VOLTRA</text>'
          % (Y(h), GOLD, Y(h), RED, Y(h) + 36, Y(h) + 9, RED))
    return s


def evening_night(rng):
    s = ""
    # the setting sun in the evening levels
    s += '<circle cx="320" cy="%d" r="260" fill="url(#sun)"/>' % Y(18400)
    s += '<circle cx="320" cy="%d" r="70" fill="#ffe28a" opacity="0.9"/>' % Y(18400)
    # stars get denser as the sky darkens
    for _ in range(520):
        h = rng.uniform(19600, 23700)
        p = (h - 19600) / 4100.0
        if rng.random() > 0.25 + 0.75 * p:
            continue
        s += S.star_dot(rng.uniform(6, W - 6), Y(h), rng.choice((2.5, 3, 4, 6)), opacity=0.35 + 0.6 * p)
    # moon, a satellite and a shooting star
    s += '<circle cx="130" cy="%d" r="150" fill="url(#moon)"/>' % Y(22400)
    s += ('<circle cx="130" cy="%d" r="52" fill="#fff4c8"/><circle cx="154" cy="%d" r="46" fill="%s"/>'
          % (Y(22400), Y(22420), sky(22420)))
    s += ('<g transform="translate(380,%d) rotate(-20)"><rect x="-8" y="-8" width="16" height="16" fill="#dfe6ee" stroke="#9aa8b8" stroke-width="2"/>'
          '<rect x="-40" y="-6" width="28" height="12" fill="#4a6ab8" stroke="#9aa8b8" stroke-width="2"/>'
          '<rect x="12" y="-6" width="28" height="12" fill="#4a6ab8" stroke="#9aa8b8" stroke-width="2"/></g>' % Y(21500))
    s += ('<path d="M90,%d l120,-50" stroke="#fff6c8" stroke-width="3" stroke-linecap="round" opacity="0.8"/>' % Y(23000)
          + S.star_dot(212, Y(23050), 7))
    return s


def cloud_bank(rng):
    """Dense clouds across the wrap (heights 23500 .. 24000 and 0 .. 300) hide the change of sky."""
    parts = []
    for _ in range(16):
        h = rng.uniform(-200, 420)
        x = rng.uniform(0, W)
        w = rng.uniform(160, 260)
        parts.append((x, h, w))
    s = ""
    for x, h, w in sorted(parts, key=lambda p: -p[1]):
        for base in (0, TOTAL):
            col = S.mix(WHITE, sky(h), 0.12)
            s += S.cloud(x, Y(h + base), w, col, S.mix(col, "#9ab0d8", 0.35))
    return s


def strip_svg():
    rng = random.Random(2024)
    body = '<rect x="0" y="0" width="%d" height="%d" fill="url(#sky)"/>' % (W, TOTAL)
    body += cloud_bank(rng)
    body += evening_night(rng)
    body += clouds(rng)
    body += far_city(rng)
    body += flyers(rng)
    body += towers(rng)
    body += ground()
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d"><defs>%s</defs>%s</svg>'
            % (W, TOTAL, W, TOTAL, defs(), body))


def pictures(strip, ground_below):
    out = []
    for k in range(30):
        lo = STEP * k
        if lo + PIC <= TOTAL:
            out.append(strip.crop((0, Y(lo + PIC), W, Y(lo))))
        else:
            # the top of the last picture is the bottom of the first: the column wraps
            over = lo + PIC - TOTAL
            pic = Image.new("RGB", (W, PIC))
            pic.paste(strip.crop((0, Y(over), W, TOTAL)), (0, 0))
            pic.paste(strip.crop((0, 0, W, Y(lo))), (0, over))
            out.append(pic)
    out[0].paste(ground_below.convert("RGB"), (0, PIC - HIDDEN))
    return out


THEMES = ["street", "street", "street", "office floors", "office floors", "office floors",
          "high floors", "high floors", "high floors", "top floors", "top floors", "top floors",
          "rooftops", "rooftops", "rooftops", "clouds", "clouds", "clouds", "high clouds", "high clouds",
          "high clouds", "sunset", "sunset", "sunset", "dusk", "dusk", "dusk", "night sky", "night sky", "night sky"]


def build():
    strip = render_svg(strip_svg(), W, TOTAL).convert("RGB")
    ground_below = render_svg(near_ground(random.Random(7)), W, HIDDEN)
    for k, pic in enumerate(pictures(strip, ground_below)):
        n = k + 1
        save_jpg(pic, "backgrounds/background_%d_%d.jpg" % (n, n), "backgrounds",
                 "level %d, %s (world heights %d-%d)" % (k // 3 + 1, THEMES[k], STEP * k, STEP * k + PIC))
