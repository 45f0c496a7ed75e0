#!/usr/bin/env python3
"""The package holds what a workstation needs and names what it needs from elsewhere.

    inhalt.py PAKET.deb APP-ID
"""
import subprocess
import sys

from paket import befund

deb, app = sys.argv[1:3]
ERWARTET = [
    "usr/bin/Dynamisch",
    "usr/bin/messreihe-auswerten",
    "usr/libexec/messreihe-auswerten/messreihe-auswerten-protokoll",
    "usr/lib/dynamisches-waegen/libwaegen-seriell.so",
    "usr/lib/dynamisches-waegen/libwaegen-netz.so",
    "usr/bin/messreihe-archiv",
    f"usr/share/applications/{app}.desktop",
    f"usr/share/metainfo/{app}.metainfo.xml",
    "usr/share/mime/packages/dynamisch-messreihe.xml",
    *(f"usr/share/icons/hicolor/{g}x{g}/apps/{app}.png" for g in (16, 32, 48, 64, 128, 256)),
    f"usr/share/icons/hicolor/scalable/apps/{app}.svg",
    "usr/share/man/man1/Dynamisch.1.gz",
    "usr/share/man/man1/messreihe-auswerten.1.gz",
    "usr/share/man/man1/messreihe-archiv.1.gz",
    "usr/share/doc/dynamisches-waegen/archiv-einrichten.sql",
    "usr/share/doc/dynamisches-waegen/copyright",
    "usr/share/doc/dynamisches-waegen/changelog.gz",
]
# Found by CPack's shlibdeps in the programs themselves; Qt's German texts and the fonts named by hand.
ABHAENGIGKEITEN = ["libqt6widgets6", "libqt6printsupport6", "libqt6serialport6", "libqt6network6", "libqt6gui6", "libc6", "qt6-translations-l10n",
                   "fonts-liberation", "libsqlite3-0", "libpq5"]

liste = subprocess.run(["dpkg-deb", "--contents", deb], capture_output=True, text=True, check=True).stdout
dateien = {zeile.split()[-1].removeprefix("./") for zeile in liste.splitlines() if not zeile.startswith("d")}
depends = subprocess.run(["dpkg-deb", "--field", deb, "Depends"], capture_output=True, text=True,
                         check=True).stdout
namen = {teil.split()[0] for teil in depends.replace("|", ",").split(",") if teil.strip()}

befund([f"fehlt im Paket: {d}" for d in ERWARTET if d not in dateien] +
       [f"keine Abhängigkeit von {p} (Depends: {depends.strip()})" for p in ABHAENGIGKEITEN if p not in namen])
