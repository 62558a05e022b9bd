"""Small vector glyphs (SVG fragments in a 0..100 box) shared by buttons and HUD icons."""
from common import INK, WHITE, GOLD, GOLD_D, GOLD_L, RED, RED_D


def star(cx, cy, r, fill=GOLD, stroke=INK, sw=4, inner=0.48):
    import math
    pts = []
    for i in range(10):
        rr = r if i % 2 == 0 else r * inner
        a = -math.pi / 2 + i * math.pi / 5
        pts.append("%.2f,%.2f" % (cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return ('<polygon points="%s" fill="%s" stroke="%s" stroke-width="%s" '
            'stroke-linejoin="round"/>' % (" ".join(pts), fill, stroke, sw))


def glyph(kind, color=WHITE, ink=INK):
    """Returns an SVG fragment drawn in a 100 x 100 box."""
    s = 'stroke="%s" stroke-width="7" stroke-linejoin="round" stroke-linecap="round"' % ink
    if kind == "play":
        return '<polygon points="36,24 78,50 36,76" fill="%s" %s/>' % (color, s)
    if kind == "pause":
        return ('<rect x="28" y="24" width="16" height="52" rx="5" fill="%s" %s/>'
                '<rect x="56" y="24" width="16" height="52" rx="5" fill="%s" %s/>' % (color, s, color, s))
    if kind == "home":
        return ('<path d="M50,20 L82,48 L72,48 L72,80 L28,80 L28,48 L18,48 Z" fill="%s" %s/>'
                '<rect x="43" y="58" width="14" height="22" fill="%s" stroke="none"/>' % (color, s, ink))
    if kind == "gear":
        import math
        pts = []
        for i in range(16):
            r = 36 if i % 2 == 0 else 28
            for da in (-0.17, 0.17):
                a = i * math.pi / 8 + da
                pts.append("%.1f,%.1f" % (50 + r * math.cos(a), 50 + r * math.sin(a)))
        return ('<polygon points="%s" fill="%s" %s/><circle cx="50" cy="50" r="11" fill="%s"/>'
                % (" ".join(pts), color, s, ink))
    if kind == "star":
        return star(50, 53, 36, GOLD, ink, 6)
    if kind == "wstar":
        return star(50, 53, 38, WHITE, ink, 6)
    if kind == "cart":
        return ('<path d="M14,26 L26,26 L34,64 L76,64 L84,36 L30,36" fill="none" %s/>'
                '<path d="M30,36 L84,36 L76,64 L34,64 Z" fill="%s" %s/>'
                '<circle cx="38" cy="78" r="7" fill="%s" %s/><circle cx="72" cy="78" r="7" fill="%s" %s/>'
                % (s, color, s, color, s, color, s))
    if kind == "close":
        return ('<path d="M30,30 L70,70 M70,30 L30,70" stroke="%s" stroke-width="20" stroke-linecap="round"/>'
                '<path d="M30,30 L70,70 M70,30 L30,70" stroke="%s" stroke-width="8" stroke-linecap="round"/>'
                % (ink, color))
    if kind == "help":
        return ('<text x="50" y="78" font-family="DejaVu Sans" font-weight="bold" font-size="78" '
                'text-anchor="middle" fill="%s" stroke="%s" stroke-width="5" paint-order="stroke">?</text>'
                % (color, ink))
    if kind == "check":
        return ('<path d="M22,52 L42,72 L80,30" fill="none" stroke="%s" stroke-width="22" '
                'stroke-linecap="round" stroke-linejoin="round"/>'
                '<path d="M22,52 L42,72 L80,30" fill="none" stroke="%s" stroke-width="10" '
                'stroke-linecap="round" stroke-linejoin="round"/>' % (ink, color))
    if kind == "back":
        return ('<path d="M70,22 L34,50 L70,78" fill="none" stroke="%s" stroke-width="24" '
                'stroke-linecap="round" stroke-linejoin="round"/>'
                '<path d="M70,22 L34,50 L70,78" fill="none" stroke="%s" stroke-width="11" '
                'stroke-linecap="round" stroke-linejoin="round"/>' % (ink, color))
    if kind == "share":
        return ('<path d="M32,50 L68,28 M32,50 L68,72" stroke="%s" stroke-width="14"/>'
                '<path d="M32,50 L68,28 M32,50 L68,72" stroke="%s" stroke-width="6"/>'
                '<circle cx="30" cy="50" r="12" fill="%s" %s/><circle cx="70" cy="28" r="12" fill="%s" %s/>'
                '<circle cx="70" cy="72" r="12" fill="%s" %s/>' % (ink, color, color, s, color, s, color, s))
    if kind == "music":
        return ('<path d="M40,70 L40,24 L78,16 L78,62" fill="none" stroke="%s" stroke-width="16" stroke-linejoin="round"/>'
                '<path d="M40,70 L40,24 L78,16 L78,62" fill="none" stroke="%s" stroke-width="7" stroke-linejoin="round"/>'
                '<ellipse cx="30" cy="72" rx="13" ry="10" fill="%s" %s/>'
                '<ellipse cx="68" cy="64" rx="13" ry="10" fill="%s" %s/>' % (ink, color, color, s, color, s))
    if kind == "sound":
        return ('<path d="M18,40 L34,40 L54,22 L54,78 L34,60 L18,60 Z" fill="%s" %s/>'
                '<path d="M66,36 Q76,50 66,64 M74,26 Q90,50 74,74" fill="none" stroke="%s" stroke-width="7" stroke-linecap="round"/>'
                % (color, s, ink))
    if kind == "coin":
        return coin_glyph()
    if kind == "heart":
        return ('<path d="M50,82 C20,60 12,44 20,30 C28,16 46,20 50,34 C54,20 72,16 80,30 '
                'C88,44 80,60 50,82 Z" fill="%s" %s/>' % (color, s))
    raise ValueError(kind)


def coin_glyph(cx=50, cy=50, r=40, label="Z"):
    return ('<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s" stroke-width="6"/>'
            '<circle cx="%s" cy="%s" r="%s" fill="none" stroke="%s" stroke-width="4"/>'
            '<path d="M%s,%s A%s,%s 0 0 1 %s,%s" fill="none" stroke="%s" stroke-width="5" stroke-linecap="round"/>'
            '<text x="%s" y="%s" font-family="DejaVu Sans" font-weight="bold" font-size="%s" text-anchor="middle" '
            'fill="%s">%s</text>'
            % (cx, cy, r, GOLD, INK, cx, cy, r * 0.72, GOLD_D,
               cx - r * 0.55, cy - r * 0.2, r * 0.6, r * 0.6, cx - r * 0.1, cy - r * 0.62, GOLD_L,
               cx, cy + r * 0.33, r * 0.95, GOLD_D, label))
