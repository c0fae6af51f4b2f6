#!/usr/bin/env python3
"""The layer check on a small checkout of three layers, each case with one include planted."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

CHECK = Path(__file__).resolve().parent / "check"

TABLE = """\
layer low src/low
layer mid src/mid src/side
layer high src/high
only high mid src/mid/open.h
only mid low src/low/base.h
apart src/high src/high/common
up src/low/reach.cpp src/mid/widget.h a widget that the low layer shows
up src/low/whole.cpp mid the whole middle, while it moves
"""

FILES = [
    "src/low/base.h",
    "src/low/reach.cpp",
    "src/low/whole.cpp",
    "src/mid/open.h",
    "src/mid/closed.h",
    "src/mid/widget.h",
    "src/side/panel.h",
    "src/high/common/shared.h",
    "src/high/one/a.cpp",
    "src/high/two/b.cpp",
    "src/high/registry.cpp",
]

# (file, what it includes, a word of the complaint, or None when the include is allowed)
CASES = [
    ("src/mid/closed.h", "low/base.h", None),
    ("src/mid/closed.h", "low/reach.cpp", "mid may include only src/low/base.h of low"),
    ("src/side/panel.h", "mid/closed.h", None),
    ("src/low/base.h", "mid/open.h", "runs up from low to mid"),
    ("src/low/base.h", "high/one/a.cpp", "runs up from low to high"),
    ("src/low/reach.cpp", "mid/widget.h", None),
    ("src/low/reach.cpp", "mid/open.h", "runs up from low to mid"),
    ("src/low/whole.cpp", "side/panel.h", None),
    ("src/low/whole.cpp", "high/common/shared.h", "runs up from low to high"),
    ("src/high/one/a.cpp", "mid/open.h", None),
    ("src/high/one/a.cpp", "side/panel.h", "high may include only src/mid/open.h of mid"),
    ("src/high/one/a.cpp", "low/base.h", None),
    ("src/high/one/a.cpp", "high/common/shared.h", None),
    ("src/high/one/a.cpp", "high/two/b.cpp", "src/high/one builds on src/high/two"),
    ("src/high/registry.cpp", "high/two/b.cpp", None),
    ("src/mid/open.h", "src/low/base.h", None),
    ("src/low/base.h", "src/high/one/a.cpp", "runs up from low to high"),
    ("src/low/base.h", "fmt/format.h", None),
]


class LayerCheck(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.root = Path(self.folder.name)
        (self.root / "tools/layers").mkdir(parents=True)
        (self.root / "tools/layers/layers.txt").write_text(TABLE)
        for name in FILES:
            (self.root / name).parent.mkdir(parents=True, exist_ok=True)
            (self.root / name).write_text("")
        # Each allowance is used once, so that only the planted include can fail.
        self.plant("src/low/reach.cpp", "mid/widget.h")
        self.plant("src/low/whole.cpp", "mid/closed.h")

    def tearDown(self):
        self.folder.cleanup()

    def plant(self, name, included):
        with open(self.root / name, "a") as file:
            file.write(f'#include "{included}"\n')

    def run_check(self):
        done = subprocess.run(
            [sys.executable, CHECK, self.root], capture_output=True, text=True, check=False
        )
        return done.returncode, done.stdout

    def test_each_include_is_judged_by_the_table(self):
        self.assertEqual(self.run_check(), (0, "The includes keep to the layers of tools/layers/layers.txt.\n"))
        for name, included, complaint in CASES:
            with self.subTest(name=name, included=included):
                original = (self.root / name).read_text()
                self.plant(name, included)
                status, output = self.run_check()
                (self.root / name).write_text(original)
                if complaint is None:
                    self.assertEqual(status, 0, output)
                else:
                    self.assertEqual(status, 1)
                    self.assertIn(f"{name}:", output)
                    self.assertIn(complaint, output)

    def test_an_allowance_that_no_include_needs_fails(self):
        (self.root / "src/low/whole.cpp").write_text("")
        status, output = self.run_check()
        self.assertEqual(status, 1)
        self.assertIn("layers.txt:8: 'up src/low/whole.cpp mid' allows what no include needs", output)

    def test_a_source_in_no_layer_fails(self):
        (self.root / "src/loose").mkdir()
        (self.root / "src/loose/stray.cpp").write_text("")
        self.assertEqual(self.run_check(), (1, "src/loose/stray.cpp: lies in no layer\n"))

    def test_an_unreadable_line_of_the_table_is_refused(self):
        with open(self.root / "tools/layers/layers.txt", "a") as file:
            file.write("below mid low\n")
        status, _ = self.run_check()
        self.assertEqual(status, 2)


if __name__ == "__main__":
    unittest.main()
