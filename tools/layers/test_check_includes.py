#!/usr/bin/env python3
"""The layering check finds each kind of broken rule in a small tree, and passes a clean one."""
import os
import subprocess
import sys
import tempfile
import unittest

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "check_includes.py")

CLEAN = {
    "Classes/hero/Zephyx.h": '#include "objects/GameObj.h"\n#include "engine/scene/Node.h"\n',
    "Classes/objects/GameObj.h": '#include "engine/scene/Node.h"\n',
    "engine/scene/Node.h": '#include "engine/base/Ref.h"\n',
    "engine/base/Ref.h": "",
    "engine/platform/Window.cpp": "#include <SDL.h>\n",
}

# (name, files added to the clean tree, a part of the report that must appear)
BROKEN = [
    ("upward include", {"Classes/objects/GameObj.h": '#include "hero/Zephyx.h"\n'},
     "objects may not use hero"),
    ("folder outside the stack", {"Classes/misc/Thing.h": ""}, "Classes/misc has no place in the stack"),
    ("cycle inside a folder", {"Classes/hero/A.h": '#include "hero/B.h"\n', "Classes/hero/B.h": '#include "hero/A.h"\n'},
     "include cycle: Classes/hero/A.h -> Classes/hero/B.h -> Classes/hero/A.h"),
    ("engine includes the game", {"engine/base/Ref.h": '#include "hero/Zephyx.h"\n'},
     "the engine includes game code Classes/hero/Zephyx.h"),
    ("engine names a game header that is missing", {"engine/base/Ref.h": '#include "world/GameLayer.h"\n'},
     "the engine includes game header"),
    ("SDL in the game", {"Classes/objects/GameObj.h": "#include <SDL2/SDL.h>\n"},
     "SDL belongs in engine/platform"),
    ("SDL in the engine outside platform", {"engine/scene/Node.h": '#include "SDL_image.h"\n'},
     "SDL belongs in engine/platform"),
]


def run_on(files):
    with tempfile.TemporaryDirectory() as root:
        for rel, text in files.items():
            path = os.path.join(root, rel)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w") as f:
                f.write(text)
        done = subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)
        return done.returncode, done.stdout


class CheckIncludesTest(unittest.TestCase):
    def test_clean_tree_passes(self):
        code, out = run_on(CLEAN)
        self.assertEqual(code, 0, out)
        self.assertIn("layers hold", out)

    def test_each_broken_rule_fails(self):
        for name, extra, report in BROKEN:
            with self.subTest(name):
                code, out = run_on({**CLEAN, **extra})
                self.assertEqual(code, 1, out)
                self.assertIn(report, out)

    def test_repository_holds(self):
        done = subprocess.run([sys.executable, CHECK], capture_output=True, text=True)
        self.assertEqual(done.returncode, 0, done.stdout)


if __name__ == "__main__":
    unittest.main()
