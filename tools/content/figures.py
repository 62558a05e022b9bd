"""Characters and objects as SVG groups in their own pixel box, shared by the world
items, the store icons and the screens. Every function returns (width, height, body)."""
from common import (INK, WHITE, GOLD, GOLD_D, GOLD_L, RED, RED_D, BLUE, BLUE_D, GREEN, GREEN_D,
                    ORANGE, ORANGE_D, PURPLE, PURPLE_D, PINK, CREAM, SILVER, SILVER_D, SKIN, SKIN_D, NAVY)
from icons import star

S = 'stroke="%s" stroke-width="3" stroke-linejoin="round" stroke-linecap="round"' % INK
S2 = 'stroke="%s" stroke-width="2" stroke-linejoin="round" stroke-linecap="round"' % INK


def eyes(cx, cy, dx=7, r=2.6, mood="happy"):
    if mood == "happy":
        return ('<circle cx="%s" cy="%s" r="%s" fill="%s"/><circle cx="%s" cy="%s" r="%s" fill="%s"/>'
                % (cx - dx, cy, r, INK, cx + dx, cy, r, INK))
    if mood == "closed":
        return ('<path d="M%s,%s q%s,-4 %s,0 M%s,%s q%s,-4 %s,0" fill="none" %s/>'
                % (cx - dx - 3, cy, 3, 6, cx + dx - 3, cy, 3, 6, S2))
    if mood == "angry":
        return ('<circle cx="%s" cy="%s" r="%s" fill="%s"/><circle cx="%s" cy="%s" r="%s" fill="%s"/>'
                '<path d="M%s,%s l9,4 M%s,%s l-9,4" %s/>'
                % (cx - dx, cy + 1, r, INK, cx + dx, cy + 1, r, INK,
                   cx - dx - 5, cy - 7, cx + dx + 5, cy - 7, 'stroke="%s" stroke-width="3" stroke-linecap="round"' % INK))
    if mood == "dizzy":
        return ('<path d="M%s,%s l5,5 m0,-5 l-5,5 M%s,%s l5,5 m0,-5 l-5,5" %s/>'
                % (cx - dx - 2.5, cy - 2.5, cx + dx - 2.5, cy - 2.5, S2))
    if mood == "wow":
        return ('<circle cx="%s" cy="%s" r="3.4" fill="%s"/><circle cx="%s" cy="%s" r="3.4" fill="%s"/>'
                '<circle cx="%s" cy="%s" r="1.2" fill="%s"/><circle cx="%s" cy="%s" r="1.2" fill="%s"/>'
                % (cx - dx, cy, INK, cx + dx, cy, INK, cx - dx + 1, cy - 1, WHITE, cx + dx + 1, cy - 1, WHITE))
    raise ValueError(mood)


def mouth(cx, cy, kind="smile", w=8):
    if kind == "smile":
        return '<path d="M%s,%s q%s,%s %s,0" fill="none" %s/>' % (cx - w / 2, cy, w / 2, w * 0.6, w, S2)
    if kind == "open":
        return ('<path d="M%s,%s q%s,%s %s,0 z" fill="#b23a48" %s/>' % (cx - w / 2, cy, w / 2, w * 0.9, w, S2))
    if kind == "o":
        return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#b23a48" %s/>' % (cx, cy + 2, w * 0.3, w * 0.4, S2)
    if kind == "frown":
        return '<path d="M%s,%s q%s,%s %s,0" fill="none" %s/>' % (cx - w / 2, cy + 3, w / 2, -w * 0.5, w, S2)
    if kind == "wavy":
        return ('<path d="M%s,%s q2,-3 4,0 q2,3 4,0 q2,-3 4,0" fill="none" %s/>' % (cx - 6, cy + 2, S2))
    raise ValueError(kind)


def cheeks(cx, cy, dx=11):
    return ('<ellipse cx="%s" cy="%s" rx="4" ry="2.5" fill="%s" opacity="0.6"/>'
            '<ellipse cx="%s" cy="%s" rx="4" ry="2.5" fill="%s" opacity="0.6"/>' % (cx - dx, cy, PINK, cx + dx, cy, PINK))


# ---- coins and pick-ups --------------------------------------------------------------------

def coin(size=40, face=GOLD, rim=GOLD_D, light=GOLD_L, mark="Z"):
    c = size / 2
    r = c - 2.5
    body = ('<circle cx="%s" cy="%s" r="%s" fill="%s" %s/>' % (c, c, r, rim, S)
            + '<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (c - 1, c - 1, r - 4, face)
            + '<path d="M%s,%s a%s,%s 0 0 1 %s,%s" fill="none" stroke="%s" stroke-width="3" stroke-linecap="round"/>'
            % (c - r * 0.6, c - r * 0.05, r * 0.6, r * 0.6, r * 0.45, -r * 0.5, light))
    body += ('<text x="%s" y="%s" font-family="DejaVu Sans" font-weight="bold" font-size="%s" text-anchor="middle" '
             'fill="%s" stroke="%s" stroke-width="1.5" paint-order="stroke">%s</text>'
             % (c - 1, c + size * 0.17, size * 0.5, light, rim, mark))
    return size, size, body


def coin_stack():
    w, h = 46, 46
    _, _, a = coin(34)
    _, _, b = coin(34)
    body = '<g transform="translate(12,0)">%s</g><g transform="translate(0,12)">%s</g>' % (a, b)
    return w, h, body


def ingot():
    w, h = 60, 48
    body = ('<path d="M4,22 Q10,40 30,42 Q50,40 56,22 Q44,28 30,28 Q16,28 4,22 Z" fill="%s" %s/>' % (GOLD_D, S)
            + '<ellipse cx="30" cy="22" rx="16" ry="12" fill="%s" %s/>' % (GOLD, S)
            + '<path d="M4,22 Q16,30 30,30 Q44,30 56,22 Q52,18 46,18 Q40,26 30,26 Q20,26 14,18 Q8,18 4,22 Z" fill="%s" %s/>' % (GOLD, S)
            + '<path d="M22,16 q6,-6 14,-1" fill="none" stroke="%s" stroke-width="3" stroke-linecap="round"/>' % GOLD_L
            + '<text x="30" y="41" font-family="DejaVu Sans" font-weight="bold" font-size="11" text-anchor="middle" fill="%s">10</text>' % INK)
    return w, h, body


def hongbao():
    w, h = 44, 56
    body = ('<rect x="4" y="4" width="36" height="48" rx="6" fill="%s" %s/>' % (RED, S)
            + '<path d="M4,16 Q22,30 40,16" fill="%s" %s/>' % (RED_D, S)
            + '<circle cx="22" cy="24" r="8" fill="%s" %s/>' % (GOLD, S2)
            + '<rect x="19" y="21" width="6" height="6" fill="%s" opacity="0.7"/>' % GOLD_D
            + '<path d="M10,42 h24 M10,47 h24" stroke="%s" stroke-width="2" opacity="0.55"/>' % GOLD_L
            + '<rect x="8" y="7" width="10" height="3" rx="1.5" fill="%s" opacity="0.5"/>' % WHITE)
    return w, h, body


def heart_coin():
    w, h, body = coin(44, "#ff9ec4", "#e0528a", "#ffe0ee", "")
    body += ('<path d="M22,34 C10,26 9,18 13,14 C17,10 21,12 22,16 C23,12 27,10 31,14 C35,18 34,26 22,34 Z" '
             'fill="%s" %s/>' % (RED, S2))
    return w, h, body


def can(body_col, dark, light, label_col, w=48, h=82):
    x0, x1 = 6, w - 6
    body = ('<path d="M%s,12 Q%s,6 %s,6 L%s,6 Q%s,6 %s,12 L%s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s Z" fill="%s" %s/>'
            % (x0, x0, x0 + 6, x1 - 6, x1, x1, x1, h - 10, x1, h - 4, x1 - 6, h - 4, x0 + 6, h - 4, x0, h - 4, x0, h - 10, body_col, S))
    body += '<rect x="%s" y="3" width="%s" height="7" rx="3" fill="%s" %s/>' % (x0 + 4, x1 - x0 - 8, SILVER, S2)
    body += '<rect x="%s" y="16" width="6" height="%s" rx="3" fill="%s" opacity="0.7"/>' % (x0 + 5, h - 32, light)
    body += '<rect x="%s" y="16" width="5" height="%s" rx="2.5" fill="%s" opacity="0.35"/>' % (x1 - 11, h - 32, dark)
    # the Voltra bolt
    cx = w / 2
    body += ('<path d="M%s,22 L%s,44 L%s,44 L%s,66 L%s,40 L%s,40 L%s,22 Z" fill="%s" %s/>'
             % (cx + 3, cx - 9, cx - 1, cx - 5, cx + 10, cx + 2, cx + 8, label_col, S2))
    body += ('<text x="%s" y="%s" font-family="DejaVu Sans" font-weight="bold" font-size="8" text-anchor="middle" '
             'fill="%s">VOLTRA</text>' % (cx, h - 9, INK))
    return w, h, body


def gold_can():
    return can(GOLD, GOLD_D, GOLD_L, RED)


def silver_can():
    return can(SILVER, SILVER_D, WHITE, BLUE)


def logo_badge():
    w = h = 78
    c = 39
    import math
    pts = " ".join("%.1f,%.1f" % (c + (36 if i % 2 == 0 else 30) * math.cos(i * math.pi / 12),
                                  c + 1 + (36 if i % 2 == 0 else 30) * math.sin(i * math.pi / 12)) for i in range(24))
    body = '<polygon points="%s" fill="%s" %s/>' % (pts, GOLD, S)
    body += '<circle cx="%s" cy="%s" r="25" fill="%s" %s/>' % (c, c + 1, BLUE, S)
    body += '<circle cx="%s" cy="%s" r="20" fill="none" stroke="%s" stroke-width="2" opacity="0.6"/>' % (c, c + 1, WHITE)
    body += ('<path d="M%s,20 L%s,41 L%s,41 L%s,60 L%s,36 L%s,36 L%s,20 Z" fill="%s" %s/>'
             % (c + 4, c - 9, c - 1, c - 5, c + 10, c + 2, c + 9, GOLD_L, S2))
    return w, h, body


def red_bomb():
    w, h = 66, 74
    body = ('<path d="M40,20 Q46,8 54,10" fill="none" stroke="%s" stroke-width="4" stroke-linecap="round"/>' % INK
            + '<rect x="30" y="16" width="14" height="10" rx="3" fill="%s" %s transform="rotate(20 37 21)"/>' % (NAVY, S2)
            + '<circle cx="30" cy="46" r="24" fill="%s" %s/>' % (RED, S)
            + '<path d="M16,38 a16,16 0 0 1 12,-12" fill="none" stroke="%s" stroke-width="4" stroke-linecap="round" opacity="0.7"/>' % WHITE
            + star(56, 10, 9, GOLD, INK, 2, inner=0.4)
            + '<circle cx="56" cy="10" r="3" fill="%s"/>' % WHITE
            + eyes(30, 46, 7, 2.6, "angry") + mouth(30, 56, "frown", 10))
    return w, h, body


def garbage_food():
    # a stale, half-eaten burger: olive bun with a bite out of it, mould and flies
    w, h = 72, 66
    bun, bun_d = "#c2b25e", "#8f8440"
    mask = ('<mask id="bite"><rect width="72" height="66" fill="#fff"/>'
            '<circle cx="62" cy="22" r="9" fill="#000"/><circle cx="55" cy="16" r="7" fill="#000"/></mask>')
    body = '<defs>%s</defs><g mask="url(#bite)">' % mask
    body += '<path d="M8,40 Q8,20 36,18 Q64,20 64,40 Z" fill="%s" %s/>' % (bun, S)
    body += '<path d="M6,42 Q20,37 36,44 Q52,37 66,42 L64,48 L8,48 Z" fill="#a4b84a" %s/>' % S2
    body += '</g>'
    body += '<rect x="8" y="46" width="56" height="8" rx="3" fill="#6a4a36" %s/>' % S2
    body += '<path d="M9,54 L63,54 Q62,62 36,62 Q10,62 9,54 Z" fill="%s" %s/>' % (bun, S)
    for x, y, rx in ((20, 30, 6), (38, 25, 4), (30, 35, 3.5), (46, 58, 5), (22, 58, 3)):
        body += '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#6fae3a" stroke="%s" stroke-width="1.2"/>' % (x, y, rx, rx * 0.6, bun_d)
    body += ('<path d="M16,14 q-4,-5 0,-10 M30,12 q-4,-5 0,-10 M44,14 q-4,-5 0,-10" fill="none" '
             'stroke="#6fae3a" stroke-width="3" stroke-linecap="round"/>')
    for x, y in ((60, 8), (8, 22)):
        body += ('<ellipse cx="%s" cy="%s" rx="3.5" ry="3" fill="%s"/><ellipse cx="%s" cy="%s" rx="3" ry="2" fill="%s" '
                 'opacity="0.8"/><ellipse cx="%s" cy="%s" rx="3" ry="2" fill="%s" opacity="0.8"/>'
                 % (x, y, INK, x - 3, y - 3, WHITE, x + 3, y - 3, WHITE))
    body += '<path d="M50,8 q4,-6 8,0" fill="none" stroke="%s" stroke-width="1.2" stroke-dasharray="2 2"/>' % INK
    return w, h, body


def umbrella(w=72, h=86, colors=(RED, GOLD, BLUE, GREEN)):
    cx = w / 2
    top = 8
    r = w / 2 - 4
    body = '<path d="M%s,%s L%s,%s Q%s,%s %s,%s" fill="none" stroke="%s" stroke-width="4" stroke-linecap="round"/>' % (
        cx, top + 20, cx, h - 14, cx, h - 4, cx - 10, h - 8, INK)
    segs = len(colors)
    xs = [cx - r + 2 * r * i / segs for i in range(segs + 1)]
    for i in range(segs):
        body += ('<path d="M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" fill="%s" %s/>'
                 % (cx, top, xs[i] - 2 if i == 0 else xs[i], top + 4, xs[i], top + r * 0.75,
                    (xs[i] + xs[i + 1]) / 2, top + r * 0.6, xs[i + 1], top + r * 0.75, colors[i], S2))
    body += ('<path d="M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s" fill="none" %s/>'
             % (cx - r, top + r * 0.75, cx - r, top - 2, cx, top, cx + r, top - 2, cx + r, top + r * 0.75, S))
    body += '<circle cx="%s" cy="%s" r="3" fill="%s" %s/>' % (cx, top - 1, GOLD, S2)
    return w, h, body


def documents():
    w, h = 86, 66
    body = ''
    for i, (dx, dy, rot) in enumerate(((10, 24, -8), (14, 20, 4), (8, 16, -3))):
        body += ('<g transform="rotate(%s 40 40)"><rect x="%s" y="%s" width="50" height="36" rx="3" fill="%s" %s/>'
                 '<path d="M%s,%s h30 M%s,%s h34 M%s,%s h24" stroke="%s" stroke-width="2.2" stroke-linecap="round"/></g>'
                 % (rot, dx, dy, WHITE if i == 2 else "#eef3f8", S2, dx + 7, dy + 10, dx + 7, dy + 18, dx + 7, dy + 26, SILVER_D))
    body += ('<g transform="rotate(18 66 16)"><rect x="52" y="4" width="26" height="32" rx="2" fill="%s" %s/>'
             '<path d="M57,13 h16 M57,19 h16 M57,25 h11" stroke="%s" stroke-width="2" stroke-linecap="round"/></g>'
             % (WHITE, S2, SILVER_D))
    body += '<rect x="6" y="8" width="18" height="10" rx="2" fill="%s" %s transform="rotate(-10 15 13)"/>' % (GOLD, S2)
    body += '<path d="M58,52 q8,-2 14,-10" fill="none" stroke="%s" stroke-width="2" stroke-dasharray="3 3"/>' % INK
    return w, h, body


def desk():
    w, h = 144, 74
    body = ('<rect x="4" y="26" width="136" height="12" rx="4" fill="#c8894f" %s/>' % S
            + '<rect x="10" y="38" width="8" height="32" fill="#a86c3a" %s/>' % S2
            + '<rect x="92" y="38" width="44" height="32" rx="3" fill="#b87840" %s/>' % S2
            + '<path d="M98,50 h32 M98,60 h32" stroke="%s" stroke-width="2"/>' % INK
            + '<circle cx="114" cy="46" r="1.8" fill="%s"/><circle cx="114" cy="56" r="1.8" fill="%s"/>' % (INK, INK)
            + '<rect x="8" y="28" width="128" height="3" rx="1.5" fill="#e8b27a"/>'
            # coffee cup, pen pot and a little plant on top
            + '<rect x="22" y="12" width="14" height="14" rx="3" fill="%s" %s/>' % (WHITE, S2)
            + '<path d="M36,15 q6,0 5,5 q-1,3 -5,3" fill="none" %s/>' % S2
            + '<path d="M26,9 q-2,-4 1,-7 M31,9 q-2,-4 1,-7" fill="none" stroke="%s" stroke-width="1.6" stroke-linecap="round" opacity="0.7"/>' % SILVER_D
            + '<rect x="108" y="14" width="14" height="12" rx="2" fill="#ff8f5a" %s/>' % S2
            + '<path d="M115,14 q-10,-10 -4,-14 q6,4 4,14 q4,-10 10,-10 q0,8 -10,10" fill="%s" %s/>' % (GREEN, S2)
            + '<path d="M52,26 l6,-14 M60,26 l-2,-12" stroke="%s" stroke-width="3" stroke-linecap="round"/>' % BLUE
            + '<rect x="48" y="18" width="16" height="8" rx="2" fill="%s" %s/>' % (PURPLE, S2))
    return w, h, body


def screen(broken=False):
    w, h = 100, 86
    body = ('<rect x="42" y="60" width="16" height="12" fill="%s" %s/>' % (SILVER_D, S2)
            + '<rect x="26" y="70" width="48" height="10" rx="4" fill="%s" %s/>' % (SILVER, S)
            + '<rect x="4" y="4" width="92" height="60" rx="8" fill="%s" %s/>' % (NAVY, S)
            + '<rect x="11" y="10" width="78" height="46" rx="4" fill="%s"/>' % ("#5a6a9a" if broken else "#7fd6ff"))
    if broken:
        body += ('<path d="M30,10 L42,30 L34,36 L52,56 M42,30 L62,22 L70,10 M62,22 L80,40 L76,56 M34,36 L14,44" '
                 'fill="none" stroke="%s" stroke-width="2.5" stroke-linejoin="round"/>' % WHITE)
        body += eyes(50, 28, 12, 3, "dizzy")
    else:
        body += '<rect x="15" y="14" width="30" height="6" rx="3" fill="%s" opacity="0.5"/>' % WHITE
        body += eyes(50, 28, 12, 3.2, "happy") + mouth(50, 38, "smile", 14)
    return w, h, body


def keyboard(broken=False):
    w, h = 124, 44
    body = '<rect x="4" y="8" width="116" height="32" rx="7" fill="%s" %s/>' % ("#e9edf3", S)
    keys = ''
    for r in range(3):
        for c in range(10):
            x, y = 10 + c * 10.6, 13 + r * 8.5
            if r == 2 and 2 <= c <= 7:
                continue
            dx = (c - 5) * 1.6 if broken else 0
            dy = (-(3 - abs(c - 5)) * 2 if broken else 0)
            keys += '<rect x="%.1f" y="%.1f" width="8" height="6.5" rx="1.5" fill="%s" stroke="%s" stroke-width="1.4"/>' % (
                x + dx, y + dy, WHITE if (r + c) % 4 else "#ffd580", INK)
    body += keys
    body += '<rect x="31" y="30" width="62" height="6.5" rx="2" fill="%s" stroke="%s" stroke-width="1.4"/>' % (WHITE, INK)
    if broken:
        body = '<g transform="translate(0,6)">%s</g>' % body + star(20, 8, 7, GOLD, INK, 2) + star(100, 6, 6, GOLD, INK, 2)
        h = 50
    return w, h, body


def springbed(state="rest"):
    # rest: mattress on springs; squash: pressed down; up: springs stretched after the throw
    w = 112
    spring_h = {"rest": 18, "squash": 8, "up": 32}[state]
    h = 16 + spring_h + 18
    body = '<rect x="6" y="%s" width="100" height="12" rx="4" fill="%s" %s/>' % (h - 16, NAVY, S)
    top = h - 16 - spring_h
    for x in (20, 42, 64, 86):
        n = 4
        pts = []
        for i in range(n * 2 + 1):
            yy = top + spring_h * i / (n * 2)
            xx = x + (6 if i % 2 else -6)
            pts.append("%.1f,%.1f" % (xx, yy))
        body += '<polyline points="%s" fill="none" stroke="%s" stroke-width="5" stroke-linejoin="round"/>' % (" ".join(pts), INK)
        body += '<polyline points="%s" fill="none" stroke="%s" stroke-width="2.4" stroke-linejoin="round"/>' % (" ".join(pts), SILVER)
    body += '<rect x="2" y="%s" width="108" height="18" rx="9" fill="%s" %s/>' % (top - 16, PINK, S)
    body += ('<path d="M14,%s h84" stroke="%s" stroke-width="2" stroke-dasharray="5 4"/>'
             '<rect x="12" y="%s" width="30" height="5" rx="2.5" fill="%s" opacity="0.6"/>' % (top - 7, WHITE, top - 13, WHITE))
    return w, h, body


def jetpack_item():
    w, h = 70, 84
    body = ('<path d="M22,60 Q26,80 30,62 M44,60 Q48,80 52,62" fill="%s" stroke="none"/>' % ORANGE
            + '<path d="M20,58 L34,58 L27,80 Z M40,58 L54,58 L47,80 Z" fill="%s" %s/>' % (ORANGE, S2)
            + '<path d="M24,60 L30,60 L27,70 Z M44,60 L50,60 L47,70 Z" fill="%s"/>' % GOLD_L
            + '<rect x="16" y="12" width="20" height="48" rx="9" fill="%s" %s/>' % (RED, S)
            + '<rect x="38" y="12" width="20" height="48" rx="9" fill="%s" %s/>' % (RED, S)
            + '<rect x="30" y="22" width="14" height="26" rx="3" fill="%s" %s/>' % (SILVER, S2)
            + '<rect x="20" y="18" width="5" height="30" rx="2.5" fill="%s" opacity="0.5"/>' % WHITE
            + '<rect x="42" y="18" width="5" height="30" rx="2.5" fill="%s" opacity="0.5"/>' % WHITE
            + '<path d="M33,30 l8,0 M33,36 l8,0" stroke="%s" stroke-width="2"/>' % INK)
    return w, h, body


# ---- people ---------------------------------------------------------------------------------

def god(robe, trim, hat, held, beard=WHITE, w=92, h=112, extra=""):
    cx = w / 2
    body = ('<path d="M%s,%s Q%s,44 %s,44 Q%s,44 %s,%s Z" fill="%s" %s/>'
            % (cx - 36, h - 4, cx - 30, cx, cx + 30, cx + 36, h - 4, robe, S))
    body += '<path d="M%s,%s L%s,52 L%s,%s" fill="none" stroke="%s" stroke-width="5"/>' % (cx - 10, h - 6, cx, cx + 10, h - 6, trim)
    body += '<rect x="%s" y="%s" width="60" height="8" rx="4" fill="%s" %s/>' % (cx - 30, h - 34, trim, S2)
    # face and beard
    body += '<circle cx="%s" cy="36" r="18" fill="%s" %s/>' % (cx, SKIN, S)
    body += ('<path d="M%s,40 Q%s,74 %s,68 Q%s,74 %s,40 Q%s,50 %s,40 Z" fill="%s" %s/>'
             % (cx - 15, cx - 8, cx, cx + 8, cx + 15, cx, cx - 15, beard, S2))
    body += eyes(cx, 32, 7, 2.4, "closed") + cheeks(cx, 38, 12)
    body += '<path d="M%s,43 q3,-3 6,0 q3,-3 6,0" fill="%s" %s/>' % (cx - 6, beard, S2)
    body += hat
    body += held + extra
    return w, h, body


def yuelao():
    cx = 46
    hat = ('<path d="M%s,20 Q%s,2 %s,12 Q%s,2 %s,20 Z" fill="%s" %s/>' % (cx - 17, cx - 8, cx, cx + 8, cx + 17, "#f7f2ff", S)
           + '<circle cx="%s" cy="8" r="5" fill="%s" %s/>' % (cx, RED, S2))
    held = ('<circle cx="74" cy="70" r="13" fill="%s" %s/>' % (RED, S)
            + '<path d="M64,64 q10,6 20,0 M63,72 q11,6 22,0 M66,79 q8,4 16,0" fill="none" stroke="%s" stroke-width="1.8"/>' % RED_D
            + '<path d="M62,76 Q40,96 16,80 Q8,74 14,66" fill="none" stroke="%s" stroke-width="3" stroke-linecap="round"/>' % RED
            + '<path d="M12,58 C6,54 6,48 9,46 C11,44 13,46 14,48 C15,46 17,44 19,46 C22,48 22,54 14,60 Z" fill="%s" %s/>' % (PINK, S2))
    return god("#ff7aa8", GOLD, hat, held)


def caishen():
    cx = 46
    hat = ('<path d="M%s,22 Q%s,4 %s,4 Q%s,4 %s,22 Z" fill="%s" %s/>' % (cx - 16, cx - 14, cx, cx + 14, cx + 16, INK, S)
           + '<rect x="%s" y="16" width="36" height="8" rx="3" fill="%s" %s/>' % (cx - 18, GOLD, S2)
           + '<ellipse cx="%s" cy="14" rx="9" ry="4" fill="%s" %s transform="rotate(-20 %s 14)"/>' % (cx - 24, INK, S2, cx - 24)
           + '<ellipse cx="%s" cy="14" rx="9" ry="4" fill="%s" %s transform="rotate(20 %s 14)"/>' % (cx + 24, INK, S2, cx + 24)
           + '<circle cx="%s" cy="12" r="3" fill="%s"/>' % (cx, RED))
    iw, ih, ib = ingot()
    held = '<g transform="translate(54,64) scale(0.62)">%s</g>' % ib
    held += '<g transform="translate(2,70) scale(0.55)">%s</g>' % coin(40)[2]
    return god(RED, GOLD, hat, held, beard=INK)


def fuxing():
    cx = 46
    hat = ('<path d="M%s,22 L%s,8 Q%s,2 %s,8 L%s,22 Z" fill="%s" %s/>' % (cx - 16, cx - 12, cx, cx + 12, cx + 16, BLUE_D, S)
           + '<rect x="%s" y="17" width="32" height="7" rx="3" fill="%s" %s/>' % (cx - 16, GOLD, S2))
    held = ('<circle cx="74" cy="74" r="15" fill="#7fe0b0" %s/>' % S
            + '<circle cx="74" cy="74" r="5" fill="%s" %s/>' % (GREEN_D, S2)
            + '<path d="M64,68 a12,12 0 0 1 8,-7" fill="none" stroke="%s" stroke-width="2.5" stroke-linecap="round" opacity="0.8"/>' % WHITE
            + '<path d="M6,70 Q18,58 24,72 Q16,86 6,70 Z" fill="#ffb38a" %s/>' % S2
            + '<path d="M15,64 q2,-6 8,-6" fill="none" stroke="%s" stroke-width="2.5"/>' % GREEN_D)
    return god(GREEN, GOLD, hat, held, beard=WHITE)


def boss(female=False):
    w, h = 102, 122
    cx = 51
    suit = "#5b5f7a" if not female else "#8a4f9e"
    body = ('<path d="M%s,%s L%s,62 Q%s,54 %s,54 Q%s,54 %s,62 L%s,%s Z" fill="%s" %s/>'
            % (cx - 34, h - 4, cx - 32, cx - 28, cx, cx + 28, cx + 32, cx + 34, h - 4, suit, S))
    body += '<path d="M%s,56 L%s,78 L%s,56 Z" fill="%s" %s/>' % (cx - 10, cx, cx + 10, WHITE, S2)
    if not female:
        body += '<path d="M%s,58 L%s,62 L%s,80 L%s,86 L%s,80 L%s,62 Z" fill="%s" %s/>' % (cx, cx - 4, cx - 3, cx, cx + 3, cx + 4, NAVY, S2)
    else:
        body += '<circle cx="%s" cy="64" r="4" fill="%s" %s/>' % (cx, GOLD, S2)
    # arm pointing forward, the other holding a mug or a clipboard
    body += '<path d="M%s,70 Q%s,64 %s,56" fill="none" stroke="%s" stroke-width="13" stroke-linecap="round"/>' % (cx + 28, cx + 40, cx + 44, INK)
    body += '<path d="M%s,70 Q%s,64 %s,56" fill="none" stroke="%s" stroke-width="8" stroke-linecap="round"/>' % (cx + 28, cx + 40, cx + 44, suit)
    body += '<circle cx="%s" cy="52" r="6" fill="%s" %s/>' % (cx + 45, SKIN, S2)
    body += '<path d="M%s,50 l6,-6" stroke="%s" stroke-width="5" stroke-linecap="round"/>' % (cx + 46, INK)
    body += '<path d="M%s,50 l6,-6" stroke="%s" stroke-width="2.5" stroke-linecap="round"/>' % (cx + 46, SKIN)
    if female:
        body += '<rect x="4" y="70" width="24" height="30" rx="3" fill="#c8894f" %s/>' % S2
        body += '<rect x="8" y="76" width="16" height="20" fill="%s"/><rect x="11" y="67" width="10" height="6" rx="2" fill="%s" %s/>' % (WHITE, SILVER, S2)
        body += '<path d="M10,82 h12 M10,87 h10 M10,92 h12" stroke="%s" stroke-width="1.5"/>' % SILVER_D
    else:
        body += '<rect x="6" y="76" width="18" height="20" rx="3" fill="%s" %s/>' % (WHITE, S2)
        body += '<path d="M24,80 q7,0 6,6 q-1,4 -6,4" fill="none" %s/>' % S2
        body += '<path d="M11,72 q-2,-4 1,-7 M17,72 q-2,-4 1,-7" fill="none" stroke="%s" stroke-width="1.6" opacity="0.7"/>' % SILVER_D
    # head
    body += '<circle cx="%s" cy="36" r="22" fill="%s" %s/>' % (cx, SKIN, S)
    if female:
        body += ('<path d="M%s,36 Q%s,10 %s,12 Q%s,10 %s,36 Q%s,22 %s,20 Q%s,24 %s,36 Z" fill="%s" %s/>'
                 % (cx - 23, cx - 16, cx, cx + 16, cx + 23, cx + 12, cx, cx - 12, cx - 23, "#5a3422", S))
        body += '<circle cx="%s" cy="10" r="9" fill="%s" %s/>' % (cx, "#5a3422", S)
        body += ('<circle cx="%s" cy="38" r="6" fill="none" %s/><circle cx="%s" cy="38" r="6" fill="none" %s/>'
                 '<path d="M%s,38 h4" %s/>' % (cx - 8, S2, cx + 8, S2, cx - 2, S2))
        body += eyes(cx, 38, 8, 2, "angry") + mouth(cx, 49, "frown", 10)
        body += '<path d="M%s,48 q3,2 6,0" fill="none" stroke="%s" stroke-width="2.5"/>' % (cx - 3, RED_D)
    else:
        body += '<path d="M%s,30 Q%s,16 %s,30" fill="none" stroke="%s" stroke-width="4"/>' % (cx - 24, cx - 22, cx - 16, "#8a8a8a")
        body += '<path d="M%s,30 Q%s,16 %s,30" fill="none" stroke="%s" stroke-width="4"/>' % (cx + 16, cx + 22, cx + 24, "#8a8a8a")
        body += '<path d="M%s,20 q6,-3 10,0" fill="none" stroke="%s" stroke-width="2" opacity="0.6"/>' % (cx - 6, WHITE)
        body += eyes(cx, 36, 8, 2.6, "angry")
        body += '<path d="M%s,46 q7,-5 14,0 q-7,3 -14,0 Z" fill="%s" %s/>' % (cx - 7, "#6a6a6a", S2)
        body += mouth(cx, 52, "frown", 10)
    body += '<path d="M%s,14 l4,6 M%s,10 l0,7 M%s,14 l-4,6" stroke="%s" stroke-width="3" stroke-linecap="round"/>' % (cx - 30, cx - 24, cx + 34, RED)
    return w, h, body


def fit(fig, size, margin=4):
    """Wraps a figure into a square box, centred and scaled to fit."""
    w, h, body = fig
    s = min((size - 2 * margin) / w, (size - 2 * margin) / h)
    tx, ty = (size - w * s) / 2, (size - h * s) / 2
    return size, size, '<g transform="translate(%.2f,%.2f) scale(%.4f)">%s</g>' % (tx, ty, s, body)
