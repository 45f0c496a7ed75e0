#!/usr/bin/env python3
"""The desktop files of the package pass the desktop's own validators and fit together: the entry
starts a packaged program, shows a packaged icon, and opens the file types the package defines, which
is told by its name and by its first line. The AppStream metadata is validated as a software centre
reads it, with its links followed, and no link points at a host that cannot exist.

    validieren.py PAKET.deb APP-ID
"""
import configparser
import os
import re
import shutil
import socket
import subprocess
import sys
import tempfile

from paket import ausgepackt, befund

deb, app = sys.argv[1:3]
TYP = "application/x-dynamisch-messreihe"
BERICHT = "application/x-dynamisch-pruefbericht"
KENNUNG = "Dynamisches Wägen: Messreihe, Formatversion 1\n"
BERICHTSKENNUNG = "Dynamisches Wägen: Prüfbericht, Formatversion 1\n"
# File name, content, the type the desktop sees.
DATEIEN = [
    ("reihe.messreihe", KENNUNG + "Einheit: g\n", TYP),
    ("ohne-endung", KENNUNG + "Einheit: g\n", TYP),
    ("andere.messreihe", "999.5\n", TYP),
    ("werte", "999.5\n1000.5\n", "text/plain"),
    ("drei.pruefbericht", BERICHTSKENNUNG + "Prüfling: TW-3\n", BERICHT),
    ("bericht-ohne-endung", BERICHTSKENNUNG + "Prüfling: TW-3\n", BERICHT),
    ("andere.pruefbericht", "Prüfling: TW-3\n", BERICHT),
]
# Names reserved for examples and tests (RFC 2606, RFC 6761): no such host is ever reachable.
RESERVIERT = re.compile(r"(^|\.)(example|test|invalid|localhost|example\.(com|net|org))$")


def pruefer(befehl, still=False):
    """A validator passes with status 0; desktop-file-validate also prints its warnings with status 0."""
    lauf = subprocess.run(befehl, capture_output=True, text=True)
    if lauf.returncode == 0 and not (still and (lauf.stdout + lauf.stderr).strip()):
        return []
    return [f"{' '.join(befehl)}: Status {lauf.returncode}\n{lauf.stdout}{lauf.stderr}"]


def hosts(pfad):
    with open(pfad, encoding="utf-8") as f:
        text = f.read()
    return {h.lower().rstrip(".") for h in re.findall(r"[a-z][a-z0-9+.-]*://(?:[^/@\s<\"]*@)?([^/:\s<\"]+)", text)}


def netz():
    """Whether this machine reaches the internet's names (the apt mirror may be the only one it reaches,
    named in /etc/hosts)."""
    try:
        return bool(socket.getaddrinfo("www.debian.org", 443))
    except OSError:
        return False


def appstream(pfad):
    """appstreamcli follows what the metadata links to (screenshots above all), as a software centre
    does; with links and no network it can only check the form, and a link to a reserved name fails
    anyway."""
    verweise = hosts(pfad)
    fehler = [f"{os.path.basename(pfad)}: Verweis auf {h}, einen Namen, den es nie gibt"
              for h in sorted(verweise) if RESERVIERT.search(h)]
    befehl = ["appstreamcli", "validate", pfad]
    if verweise and not netz():
        print(f"ohne Netz: appstreamcli validate --no-net (Verweise auf {', '.join(sorted(verweise))})")
        befehl.insert(2, "--no-net")
    return fehler + pruefer(befehl)


def dateityp(pfad, daten):
    umgebung = dict(os.environ, XDG_DATA_DIRS=f"{daten}:/usr/share")
    lauf = subprocess.run(["gio", "info", "--attributes=standard::content-type", pfad],
                          capture_output=True, text=True, env=umgebung, check=True)
    return lauf.stdout.strip().rsplit(" ", 1)[-1]


with ausgepackt(deb) as wurzel, tempfile.TemporaryDirectory() as probe:
    share = os.path.join(wurzel, "usr/share")
    eintrag = os.path.join(share, "applications", app + ".desktop")
    fehler = pruefer(["desktop-file-validate", eintrag], still=True)
    fehler += appstream(os.path.join(share, "metainfo", app + ".metainfo.xml"))

    desktop = configparser.ConfigParser(interpolation=None)
    desktop.optionxform = str
    desktop.read(eintrag, encoding="utf-8")
    abschnitt = desktop["Desktop Entry"]
    programm = abschnitt["Exec"].split()[0]
    if not os.path.isfile(os.path.join(wurzel, "usr/bin", programm)):
        fehler.append(f"Exec nennt {programm}, das Paket hat es nicht")
    if abschnitt["Exec"].split()[1:] != ["%f"]:
        fehler.append(f"Exec übergibt keine Datei: {abschnitt['Exec']}")
    for groesse in ("16x16", "32x32", "48x48", "256x256"):
        if not os.path.isfile(os.path.join(share, "icons/hicolor", groesse, "apps", abschnitt["Icon"] + ".png")):
            fehler.append(f"Icon {abschnitt['Icon']} fehlt in {groesse}")
    if abschnitt["MimeType"].split(";")[:-1] != [TYP, BERICHT]:
        fehler.append(f"MimeType ist {abschnitt['MimeType']}")

    # The type as the desktop's file managers see it, from a database made of the package's type alone.
    mime = os.path.join(probe, "share/mime")
    os.makedirs(os.path.join(mime, "packages"))
    shutil.copy(os.path.join(share, "mime/packages/dynamisch-messreihe.xml"), os.path.join(mime, "packages"))
    subprocess.run(["update-mime-database", mime], check=True, capture_output=True)
    for name, inhalt, erwartet in DATEIEN:
        pfad = os.path.join(probe, name)
        with open(pfad, "w", encoding="utf-8") as f:
            f.write(inhalt)
        if (typ := dateityp(pfad, os.path.join(probe, "share"))) != erwartet:
            fehler.append(f"{name}: Typ {typ}, erwartet {erwartet}")
    befund(fehler)
