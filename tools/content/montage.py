"""Contact sheets: every picture of a folder laid out on a neutral tile with its name."""
import os
import sys

from PIL import Image, ImageDraw, ImageFont

FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"


def sheet(paths, out, cols=8, cell=150, label_h=14, bg=(206, 214, 226), max_side=None):
    font = ImageFont.truetype(FONT, 10)
    rows = (len(paths) + cols - 1) // cols
    img = Image.new("RGB", (cols * cell, rows * (cell + label_h)), (255, 255, 255))
    d = ImageDraw.Draw(img)
    for i, p in enumerate(paths):
        x, y = (i % cols) * cell, (i // cols) * (cell + label_h)
        # half light, half dark tile: pictures must read on both kinds of background
        d.rectangle([x + 1, y + 1, x + cell - 2, y + cell // 2], fill=bg)
        d.rectangle([x + 1, y + cell // 2, x + cell - 2, y + cell - 2], fill=(44, 52, 92))
        pic = Image.open(p).convert("RGBA")
        pic.thumbnail((cell - 8, cell - 8))
        img.paste(pic, (x + (cell - pic.width) // 2, y + (cell - pic.height) // 2), pic)
        name = os.path.basename(p)
        d.text((x + 3, y + cell), name[:26], fill=(20, 20, 30), font=font)
    img.save(out)
    return img


if __name__ == "__main__":
    folder, out = sys.argv[1], sys.argv[2]
    files = sorted(os.path.join(folder, f) for f in os.listdir(folder) if f.endswith(".png"))
    sheet(files, out, cols=int(sys.argv[3]) if len(sys.argv) > 3 else 8)
