#!/usr/bin/env python3
"""A program's man page names exactly the options that its --help names, in the same order.

    handbuch_hilfe.py MANPAGE.1 PROGRAMM
"""
import re
import subprocess
import sys

from paket import befund

handbuch, programm = sys.argv[1:3]
hilfe = subprocess.run([programm, "--help"], capture_output=True, text=True, check=True).stdout
# In --help an option starts an indented line; in the man page it heads a tagged paragraph (.TP).
# "--" alone, the end of the options, counts as one.
in_hilfe = re.findall(r"^  (--[a-z-]*) ", hilfe, re.MULTILINE)
with open(handbuch, encoding="utf-8") as f:
    seite = f.read()
im_handbuch = [o.replace("\\-", "-") for o in re.findall(r"^\.TP\n\.B[IR]? ((?:\\-)+[a-z\\-]*)", seite, re.MULTILINE)]

fehler = []
if not in_hilfe:
    fehler.append("--help nennt keine Optionen")
if in_hilfe != im_handbuch:
    fehler.append(f"--help nennt {in_hilfe},\nman-Seite nennt {im_handbuch}")
befund(fehler)
