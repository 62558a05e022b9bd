"""The hero: an office worker in a white shirt and red tie, drawn from posable parts.
Every frame is saved as its own file and packed into the "hero" sheet under the same name."""
import math

from common import (INK, WHITE, GOLD, GOLD_D, GOLD_L, RED, RED_D, BLUE, NAVY, SKIN, SKIN_D,
                    SILVER, ORANGE, make, save_png, pack_sheet)
import figures as F
from icons import star

HAIR = "#4a3226"
SHOE = "#6b3f2a"
W, H = 80, 100          # the hero's own frame; body centre x 40, feet near y 96


def limb(x, y, a1, a2, l1, l2, col, width, ink_w):
    """Two-segment limb from (x, y); angles in degrees, 0 = straight down, positive = outward right."""
    r1 = math.radians(a1)
    ex, ey = x + l1 * math.sin(r1), y + l1 * math.cos(r1)
    r2 = math.radians(a1 + a2)
    hx, hy = ex + l2 * math.sin(r2), ey + l2 * math.cos(r2)
    pts = "%.1f,%.1f %.1f,%.1f %.1f,%.1f" % (x, y, ex, ey, hx, hy)
    s = ('<polyline points="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" stroke-linejoin="round"/>'
         '<polyline points="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" stroke-linejoin="round"/>'
         % (pts, INK, ink_w, pts, col, width))
    return s, (hx, hy), math.degrees(r2)


def arm(x, y, a1, a2, fist=False):
    s, (hx, hy), _ = limb(x, y, a1, a2, 11, 10, WHITE, 7, 11)
    s += '<circle cx="%.1f" cy="%.1f" r="%s" fill="%s" stroke="%s" stroke-width="2.5"/>' % (hx, hy, 5 if fist else 4.5, SKIN, INK)
    return s, (hx, hy)


def leg(x, y, a1, a2):
    s, (fx, fy), ang = limb(x, y, a1, a2, 10, 10, NAVY, 9, 13)
    side = 1 if a1 >= 0 else -1
    s += ('<ellipse cx="%.1f" cy="%.1f" rx="7" ry="4.2" fill="%s" stroke="%s" stroke-width="2.5" '
          'transform="rotate(%.1f %.1f %.1f)"/>' % (fx + 2.5 * side, fy + 1, SHOE, INK, -ang * 0.5, fx, fy))
    return s


def head(cx, cy, mood="happy", mouth_kind="smile", tilt=0, hair_blow=0):
    s = '<g transform="rotate(%s %s %s)">' % (tilt, cx, cy)
    s += '<ellipse cx="%s" cy="%s" rx="4" ry="5" fill="%s" stroke="%s" stroke-width="2.5"/>' % (cx - 18, cy + 2, SKIN, INK)
    s += '<ellipse cx="%s" cy="%s" rx="4" ry="5" fill="%s" stroke="%s" stroke-width="2.5"/>' % (cx + 18, cy + 2, SKIN, INK)
    s += '<circle cx="%s" cy="%s" r="18.5" fill="%s" stroke="%s" stroke-width="3"/>' % (cx, cy, SKIN, INK)
    # hair: a neat office cut with a springy quiff (blown back by the climb when hair_blow > 0)
    q = hair_blow
    s += ('<path d="M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" fill="%s" '
          'stroke="%s" stroke-width="3" stroke-linejoin="round"/>'
          % (cx - 18, cy + 2, cx - 20, cy - 18, cx - 4, cy - 20,
             cx + 2 + q, cy - 27 + q * 0.6, cx + 12 + q, cy - 21 + q * 0.3,
             cx + 21, cy - 14, cx + 18, cy + 1,
             cx + 14, cy - 10, cx + 2, cy - 9,
             cx - 12, cy - 10, cx - 18, cy + 2, HAIR, INK))
    s += '<path d="M%s,%s q5,-4 11,-3" fill="none" stroke="#7a5a48" stroke-width="2.5" stroke-linecap="round"/>' % (cx - 11, cy - 14)
    if mood in ("happy", "wow"):
        s += ('<path d="M%s,%s q4,-3 8,0 M%s,%s q4,-3 8,0" fill="none" stroke="%s" stroke-width="2.2" stroke-linecap="round"/>'
              % (cx - 12, cy - 4, cx + 4, cy - 4, HAIR))
    s += F.eyes(cx, cy + 2, 7.5, 2.8, mood)
    s += F.cheeks(cx, cy + 8, 11)
    s += F.mouth(cx, cy + 9, mouth_kind, 9)
    s += '</g>'
    return s


def torso(cx, top, tie_angle=0, lean=0):
    s = '<g transform="rotate(%s %s %s)">' % (lean, cx, top + 14)
    s += ('<path d="M%s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s Z" '
          'fill="%s" stroke="%s" stroke-width="3" stroke-linejoin="round"/>'
          % (cx - 8, top, cx - 14, top, cx - 14, top + 8, cx - 13, top + 24, cx - 13, top + 27, cx - 9, top + 27,
             cx + 9, top + 27, cx + 13, top + 27, cx + 13, top + 24, cx + 14, top + 8, cx + 14, top, cx + 8, top,
             WHITE, INK))
    s += '<path d="M%s,%s L%s,%s L%s,%s" fill="none" stroke="%s" stroke-width="2"/>' % (cx - 12, top + 24, cx + 12, top + 24, cx + 12, top + 24, INK)
    s += '<rect x="%s" y="%s" width="26" height="5" fill="%s" stroke="%s" stroke-width="2"/>' % (cx - 13, top + 22, "#3a3a52", INK)
    s += '<rect x="%s" y="%s" width="5" height="5" fill="%s"/>' % (cx - 2.5, top + 22, GOLD)
    # collar
    s += ('<path d="M%s,%s L%s,%s L%s,%s Z M%s,%s L%s,%s L%s,%s Z" fill="%s" stroke="%s" stroke-width="2" stroke-linejoin="round"/>'
          % (cx - 8, top, cx, top + 5, cx - 2, top + 8, cx + 8, top, cx, top + 5, cx + 2, top + 8, WHITE, INK))
    # tie, swinging from the knot
    s += ('<g transform="rotate(%s %s %s)"><path d="M%s,%s L%s,%s L%s,%s L%s,%s L%s,%s L%s,%s Z" fill="%s" '
          'stroke="%s" stroke-width="2" stroke-linejoin="round"/><path d="M%s,%s l5,4" stroke="%s" stroke-width="1.5"/></g>'
          % (tie_angle, cx, top + 6, cx - 3, top + 5, cx + 3, top + 5, cx + 4, top + 18, cx, top + 23, cx - 4, top + 18,
             cx - 3, top + 5, RED, INK, cx - 3, top + 11, RED_D))
    s += '<rect x="%s" y="%s" width="6" height="4" rx="1" fill="%s" stroke="%s" stroke-width="2"/>' % (cx - 3, top + 3, RED_D, INK)
    s += '</g>'
    return s


def hero(p):
    """p: dict of pose parameters. Returns an SVG group in the 80 x 100 box."""
    cx = 40
    top = p.get("torso_top", 49)
    lean = p.get("lean", 0)
    sx = cx - 11 * math.cos(math.radians(lean)), cx + 11 * math.cos(math.radians(lean))
    hip_y = top + 26
    back, front = "", ""
    la, ra = p.get("arm_l", (-15, 5)), p.get("arm_r", (15, -5))
    ll, rl = p.get("leg_l", (-6, 4)), p.get("leg_r", (6, -4))
    a_l, _ = arm(sx[0], top + 5, -la[0] * -1 if False else la[0], la[1], p.get("fist_l", False))
    a_r, _ = arm(sx[1], top + 5, ra[0], ra[1], p.get("fist_r", False))
    g_l = leg(cx - 6, hip_y, ll[0], ll[1])
    g_r = leg(cx + 6, hip_y, rl[0], rl[1])
    s = p.get("behind", "")
    s += g_l + g_r
    if p.get("arms_behind"):
        s += a_l + a_r
    s += torso(cx, top, p.get("tie", 0), lean)
    s += head(cx + p.get("head_dx", 0), top - 20 + p.get("head_dy", 0), p.get("mood", "happy"),
              p.get("mouth", "smile"), p.get("tilt", 0), p.get("hair_blow", 0))
    if not p.get("arms_behind"):
        s += a_l + a_r
    s += p.get("front", "")
    rot = p.get("rot", 0)
    if rot:
        s = '<g transform="rotate(%s 40 %s)">%s</g>' % (rot, top + 8, s)
    if p.get("flip"):
        s = '<g transform="translate(80,0) scale(-1,1)">%s</g>' % s
    return s


def speed_lines(y0=84):
    return ''.join('<path d="M%s,%s l0,%s" stroke="%s" stroke-width="3" stroke-linecap="round" opacity="0.8"/>'
                   % (x, y0 + dy, 10, WHITE) for x, dy in ((22, 4), (40, 8), (58, 2)))


def papers():
    return ('<g transform="rotate(-14 28 60)"><rect x="18" y="50" width="18" height="22" rx="2" fill="%s" stroke="%s" stroke-width="2"/>'
            '<path d="M21,56 h11 M21,61 h11 M21,66 h8" stroke="#9aa8b8" stroke-width="1.6"/></g>'
            '<g transform="rotate(12 52 40)"><rect x="44" y="28" width="16" height="19" rx="2" fill="%s" stroke="%s" stroke-width="2"/>'
            '<path d="M47,33 h10 M47,38 h10 M47,43 h6" stroke="#9aa8b8" stroke-width="1.6"/></g>'
            '<rect x="50" y="60" width="7" height="5" rx="1" fill="%s" stroke="%s" stroke-width="1.5"/>'
            % (WHITE, INK, WHITE, INK, GOLD, INK))


POSES = {
    "idle_1": dict(),
    "idle_2": dict(mood="closed"),
    "run_1": dict(arm_l=(-35, 60), arm_r=(40, 50), leg_l=(-30, 30), leg_r=(25, 35), lean=6, mouth="open"),
    "run_2": dict(arm_l=(35, 50), arm_r=(-30, 60), leg_l=(25, 35), leg_r=(-30, 30), lean=6, mouth="open"),
    "steer": dict(arm_l=(-100, -10), arm_r=(40, 20), leg_l=(-20, 10), leg_r=(10, 20), lean=-10, rot=-10, tie=25,
                  mood="wow", mouth="open", head_dx=-2),
    "boost": dict(arm_l=(-152, -18), arm_r=(20, 0), leg_l=(-3, 0), leg_r=(4, 10), fist_l=True, tie=8, hair_blow=4,
                  mood="happy", mouth="open"),
    "jump": dict(arm_l=(-140, -10), arm_r=(140, 10), leg_l=(-40, 70), leg_r=(40, -70), mouth="open", tie=10),
    "apex": dict(arm_l=(-100, 20), arm_r=(100, -20), leg_l=(-20, 30), leg_r=(20, -30), mood="wow", mouth="o", tie=90),
    "fall": dict(arm_l=(-150, 30), arm_r=(150, -30), leg_l=(-25, -20), leg_r=(25, 20), mood="wow", mouth="o",
                 tie=165, hair_blow=-3),
    "tumble": dict(arm_l=(-120, 40), arm_r=(80, 60), leg_l=(-50, 40), leg_r=(30, -50), mood="dizzy", mouth="wavy",
                   tie=120, rot=25,
                   front=star(14, 10, 6, GOLD, INK, 1.5) + star(64, 8, 5, GOLD, INK, 1.5) + star(40, 2, 4, GOLD, INK, 1.5)),
    "documents": dict(arm_l=(-150, 30), arm_r=(150, -30), leg_l=(-25, -20), leg_r=(25, 20), mood="wow", mouth="o",
                      tie=165, front=papers()),
    "docujump": dict(arm_l=(-140, -10), arm_r=(140, 10), leg_l=(-40, 70), leg_r=(40, -70), mouth="open", front=papers()),
}


def balloon(cx, cy, r, wrinkled=False):
    col, dark = GOLD, GOLD_D
    s = '<path d="M%s,%s q-6,14 2,30" fill="none" stroke="%s" stroke-width="2"/>' % (cx, cy + r * 1.15, INK)
    if wrinkled:
        s += ('<path d="M%s,%s q%s,%s %s,%s q%s,%s %s,%s q%s,%s %s,%s q%s,%s %s,%s Z" fill="%s" stroke="%s" stroke-width="3"/>'
              % (cx, cy + r * 1.1, -r * 1.2, -r * 0.2, -r * 0.7, -r * 1.6, r * 0.3, -r * 0.6, r * 0.8, -r * 0.5,
                 r * 0.6, r * 0.1, r * 0.7, r * 0.9, -r * 0.1, r * 0.7, -r * 0.8, r * 1.2, col, INK))
    else:
        s += ('<path d="M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" fill="%s" stroke="%s" stroke-width="3"/>'
              % (cx, cy + r * 1.1, cx - r * 1.45, cy + r * 0.5, cx - r * 1.1, cy - r * 1.2, cx, cy - r * 1.05,
                 cx + r * 1.1, cy - r * 1.2, cx + r * 1.45, cy + r * 0.5, cx, cy + r * 1.1, col, INK))
        s += ('<path d="M%s,%s L%s,%s L%s,%s L%s,%s L%s,%s L%s,%s Z" fill="%s" stroke="%s" stroke-width="2" stroke-linejoin="round"/>'
              % (cx + 3, cy - r * 0.6, cx - 7, cy + 2, cx - 1, cy + 2, cx - 4, cy + r * 0.65, cx + 8, cy - 3, cx + 2, cy - 3, RED, INK))
        s += '<path d="M%s,%s q4,-8 12,-10" fill="none" stroke="%s" stroke-width="4" stroke-linecap="round" opacity="0.8"/>' % (
            cx - r * 0.7, cy - r * 0.2, GOLD_L)
    s += '<path d="M%s,%s l-4,5 h8 z" fill="%s" stroke="%s" stroke-width="2"/>' % (cx, cy + r * 1.08, dark, INK)
    return s


def composite_frames():
    """Frames with a prop (balloon, umbrella, jet pack): a taller box, the hero at its bottom."""
    out = {}
    # balloon float: 90 x 170, hero box at (5, 70); the string ends in the raised hand
    hand = (5 + 23.6, 70 + 33.7)
    for name, wr in (("ballon", False), ("ballon_back", True)):
        r = 26 if not wr else 17
        cy = 36 if not wr else 50
        b = balloon(32, cy, r, wr)
        body = hero(dict(arm_l=(-165, 0), arm_r=(30, 10), leg_l=(-10, 10), leg_r=(14, 20), tie=20,
                         mood="happy" if not wr else "wow", mouth="open" if not wr else "o"))
        string = '<path d="M32,%s Q%s,%s %s,%s" fill="none" stroke="%s" stroke-width="2"/>' % (
            cy + r * 1.15 + 4, 24, (cy + r * 1.15 + hand[1]) / 2, hand[0], hand[1] - 3, INK)
        # the string runs in front of the hair, into the fist
        out[name] = (90, 170, b + '<g transform="translate(5,70)">%s</g>' % body + string)
    # umbrella fall: 110 x 150, hero box at (23, 50); the shaft ends in the raised hand
    uw, uh, ub = F.umbrella(96, 92)
    body = hero(dict(arm_l=(-175, 0), arm_r=(40, 20), leg_l=(-12, 8), leg_r=(12, -8), tie=40, mood="happy", mouth="smile"))
    out["umbrella"] = (110, 150, '<g transform="translate(2,-4)">%s</g>' % ub + '<g transform="translate(23,50)">%s</g>' % body)
    # jet launch: 80 x 130, flames below the hero box
    jet = ('<rect x="18" y="44" width="14" height="30" rx="6" fill="%s" stroke="%s" stroke-width="2.5"/>'
           '<rect x="48" y="44" width="14" height="30" rx="6" fill="%s" stroke="%s" stroke-width="2.5"/>' % (RED, INK, RED, INK))
    flames = ('<path d="M18,74 Q25,118 32,74 Z M48,74 Q55,118 62,74 Z" fill="%s" stroke="%s" stroke-width="2"/>'
              '<path d="M21,74 Q25,98 29,74 Z M51,74 Q55,98 59,74 Z" fill="%s"/>' % (ORANGE, INK, GOLD_L))
    body = hero(dict(arm_l=(-152, -18), arm_r=(20, 0), fist_l=True, leg_l=(-3, 0), leg_r=(4, 10), tie=8, hair_blow=4,
                     mouth="open", behind=jet + flames))
    out["jet"] = (80, 130, body)
    return out


def build():
    frames = {}
    for name, p in POSES.items():
        img = make(W, H, hero(p), rim=2)
        frames["hero_%s.png" % name] = img
    # mirrored steering for the other side
    frames["hero_steer_flip.png"] = make(W, H, hero(dict(POSES["steer"], flip=True)), rim=2)
    for name, (w, h, body) in composite_frames().items():
        frames["hero_%s.png" % name] = make(w, h, body, rim=2)
    purposes = {
        "idle_1": "idle / waiting", "idle_2": "idle blink", "run_1": "run, frame 1", "run_2": "run, frame 2",
        "steer": "steering left", "steer_flip": "steering right", "boost": "launch / boost (rising fast)",
        "jump": "rising in a jump", "apex": "at the apex", "fall": "falling", "tumble": "tumble / dead",
        "documents": "falling with documents stuck on", "docujump": "jumping with documents",
        "ballon": "gold-can balloon float (90 x 170, hero box at 5,70)",
        "ballon_back": "balloon going down (90 x 170, hero box at 5,70)",
        "umbrella": "umbrella fall (110 x 150, hero box at 23,50)", "jet": "jet launch (80 x 130, hero box at 0,0)",
    }
    for fname, img in frames.items():
        key = fname[5:-4]
        save_png(img, "hero/" + fname, "hero", purposes.get(key, key) +
                 ("" if img.size == (W, H) else ""))
    pack_sheet(frames, "hero/hero", "hero", "all hero frames in one sheet (frame names = file names)")
    # a large hero for the title screens
    big = make(200, 250, '<g transform="scale(2.5)">%s</g>' % hero(POSES["boost"]), rim=4)
    save_png(big, "ui/hero_big.png", "ui", "welcome/home: large hero, launch pose")
    av = ('<circle cx="45" cy="45" r="41" fill="%s" stroke="%s" stroke-width="4"/>' % (BLUE, INK)
          + '<g transform="translate(-35,2) scale(2)">%s</g>' % head(40, 28))
    save_png(make(90, 90, av, rim=0), "ui/avatar_zephyx.png", "ui", "round avatar of the hero")
