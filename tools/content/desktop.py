"""Desktop pieces: the application icon (window icon and hicolor icons), the keyboard
focus ring, the quit dialog and the "How to play" screen's pictures."""
from common import (INK, WHITE, GOLD, GOLD_D, GOLD_L, RED, BLUE, BLUE_D, GREEN, GREEN_D, ORANGE, ORANGE_D,
                    PURPLE, CREAM, SILVER, SILVER_D, make, save_png)
from icons import star, glyph
import hero as H
import ui as U

ICON_SIZES = (16, 24, 32, 48, 64, 128, 256)


def app_icon():
    """The hero's head on a sky tile with a gold star: reads at 16 px and at 256 px."""
    body = ('<rect x="6" y="6" width="244" height="244" rx="56" fill="%s" stroke="%s" stroke-width="10"/>'
            '<rect x="22" y="20" width="212" height="70" rx="34" fill="%s" opacity="0.35"/>' % (BLUE, INK, WHITE))
    body += ('<path d="M34,214 Q128,170 222,214 L222,236 Q128,250 34,236 Z" fill="%s" stroke="%s" stroke-width="8" '
             'stroke-linejoin="round"/>' % (ORANGE, INK))
    body += '<g transform="translate(128,128) scale(4.2) translate(-50,-50)">%s</g>' % H.head(50, 52)
    body += star(206, 52, 30, GOLD, INK, 7)
    for size in ICON_SIZES:
        img = make(size, size, '<g transform="scale(%s)">%s</g>' % (size / 256, body), rim=0)
        save_png(img, "icons/zephyx_%d.png" % size, "icons",
                 "application icon %d x %d (window icon, hicolor theme)" % (size, size), both=False)


def focus_ring():
    """Nine-slice: 24 px corners, a straight middle that stretches around any button."""
    w = h = 72
    body = ('<rect x="6" y="6" width="%s" height="%s" rx="20" fill="none" stroke="%s" stroke-width="11"/>'
            '<rect x="6" y="6" width="%s" height="%s" rx="20" fill="none" stroke="%s" stroke-width="6"/>'
            '<rect x="6" y="6" width="%s" height="%s" rx="20" fill="none" stroke="%s" stroke-width="2" opacity="0.8"/>'
            % (w - 12, h - 12, INK, w - 12, h - 12, GOLD, w - 12, h - 12, GOLD_L))
    save_png(make(w, h, body, rim=0), "ui/focus_ring.png", "ui",
             "keyboard/gamepad focus ring around the chosen button (nine-slice, 24 px corners)")


def quit_dialog():
    U.title("title_quit", "QUIT?", 44)
    body = ('<rect x="26" y="14" width="48" height="74" rx="6" fill="%s" stroke="%s" stroke-width="5"/>'
            '<rect x="34" y="22" width="32" height="66" fill="%s" stroke="%s" stroke-width="4"/>'
            '<circle cx="58" cy="56" r="4" fill="%s"/>'
            '<path d="M60,50 L90,50 M80,40 L92,50 L80,60" fill="none" stroke="%s" stroke-width="12" '
            'stroke-linecap="round" stroke-linejoin="round"/>'
            '<path d="M60,50 L90,50 M80,40 L92,50 L80,60" fill="none" stroke="%s" stroke-width="5" '
            'stroke-linecap="round" stroke-linejoin="round"/>' % (ORANGE, INK, CREAM, INK, INK, INK, GREEN))
    save_png(make(100, 100, body, rim=2), "ui/icon_quit.png", "ui", "quit dialog: an open door")
    U.wide_button("btn_quit", "QUIT", RED, "#d42a3c", 150, 64, None, "quit dialog: quit the game")
    U.round_button("btn_home_small", "home", ORANGE, ORANGE_D, 64, "stores: back to the home screen")


def key(x, y, w, label, size=22):
    return ('<rect x="%s" y="%s" width="%s" height="30" rx="7" fill="%s" stroke="%s" stroke-width="3.5"/>'
            '<rect x="%s" y="%s" width="%s" height="6" rx="3" fill="%s" opacity="0.6"/>'
            % (x, y, w, WHITE, INK, x + 4, y + 4, w - 8, SILVER)
            + U.text(x + w / 2, y + 22, label, size, INK, WHITE, 0))


def help_tiles():
    tiles = {
        "tilt": ('<g transform="rotate(-18 50 52)"><rect x="33" y="14" width="34" height="66" rx="8" fill="%s" '
                 'stroke="%s" stroke-width="5"/><rect x="38" y="22" width="24" height="46" rx="3" fill="%s"/></g>'
                 '<path d="M14,70 Q8,50 18,34 M86,34 Q92,50 82,70" fill="none" stroke="%s" stroke-width="6" '
                 'stroke-linecap="round"/>' % (PURPLE, INK, "#bfe4ff", INK), "steer: tilt the phone"),
        "touch": ('<rect x="30" y="10" width="40" height="78" rx="9" fill="%s" stroke="%s" stroke-width="5"/>'
                  '<rect x="35" y="18" width="30" height="60" rx="3" fill="%s"/>'
                  '<circle cx="41" cy="56" r="7" fill="%s" stroke="%s" stroke-width="3"/>'
                  '<circle cx="59" cy="56" r="7" fill="%s" stroke="%s" stroke-width="3"/>'
                  '<path d="M22,56 L8,56 M14,50 L8,56 L14,62 M78,56 L92,56 M86,50 L92,56 L86,62" fill="none" '
                  'stroke="%s" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>'
                  % (BLUE, INK, "#bfe4ff", GOLD, INK, GOLD, INK, INK), "steer: touch left or right"),
        "keys": (key(6, 16, 40, "") + key(54, 16, 40, "") + key(6, 56, 40, "A") + key(54, 56, 40, "D")
                 + '<polygon points="33,24 19,31 33,38" fill="%s"/><polygon points="67,24 81,31 67,38" fill="%s"/>'
                 % (INK, INK),
                 "steer: arrow keys or A / D"),
        "pad": ('<path d="M14,38 Q18,24 34,26 L66,26 Q82,24 86,38 L94,66 Q96,80 82,78 L70,66 L30,66 L18,78 '
                'Q4,80 6,66 Z" fill="%s" stroke="%s" stroke-width="5" stroke-linejoin="round"/>'
                '<path d="M30,38 L30,56 M21,47 L39,47" stroke="%s" stroke-width="8" stroke-linecap="round"/>'
                '<circle cx="70" cy="40" r="5" fill="%s" stroke="%s" stroke-width="2.5"/>'
                '<circle cx="62" cy="52" r="5" fill="%s" stroke="%s" stroke-width="2.5"/>'
                '<circle cx="78" cy="52" r="5" fill="%s" stroke="%s" stroke-width="2.5"/>'
                % (SILVER, INK, INK, GREEN, INK, RED, INK, BLUE, INK), "steer: a gamepad's stick or d-pad"),
        "back": (key(8, 20, 84, "Esc", 24) + key(20, 56, 60, "B", 22), "menus: back, pause"),
    }
    for name, (body, purpose) in tiles.items():
        save_png(make(100, 100, body, rim=2), "ui/help_%s.png" % name, "ui", "how to play: " + purpose)


def help_screen():
    U.title("title_help", "HOW TO PLAY", 38)
    U.panel("panel_help", 440, 620, GREEN, purpose="how to play: panel (list area below the band)")
    w, h = 380, 92
    body = ('<rect x="3" y="3" width="%s" height="%s" rx="18" fill="%s" stroke="%s" stroke-width="3.5"/>'
            '<rect x="10" y="10" width="72" height="%s" rx="14" fill="#e6f4ff" stroke="%s" stroke-width="2.5"/>'
            % (w - 6, h - 8, WHITE, INK, h - 22, INK))
    save_png(make(w, h, body, rim=0), "ui/cell_help.png", "ui", "how to play: one row (380 x 92); picture well 10..82")


def build():
    app_icon()
    focus_ring()
    quit_dialog()
    help_tiles()
    help_screen()
