"""Regenerates every picture, sheet, font, particle, sound and music file of the game
and the content listing. Run through tools/build-content.sh."""
import sys

import common


def main(which):
    import ui, hud, items, hero, masks, effects, fonts, backgrounds, deco, screens, audio, docs
    steps = [("ui", ui.build), ("hud", hud.build), ("items", items.build), ("hero", hero.build),
             ("masks", masks.build), ("effects", effects.build), ("fonts", fonts.build),
             ("screens", screens.build), ("deco", deco.build), ("backgrounds", backgrounds.build),
             ("audio", audio.build)]
    for name, fn in steps:
        if which and name not in which:
            continue
        print("building", name, flush=True)
        fn()
    if not which:
        docs.build(common.MANIFEST)


if __name__ == "__main__":
    main(sys.argv[1:])
