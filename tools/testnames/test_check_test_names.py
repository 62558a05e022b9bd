#!/usr/bin/env python3
"""The test-name check refuses each kind of unstable or unreadable name, and passes good ones."""
import os
import subprocess
import sys
import tempfile
import unittest

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "check_test_names.py")

GOOD = [
    "zephyx-scene.check-resources",
    "Screens/FillAndCropTest.CoversTheScreenAndCutsOneAxisEvenly/1080x1920",
    "Cases/BoundingBoxTest.IsInParentSpace/100x50_scale_1_turned_90",
    "Times/TimelineSampleTest.Samples/at_0_25",
    "e2e.store_screens.1080x2400",
    "startup.ui-game-damaged",
]

# (what goes wrong, the name as CTest would list it, a part of the report that must appear)
BAD = [
    ("a printed value", "Rows/StoreTest.Buys/ok  # GetParam() = 16-byte object <10-20 30-40>",
     "characters other than"),
    ("a printed type", "Kinds/TypedTest.Runs<int>", "characters other than"),
    ("an address in a made-up name", "Cases/NodeTest.Moves/node_0x7ffd12345678", "an address"),
    ("raw bytes in a made-up name", "Cases/NodeTest.Moves/00_00_A0_3F_00_00", "raw bytes"),
    ("an index for a case name", "Rows/StoreUpgradeTest.Buys/3", "a bare counter"),
    ("an index for a typed suite", "Kinds/0.TypedTest.Runs", "a bare counter"),
]


def run_on(names):
    listing = "Test project /b\n" + "".join(f"  Test #{i + 1}: {n}\n" for i, n in enumerate(names))
    listing += f"\nTotal Tests: {len(names)}\n"
    with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as f:
        f.write(listing)
    try:
        done = subprocess.run([sys.executable, CHECK, "--listing", f.name], capture_output=True, text=True)
    finally:
        os.unlink(f.name)
    return done.returncode, done.stdout


class CheckTestNamesTest(unittest.TestCase):
    def test_readable_names_pass(self):
        code, out = run_on(GOOD)
        self.assertEqual(code, 0, out)
        self.assertIn(f"{len(GOOD)} test names readable", out)

    def test_each_bad_name_fails(self):
        for what, name, report in BAD:
            with self.subTest(what):
                code, out = run_on(GOOD + [name])
                self.assertEqual(code, 1, out)
                self.assertIn(report, out)
                self.assertIn(repr(name), out)

    def test_a_name_listed_twice_fails(self):
        code, out = run_on(GOOD + [GOOD[1]])
        self.assertEqual(code, 1, out)
        self.assertIn("listed twice", out)

    def test_an_empty_listing_fails(self):
        code, out = run_on([])
        self.assertEqual(code, 1, out)
        self.assertIn("no tests listed", out)


if __name__ == "__main__":
    unittest.main()
