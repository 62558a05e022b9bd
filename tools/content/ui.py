"""The UI kit: buttons (normal + "_sel" pressed pair), panels, titles, switches, store
cells and the other pieces the screens' scene files place."""
import math

from common import (INK, WHITE, GOLD, GOLD_D, GOLD_L, RED, RED_D, BLUE, BLUE_D, GREEN, GREEN_D,
                    ORANGE, ORANGE_D, PURPLE, PURPLE_D, CREAM, SILVER, SILVER_D, PINK,
                    make, save_png, svg, render_svg)
from icons import glyph, star, coin_glyph

FONT = 'font-family="DejaVu Sans" font-weight="bold"'


def text(x, y, s, size, fill=WHITE, stroke=INK, sw=None, anchor="middle"):
    sw = sw if sw is not None else max(3, size // 7)
    s = s.replace("&", "&amp;")
    return ('<text x="%s" y="%s" %s font-size="%s" text-anchor="%s" fill="%s" stroke="%s" '
            'stroke-width="%s" paint-order="stroke" stroke-linejoin="round">%s</text>'
            % (x, y, FONT, size, anchor, fill, stroke, sw, s))


def lighten(hexcol, f):
    r, g, b = int(hexcol[1:3], 16), int(hexcol[3:5], 16), int(hexcol[5:7], 16)
    r, g, b = (int(c + (255 - c) * f) if f > 0 else int(c * (1 + f)) for c in (r, g, b))
    return "#%02x%02x%02x" % (r, g, b)


def button_body(w, h, color, dark, pressed, rx=None):
    rx = rx if rx is not None else min(h / 2 - 4, 22)
    depth = 7
    top = 3 + (depth - 2 if pressed else 0)
    face = lighten(color, -0.12) if pressed else color
    body = ('<rect x="3" y="%s" width="%s" height="%s" rx="%s" fill="%s" stroke="%s" stroke-width="4"/>'
            % (3 + depth, w - 6, h - 6 - depth, rx, dark, INK))
    body += ('<rect x="3" y="%s" width="%s" height="%s" rx="%s" fill="%s" stroke="%s" stroke-width="4"/>'
             % (top, w - 6, h - 6 - depth, rx, face, INK))
    body += ('<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s" opacity="0.45"/>'
             % (12, top + 5, w - 24, (h - 6 - depth) * 0.32, rx * 0.6, WHITE))
    return body, top + (h - 6 - depth) / 2


def wide_button(name, label, color, dark, w=180, h=70, icon=None, purpose=""):
    for pressed, suffix in ((False, ""), (True, "_sel")):
        body, mid = button_body(w, h, color, dark, pressed)
        tx = w / 2
        avail = w - 30 - (h * 0.55 + 8 if icon else 0)
        size = int(min(h * 0.42, avail / (len(label) * 0.70)))
        if icon:
            isz = h * 0.55
            body += '<g transform="translate(%s,%s) scale(%s)">%s</g>' % (16, mid - isz / 2, isz / 100, glyph(icon))
            tx = w / 2 + isz / 2 + 4
        body += text(tx, mid + size * 0.36, label, size)
        img = make(w, h, body, rim=0, shadow=True)
        save_png(img, "ui/%s%s.png" % (name, suffix), "ui",
                 ("(pressed) " if pressed else "") + purpose)


def round_button(name, icon, color, dark, size=70, purpose="", folder="ui"):
    for pressed, suffix in ((False, ""), (True, "_sel")):
        body, mid = button_body(size, size, color, dark, pressed, rx=(size - 6) / 2 - 2)
        isz = size * 0.56
        body += '<g transform="translate(%s,%s) scale(%s)">%s</g>' % (size / 2 - isz / 2, mid - isz / 2, isz / 100, glyph(icon))
        img = make(size, size, body, rim=0, shadow=True)
        save_png(img, "%s/%s%s.png" % (folder, name, suffix), folder,
                 ("(pressed) " if pressed else "") + purpose)


def panel(name, w, h, band=ORANGE, band_h=64, purpose=""):
    body = ('<rect x="4" y="10" width="%s" height="%s" rx="28" fill="%s" stroke="%s" stroke-width="5"/>'
            % (w - 8, h - 16, CREAM, INK))
    body += ('<rect x="16" y="%s" width="%s" height="%s" rx="18" fill="none" stroke="#f3dfb8" stroke-width="4"/>'
             % (band_h + 18, w - 32, h - band_h - 40))
    if band:
        body += ('<path d="M4,38 A28,28 0 0 1 32,10 L%s,10 A28,28 0 0 1 %s,38 L%s,%s L4,%s Z" fill="%s" '
                 'stroke="%s" stroke-width="5" stroke-linejoin="round"/>'
                 % (w - 32, w - 4, w - 4, band_h + 10, band_h + 10, band, INK))
        body += '<rect x="22" y="18" width="%s" height="12" rx="6" fill="%s" opacity="0.4"/>' % (w - 44, WHITE)
    img = make(w, h, body, rim=0, shadow=True)
    save_png(img, "ui/%s.png" % name, "ui", purpose)


def title(name, label, size=46, color=WHITE, w=None, h=None, purpose=""):
    w = w or int(len(label) * size * 0.68 + 30)
    h = h or int(size * 1.45)
    body = text(w / 2, h * 0.72, label, size, color, INK, size // 5)
    img = make(w, h, body, rim=0)
    save_png(img, "ui/%s.png" % name, "ui", purpose or 'text "%s"' % label)


def label_img(name, label, size=26, color=INK, purpose=""):
    w = int(len(label) * size * 0.66 + 12)
    h = int(size * 1.4)
    body = ('<text x="%s" y="%s" %s font-size="%s" text-anchor="middle" fill="%s">%s</text>'
            % (w / 2, h * 0.74, FONT, size, color, label))
    img = make(w, h, body, rim=0)
    save_png(img, "ui/%s.png" % name, "ui", purpose or 'row caption "%s"' % label)


def switch(name, on, purpose):
    w, h = 124, 60
    for pressed, suffix in ((False, ""), (True, "_sel")):
        col = GREEN if on else "#c9c3d3"
        if pressed:
            col = lighten(col, -0.15)
        body = ('<rect x="4" y="6" width="%s" height="%s" rx="%s" fill="%s" stroke="%s" stroke-width="4"/>'
                % (w - 8, h - 12, (h - 12) / 2, col, INK))
        kx = w - 4 - (h - 12) / 2 if on else 4 + (h - 12) / 2
        body += text(w * 0.36 if on else w * 0.64, h / 2 + 7, "ON" if on else "OFF", 20,
                     WHITE, INK, 4)
        body += ('<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s" stroke-width="4"/>'
                 % (kx, h / 2, (h - 12) / 2 - 1, WHITE, INK))
        body += '<circle cx="%s" cy="%s" r="7" fill="%s" opacity="0.35"/>' % (kx - 5, h / 2 - 6, SILVER_D)
        img = make(w, h, body, rim=0, shadow=True)
        save_png(img, "ui/%s%s.png" % (name, suffix), "ui",
                 ("(pressed) " if pressed else "") + purpose)


def icon_tile(name, icon, color, size=60, purpose=""):
    body = ('<rect x="4" y="4" width="%s" height="%s" rx="16" fill="%s" stroke="%s" stroke-width="4"/>'
            % (size - 8, size - 8, color, INK))
    body += '<g transform="translate(%s,%s) scale(%s)">%s</g>' % (size * 0.18, size * 0.18, size * 0.64 / 100, glyph(icon))
    save_png(make(size, size, body, rim=0), "ui/%s.png" % name, "ui", purpose)


def screen_bg(name, top, bottom, purpose, extra=""):
    w, h = 480, 800
    defs = ('<linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="%s"/>'
            '<stop offset="1" stop-color="%s"/></linearGradient>' % (top, bottom))
    body = '<rect width="480" height="800" fill="url(#g)"/>'
    # soft rays from the top centre: a friendly, sunny backdrop
    for i in range(12):
        a0 = math.radians(i * 30)
        a1 = a0 + math.radians(14)
        body += ('<path d="M240,230 L%.1f,%.1f L%.1f,%.1f Z" fill="%s" opacity="0.10"/>'
                 % (240 + 900 * math.cos(a0), 230 + 900 * math.sin(a0),
                    240 + 900 * math.cos(a1), 230 + 900 * math.sin(a1), WHITE))
    body += extra
    img = make(w, h, body, defs, rim=0)
    save_png(img, "ui/%s.png" % name, "ui", purpose)


def level_bar():
    # Stretched by the store to a third, two thirds or all of its laid-out width.
    w, h = 150, 22
    body = ('<rect x="2" y="2" width="%s" height="%s" rx="9" fill="#e5dccb" stroke="%s" stroke-width="3"/>'
            % (w - 4, h - 4, INK))
    save_png(make(w, h, body, rim=0), "ui/level_bar_bg.png", "ui",
             "store: empty track behind a level bar (3 levels)")
    body = ('<rect x="2" y="2" width="%s" height="%s" rx="9" fill="%s" stroke="%s" stroke-width="3"/>'
            '<rect x="9" y="5" width="%s" height="4" rx="2" fill="%s" opacity="0.7"/>'
            % (w - 4, h - 4, GREEN, INK, w - 18, WHITE))
    save_png(make(w, h, body, rim=0), "ui/level_bar.png", "ui",
             "store: level bar fill; nine-slice friendly (flat middle, 10 px caps), width = full x level / 3")
    for on in (True, False):
        body = ('<circle cx="13" cy="13" r="10" fill="%s" stroke="%s" stroke-width="3"/>'
                % (GREEN if on else "#e5dccb", INK))
        if on:
            body += '<circle cx="10" cy="10" r="3.5" fill="%s" opacity="0.8"/>' % WHITE
        save_png(make(26, 26, body, rim=0), "ui/level_pip_%s.png" % ("on" if on else "off"), "ui",
                 "store: one level pip, %s" % ("owned" if on else "not owned"))


def tabs():
    for name, label, color, dark in (("tab_normal", "ITEMS", BLUE, BLUE_D), ("tab_guide", "BOOSTERS", PURPLE, PURPLE_D)):
        for active, suffix in ((True, ""), (False, "_off")):
            w, h = 200, 62
            col = color if active else "#cfc8da"
            body = ('<path d="M4,%s L4,24 A20,20 0 0 1 24,4 L%s,4 A20,20 0 0 1 %s,24 L%s,%s Z" fill="%s" '
                    'stroke="%s" stroke-width="4" stroke-linejoin="round"/>'
                    % (h - 2, w - 24, w - 4, w - 4, h - 2, col, INK))
            body += text(w / 2, h / 2 + 11, label, 26 if len(label) < 7 else 23, WHITE, INK, 5)
            save_png(make(w, h, body, rim=0), "ui/%s%s.png" % (name, suffix), "ui",
                     "store tab %s (%s)" % (label, "current screen" if active else "other screen, pressable"))
        # pressed look for use as a menu item
        body = ('<path d="M4,%s L4,28 A20,20 0 0 1 24,8 L%s,8 A20,20 0 0 1 %s,28 L%s,%s Z" fill="%s" '
                'stroke="%s" stroke-width="4" stroke-linejoin="round"/>'
                % (h - 2, w - 24, w - 4, w - 4, h - 2, lighten(color, -0.15), INK))
        body += text(w / 2, h / 2 + 14, label, 26 if len(label) < 7 else 23, WHITE, INK, 5)
        save_png(make(w, h, body, rim=0), "ui/%s_sel.png" % name, "ui", "store tab %s pressed" % label)


def store_cell():
    w, h = 440, 104
    body = ('<rect x="4" y="4" width="%s" height="%s" rx="20" fill="%s" stroke="%s" stroke-width="4"/>'
            '<rect x="14" y="14" width="84" height="%s" rx="16" fill="#ffe9b8" stroke="%s" stroke-width="3"/>'
            % (w - 8, h - 12, WHITE, INK, h - 32, INK))
    save_png(make(w, h, body, rim=0, shadow=True), "ui/store_cell.png", "ui",
             "store: one item row; icon well at x 14..98")
    w, h = 350, 150
    body = ('<rect x="4" y="6" width="%s" height="%s" rx="24" fill="%s" stroke="%s" stroke-width="4"/>'
            '<rect x="18" y="20" width="110" height="110" rx="20" fill="#ffe9b8" stroke="%s" stroke-width="3"/>'
            % (w - 8, h - 14, WHITE, INK, INK))
    save_png(make(w, h, body, rim=0, shadow=True), "ui/cell_savestar.png", "ui",
             "save-star shop: one offer cell (350 x 150); picture well 18..128")


def plate(name, w, h, icon, purpose, color=WHITE):
    body = ('<rect x="4" y="4" width="%s" height="%s" rx="%s" fill="%s" stroke="%s" stroke-width="4" opacity="0.95"/>'
            % (w - 8, h - 8, (h - 8) / 2, color, INK))
    if icon:
        s = h - 4
        body += '<g transform="translate(0,2) scale(%s)">%s</g>' % (s / 100, glyph(icon) if icon != "coin" else coin_glyph())
    save_png(make(w, h, body, rim=0, shadow=True), "ui/%s.png" % name, "ui", purpose)


def badge_newbest():
    w, h = 160, 90
    body = ('<path d="M10,30 L80,12 L150,30 L140,72 L80,84 L20,72 Z" fill="%s" stroke="%s" stroke-width="5" '
            'stroke-linejoin="round"/>' % (RED, INK))
    body += text(80, 47, "NEW", 24, GOLD_L, INK, 5) + text(80, 73, "BEST!", 26, WHITE, INK, 5)
    body += star(16, 18, 12, GOLD, INK, 3) + star(146, 16, 10, GOLD, INK, 3)
    save_png(make(w, h, body, rim=2), "ui/badge_newbest.png", "ui", 'game over: "new best" badge')


def countdown_ring():
    size, r = 150, 58
    c = size / 2
    body = ('<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s" stroke-width="4"/>'
            '<circle cx="%s" cy="%s" r="%s" fill="none" stroke="#e6dfd2" stroke-width="16"/>'
            % (c, c, r + 12, CREAM, INK, c, c, r))
    save_png(make(size, size, body, rim=0), "ui/countdown_ring_bg.png", "revive",
             "revive: countdown ring track (150 x 150), place the fill frames on top")
    for k in range(8, 0, -1):
        frac = k / 8
        a = -math.pi / 2 + 2 * math.pi * frac
        x, y = c + r * math.cos(a), c + r * math.sin(a)
        large = 1 if frac > 0.5 else 0
        col = GREEN if frac > 0.5 else (ORANGE if frac > 0.25 else RED)
        if k == 8:
            arc = '<circle cx="%s" cy="%s" r="%s" fill="none" stroke="%s" stroke-width="14"/>' % (c, c, r, col)
        else:
            arc = ('<path d="M%s,%s A%s,%s 0 %d 1 %.2f,%.2f" fill="none" stroke="%s" stroke-width="14" '
                   'stroke-linecap="round"/>' % (c, c - r, r, r, large, x, y, col))
        save_png(make(size, size, arc, rim=0), "ui/countdown_ring_%d.png" % k, "revive",
                 "revive: countdown fill, %d/8 of the time left" % k)
    body = ('<circle cx="%s" cy="%s" r="%s" fill="none" stroke="%s" stroke-width="14"/>' % (c, c, r, GREEN))
    body = ('<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s" stroke-width="4"/>'
            '<circle cx="%s" cy="%s" r="%s" fill="none" stroke="%s" stroke-width="16"/>'
            % (c, c, r + 12, CREAM, INK, c, c, r, GREEN))
    body += star(c, c + 3, 34, GOLD, INK, 5)
    save_png(make(size, size, body, rim=0), "ui/countdown_ring.png", "revive",
             "revive: full ring with a save star, to spin or scale in a timeline")


def build(hero_big=None):
    savestar_icons()
    # Wide buttons: screen actions.
    wide_button("btn_start", "START", GREEN, GREEN_D, 220, 84, "play", "home/stores: start a run")
    wide_button("btn_store", "STORE", BLUE, BLUE_D, 180, 70, "cart", "home: open the item store")
    wide_button("btn_continue", "RESUME", GREEN, GREEN_D, 200, 72, "play", "pause/level finish: continue the run")
    wide_button("btn_home", "HOME", ORANGE, ORANGE_D, 180, 70, "home", "pause/game over: back to the home screen")
    wide_button("btn_ok", "OK", GREEN, GREEN_D, 150, 64, "check", "dialogs/game over: ok (game over: play again)")
    wide_button("btn_cancel", "CANCEL", RED, RED_D, 150, 64, None, "dialogs: cancel")
    wide_button("btn_again", "AGAIN", GREEN, GREEN_D, 180, 70, "play", "game over: alternative look for the ok button")
    wide_button("btn_buy", "BUY", ORANGE, ORANGE_D, 110, 52, None, "stores and shop: buy one")
    wide_button("btn_revive", "SAVE ME", GOLD, GOLD_D, 210, 78, "wstar", "revive prompt: spend a save star")
    # Round buttons.
    round_button("btn_settings", "gear", PURPLE, PURPLE_D, 70, "home/pause: open the settings")
    round_button("btn_savestar", "star", "#ff7aa8", "#d94f80", 70, "home: open the save-star shop")
    round_button("btn_close", "close", RED, RED_D, 64, "settings/shop: close")
    round_button("btn_help", "help", BLUE, BLUE_D, 64, "settings: help")
    round_button("btn_share", "share", BLUE, BLUE_D, 70, "game over: share (no action)")
    round_button("btn_return", "back", ORANGE, ORANGE_D, 64, "save-star shop: return")
    round_button("btn_home_round", "home", ORANGE, ORANGE_D, 70, "small home button")
    round_button("btn_play_round", "play", GREEN, GREEN_D, 70, "small play/continue button")
    # Settings.
    switch("switch_on", True, "settings: switch showing ON (btn_backMusicOn / btn_musicOn)")
    switch("switch_off", False, "settings: switch showing OFF (btn_backMusicOff / btn_musicOff)")
    icon_tile("icon_music", "music", PURPLE, 60, "settings: background music row icon")
    icon_tile("icon_sound", "sound", BLUE, 60, "settings: sound effects row icon")
    label_img("label_music", "Music", 28)
    label_img("label_sound", "Sound", 28)
    # Panels and titles.
    panel("panel_pause", 400, 400, ORANGE, purpose="pause: panel (title band on top 74 px)")
    panel("panel_settings", 420, 440, PURPLE, purpose="settings: panel")
    panel("panel_dialog", 400, 280, BLUE, purpose="dialogs: confirm / success / lack-coin panel")
    panel("panel_gameover", 440, 560, RED, purpose="game over: result panel")
    panel("panel_revive", 380, 330, GOLD_D, purpose="revive prompt: panel")
    panel("panel_levelfinish", 420, 420, GREEN, purpose="level finish: panel")
    panel("panel_shop", 440, 560, "#ff7aa8", purpose="save-star shop: panel (list area below the band)")
    panel("panel_store", 440, 560, BLUE, purpose="stores: panel behind the item rows")
    title("title_pause", "PAUSED")
    title("title_settings", "SETTINGS", 40)
    title("title_confirm", "BUY IT?", 40)
    title("title_success", "THANK YOU!", 38)
    title("title_lack_coin", "NOT ENOUGH COINS", 30)
    title("title_gameover", "GAME OVER", 44)
    title("title_revive", "SAVE ME?", 40)
    title("title_level_clear", "LEVEL UP!", 44)
    title("title_store", "STORE", 46)
    title("title_boosters", "BOOSTERS", 44)
    title("title_savestar_shop", "SAVE STARS", 40)
    for n, t in (("label_score", "Score"), ("label_best", "Best"), ("label_gained", "Coins won"),
                 ("label_total", "Coins"), ("label_savestars", "Save stars"), ("label_price", "Price"),
                 ("label_owned", "Owned"), ("label_time", "Time +s")):
        label_img(n, t, 26)
    plate("plate_highscore", 300, 64, "star", "home: plate behind the best score (label at x 70..290)")
    plate("plate_coins", 200, 52, "coin", "stores/shop/game over: coin balance plate (label at x 56..190)")
    plate("plate_savestars", 200, 52, "star", "shop/game over: save-star plate (label at x 56..190)")
    plate("plate_value", 180, 48, None, "plain value plate for any number")
    badge_newbest()
    body = ('<path d="M6,20 L30,20 L22,38 L30,56 L6,56 Z M194,20 L170,20 L178,38 L170,56 L194,56 Z" fill="%s" '
            'stroke="%s" stroke-width="4" stroke-linejoin="round"/>' % (GREEN_D, INK)
            + '<rect x="22" y="8" width="156" height="44" rx="10" fill="%s" stroke="%s" stroke-width="4"/>' % (GREEN, INK)
            + '<rect x="32" y="14" width="136" height="8" rx="4" fill="%s" opacity="0.4"/>' % WHITE)
    save_png(make(200, 64, body, rim=2), "ui/ribbon_level.png", "ui",
             "level finish: ribbon behind the new level number (label area x 30..170)")
    countdown_ring()
    level_bar()
    tabs()
    store_cell()
    # Dialog icons.
    body = ('<circle cx="50" cy="50" r="42" fill="%s" stroke="%s" stroke-width="5"/>' % (GREEN, INK)
            + '<g transform="translate(14,12) scale(0.72)">%s</g>' % glyph("check"))
    save_png(make(100, 100, body, rim=2), "ui/icon_success.png", "ui", "dialog: purchase succeeded")
    body = (coin_glyph(46, 54, 36) + '<g transform="translate(48,4) scale(0.5)">'
            '<circle cx="50" cy="50" r="40" fill="%s" stroke="%s" stroke-width="8"/>%s</g>' % (RED, INK, glyph("close")))
    save_png(make(100, 100, body, rim=2), "ui/icon_lack_coin.png", "ui", "dialog: not enough coins")
    body = ('<circle cx="18" cy="18" r="15" fill="%s" stroke="%s" stroke-width="3"/>'
            '<path d="M18,9 v10 l7,4" fill="none" stroke="%s" stroke-width="3" stroke-linecap="round"/>' % (WHITE, INK, INK))
    save_png(make(36, 36, body, rim=1), "ui/icon_clock.png", "ui", "stores: time bonus icon for the time labels")
    body = (star(50, 54, 42, GOLD, INK, 5) + text(50, 68, "?", 40, WHITE, INK, 6))
    save_png(make(100, 100, body, rim=2), "ui/icon_confirm.png", "ui", "dialog: confirm a purchase")


def savestar_icons():
    """Offer pictures of the save-star shop: files at the top of the resolution folders
    and the same frames in the "savestar_icons" sheet (the shop takes them from the frame cache)."""
    frames = {}
    for n, stars in ((1, [(55, 58, 40)]), (5, [(30, 44, 22), (80, 44, 22), (55, 36, 26), (34, 76, 22), (76, 76, 22)]),
                     (12, [(24 + (i % 4) * 21, 28 + (i // 4) * 24, 15) for i in range(12)])):
        body = '<circle cx="55" cy="55" r="50" fill="%s" opacity="0.55"/>' % GOLD_L
        for x, y, r in stars:
            body += star(x, y, r, GOLD, INK, 3.5)
        body += ('<rect x="58" y="80" width="48" height="26" rx="13" fill="%s" stroke="%s" stroke-width="3"/>' % (RED, INK)
                 + text(82, 100, "x%d" % n, 19, WHITE, INK, 4))
        img = make(110, 110, body, rim=2)
        name = "icon-savestar%d.png" % n
        frames[name] = img
        save_png(img, name, "shop", "save-star shop offer picture: %d save star%s" % (n, "s" if n > 1 else ""))
    from common import pack_sheet
    pack_sheet(frames, "savestar_icons", "shop", "the three offer pictures as sprite frames")
