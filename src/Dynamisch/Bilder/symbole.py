#!/usr/bin/env python3
"""Writes the program icon as a hicolor icon theme tree, for the desktop's menus and file managers:

    symbole.py ORDNER NAME   ->  ORDNER/16x16/apps/NAME.png ... ORDNER/256x256/apps/NAME.png,
                                 ORDNER/scalable/apps/NAME.svg

The same drawing as MAINICON.png (erzeugen.py); the build runs this script, nothing of it is committed.
"""
import os
import sys

from erzeugen import PALETTE, png, symbol, vergroessert

# Size in pixels -> how it is made: drawn at that size, or the 32-pixel drawing enlarged.
GROESSEN = {16: symbol(16), 32: symbol(32), 48: symbol(48),
            64: vergroessert(symbol(32), 2), 128: vergroessert(symbol(32), 4), 256: vergroessert(symbol(32), 8)}


def svg(b):
    """One rectangle for each run of equal pixels in a row; crisp edges keep the pixel art sharp."""
    teile = []
    for y, zeile in enumerate(b.px):
        x = 0
        while x < b.breite:
            ende = x
            while ende < b.breite and zeile[ende] == zeile[x]:
                ende += 1
            r, g, bl = PALETTE[zeile[x]]
            teile.append(f'<rect x="{x}" y="{y}" width="{ende - x}" height="1" fill="#{r:02x}{g:02x}{bl:02x}"/>')
            x = ende
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{b.breite}" height="{b.hoehe}" '
            f'viewBox="0 0 {b.breite} {b.hoehe}" shape-rendering="crispEdges">\n' + "\n".join(teile) + "\n</svg>\n")


def schreiben(pfad, inhalt):
    os.makedirs(os.path.dirname(pfad), exist_ok=True)
    with open(pfad, "wb") as f:
        f.write(inhalt)


def main(ordner, name):
    for groesse, bild in GROESSEN.items():
        schreiben(os.path.join(ordner, f"{groesse}x{groesse}", "apps", name + ".png"), png(bild))
    schreiben(os.path.join(ordner, "scalable", "apps", name + ".svg"), svg(symbol(32)).encode())


if __name__ == "__main__":
    main(*sys.argv[1:3])
