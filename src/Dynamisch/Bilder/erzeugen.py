#!/usr/bin/env python3
"""Draws the program's pictures pixel by pixel and writes them next to this script:

- Logo.bmp      the window's logo, 120 x 55, 24 bits per pixel, uncompressed
- MAINICON.ico  the program icon, 32 x 32, 16 colours (standard palette), no transparent pixels
- MAINICON.png  the same icon for the desktop entry and the window system

A balance on teal: the tool weighs a series and evaluates it. Standard library only; run it again
after changing a drawing, and commit the pictures.
"""
import os
import struct
import zlib

HIER = os.path.dirname(os.path.abspath(__file__))

# The standard 16-colour palette, by index.
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128), (0, 128, 128),
    (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0), (0, 0, 255),
    (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
SCHWARZ, TEAL, SILBER, GRAU, GELB, AQUA, WEISS, OLIV = 0, 6, 7, 8, 11, 14, 15, 3


class Bild:
    def __init__(self, breite, hoehe, grund):
        self.breite, self.hoehe = breite, hoehe
        self.px = [[grund] * breite for _ in range(hoehe)]

    def punkt(self, x, y, farbe):
        if 0 <= x < self.breite and 0 <= y < self.hoehe:
            self.px[y][x] = farbe

    def rechteck(self, x0, y0, x1, y1, farbe):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.punkt(x, y, farbe)

    def linie(self, x0, y0, x1, y1, farbe):
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
        fehler = dx + dy
        while True:
            self.punkt(x0, y0, farbe)
            if x0 == x1 and y0 == y1:
                return
            e2 = 2 * fehler
            if e2 >= dy:
                fehler += dy
                x0 += sx
            if e2 <= dx:
                fehler += dx
                y0 += sy

    def schale(self, mx, y, halbbreite, tiefe, farbe, rand):
        """A pan: the lower half of an ellipse, filled, with a darker rim."""
        for dy in range(tiefe + 1):
            w = int(round(halbbreite * (1 - (dy / (tiefe + 0.5)) ** 2) ** 0.5))
            for x in range(mx - w, mx + w + 1):
                self.punkt(x, y + dy, farbe)
            self.punkt(mx - w, y + dy, rand)
            self.punkt(mx + w, y + dy, rand)
        self.linie(mx - halbbreite, y, mx + halbbreite, y, rand)

    def scheibe(self, mx, my, r, farbe):
        for y in range(my - r, my + r + 1):
            for x in range(mx - r, mx + r + 1):
                if (x - mx) ** 2 + (y - my) ** 2 <= r * r + r:
                    self.punkt(x, y, farbe)


def waage(b, mx, oben, unten, halb, tiefe, haenge, gewicht):
    """A balance standing on a foot at `unten`, its beam at `oben`, pans `haenge` below the beam."""
    b.rechteck(mx - 1, oben, mx + 1, unten, SILBER)                 # the post
    b.linie(mx - 1, oben, mx - 1, unten, WEISS)
    b.rechteck(mx - halb // 2, unten, mx + halb // 2, unten + 2, SILBER)  # the foot
    b.linie(mx - halb // 2, unten, mx + halb // 2, unten, WEISS)
    b.scheibe(mx, oben - 2, 2, GELB)                                # the pivot
    links, rechts = mx - 2 * halb, mx + 2 * halb
    b.rechteck(links, oben, rechts, oben + 1, WEISS)                # the beam
    for ende in (links, rechts):
        b.linie(ende, oben + 2, ende - halb + 1, oben + haenge, AQUA)
        b.linie(ende, oben + 2, ende + halb - 1, oben + haenge, AQUA)
        b.schale(ende, oben + haenge, halb, tiefe, WEISS, SILBER)
    # A weight on the left pan.
    g = gewicht
    b.rechteck(links - g, oben + haenge - g - 1, links + g, oben + haenge - 1, GELB)
    b.linie(links - g, oben + haenge - g - 1, links + g, oben + haenge - g - 1, WEISS)
    b.rechteck(links - 1, oben + haenge - g - 3, links + 1, oben + haenge - g - 2, GELB)


def logo():
    b = Bild(120, 55, TEAL)
    # A darker badge with an aqua rim.
    b.rechteck(1, 1, 118, 53, SCHWARZ)
    b.rechteck(2, 2, 117, 52, TEAL)
    for x in (0, 119):
        b.linie(x, 0, x, 54, AQUA)
    for y in (0, 54):
        b.linie(0, y, 119, y, AQUA)
    waage(b, 38, 14, 46, 9, 4, 17, 4)
    # A dynamic series beside it: values scattered around their mean (dashed).
    werte = [20, 27, 17, 24, 30, 19, 25, 22]
    for i, h in enumerate(werte):
        x = 76 + i * 5
        b.rechteck(x, 48 - h, x + 2, 47, AQUA)
        b.linie(x, 48 - h, x + 2, 48 - h, WEISS)
    mittel = 48 - sum(werte) // len(werte)
    for x in range(73, 117, 4):
        b.linie(x, mittel, x + 1, mittel, GELB)
    b.linie(73, 48, 116, 48, WEISS)
    return b


# The balance of the icon at the sizes drawn by hand; larger sizes enlarge the 32-pixel drawing.
SYMBOL_WAAGE = {
    16: (8, 4, 13, 2, 1, 5, 1),
    32: (16, 8, 26, 4, 2, 10, 2),
    48: (24, 12, 39, 6, 3, 15, 3),
}


def symbol(groesse=32):
    b = Bild(groesse, groesse, TEAL)
    waage(b, *SYMBOL_WAAGE[groesse])
    return b


def vergroessert(b, faktor):
    """Each pixel as a square of faktor x faktor: pixel art stays sharp."""
    g = Bild(b.breite * faktor, b.hoehe * faktor, 0)
    g.px = [[farbe for farbe in zeile for _ in range(faktor)] for zeile in b.px for _ in range(faktor)]
    return g


def rgb(b, y, x):
    return PALETTE[b.px[y][x]]


def bmp24(b):
    zeile = b.breite * 3
    fuell = (4 - zeile % 4) % 4
    daten = bytearray()
    for y in range(b.hoehe - 1, -1, -1):                           # bottom-up
        for x in range(b.breite):
            r, g, bl = rgb(b, y, x)
            daten += bytes((bl, g, r))
        daten += b"\0" * fuell
    kopf = struct.pack("<IiiHHIIiiII", 40, b.breite, b.hoehe, 1, 24, 0, len(daten), 3780, 3780, 0, 0)
    datei = struct.pack("<2sIHHI", b"BM", 14 + len(kopf) + len(daten), 0, 0, 14 + len(kopf))
    return datei + kopf + bytes(daten)


def ico4(b):
    xor = bytearray()
    for y in range(b.hoehe - 1, -1, -1):
        for x in range(0, b.breite, 2):
            xor.append(b.px[y][x] << 4 | b.px[y][x + 1])
    und = bytes(4 * b.hoehe)                                        # no transparent pixel
    palette = b"".join(bytes((bl, g, r, 0)) for r, g, bl in PALETTE)
    kopf = struct.pack("<IiiHHIIiiII", 40, b.breite, 2 * b.hoehe, 1, 4, 0, len(xor) + len(und), 0, 0, 16, 0)
    bild = kopf + palette + bytes(xor) + und
    verzeichnis = struct.pack("<BBBBHHII", b.breite, b.hoehe, 16, 0, 1, 4, len(bild), 22)
    return struct.pack("<HHH", 0, 1, 1) + verzeichnis + bild


def png(b):
    roh = b"".join(b"\0" + bytes(c for x in range(b.breite) for c in rgb(b, y, x)) for y in range(b.hoehe))

    def stueck(art, inhalt):
        return struct.pack(">I", len(inhalt)) + art + inhalt + struct.pack(">I", zlib.crc32(art + inhalt))

    kopf = struct.pack(">IIBBBBB", b.breite, b.hoehe, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + stueck(b"IHDR", kopf) + stueck(b"IDAT", zlib.compress(roh, 9)) + stueck(b"IEND", b"")


def main():
    for name, inhalt in (("Logo.bmp", bmp24(logo())), ("MAINICON.ico", ico4(symbol())),
                         ("MAINICON.png", png(symbol()))):
        with open(os.path.join(HIER, name), "wb") as f:
            f.write(inhalt)


if __name__ == "__main__":
    main()
