"""Digit atlases for the HUD labels, the bundled TTF and a bitmap font rendered from it."""
import os
import shutil

from PIL import Image, ImageDraw, ImageFont

from common import RES, write_png, note

TTF_SRC = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
LICENSE_SRC = "/usr/share/doc/fonts-dejavu-core/copyright"
INK = (59, 47, 74, 255)


def digit_atlas(fill, name, purpose):
    # Cells of 30 x 29, first character '0', digits in ASCII order.
    cw, ch, scale = 30, 29, 4
    font = ImageFont.truetype(TTF_SRC, 31 * scale)
    big = Image.new("RGBA", (cw * 10 * scale, ch * scale), (0, 0, 0, 0))
    d = ImageDraw.Draw(big)
    for i, c in enumerate("0123456789"):
        x = (i * cw + cw / 2) * scale
        d.text((x, ch * scale / 2), c, font=font, fill=fill, anchor="mm",
               stroke_width=int(2.5 * scale), stroke_fill=INK)
    img = big.resize((cw * 10, ch), Image.LANCZOS)
    write_png(img, os.path.join(RES, "fonts", name))
    note("fonts/" + name, img.size, "fonts", purpose)


def bitmap_font(name, size, fill, stroke):
    """AngelCode text .fnt of ASCII 32..126 with one page picture beside it."""
    font = ImageFont.truetype(TTF_SRC, size)
    pad = stroke + 1
    ascent, descent = font.getmetrics()
    line_h = ascent + descent + 2 * pad
    page_w = 512
    chars = []
    x = y = 0
    glyphs = []
    for code in range(32, 127):
        c = chr(code)
        l, t, r, b = font.getbbox(c, stroke_width=stroke)
        w = max(1, r - l) + 2
        h = line_h
        if x + w > page_w:
            x, y = 0, y + line_h + 2
        glyphs.append((code, c, x, y, w, h, l))
        x += w + 2
    page_h = 1
    while page_h < y + line_h:
        page_h *= 2
    page = Image.new("RGBA", (page_w, page_h), (0, 0, 0, 0))
    d = ImageDraw.Draw(page)
    for code, c, gx, gy, w, h, l in glyphs:
        d.text((gx - l + 1, gy + pad), c, font=font, fill=fill, stroke_width=stroke, stroke_fill=stroke and INK)
        adv = int(round(font.getlength(c))) + stroke
        chars.append("char id=%d x=%d y=%d width=%d height=%d xoffset=%d yoffset=0 xadvance=%d page=0 chnl=15"
                     % (code, gx, gy, w, h, l - 1, adv))
    page_name = name + "_0.png"
    write_png(page, os.path.join(RES, "fonts", page_name))
    lines = ['info face="DejaVu Sans Bold" size=%d bold=1 italic=0 charset="" unicode=1 stretchH=100 smooth=1 aa=1 '
             'padding=0,0,0,0 spacing=2,2 outline=%d' % (size, stroke),
             "common lineHeight=%d base=%d scaleW=%d scaleH=%d pages=1 packed=0" % (line_h, ascent + pad, page_w, page_h),
             'page id=0 file="%s"' % page_name,
             "chars count=%d" % len(chars)] + chars
    with open(os.path.join(RES, "fonts", name + ".fnt"), "w") as f:
        f.write("\n".join(lines) + "\n")
    note("fonts/" + name + ".fnt", None, "fonts", "bitmap font, DejaVu Sans Bold %d px, ASCII 32-126, page %s" % (size, page_name))
    note("fonts/" + page_name, page.size, "fonts", "page picture of %s.fnt" % name)


def build():
    os.makedirs(os.path.join(RES, "fonts"), exist_ok=True)
    digit_atlas((255, 255, 255, 255), "font_score.png", "digit atlas for LabelScore/LabelEnd: cells 30 x 29, '0'..'9'")
    digit_atlas((255, 201, 51, 255), "font_coins.png", "digit atlas for LabelCoins: cells 30 x 29, '0'..'9'")
    shutil.copyfile(TTF_SRC, os.path.join(RES, "fonts", "DejaVuSans-Bold.ttf"))
    shutil.copyfile(LICENSE_SRC, os.path.join(RES, "fonts", "DejaVu-LICENSE.txt"))
    note("fonts/DejaVuSans-Bold.ttf", None, "fonts", "TrueType font for text labels (DejaVu, free licence)")
    note("fonts/DejaVu-LICENSE.txt", None, "fonts", "licence of the DejaVu fonts")
    bitmap_font("zephyx_title", 40, (255, 255, 255, 255), 4)
    bitmap_font("zephyx_text", 24, (255, 255, 255, 255), 0)
