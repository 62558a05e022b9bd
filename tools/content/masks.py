"""Overlays drawn with the hero: the shield bubble, the YueLao glow and the double-coin sign."""
import math

from common import INK, WHITE, GOLD, GOLD_L, RED, PINK, BLUE, make, save_png
from icons import star


def shield():
    s = 132
    c = s / 2
    defs = ('<radialGradient id="b" cx="0.5" cy="0.5" r="0.5"><stop offset="0.62" stop-color="#9fe8ff" stop-opacity="0.10"/>'
            '<stop offset="0.9" stop-color="#6fd0ff" stop-opacity="0.45"/><stop offset="1" stop-color="#4aa8ff" stop-opacity="0.8"/>'
            '</radialGradient>')
    body = '<circle cx="%s" cy="%s" r="%s" fill="url(#b)" stroke="%s" stroke-width="3" stroke-opacity="0.85"/>' % (c, c, c - 3, WHITE)
    body += '<path d="M%s,%s a%s,%s 0 0 1 %s,%s" fill="none" stroke="%s" stroke-width="6" stroke-linecap="round" opacity="0.8"/>' % (
        c - 44, c - 20, 48, 48, 30, -30, WHITE)
    body += '<circle cx="%s" cy="%s" r="4" fill="%s" opacity="0.9"/>' % (c + 38, c + 30, WHITE)
    return make(s, s, body, defs, rim=0)


def yuelao_glow():
    s = 170
    c = s / 2
    defs = ('<radialGradient id="g" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#ffd1e4" stop-opacity="0.9"/>'
            '<stop offset="0.55" stop-color="#ff8fb8" stop-opacity="0.45"/><stop offset="1" stop-color="#ff8fb8" stop-opacity="0"/>'
            '</radialGradient>')
    body = '<circle cx="%s" cy="%s" r="%s" fill="url(#g)"/>' % (c, c, c)
    # a red thread ring with little hearts: coins are drawn in along it
    body += '<circle cx="%s" cy="%s" r="62" fill="none" stroke="%s" stroke-width="3" stroke-dasharray="10 7" opacity="0.85"/>' % (c, c, RED)
    for i in range(6):
        a = i * math.pi / 3 + 0.3
        x, y = c + 62 * math.cos(a), c + 62 * math.sin(a)
        body += ('<path transform="translate(%.1f,%.1f) scale(0.16) translate(-50,-50)" d="M50,82 C20,60 12,44 20,30 '
                 'C28,16 46,20 50,34 C54,20 72,16 80,30 C88,44 80,60 50,82 Z" fill="%s" stroke="%s" stroke-width="12"/>'
                 % (x, y, RED, WHITE))
    return make(s, s, body, defs, rim=0)


def double_sign():
    w, h = 84, 56
    body = ('<rect x="4" y="6" width="76" height="44" rx="22" fill="%s" stroke="%s" stroke-width="4"/>' % (RED, INK)
            + '<text x="42" y="40" font-family="DejaVu Sans" font-weight="bold" font-size="30" text-anchor="middle" '
              'fill="%s" stroke="%s" stroke-width="5" paint-order="stroke">x2</text>' % (GOLD_L, INK)
            + star(10, 10, 8, GOLD, INK, 2) + star(76, 46, 7, GOLD, INK, 2))
    return make(w, h, body, rim=2)


def build():
    save_png(shield(), "masks/mask_shield.png", "masks", "shield bubble around the hero (shield_mask)")
    save_png(yuelao_glow(), "masks/mask_yuelao.png", "masks", "YueLao attraction glow, drawn behind the hero (yuelao_mask)")
    save_png(double_sign(), "masks/mask_double.png", "masks", "double-coin sign, the node that fades (doubleScoreMask)")
