#!/usr/bin/env python3
"""Both programs run as installed from the package, and whatever they load at run time comes from the
package or from a package it depends on: nothing from the build, the sources or a hand-made install,
and no font that a fresh system lacks. What fontconfig reads for every program does not count.

    installiert.py PAKET.deb VERSION
"""
import os
import re
import signal
import subprocess
import sys
import tempfile

from paket import ausgepackt, befund

deb, version = sys.argv[1:3]
WERTE = "# Waage 3, Prüflast 1000 g\n999.5\n1000.5\n1001.0\n"
# Lines of its evaluation; the batch program's own tests check all of it.
AUSWERTUNG = ["Zahl der Wägungen:      3\n", "Mittelwert:              1000.33g\n"]
# A series file as the window saves it, for the archive.
REIHE = ("Dynamisches Wägen: Messreihe, Formatversion 1\nEinheit: g\nNachkommastellen: 1\nHöhstlast: 2000\n"
         "Last: 1000\nstatische Anzeige: 1000\nSeriennummer: 4711\nMesswerte: 2\n"
         "     999.5 g           -0.5 g\n    1000.5 g            0.5 g\n")
# Files that every Debian system makes for itself, owned by no package.
SYSTEMDATEIEN = re.compile(r"^(/etc/ld\.so\.cache|/usr/lib/locale/|/var/cache/fontconfig/|"
                           r"/usr/lib/[^/]+/gconv/gconv-modules\.cache|/usr/share/mime/mime\.cache)")
NICHT_DATEIEN = ("/proc/", "/sys/", "/dev/")
# Configuration that a library reads for every program, whatever the program needs: fontconfig reads
# the file of every font package installed, used or not.
ALLGEMEINE_KONFIGURATION = ("/etc/fonts/", "/usr/share/fontconfig/")
# The system's own fonts for Qt's default texts, whichever package the user chose them from.
STANDARDSCHRIFTEN = ("sans-serif", "serif", "monospace")
# The font families the programs ask for (the window "Arial", the protocol Liberation Sans and Mono)
# and the one that must draw them; any other is a fallback that cuts texts.
SCHRIFTEN = [("Arial", "Liberation Sans"), ("Liberation Sans", "Liberation Sans"),
             ("Courier New", "Liberation Mono"), ("Liberation Mono", "Liberation Mono")]


def umgebung(heim, **weitere):
    """A user's session as on a workstation: nothing of the build's; the sanitizers' settings stay."""
    return {"PATH": "/usr/bin:/bin", "HOME": heim, "XDG_RUNTIME_DIR": heim, "LANG": "de_DE.UTF-8",
            "QT_QPA_PLATFORM": "offscreen", **weitere,
            **{k: v for k, v in os.environ.items() if k.endswith("SAN_OPTIONS")}}


def gestartet(wurzel, programm, *argumente, eingabe=None, heim):
    return subprocess.run([os.path.join(wurzel, "usr/bin", programm), *argumente], input=eingabe,
                          capture_output=True, text=True, env=umgebung(heim), cwd=heim, timeout=60)


def bis_zum_ersten_bild(wurzel, heim, protokoll):
    """Runs the window under strace until Qt reports the first flush of the whole window; gives whether
    it came, and the files the window has mapped then (its libraries and plugins)."""
    prozess = subprocess.Popen(["strace", "-f", "-qq", "-o", protokoll, "--status=successful",
                                "-e", "trace=open,openat,execve", os.path.join(wurzel, "usr/bin/Dynamisch")],
                               stderr=subprocess.PIPE, text=True, cwd=heim,
                               env=umgebung(heim, QT_LOGGING_RULES="qt.widgets.painting=true"))
    # A window that hangs without painting is ended by the test's time limit.
    gemalt = any("Flushing top level QRegion(0,0 " in zeile for zeile in prozess.stderr)
    # strace would leave the window running when ended itself: the window's own id heads the log.
    with open(protokoll, encoding="utf-8", errors="replace") as f:
        fenster = int(f.readline().split()[0])
    abgebildet = set()
    if gemalt:
        with open(f"/proc/{fenster}/maps", encoding="utf-8") as f:
            for zeile in f:
                teile = zeile.split(maxsplit=5)
                if len(teile) == 6:
                    abgebildet.add(teile[5].rstrip("\n"))
        os.kill(fenster, signal.SIGTERM)
    prozess.communicate(timeout=30)
    return gemalt, abgebildet


def geladen(protokoll, abgebildet, wurzel, heim):
    """The files opened; of the shared objects and fonts only those mapped: Qt opens every plugin of a
    folder to read its metadata but loads only those it needs, and fontconfig may scan fonts that
    nothing draws with."""
    with open(protokoll, encoding="utf-8", errors="replace") as f:
        pfade = set(re.findall(r'(?:open|openat|execve)\((?:AT_FDCWD, )?"([^"]+)"', f.read()))
    return sorted(p for p in pfade if os.path.isfile(p)
                  and not p.startswith((wurzel, heim, *NICHT_DATEIEN, *ALLGEMEINE_KONFIGURATION))
                  and not SYSTEMDATEIEN.match(p)
                  and (".so" not in p and "/fonts/" not in p or os.path.realpath(p) in abgebildet))


def schrift(familie, heim):
    """The font file that fontconfig takes for a family, and that file's family."""
    datei, gezogen = subprocess.run(["fc-match", "--format=%{file}\t%{family[0]}", familie], capture_output=True,
                                    text=True, env=umgebung(heim), check=True).stdout.split("\t")
    return datei, gezogen


def gruppen(feld):
    """A Depends field as its groups of alternatives, each a list of package names."""
    return [[alt.split()[0].split(":")[0] for alt in teil.split("|")] for teil in feld.split(",") if teil.strip()]


def abhaengigkeiten():
    """The installed packages this package may load from: those apt brings with it, their own and so
    on, and those that every Debian system has. Of another package's alternatives (a | b) only the one
    apt takes on a bare system counts, the first, whatever this machine happens to have installed
    (a virtual first one counts as the packages installed that provide it): a font that only a later
    alternative names is missing on a fresh system, and a later alternative installed here for another
    reason must not make up for a dependency the package lacks. Each of the package's own alternatives
    is what it needs, so each one installed counts (fontconfig takes the newest of two Liberation
    fonts)."""
    liste = subprocess.run(["dpkg-query", "-W", "-f", "${db:Status-Status}\t${Package}\t${Depends}, ${Pre-Depends}\t"
                            "${Provides}\t${Essential}\t${Priority}\n"], capture_output=True, text=True,
                           check=True).stdout
    braucht, bietet, offen = {}, {}, set()
    for zeile in liste.splitlines():
        status, paket, depends, provides, essential, prioritaet = zeile.split("\t")
        if status != "installed":
            continue
        braucht[paket] = gruppen(depends)
        for gruppe in gruppen(provides):
            bietet.setdefault(gruppe[0], set()).add(paket)
        if essential == "yes" or prioritaet == "required":
            offen.add(paket)

    def installiert(name):
        return {name} if name in braucht else bietet.get(name, set())

    def genommen(gruppe):
        return bietet.get(gruppe[0], set()) if gruppe[0] not in braucht else {gruppe[0]}

    eigene = subprocess.run(["dpkg-deb", "--field", deb, "Depends"], capture_output=True, text=True,
                            check=True).stdout
    for gruppe in gruppen(eigene):
        offen |= set().union(*map(installiert, gruppe)) or {gruppe[0]}
    gefunden = set()
    while offen:
        paket = offen.pop()
        if paket in gefunden:
            continue
        gefunden.add(paket)
        offen |= set().union(*map(genommen, braucht.get(paket, [])))
    return gefunden


def besitzer(pfade):
    """Path -> the packages that own it; dpkg may know a library under /lib or /usr/lib."""
    varianten = {}
    for p in pfade:
        for v in {p, os.path.realpath(p)}:
            varianten[v] = p
            for kurz in ("/lib/", "/bin/", "/sbin/"):
                if v.startswith("/usr" + kurz):
                    varianten[v[4:]] = p
                elif v.startswith(kurz):
                    varianten["/usr" + v] = p
    ausgabe = subprocess.run(["dpkg-query", "--search", *varianten], capture_output=True, text=True).stdout
    gehoert = {p: set() for p in pfade}
    for zeile in ausgabe.splitlines():
        if zeile.startswith("diversion") or ": " not in zeile:
            continue
        pakete, pfad = zeile.split(": ", 1)
        if pfad in varianten:
            gehoert[varianten[pfad]] |= {name.split(":")[0] for name in pakete.split(", ")}
    return gehoert


with ausgepackt(deb) as wurzel, tempfile.TemporaryDirectory(prefix="heim-") as heim:
    fehler = []
    for programm in ("Dynamisch", "messreihe-auswerten", "messreihe-archiv"):
        lauf = gestartet(wurzel, programm, "--version", heim=heim)
        if lauf.stdout != f"{programm} {version}\n":
            fehler.append(f"{programm} --version: {lauf.stdout!r} {lauf.stderr!r}")
    lauf = gestartet(wurzel, "messreihe-auswerten", "--last", "1000", "--hoechstlast", "2000",
                     "--nachkommastellen", "1", eingabe=WERTE, heim=heim)
    if lauf.returncode != 0 or not all(zeile in lauf.stdout for zeile in AUSWERTUNG):
        fehler.append(f"Auswertung: Status {lauf.returncode}\n{lauf.stdout}{lauf.stderr}")
    # The protocol comes from the program beside it in the package, found from the batch program's place.
    pdf = os.path.join(heim, "protokoll.pdf")
    lauf = gestartet(wurzel, "messreihe-auswerten", "--last", "1000", "--hoechstlast", "2000",
                     "--nachkommastellen", "1", "--pdf", pdf, eingabe=WERTE, heim=heim)
    anfang = b""
    if os.path.exists(pdf):
        with open(pdf, "rb") as f:
            anfang = f.read(5)
    if lauf.returncode != 0 or anfang != b"%PDF-":
        fehler.append(f"Protokoll: Status {lauf.returncode}\n{lauf.stdout}{lauf.stderr}")

    # The archive of a fresh home: a series in, listed, its bytes back as they were.
    reihe = os.path.join(heim, "reihe.messreihe")
    with open(reihe, "w", encoding="utf-8") as f:
        f.write(REIHE)
    for aufruf, pruefen in ((("ablegen", reihe), lambda aus: "abgelegt als Nr. 1" in aus),
                            (("liste", "--seriennummer", "4711"), lambda aus: "SN 4711" in aus),
                            (("hole", "1"), lambda aus: aus == REIHE)):
        lauf = gestartet(wurzel, "messreihe-archiv", *aufruf, heim=heim)
        if lauf.returncode != 0 or not pruefen(lauf.stdout):
            fehler.append(f"messreihe-archiv {' '.join(aufruf)}: Status {lauf.returncode}\n{lauf.stdout}{lauf.stderr}")

    # The port modules, loaded by the window on first use from their place relative to the window
    # (where the link's tests load them in the build tree): every library and symbol they need is found,
    # and their libraries are checked below as those the window loads at start. A sanitizer build's
    # module takes the sanitizer's runtime from the program loading it.
    modulbibliotheken = []
    for name, modul in (("der seriellen Schnittstelle", "libwaegen-seriell.so"), ("des Netzes", "libwaegen-netz.so")):
        lauf = subprocess.run(["ldd", "-r", os.path.join(wurzel, "usr/lib/dynamisches-waegen", modul)],
                              capture_output=True, text=True)
        ausgabe = (lauf.stdout + lauf.stderr).splitlines()
        fehler += [f"Modul {name}: {zeile.strip()}" for zeile in ausgabe
                   if "not found" in zeile or "not a dynamic" in zeile or
                   ("undefined symbol" in zeile and
                    not re.search(r"undefined symbol: __(asan|ubsan|lsan|sanitizer)", zeile))]
        modulbibliotheken += [m.group(1) for zeile in ausgabe if (m := re.search(r"=> (/\S+)", zeile))]

    protokoll = os.path.join(heim, "strace.txt")
    gemalt, abgebildet = bis_zum_ersten_bild(wurzel, heim, protokoll)
    if not gemalt:
        fehler.append("das Fenster wurde nicht gezeichnet")
    standard = {schrift(familie, heim)[0] for familie in STANDARDSCHRIFTEN}
    pfade = [p for p in geladen(protokoll, abgebildet, wurzel, heim) if p not in standard] + modulbibliotheken
    erlaubt = abhaengigkeiten()
    for pfad, pakete in besitzer(pfade).items():
        if not pakete:
            fehler.append(f"geladen, aber aus keinem Paket: {pfad}")
        elif not pakete & erlaubt:
            fehler.append(f"geladen aus {', '.join(sorted(pakete))}, wovon das Paket nicht abhängt: {pfad}")
    # The texts of the protocol too: the batch program's PDF ends before its mapped files can be read.
    for familie, erwartet in SCHRIFTEN:
        datei, gezogen = schrift(familie, heim)
        if gezogen != erwartet:
            fehler.append(f"Schrift {familie}: gezeichnet mit {gezogen} ({datei}) statt {erwartet}")
        elif not (pakete := besitzer([datei])[datei]) & erlaubt:
            fehler.append(f"Schrift {familie} aus {', '.join(sorted(pakete)) or 'keinem Paket'}, wovon das Paket "
                          f"nicht abhängt: {datei}")
    print(f"{len(pfade)} geladene Dateien und {len(SCHRIFTEN)} Schriften geprüft")
    befund(fehler)
