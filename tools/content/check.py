"""Checks the generated content: every file the game names exists, pictures have their
sizes, backgrounds join seamlessly, sheets and fonts are consistent, MP3s are CBR
MPEG-1 Layer III at 44.1 kHz, and both resolution folders hold identical pictures."""
import filecmp
import os
import re
import sys
import xml.etree.ElementTree as ET

from PIL import Image, ImageChops, ImageStat

from common import RES
import mp3check

SOUNDS = ["CoinPickUp", "Dead", "hongbao", "caishen", "fuxing", "goldVoltra", "yuelao", "GarbageFood", "desk",
          "documents", "springbed", "umbrella", "silverVoltra", "keyboard", "boss", "boost"]
DECO = ["deco_1telegrap_pole.png", "deco_1telegraph_pole_flip.png", "deco_1-4branchd.png", "deco_2-1branchd.png",
        "deco_2-2branchd.png", "deco_2-3branchd.png", "deco_2scaffold.png", "deco_3-2fog.png",
        "deco_4-2lightcurtain.png", "deco_3balloon.png", "deco_4window.png", "deco_5cloud_b.png",
        "deco_5cloud_b_flip.png", "deco_6branch.png", "deco_6branch_flip.png", "deco_8chuanglian.png",
        "deco_8chuanglian_flip.png"]
PARTICLE_KEYS = ["maxParticles", "duration", "emissionRate", "particleLifespan", "particleLifespanVariance", "speed",
                 "speedVariance", "angle", "angleVariance", "gravityx", "gravityy", "sourcePositionVariancex",
                 "sourcePositionVariancey", "startParticleSize", "startParticleSizeVariance", "finishParticleSize",
                 "finishParticleSizeVariance", "rotationStart", "rotationStartVariance", "rotationEnd",
                 "rotationEndVariance", "textureFileName", "blendAdditive"] + [
    "%sColor%s%s" % (a, v, c) for a in ("start", "finish") for v in ("", "Variance") for c in ("Red", "Green", "Blue", "Alpha")]

errors = []


def fail(msg):
    errors.append(msg)


def res(*p):
    return os.path.join(RES, *p)


def plist_dict(path):
    root = ET.parse(path).getroot()
    def conv(e):
        if e.tag == "dict":
            kids = list(e)
            return {kids[i].text: conv(kids[i + 1]) for i in range(0, len(kids), 2)}
        if e.tag == "array":
            return [conv(k) for k in e]
        if e.tag in ("integer",):
            return int(e.text)
        if e.tag == "real":
            return float(e.text)
        if e.tag in ("true", "false"):
            return e.tag == "true"
        return e.text or ""
    return conv(root[0])


def check_sheet(folder, name, frame_names):
    p = res(folder, name + ".plist")
    if not os.path.exists(p):
        return fail("missing sheet " + p)
    d = plist_dict(p)
    tex = res(folder, d["texture"])
    if not os.path.exists(tex):
        return fail("sheet %s: missing texture %s" % (p, tex))
    tw, th = Image.open(tex).size
    for f in frame_names:
        r = d["frames"].get(f)
        if not r:
            fail("sheet %s: missing frame %s" % (p, f))
        elif r["x"] < 0 or r["y"] < 0 or r["x"] + r["w"] > tw or r["y"] + r["h"] > th:
            fail("sheet %s: frame %s outside the texture" % (p, f))


def check_backgrounds():
    pics = []
    for n in range(1, 31):
        p = res("backgrounds", "background_%d_%d.jpg" % (n, n))
        if not os.path.exists(p):
            fail("missing " + p)
            return
        im = Image.open(p)
        if im.size != (480, 1024) or im.format != "JPEG":
            fail("%s: %s %s, want JPEG 480x1024" % (p, im.format, im.size))
        pics.append(im.convert("RGB"))
    # A lower picture is drawn over the bottom band of the one above. The first picture's
    # band is its own ground (seen below the road on tall phones), so after the wrap the
    # last picture's clouds cover it: that pair need not match.
    for k in range(29):
        lower, upper = pics[k], pics[k + 1]
        top = lower.crop((0, 0, 480, 224))
        bottom = upper.crop((0, 800, 480, 1024))
        diff = ImageStat.Stat(ImageChops.difference(top, bottom)).mean
        if max(diff) > 2.0:
            fail("backgrounds %d -> %d do not join (mean difference %s)" % (k + 1, (k + 1) % 30 + 1, diff))


def check_png_clean(path):
    data = open(path, "rb").read()
    for chunk in (b"tIME", b"tEXt", b"iTXt", b"zTXt"):
        if chunk in data[:64] or data.find(chunk) >= 0 and data.find(chunk) < data.find(b"IDAT"):
            fail("%s carries a %s chunk" % (path, chunk.decode()))


def check_folders_equal():
    a, b = res("iphone"), res("ipadhd")
    for dirpath, _, files in os.walk(a):
        rel = os.path.relpath(dirpath, a)
        for f in files:
            other = os.path.join(b, rel, f)
            if not os.path.exists(other) or not filecmp.cmp(os.path.join(dirpath, f), other, shallow=False):
                fail("ipadhd copy differs or is missing: %s" % os.path.join(rel, f))


def check_mp3(path, lo=None, hi=None):
    if not os.path.exists(path):
        return fail("missing " + path)
    d = mp3check.describe(path)
    if d["bad"] or d["frames"] == 0 or len(d["bitrates"]) != 1 or d["samplerates"] != [44100] or d["trailing"] > 0:
        fail("%s: not a clean CBR MPEG-1 Layer III 44.1 kHz stream: %s" % (path, d))
    if lo is not None and not (lo <= d["seconds"] <= hi):
        fail("%s: %.2f s, want %s..%s" % (path, d["seconds"], lo, hi))


def check_font(path):
    text = open(path).read()
    page = re.search(r'page id=0 file="([^"]+)"', text).group(1)
    pw, ph = Image.open(os.path.join(os.path.dirname(path), page)).size
    for m in re.finditer(r"char id=(\d+) x=(\d+) y=(\d+) width=(\d+) height=(\d+)", text):
        _, x, y, w, h = map(int, m.groups())
        if x + w > pw or y + h > ph:
            fail("%s: char %s outside its page" % (path, m.group(1)))


def main():
    for folder in ("iphone", "ipadhd"):
        for f in ["icon-savestar1.png", "icon-savestar5.png", "icon-savestar12.png"] + ["deco/" + d for d in DECO]:
            if not os.path.exists(res(folder, f)):
                fail("missing %s/%s" % (folder, f))
        check_sheet(folder, "item_disappear", ["sparkle-0%d.png" % i for i in (1, 2, 3)])
        check_sheet(folder, "red_disappear", ["red-sparkle-0%d.png" % i for i in (1, 2, 3)])
        check_sheet(folder, "savestar_icons", ["icon-savestar%d.png" % i for i in (1, 5, 12)])
    for d in DECO:
        if Image.open(res("iphone", "deco", d)).width != 480:
            fail("deco %s is not 480 wide" % d)
    check_backgrounds()
    for f in ("font_score.png", "font_coins.png"):
        im = Image.open(res("fonts", f))
        if im.height != 29 or im.width < 300 or im.width % 30:
            fail("%s: %s, want cells of 30 x 29 for at least ten digits" % (f, im.size))
    for f in os.listdir(res("fonts")):
        if f.endswith(".fnt"):
            check_font(res("fonts", f))
    for f in ("effect-start.plist", "effect-jet-Voltralogo.plist", "effect-Voltrayinguan.plist"):
        p = res("effects", f)
        if not os.path.exists(p):
            fail("missing " + p)
            continue
        d = plist_dict(p)
        missing = [k for k in PARTICLE_KEYS if k not in d]
        if missing:
            fail("%s lacks %s" % (p, missing))
        if not os.path.exists(res("effects", d.get("textureFileName", "?"))):
            fail("%s: texture not found" % p)
    for s in SOUNDS:
        check_mp3(res("music", s + ".mp3"))
    check_mp3(res("sound", "button.mp3"))
    check_mp3(res("music", "BackGroundMusic.mp3"), 8, 15)
    check_mp3(res("music", "BackGroundMusicLoop.mp3"), 15, 30)
    check_folders_equal()
    total = 0
    for dirpath, _, files in os.walk(RES):
        for f in files:
            p = os.path.join(dirpath, f)
            total += os.path.getsize(p)
            if f.endswith(".png"):
                check_png_clean(p)
    if total > 25 * 1024 * 1024:
        fail("Resources hold %.1f MB, over the 25 MB budget" % (total / 1048576.0))
    for e in errors:
        print("content check:", e)
    print("content check: %d problem(s), Resources %.1f MB" % (len(errors), total / 1048576.0))
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
