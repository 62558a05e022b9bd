"""Scenery shapes shared by the scrolling backgrounds, the decorations and the screen
backdrops: buildings, clouds, trees, stars. All return SVG fragments in y-down pixels."""
import math
import random

from common import INK, WHITE, GOLD, GOLD_L, RED, BLUE, GREEN, PINK, ORANGE, PURPLE


def mix(c1, c2, t):
    a = [int(c1[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(c2[i:i + 2], 16) for i in (1, 3, 5)]
    return "#%02x%02x%02x" % tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def cloud(x, y, w, col=WHITE, shade="#dcecfb", opacity=1.0):
    """A flat cartoon cloud, its bottom at y, centred on x."""
    h = w * 0.42
    parts = [(-0.32, -0.38, 0.26), (0.0, -0.6, 0.32), (0.3, -0.42, 0.25), (-0.1, -0.3, 0.3), (0.18, -0.28, 0.3)]
    s = '<g opacity="%s">' % opacity
    s += '<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="%.1f" fill="%s"/>' % (x - w / 2, y - h * 0.5, w, h * 0.5, h * 0.25, shade)
    for dx, dy, r in parts:
        s += '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s"/>' % (x + dx * w, y + dy * h + h * 0.12, r * w * 0.62, shade)
    for dx, dy, r in parts:
        s += '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s"/>' % (x + dx * w, y + dy * h, r * w * 0.6, col)
    s += '<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="%.1f" fill="%s"/>' % (x - w / 2 + 4, y - h * 0.55, w - 8, h * 0.42, h * 0.2, col)
    s += '</g>'
    return s


def window_pattern(pid, wall, glass, cw=26, ch=32, ww=14, wh=18, frame=None):
    frame = frame or mix(wall, "#000000", 0.15)
    return ('<pattern id="%s" width="%s" height="%s" patternUnits="userSpaceOnUse">'
            '<rect width="%s" height="%s" fill="%s"/>'
            '<rect x="%s" y="%s" width="%s" height="%s" rx="2" fill="%s"/>'
            '<rect x="%s" y="%s" width="%s" height="%s" rx="1" fill="%s"/>'
            '<rect x="%s" y="%s" width="%s" height="3" fill="%s" opacity="0.5"/></pattern>'
            % (pid, cw, ch, cw, ch, wall, (cw - ww) / 2 - 1, (ch - wh) / 2 - 1, ww + 2, wh + 2, frame,
               (cw - ww) / 2, (ch - wh) / 2, ww, wh, glass, (cw - ww) / 2 + 2, (ch - wh) / 2 + 2, ww * 0.4, WHITE))


def building(x, top, w, bottom, pattern_id, wall, roof="flat", rng=None, lit=None, outline=None):
    """A facade from y=top down to y=bottom; the window pattern fills its face."""
    rng = rng or random.Random(1)
    dark = mix(wall, "#000000", 0.18)
    ol = outline or mix(wall, "#2a2040", 0.45)
    s = '<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" fill="%s" stroke="%s" stroke-width="3"/>' % (x, top, w, bottom - top, wall, ol)
    s += '<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" fill="url(#%s)"/>' % (x + 8, top + 16, w - 16, bottom - top - 16, pattern_id)
    s += '<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" fill="%s" opacity="0.35"/>' % (x + w - 10, top, 10, bottom - top, dark)
    s += '<rect x="%.1f" y="%.1f" width="%.1f" height="12" fill="%s" stroke="%s" stroke-width="3"/>' % (x - 4, top - 6, w + 8, dark, ol)
    if roof == "antenna":
        s += '<path d="M%.1f,%.1f v-70 M%.1f,%.1f l-10,30 M%.1f,%.1f l10,30" stroke="%s" stroke-width="4" fill="none"/>' % (
            x + w * 0.6, top - 6, x + w * 0.6, top - 60, x + w * 0.6, top - 60, ol)
        s += '<circle cx="%.1f" cy="%.1f" r="5" fill="%s"/>' % (x + w * 0.6, top - 78, RED)
    elif roof == "tank":
        s += ('<rect x="%.1f" y="%.1f" width="40" height="34" rx="6" fill="%s" stroke="%s" stroke-width="3"/>'
              '<path d="M%.1f,%.1f v16 M%.1f,%.1f v16" stroke="%s" stroke-width="4"/>'
              % (x + 16, top - 58, mix(wall, "#8a5a3a", 0.5), ol, x + 22, top - 24, x + 50, top - 24, ol))
    elif roof == "garden":
        for i in range(int(w // 34)):
            s += '<circle cx="%.1f" cy="%.1f" r="%d" fill="%s" stroke="%s" stroke-width="2"/>' % (
                x + 18 + i * 34, top - 14, 14 + (i % 2) * 4, mix(GREEN, wall, 0.25), ol)
    elif roof == "sign":
        s += ('<rect x="%.1f" y="%.1f" width="%.1f" height="40" rx="8" fill="%s" stroke="%s" stroke-width="3"/>'
              '<text x="%.1f" y="%.1f" font-family="DejaVu Sans" font-weight="bold" font-size="24" text-anchor="middle" '
              'fill="%s">VOLTRA</text><path d="M%.1f,%.1f v14 M%.1f,%.1f v14" stroke="%s" stroke-width="4"/>'
              % (x + w / 2 - 64, top - 62, 128, GOLD, ol, x + w / 2, top - 33, INK,
                 x + w / 2 - 40, top - 22, x + w / 2 + 40, top - 22, ol))
    if lit:
        # a few lit windows with a desk lamp glow, so the facades read as offices
        for _ in range(lit):
            cx = x + 8 + 26 * rng.randrange(max(1, int((w - 16) // 26)))
            cy = top + 16 + 32 * rng.randrange(max(1, int((bottom - top - 40) // 32)))
            s += '<rect x="%.1f" y="%.1f" width="14" height="18" rx="1" fill="%s" opacity="0.85"/>' % (cx + 6, cy + 7, "#fdf2d2")
            s += '<rect x="%.1f" y="%.1f" width="8" height="4" fill="%s" opacity="0.7"/>' % (cx + 9, cy + 19, "#a07850")
    return s


def tree(x, ground, h, col=GREEN):
    s = '<rect x="%.1f" y="%.1f" width="10" height="%.1f" fill="#9a6a46" stroke="%s" stroke-width="2.5"/>' % (x - 5, ground - h * 0.45, h * 0.45, INK)
    s += '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s" stroke="%s" stroke-width="3"/>' % (x, ground - h * 0.62, h * 0.34, col, INK)
    s += '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s" opacity="0.45"/>' % (x - h * 0.1, ground - h * 0.72, h * 0.14, WHITE)
    return s


def star_dot(x, y, r, col="#fff6c8", opacity=1.0):
    return ('<path d="M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f Q%.1f,%.1f %.1f,%.1f Q%.1f,%.1f %.1f,%.1f Q%.1f,%.1f %.1f,%.1f Z" '
            'fill="%s" opacity="%.2f"/>' % (x, y - r, x + r * 0.2, y - r * 0.2, x + r, y, x + r * 0.2, y + r * 0.2,
                                           x, y + r, x - r * 0.2, y + r * 0.2, x - r, y, x - r * 0.2, y - r * 0.2,
                                           x, y - r, col, opacity))
