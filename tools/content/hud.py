"""In-run HUD: small buttons, counter icons, the top bar and the buff icons."""
from common import (INK, WHITE, GOLD, GOLD_D, GOLD_L, RED, RED_D, BLUE, BLUE_D, GREEN, PURPLE, PINK, ORANGE,
                    make, save_png)
from icons import glyph, star, coin_glyph
import figures as F
import ui


def buff_icon(fig, ring):
    size = 60
    body = ('<circle cx="30" cy="30" r="27" fill="%s" stroke="%s" stroke-width="4"/>' % (ring, INK)
            + '<circle cx="30" cy="30" r="21" fill="%s" opacity="0.9"/>' % WHITE)
    w, h, inner = F.fit(fig, 44, 1)
    body += '<g transform="translate(8,8)">%s</g>' % inner
    return make(size, size, body, rim=2)


def x2_fig():
    return 60, 60, ('<circle cx="30" cy="30" r="24" fill="%s" stroke="%s" stroke-width="4"/>' % (GOLD, INK)
                    + '<text x="30" y="40" font-family="DejaVu Sans" font-weight="bold" font-size="28" text-anchor="middle" '
                      'fill="%s" stroke="%s" stroke-width="4" paint-order="stroke">x2</text>' % (WHITE, INK))


def shield_fig():
    return 60, 60, ('<path d="M30,4 L54,12 Q54,42 30,56 Q6,42 6,12 Z" fill="%s" stroke="%s" stroke-width="4" stroke-linejoin="round"/>'
                    % (BLUE, INK) + '<path d="M30,12 L46,17 Q46,38 30,48 Z" fill="%s" opacity="0.5"/>' % WHITE)


def magnet_fig():
    return 60, 60, ('<path d="M12,10 L12,32 A18,18 0 0 0 48,32 L48,10 L36,10 L36,32 A6,6 0 0 1 24,32 L24,10 Z" fill="%s" '
                    'stroke="%s" stroke-width="4" stroke-linejoin="round"/>' % (RED, INK)
                    + '<rect x="12" y="6" width="12" height="10" fill="%s" stroke="%s" stroke-width="3"/>' % (WHITE, INK)
                    + '<rect x="36" y="6" width="12" height="10" fill="%s" stroke="%s" stroke-width="3"/>' % (WHITE, INK))


def shrink_fig():
    w, h, body = F.garbage_food()
    return w, h, body + ('<path d="M52,44 l12,12 m0,-8 v8 h-8" fill="none" stroke="%s" stroke-width="5" stroke-linecap="round"/>' % RED)


def build():
    ui.round_button("btn_pause", "pause", BLUE, BLUE_D, 64, "HUD: pause (selector onPausePressed)", folder="hud")
    ui.round_button("btn_savestar", "star", "#ff7aa8", "#d94f80", 64, "HUD: open the save-star shop (onSavePressed)", folder="hud")
    save_png(make(40, 40, '<g transform="scale(0.4)">%s</g>' % coin_glyph(), rim=2), "hud/icon_coin.png", "hud", "HUD: coin counter icon")
    save_png(make(40, 40, '<g transform="scale(0.4)">%s</g>' % star(50, 52, 44, GOLD, INK, 7), rim=2), "hud/icon_savestar.png",
             "hud", "HUD: save-star counter icon")
    body = ('<path d="M50,8 L86,48 L64,48 L64,90 L36,90 L36,48 L14,48 Z" fill="%s" stroke="%s" stroke-width="8" '
            'stroke-linejoin="round"/>' % (GREEN, INK))
    save_png(make(40, 40, '<g transform="scale(0.4)">%s</g>' % body, rim=2), "hud/icon_score.png", "hud", "HUD: height/score icon")
    body = ('<rect x="4" y="4" width="152" height="40" rx="20" fill="%s" fill-opacity="0.55" stroke="%s" stroke-width="3" '
            'stroke-opacity="0.8"/>' % (INK, WHITE))
    save_png(make(160, 48, body, rim=0), "hud/plate_counter.png", "hud", "HUD: translucent pill behind a digit label (160 x 48)")
    body = ('<rect x="0" y="0" width="480" height="70" fill="%s" opacity="0.35"/>'
            '<rect x="0" y="66" width="480" height="4" fill="%s" opacity="0.5"/>' % (INK, WHITE))
    save_png(make(480, 72, body, rim=0), "hud/bar_top.png", "hud", "HUD: translucent strip under the top counters (480 x 72)")
    buffs = [
        ("buff_attract", magnet_fig(), PINK, "coin attraction (YueLao)"),
        ("buff_double", x2_fig(), GOLD, "double coins (CaiShen)"),
        ("buff_shield", shield_fig(), BLUE, "shield (FuXing)"),
        ("buff_jet", F.jetpack_item(), ORANGE, "jet launch"),
        ("buff_umbrella", F.umbrella(), GREEN, "umbrella"),
        ("buff_bigcaishen", F.caishen(), GOLD, "big CaiShen double coins"),
        ("buff_shrink", shrink_fig(), "#9bd06a", "shrunk by garbage food"),
        ("buff_bigfuxing", F.fuxing(), BLUE, "big FuXing shield"),
        ("buff_reduce", F.red_bomb(), RED, "coins worth less (red bomb)"),
    ]
    imgs = {}
    for name, fig, ring, purpose in buffs:
        imgs[name] = buff_icon(fig, ring)
        save_png(imgs[name], "hud/%s.png" % name, "hud", "HUD buff icon: " + purpose)
    # Numbered icons for the tag-2002 node, one number per buff: the guide items' buffs
    # (jet launch, big CaiShen, big FuXing) come after the six met during a run.
    numbered = {1: "buff_attract", 2: "buff_double", 3: "buff_shield", 4: "buff_umbrella", 5: "buff_shrink",
                6: "buff_reduce", 7: "buff_jet", 8: "buff_bigcaishen", 9: "buff_bigfuxing"}
    for n, src in numbered.items():
        save_png(imgs[src], "hud/buff_%d.png" % n, "hud", "HUD buff icon number %d (tag %d), look of %s" % (n, n, src))
