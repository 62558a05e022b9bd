"""Shared helpers for the content generators: SVG rendering, deterministic PNG/JPEG
output into the resource tree, and the manifest that docs/content.md is built from."""
import io
import os
import subprocess

from PIL import Image, ImageFilter, ImageChops

REPO = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
RES = os.path.join(REPO, "Resources")
# Pictures used by scene files are served from both resolution folders.
RES_DIRS = ("iphone", "ipadhd")

# Palette: bright, flat and friendly, with one dark ink for every outline.
INK = "#3b2f4a"
GOLD, GOLD_D, GOLD_L = "#ffc933", "#f0a000", "#fff1a6"
RED, RED_D = "#ff5252", "#d42a3c"
BLUE, BLUE_D = "#4aa8ff", "#2272d6"
GREEN, GREEN_D = "#4cd17b", "#23a355"
ORANGE, ORANGE_D = "#ffa33d", "#e67a12"
PURPLE, PURPLE_D = "#9b7bf5", "#6c4fd1"
PINK = "#ff8fb8"
CREAM = "#fff8e8"
SILVER, SILVER_D = "#dfe6ee", "#9aa8b8"
SKIN, SKIN_D = "#ffd6b3", "#f0b088"
NAVY = "#34416b"
WHITE = "#ffffff"

MANIFEST = []   # (path relative to Resources, (w, h), group, purpose)


def svg(w, h, body, defs=""):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" '
            'viewBox="0 0 %d %d"><defs>%s</defs>%s</svg>' % (w, h, w, h, defs, body))


def render_svg(text, w, h):
    """Renders SVG text to an RGBA image of exactly w x h pixels."""
    out = subprocess.run(["rsvg-convert", "-w", str(w), "-h", str(h), "-f", "png"],
                         input=text.encode("utf-8"), stdout=subprocess.PIPE, check=True).stdout
    img = Image.open(io.BytesIO(out)).convert("RGBA")
    img.load()
    return img


def sticker(img, rim=2, color=(255, 255, 255, 235)):
    """Adds a light rim around the shape so it reads on dark and light backgrounds."""
    a = img.getchannel("A")
    grown = a.filter(ImageFilter.MaxFilter(rim * 2 + 1))
    grown = grown.point(lambda v: 255 if v > 40 else int(v * 6))
    base = Image.new("RGBA", img.size, color[:3] + (0,))
    base.putalpha(ImageChops.multiply(grown, Image.new("L", img.size, color[3])))
    return Image.alpha_composite(base, img)


def shadowed(img, dy=3, alpha=70):
    """Soft drop shadow under a button or panel (kept inside the canvas)."""
    a = img.getchannel("A").point(lambda v: v * alpha // 255)
    sh = Image.new("RGBA", img.size, (40, 30, 60, 0))
    sh.putalpha(a)
    sh = sh.filter(ImageFilter.GaussianBlur(2))
    moved = Image.new("RGBA", img.size, (0, 0, 0, 0))
    moved.paste(sh, (0, dy))
    return Image.alpha_composite(moved, img)


def _clean(img):
    # A fresh image carries no text chunks or dates, so the same input gives the same file.
    out = Image.new(img.mode, img.size)
    out.putdata(list(img.getdata()))
    return out


def write_png(img, path):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    # A picture with no translucent pixel goes without its alpha channel: a quarter less to
    # inflate, and the full-screen backdrops are read on the way to the first frame.
    if img.mode == "RGBA" and img.getextrema()[3] == (255, 255):
        img = img.convert("RGB")
    _clean(img).save(path, "PNG", optimize=True)


def save_png(img, rel, group, purpose, both=True):
    """Saves under Resources/iphone and Resources/ipadhd (both=True) or Resources/rel."""
    if both:
        for d in RES_DIRS:
            write_png(img, os.path.join(RES, d, rel))
    else:
        write_png(img, os.path.join(RES, rel))
    MANIFEST.append(((rel if not both else "iphone|ipadhd/" + rel), img.size, group, purpose))
    return img


def save_jpg(img, rel, group, purpose, quality=88):
    path = os.path.join(RES, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    img.convert("RGB").save(path, "JPEG", quality=quality, optimize=True, subsampling=2)
    MANIFEST.append((rel, img.size, group, purpose))


def note(rel, size, group, purpose):
    """Records a non-picture file (sound, sheet, font) for the content listing."""
    MANIFEST.append((rel, size, group, purpose))


def make(w, h, body, defs="", rim=2, shadow=False):
    img = render_svg(svg(w, h, body, defs), w, h)
    if rim:
        img = sticker(img, rim)
    if shadow:
        img = shadowed(img)
    return img


def plist_xml(obj, indent=0):
    """Serialises dict/list/str/int/float/bool to Apple plist XML elements."""
    pad = "  " * indent
    if isinstance(obj, bool):
        return pad + ("<true/>" if obj else "<false/>")
    if isinstance(obj, int):
        return pad + "<integer>%d</integer>" % obj
    if isinstance(obj, float):
        return pad + "<real>%s</real>" % repr(obj)
    if isinstance(obj, str):
        return pad + "<string>%s</string>" % obj.replace("&", "&amp;").replace("<", "&lt;")
    if isinstance(obj, list):
        inner = "\n".join(plist_xml(v, indent + 1) for v in obj)
        return pad + "<array>\n" + inner + "\n" + pad + "</array>"
    lines = [pad + "<dict>"]
    for k in sorted(obj.keys()) if isinstance(obj, dict) else []:
        lines.append(pad + "  <key>%s</key>" % k)
        lines.append(plist_xml(obj[k], indent + 1))
    lines.append(pad + "</dict>")
    return "\n".join(lines)


def write_plist(path, root):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    text = ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" '
            '"http://www.apple.com/DTDs/PropertyList-1.0.dtd">\n'
            '<plist version="1.0">\n' + plist_xml(root) + '\n</plist>\n')
    with open(path, "w") as f:
        f.write(text)


def pack_sheet(frames, sheet_rel, group, purpose, both=True, pad=2):
    """Packs named frames (name -> image) in one row-wrapped picture plus its frame plist."""
    names = list(frames.keys())
    x = y = row_h = 0
    max_w = 512
    rects = {}
    for n in names:
        w, h = frames[n].size
        if x + w + pad > max_w:
            x, y, row_h = 0, y + row_h + pad, 0
        rects[n] = (x, y, w, h)
        x += w + pad
        row_h = max(row_h, h)
    sheet = Image.new("RGBA", (max_w, y + row_h), (0, 0, 0, 0))
    for n in names:
        sheet.paste(frames[n], rects[n][:2])
    # the texture is found along the search paths, so it is named from the resolution folder
    root = {"texture": sheet_rel + ".png",
            "frames": {n: {"x": r[0], "y": r[1], "w": r[2], "h": r[3]} for n, r in rects.items()}}
    dirs = [os.path.join(RES, d) for d in RES_DIRS] if both else [RES]
    for d in dirs:
        write_png(sheet, os.path.join(d, sheet_rel + ".png"))
        write_plist(os.path.join(d, sheet_rel + ".plist"), root)
    prefix = "iphone|ipadhd/" if both else ""
    MANIFEST.append((prefix + sheet_rel + ".png", sheet.size, group, purpose))
    MANIFEST.append((prefix + sheet_rel + ".plist", None, group,
                     "frames: " + ", ".join('"%s"' % n for n in names)))
    return sheet
