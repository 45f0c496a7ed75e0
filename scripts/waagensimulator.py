#!/usr/bin/env python3
"""A weighing instrument without hardware: speaks one protocol family of the window's menu "Waage"
over a pseudo-terminal or TCP, with stable weighings, unstable runs, overload and underload, error
answers and, in the print format, print-key blocks. The line shapes are those of the makers' manuals
that the families' readers in src/waage name.

    waagensimulator.py [--protokoll FAMILIE] [--pty | --tcp PORT] [--art ART] [--einmal]

FAMILIE, by its name in the settings: frei, Befehlssatz, FesteBreite, Kommagetrennt, StxStatus
(default frei).
--pty: opens a pseudo-terminal pair and prints the device to give "Gerät:" (default).
--tcp PORT: listens on 127.0.0.1:PORT (0: any free port) and prints tcp://127.0.0.1:PORT.
ART: drucktaste (a press of the print key every two seconds, default), fortlaufend (five lines a
second), anfrage (answers each request line; now and then unstable, late or not at all).
--einmal: sends the session once at ten lines a second and ends; each stable weighing sent is printed
as "wert ZAHL EINHEIT", as the link reports it (for the tests).
"""

import argparse
import os
import select
import socket
import sys
import time

# One session: (kind, value). Kinds: wert, unruhig, ueberlast, unterlast, fehler, block.
SITZUNG = [("unruhig", 999.8), ("unruhig", 1000.3), ("wert", 1000.1), ("ueberlast", 0), ("wert", 999.7),
           ("fehler", 0), ("block", 1000.4), ("unterlast", 0), ("wert", -12.34), ("unruhig", 1000.0),
           ("wert", 1000.0)]


def stx_rahmen(status_b, ziffern):
    """STX, status A (point XXXX.XX), B, C, six digits of the weight and six of the tare, CR and the
    checksum (two's complement of the 7-bit sum)."""
    rahmen = b"\x02" + bytes([0x24, status_b, 0x20]) + ziffern.encode() + b"000000\r"
    return rahmen + bytes([-sum(b & 0x7F for b in rahmen) & 0x7F])


def zeilen(familie, art, wert):
    """The bytes the instrument sends for one event, and the stable weighing among them as the link
    reports it (number text, unit) or None."""
    text = f"{wert:.2f}"
    if familie == "frei":
        formen = {"wert": [f"{'-' if wert < 0 else '+'} {abs(wert):>10.2f} g"], "unruhig": [f"S D {text:>10} g"]}
        genommen = text
    elif familie == "Befehlssatz":
        formen = {"wert": [f"S S {text:>10} g"], "unruhig": [f"S D {text:>10} g"], "ueberlast": ["S +"],
                  "unterlast": ["S -"], "fehler": ["EL"]}
        genommen = text
    elif familie == "FesteBreite":
        formen = {"wert": [f"N     {'-' if wert < 0 else '+'} {abs(wert):>8.2f} g  "],
                  "ueberlast": ["Stat     High       "], "unterlast": ["Stat     Low        "],
                  "fehler": ["Stat     ERR 123    "],
                  "block": ["n     +        5    ", f"G#    + {wert:>8.2f} g  ", "*G    +  5001.20 g  "]}
        genommen = text
    elif familie == "Kommagetrennt":
        zahl = f"{'-' if wert < 0 else '+'}{abs(wert):08.2f}"
        formen = {"wert": [f"ST,GS,{zahl}  g"], "unruhig": [f"US,GS,{zahl}  g"], "ueberlast": ["OL,+999999.9  g"],
                  "unterlast": ["OL,-999999.9  g"]}
        genommen = zahl.lstrip("+")
    else:  # StxStatus: the weight in kg with two decimals
        ziffern = f"{round(abs(wert) * 100):06d}"
        negativ = 0x02 if wert < 0 else 0
        rahmen = {"wert": stx_rahmen(0x30 | negativ, ziffern), "unruhig": stx_rahmen(0x38 | negativ, ziffern),
                  "ueberlast": stx_rahmen(0x34, "999999")}
        if art == "block":
            art = "wert"
        if art not in rahmen:
            return [], None
        return [rahmen[art]], (("-" if wert < 0 else "") + ziffern[:4] + "." + ziffern[4:], "kg") \
            if art == "wert" else None
    if art == "block" and "block" not in formen:
        art = "wert"
    if art not in formen:
        return [], None
    stabil = art in ("wert", "block")
    return [(zeile + "\r\n").encode() for zeile in formen[art]], ((genommen, "g") if stabil else None)


class Verbindung:
    """The far end: the master side of a pseudo-terminal, or one accepted TCP connection at a time."""

    def __init__(self, tcp_port):
        self.server = self.fd = self.socket = None
        if tcp_port is None:
            self.fd, nah = os.openpty()
            self.nah = nah  # kept open so that the terminal stays while the window reconnects
            print(os.ttyname(nah), flush=True)
        else:
            self.server = socket.create_server(("127.0.0.1", tcp_port))
            print(f"tcp://127.0.0.1:{self.server.getsockname()[1]}", flush=True)

    def bereit(self):
        if self.server and not self.socket:
            self.socket, _ = self.server.accept()

    def senden(self, daten):
        try:
            if self.socket:
                self.socket.sendall(daten)
            else:
                os.write(self.fd, daten)
        except OSError:  # the window has gone; wait for the next connection
            self.schliessen()

    def lesen(self, sekunden):
        quelle = self.socket if self.server else self.fd
        if quelle is None or not select.select([quelle], [], [], sekunden)[0]:
            return b""
        try:
            daten = self.socket.recv(256) if self.socket else os.read(self.fd, 256)
        except OSError:
            daten = b""
        if self.socket and not daten:
            self.schliessen()
        return daten

    def schliessen(self):
        if self.socket:
            self.socket.close()
            self.socket = None


def main():
    teile = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    teile.add_argument("--protokoll", default="frei",
                       choices=["frei", "Befehlssatz", "FesteBreite", "Kommagetrennt", "StxStatus"])
    teile.add_argument("--pty", action="store_true")
    teile.add_argument("--tcp", type=int)
    teile.add_argument("--art", default="drucktaste", choices=["drucktaste", "fortlaufend", "anfrage"])
    teile.add_argument("--einmal", action="store_true")
    argumente = teile.parse_args()
    verbindung = Verbindung(None if argumente.pty or argumente.tcp is None else argumente.tcp)
    verbindung.bereit()

    if argumente.einmal:
        for art, wert in SITZUNG:
            gesendet, genommen = zeilen(argumente.protokoll, art, wert)
            for zeile in gesendet:
                verbindung.senden(zeile)
                time.sleep(0.1)
            if genommen:
                print("wert", *genommen, flush=True)
        time.sleep(0.5)
        return

    schritt = 0
    while True:
        verbindung.bereit()
        art, wert = SITZUNG[schritt % len(SITZUNG)]
        schritt += 1
        if argumente.art == "anfrage":
            anfrage = verbindung.lesen(None)
            if b"\n" not in anfrage and b"\r" not in anfrage:
                continue
            if schritt % 7 == 0:
                continue  # no answer: the window says so after its answer time
            if schritt % 5 == 0:
                time.sleep(4)  # a late answer
        for zeile in zeilen(argumente.protokoll, art, wert)[0]:
            verbindung.senden(zeile)
        if argumente.art != "anfrage":
            time.sleep(2 if argumente.art == "drucktaste" else 0.2)


if __name__ == "__main__":
    try:
        main()
    except KeyboardInterrupt:
        pass
