#!/usr/bin/env python3
"""The install test finds a real dependency missing: the package repacked without it must fail there,
naming the package it loaded from. The same package as it is passes (paket.installiert).

    ohne_abhaengigkeit.py PAKET.deb VERSION INSTALLIERT.py
"""
import os
import re
import subprocess
import sys
import tempfile

from paket import befund

deb, version, installiert = sys.argv[1:4]
# The dependency taken out (with its alternatives), and what the install test must then report.
FAELLE = [
    ("fonts-liberation", r"aus fonts-liberation2?, wovon das Paket nicht abhängt"),
    ("qt6-translations-l10n", r"geladen aus qt6-translations-l10n, wovon das Paket nicht abhängt"),
    # Loaded only with the serial port's module, not at start.
    ("libqt6serialport6", r"geladen aus libqt6serialport6, wovon das Paket nicht abhängt"),
]


def ohne(abhaengigkeit, ordner):
    """The package with the dependency removed from its Depends, everything else as it was."""
    baum = os.path.join(ordner, "baum")
    subprocess.run(["dpkg-deb", "--raw-extract", deb, baum], check=True)
    steuerung = os.path.join(baum, "DEBIAN", "control")
    with open(steuerung, encoding="utf-8") as f:
        zeilen = f.read().splitlines(keepends=True)
    for i, zeile in enumerate(zeilen):
        if zeile.startswith("Depends:"):
            teile = [t.strip() for t in zeile.removeprefix("Depends:").split(",")]
            zeilen[i] = "Depends: " + ", ".join(t for t in teile if t.split()[0] != abhaengigkeit) + "\n"
    with open(steuerung, "w", encoding="utf-8") as f:
        f.writelines(zeilen)
    neu = os.path.join(ordner, "ohne.deb")
    subprocess.run(["dpkg-deb", "--root-owner-group", "--build", baum, neu], check=True, capture_output=True)
    return neu


fehler = []
for abhaengigkeit, erwartet in FAELLE:
    with tempfile.TemporaryDirectory(prefix="ohne-") as ordner:
        lauf = subprocess.run([sys.executable, installiert, ohne(abhaengigkeit, ordner), version],
                              capture_output=True, text=True, timeout=240)
    if lauf.returncode == 0 or not re.search(erwartet, lauf.stdout):
        fehler.append(f"ohne {abhaengigkeit}: Status {lauf.returncode}, erwartet „{erwartet}“\n"
                      f"{lauf.stdout}{lauf.stderr}")
befund(fehler)
