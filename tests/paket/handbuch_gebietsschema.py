#!/usr/bin/env python3
"""A man page reads right whatever the locale, as man and groff show it:

- under LANG=C (LANG unset the same), where man writes ASCII: no warning, and word for word the
  page of a UTF-8 locale with each umlaut as German spells it without one ("ae") and the quotation
  marks and the ellipsis in ASCII;
- under a UTF-8 locale, and with groff reading the page itself under LANG=C: no warning, "ä" and "…".

    handbuch_gebietsschema.py MANPAGE.1
"""
import os
import re
import subprocess
import sys

from paket import befund

seite = sys.argv[1]
ohne_gebietsschema = {k: v for k, v in os.environ.items() if not k.startswith(("LANG", "LC_"))}
ohne_gebietsschema.update(MANPAGER="cat", MANWIDTH="80")


def zeigen(befehl, umgebung):
    lauf = subprocess.run(befehl, env=umgebung, capture_output=True)
    return lauf.stdout.decode("utf-8", "replace"), lauf.stderr.decode("utf-8", "replace")


# German without its letters, and ASCII for the typographic marks.
ERSATZ = str.maketrans({"ä": "ae", "ö": "oe", "ü": "ue", "Ä": "Ae", "Ö": "Oe", "Ü": "Ue", "ß": "ss",
                        "„": '"', "“": '"', "…": "...", "≤": "<=", "×": "x"})


def woerter(text):
    # A line may break after a hyphen in one width and not in the other.
    return re.sub(r"-\s+", "-", text).split()


fehler = []
faelle = {
    "man, LANG unset": (["man", "-l", seite], ohne_gebietsschema),
    "man, LANG=C": (["man", "-l", seite], dict(ohne_gebietsschema, LANG="C")),
    "man, LANG=C.UTF-8": (["man", "-l", seite], dict(ohne_gebietsschema, LANG="C.UTF-8")),
    "groff -k -Tutf8, LANG=C": (["groff", "-k", "-man", "-Tutf8", "-P-c", seite], dict(ohne_gebietsschema, LANG="C")),
}
gezeigt = {}
for name, (befehl, umgebung) in faelle.items():
    aus, warnungen = zeigen(befehl, umgebung)
    gezeigt[name] = aus
    if warnungen:
        fehler.append(f"{name}: {warnungen.strip()}")
for name in ("man, LANG=C.UTF-8", "groff -k -Tutf8, LANG=C"):
    for zeichen in ("ä", "…"):
        if zeichen not in gezeigt[name]:
            fehler.append(f"{name}: kein {zeichen}")
utf8 = woerter(gezeigt["man, LANG=C.UTF-8"].translate(ERSATZ))
for name in ("man, LANG unset", "man, LANG=C"):
    ascii_text = gezeigt[name]
    fremd = sorted({z for z in ascii_text if ord(z) > 127})
    if fremd:
        fehler.append(f"{name}: nicht ASCII: {''.join(fremd)}")
    anders = [(a, b) for a, b in zip(utf8, woerter(ascii_text)) if a != b]
    if anders or len(utf8) != len(woerter(ascii_text)):
        fehler.append(f"{name}: anders als mit UTF-8, zuerst {anders[:3]}")
befund(fehler)
