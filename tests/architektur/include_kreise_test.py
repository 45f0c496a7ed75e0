#!/usr/bin/env python3
"""The circle checker on small source trees of its own: which includes make a circle of units and
which do not.

    include_kreise_test.py include-kreise.py
"""
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

PRUEFER = str(Path(sys.argv.pop(1)).resolve())

# (what it shows, files of the tree under src/, folders checked, circles expected as printed)
FAELLE = [
    ("header and source of one stem are one unit, so a.cpp -> b.h and b.cpp -> a.h close a circle",
     {"x/a.h": "", "x/a.cpp": '#include "x/b.h"\n', "x/b.h": "", "x/b.cpp": '#include "x/a.h"\n'},
     ["x"], ["Kreis aus 2 Einheiten: x/a, x/b"]),
    ("a unit including its own header, and includes one way only, are no circle",
     {"x/a.h": "", "x/a.cpp": '#include "x/a.h"\n#include "x/b.h"\n', "x/b.h": '#include "x/c.h"\n',
      "x/c.h": ""},
     ["x"], []),
    ("a circle of three, one include written relative to the including file",
     {"x/a.h": '#include "b.h"\n', "x/b.h": '#include "x/c.h"\n', "x/c.h": "",
      "x/c.cpp": '  #  include "x/a.h"\n', "x/d.h": '#include "x/a.h"\n'},
     ["x"], ["Kreis aus 3 Einheiten: x/a, x/b, x/c"]),
    ("a circle through a folder not checked does not count",
     {"x/a.cpp": '#include "y/b.h"\n', "x/a.h": "", "y/b.h": "", "y/b.cpp": '#include "x/a.h"\n'},
     ["x"], []),
    ("... and counts when both folders are checked",
     {"x/a.cpp": '#include "y/b.h"\n', "x/a.h": "", "y/b.h": "", "y/b.cpp": '#include "x/a.h"\n'},
     ["x", "y"], ["Kreis aus 2 Einheiten: x/a, y/b"]),
    ("includes in comments and of system headers are no edges",
     {"x/a.h": '// #include "x/b.h"\n#include <x/b.h>\n', "x/b.h": '#include "x/a.h"\n'},
     ["x"], []),
]


class IncludeKreise(unittest.TestCase):
    def test_faelle(self):
        for was, dateien, ordner, erwartet in FAELLE:
            with self.subTest(was), tempfile.TemporaryDirectory() as wurzel:
                src = Path(wurzel, "src")
                for name, text in dateien.items():
                    (src / name).parent.mkdir(parents=True, exist_ok=True)
                    (src / name).write_text(text)
                lauf = subprocess.run([sys.executable, PRUEFER, "--quellen", str(src), *ordner], cwd=src,
                                      capture_output=True, text=True)
                kreise = [z for z in lauf.stdout.splitlines() if z.startswith("Kreis")]
                self.assertEqual(kreise, erwartet, lauf.stdout + lauf.stderr)
                self.assertEqual(lauf.returncode, 1 if erwartet else 0, lauf.stderr)


if __name__ == "__main__":
    unittest.main()
