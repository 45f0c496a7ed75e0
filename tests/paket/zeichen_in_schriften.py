#!/usr/bin/env python3
"""Every character of the programs' texts has a glyph in a font the package depends on.

Usage: zeichen_in_schriften.py QUELLORDNER SCHRIFT...

The texts are the string literals of the programs' sources (QUELLORDNER/src) and the desktop entry's
texts (QUELLORDNER/paket/*.desktop). A character outside ASCII that none of the fonts named has would
be drawn as a box on a system that has only the package's dependencies. fontconfig answers which
font has a character, as it does for Qt.
"""

import pathlib
import re
import subprocess
import sys

# A C++ token that may hold a text: a comment, a character literal or a string literal, raw or not.
TOKEN = re.compile(
    r"""//[^\n]*|/\*.*?\*/"""
    r"""|(?:u8|[uUL])?R"(?P<trenner>[^(\s]{0,16})\((?P<roh>.*?)\)(?P=trenner)\""""
    r"""|(?:u8|[uUL])?'(?:\\.|[^'\\\n])*'"""
    r"""|(?:u8|[uUL])?"(?P<text>(?:\\.|[^"\\\n])*)\"""",
    re.S,
)
# \u and \U name a character; other escapes name bytes (a byte order mark, a sentinel), not text.
UNICODE_ESCAPE = re.compile(r"\\u([0-9a-fA-F]{4})|\\U([0-9a-fA-F]{8})")


def literale(quelltext):
    """The string literals of a C++ source, each with its line number, escapes of characters decoded."""
    for treffer in TOKEN.finditer(quelltext):
        zeile = quelltext.count("\n", 0, treffer.start()) + 1
        if treffer.group("roh") is not None:
            yield zeile, treffer.group("roh")
        elif treffer.group("text") is not None:
            text = UNICODE_ESCAPE.sub(lambda m: chr(int(m.group(1) or m.group(2), 16)), treffer.group("text"))
            yield zeile, text


def texte(quellordner):
    """(place, text) for every text the programs show."""
    for datei in sorted((quellordner / "src").rglob("*")):
        if datei.suffix in (".cpp", ".h"):
            for zeile, text in literale(datei.read_text(encoding="utf-8")):
                yield f"{datei.relative_to(quellordner)}:{zeile}", text
    for datei in sorted((quellordner / "paket").glob("*.desktop")):
        for zeile, inhalt in enumerate(datei.read_text(encoding="utf-8").splitlines(), 1):
            schluessel, _, wert = inhalt.partition("=")
            if schluessel in ("Name", "GenericName", "Comment", "Keywords"):
                yield f"{datei.relative_to(quellordner)}:{zeile}", wert


def schriften_mit(zeichen):
    """The font families fontconfig knows that have a glyph for the character."""
    ausgabe = subprocess.run(["fc-list", f":charset={ord(zeichen):x}", "family"], check=True,
                             capture_output=True, text=True).stdout
    return {name for eintrag in ausgabe.splitlines() for name in eintrag.split(",")}


def main():
    quellordner = pathlib.Path(sys.argv[1])
    schriften = set(sys.argv[2:])
    bekannt = schriften_mit("A")
    if not schriften <= bekannt:
        sys.exit(f"fontconfig kennt {sorted(schriften - bekannt)} nicht: das Paket der Schriften fehlt")
    fundorte = {}
    for ort, text in texte(quellordner):
        for zeichen in text:
            if ord(zeichen) > 0x7F:
                fundorte.setdefault(zeichen, []).append(ort)
    if not fundorte:
        sys.exit("keine Zeichen außerhalb von ASCII gefunden: die Texte wurden nicht gelesen")
    fehlend = {z: orte for z, orte in fundorte.items() if not schriften & schriften_mit(z)}
    for zeichen, orte in sorted(fehlend.items()):
        print(f"U+{ord(zeichen):04X} {zeichen} fehlt in {', '.join(sorted(schriften))}: {', '.join(orte[:5])}")
    print(f"{len(fundorte)} Zeichen außerhalb von ASCII, {len(fehlend)} ohne Glyphe")
    sys.exit(1 if fehlend else 0)


if __name__ == "__main__":
    main()
