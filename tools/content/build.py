"""Regenerates every picture, sheet, font, particle, sound and music file of the game
and the content listing. Run through tools/build-content.sh."""
import sys

import common


def clean():
    """A full build starts from empty output folders, so renamed pictures leave nothing stale."""
    import glob
    import os
    res = common.RES
    for d in common.RES_DIRS:
        for sub in ("ui", "hud", "items", "hero", "masks", "deco"):
            for p in glob.glob(os.path.join(res, d, sub, "*")):
                os.remove(p)
        for pat in ("icon-savestar*.png", "item_disappear.*", "red_disappear.*", "savestar_icons.*"):
            for p in glob.glob(os.path.join(res, d, pat)):
                os.remove(p)
    for pat in ("icons/*.png", "backgrounds/*.jpg", "music/*.mp3", "sound/*.mp3", "effects/*.plist", "effects/*.png", "fonts/*"):
        for p in glob.glob(os.path.join(res, pat)):
            os.remove(p)


def main(which):
    import ui, hud, items, hero, masks, effects, fonts, backgrounds, deco, screens, audio, docs, desktop
    steps = [("ui", ui.build), ("desktop", desktop.build), ("hud", hud.build), ("items", items.build), ("hero", hero.build),
             ("masks", masks.build), ("effects", effects.build), ("fonts", fonts.build),
             ("screens", screens.build), ("deco", deco.build), ("backgrounds", backgrounds.build),
             ("audio", audio.build)]
    if not which:
        clean()
    for name, fn in steps:
        if which and name not in which:
            continue
        print("building", name, flush=True)
        fn()
    if not which:
        docs.build(common.MANIFEST)


if __name__ == "__main__":
    main(sys.argv[1:])
