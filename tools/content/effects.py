"""Pick-up sparkle sheets and the particle definitions (with their textures)."""
import math
import os

from PIL import Image, ImageDraw, ImageFilter

from common import INK, WHITE, GOLD, GOLD_L, RED, make, save_png, pack_sheet, write_plist, write_png, note, RES
from icons import star


def sparkle_frame(k, main, accent):
    s = 84
    c = s / 2
    body = ''
    if k == 1:
        body += '<circle cx="%s" cy="%s" r="14" fill="%s" opacity="0.9"/>' % (c, c, WHITE)
        body += star(c, c, 26, main, WHITE, 3, inner=0.3)
    elif k == 2:
        body += '<circle cx="%s" cy="%s" r="28" fill="none" stroke="%s" stroke-width="6" opacity="0.9"/>' % (c, c, main)
        for i in range(6):
            a = i * math.pi / 3
            body += star(c + 30 * math.cos(a), c + 30 * math.sin(a), 9, accent, WHITE, 2, inner=0.35)
        body += star(c, c, 14, WHITE, main, 2, inner=0.35)
    else:
        body += '<circle cx="%s" cy="%s" r="36" fill="none" stroke="%s" stroke-width="3" opacity="0.55"/>' % (c, c, main)
        for i in range(8):
            a = i * math.pi / 4 + 0.4
            body += star(c + 36 * math.cos(a), c + 36 * math.sin(a), 5, accent, WHITE, 1.5, inner=0.35)
    return make(s, s, body, rim=0)


def particle_textures():
    out = {}
    # soft round dot
    big = Image.new("L", (128, 128), 0)
    d = ImageDraw.Draw(big)
    for r in range(60, 0, -2):
        d.ellipse([64 - r, 64 - r, 64 + r, 64 + r], fill=int(255 * (1 - r / 60) ** 1.4))
    dot = Image.new("RGBA", (32, 32), (255, 255, 255, 0))
    dot.putalpha(big.resize((32, 32), Image.LANCZOS))
    out["particle_dot.png"] = dot
    # four-point star
    star_img = make(32, 32, '<path d="M16,1 Q18,14 31,16 Q18,18 16,31 Q14,18 1,16 Q14,14 16,1 Z" fill="#ffffff"/>', rim=0)
    out["particle_star.png"] = star_img.filter(ImageFilter.GaussianBlur(0.6))
    return out


def particle(tex, life, speed, angle_var, size, finish, c0, c1, rate=80, maxp=160, grav=(0, -60), pos_var=(14, 6),
             speed_var=40.0):
    return {
        "maxParticles": maxp, "duration": -1.0, "emissionRate": float(rate),
        "particleLifespan": life, "particleLifespanVariance": life * 0.35,
        "speed": float(speed), "speedVariance": float(speed_var), "angle": 270.0, "angleVariance": float(angle_var),
        "gravityx": float(grav[0]), "gravityy": float(grav[1]),
        "sourcePositionVariancex": float(pos_var[0]), "sourcePositionVariancey": float(pos_var[1]),
        "startParticleSize": float(size), "startParticleSizeVariance": size * 0.3,
        "finishParticleSize": float(finish), "finishParticleSizeVariance": finish * 0.3,
        "rotationStart": 0.0, "rotationStartVariance": 180.0, "rotationEnd": 0.0, "rotationEndVariance": 360.0,
        "startColorRed": c0[0], "startColorGreen": c0[1], "startColorBlue": c0[2], "startColorAlpha": c0[3],
        "startColorVarianceRed": 0.05, "startColorVarianceGreen": 0.05, "startColorVarianceBlue": 0.05,
        "startColorVarianceAlpha": 0.0,
        "finishColorRed": c1[0], "finishColorGreen": c1[1], "finishColorBlue": c1[2], "finishColorAlpha": c1[3],
        "finishColorVarianceRed": 0.0, "finishColorVarianceGreen": 0.0, "finishColorVarianceBlue": 0.0,
        "finishColorVarianceAlpha": 0.0,
        "textureFileName": tex, "blendAdditive": True,
    }


def build():
    for sheet, prefix, main, accent, what in (("item_disappear", "sparkle", GOLD, GOLD_L, "item pick-up sparkle"),
                                               ("red_disappear", "red-sparkle", RED, GOLD, "red-envelope pick-up sparkle")):
        frames = {"%s-0%d.png" % (prefix, k): sparkle_frame(k, main, accent) for k in (1, 2, 3)}
        pack_sheet(frames, sheet, "effects", what + ", 3 frames of 84 x 84")
    for name, img in particle_textures().items():
        write_png(img, os.path.join(RES, "effects", name))
        note("effects/" + name, img.size, "effects", "particle texture")
    defs = {
        "effect-start.plist": ("effectInitJump: launch trail of warm puffs",
                               particle("particle_dot.png", 0.7, 220, 18, 34, 8, (1.0, 0.95, 0.6, 0.9), (1.0, 0.45, 0.15, 0.0),
                                        rate=90, maxp=140)),
        "effect-jet-Voltralogo.plist": ("effectVoltraLogo: blue and gold lightning sparks",
                                        particle("particle_star.png", 0.6, 200, 30, 26, 6, (0.45, 0.75, 1.0, 1.0),
                                                 (1.0, 0.85, 0.2, 0.0), rate=110, maxp=140)),
        "effect-Voltrayinguan.plist": ("effectSilverVoltraBoost: silver and white stars",
                                       particle("particle_star.png", 0.6, 180, 26, 24, 6, (0.95, 0.97, 1.0, 1.0),
                                                (0.55, 0.8, 1.0, 0.0), rate=100, maxp=130)),
    }
    for fname, (purpose, d) in defs.items():
        write_plist(os.path.join(RES, "effects", fname), d)
        note("effects/" + fname, None, "effects", "particle definition, " + purpose)
