"""World items and obstacles placed by the segment files, plus the store's item icons."""
from common import INK, GOLD, GOLD_L, RED, WHITE, PURPLE, BLUE, make, save_png
import figures as F
from icons import star

ITEMS = [
    ("coin_1", F.coin, "coin, coinType 1 (worth 1)"),
    ("coin_2", F.coin_stack, "double coin, coinType 2 (worth 2)"),
    ("coin_4", F.ingot, "gold ingot, coinType 4 (worth 10)"),
    ("hongbao", F.hongbao, "red envelope, coinType 3 (worth 5)"),
    ("coin_heart", F.heart_coin, "hearts coin"),
    ("voltra_gold", F.gold_can, "gold Voltra energy-drink can (balloon float)"),
    ("voltra_silver", F.silver_can, "silver Voltra can (boost)"),
    ("voltra_logo", F.logo_badge, "Voltra logo item (boost)"),
    ("god_yuelao", F.yuelao, "YueLao: coin attraction"),
    ("god_caishen", F.caishen, "CaiShen: double coins"),
    ("god_fuxing", F.fuxing, "FuXing: shield"),
    ("boss_male", lambda: F.boss(False), "male boss"),
    ("boss_female", lambda: F.boss(True), "female boss"),
    ("garbage_food", F.garbage_food, "garbage food: shrinks the hero"),
    ("red_bomb", F.red_bomb, "red bomb: coins worth less"),
    ("umbrella", F.umbrella, "umbrella: slow fall"),
    ("documents", F.documents, "documents: sticky jumps"),
    ("desk", F.desk, "desk obstacle: bounce when landing"),
    ("screen", F.screen, "screen obstacle"),
    ("screen_broken", lambda: F.screen(True), "screen after the hit (timeline \"disappear\")"),
    ("keyboard", F.keyboard, "keyboard obstacle"),
    ("keyboard_broken", lambda: F.keyboard(True), "keyboard after the hit (timeline \"disappear\")"),
    ("springbed", F.springbed, "spring bed at rest"),
    ("springbed_squash", lambda: F.springbed("squash"), "spring bed pressed (timeline \"springbed\", frame 1)"),
    ("springbed_up", lambda: F.springbed("up"), "spring bed stretched (timeline \"springbed\", frame 2)"),
    ("jetpack", F.jetpack_item, "jet guide item (store / launch)"),
]


def big(fig_fn, color):
    """Big version of a god for the guide store: a glow disc and a BIG ribbon."""
    w, h, body = F.fit(fig_fn(), 96, 10)
    glow = '<circle cx="48" cy="48" r="44" fill="%s" opacity="0.35"/>' % color
    glow += star(48, 48, 46, color, "none", 0, inner=0.8).replace('opacity', 'x') if False else ""
    rib = ('<rect x="22" y="74" width="52" height="18" rx="6" fill="%s" stroke="%s" stroke-width="3"/>'
           '<text x="48" y="88" font-family="DejaVu Sans" font-weight="bold" font-size="13" text-anchor="middle" '
           'fill="%s">BIG</text>' % (RED, INK, GOLD_L))
    return w, h, glow + body + rib


def build():
    figs = {}
    for name, fn, purpose in ITEMS:
        fig = fn()
        figs[name] = fig
        w, h, body = fig
        save_png(make(w, h, body, rim=2), "items/%s.png" % name, "items", purpose)
    icons = [("icon_item_voltra", figs["voltra_gold"], "ItemVoltra"),
             ("icon_item_silvervoltra", figs["voltra_silver"], "ItemSilverVoltra"),
             ("icon_item_logo", figs["voltra_logo"], "ItemLogo"),
             ("icon_item_yuelao", figs["god_yuelao"], "ItemYueLao"),
             ("icon_item_fuxing", figs["god_fuxing"], "ItemFuXing"),
             ("icon_item_caishen", figs["god_caishen"], "ItemCaiShen"),
             ("icon_item_jet", figs["jetpack"], "ItemJet")]
    for name, fig, item in icons:
        w, h, body = F.fit(fig, 84, 6)
        save_png(make(w, h, body, rim=2), "ui/%s.png" % name, "store", "store icon for %s (84 x 84)" % item)
    for name, fn, color, item in (("icon_item_bigfuxing", F.fuxing, "#7fe0b0", "ItemBigFuXing"),
                                  ("icon_item_bigcaishen", F.caishen, GOLD, "ItemBigCaiShen")):
        w, h, body = big(fn, color)
        save_png(make(w, h, body, rim=2), "ui/%s.png" % name, "store", "store icon for %s (96 x 96)" % item)
