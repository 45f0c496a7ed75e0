#!/usr/bin/env python3
"""Records which of the window program's own functions run from its start to its first paint, and
writes their names to src/Dynamisch/Programm/Startfunktionen.txt. The link places these functions
together at the head of the program's code (cmake/Startcode.cmake), so that a start maps only a few
blocks of the code instead of touching nearly all of it.

    scripts/startfunktionen.py BUILD/src/Dynamisch/Dynamisch [BUILD-bench/src/Dynamisch/Dynamisch]

With several programs (the optimised builds differ in what they inline: RelWithDebInfo for the
tests, Release for the package and the benchmarks), the list names what any of them runs.

Runs the program once under callgrind on a private Xvfb, with a new, empty home, and ends it at its
first paint (WAEGEN_ERSTES_BILD_FD). Needs valgrind and Xvfb. Run it again when the start changes:
a function of the start missing from the list only costs memory, never behaviour.
"""

import fcntl
import os
import re
import select
import shutil
import subprocess
import sys
import tempfile

from xserver import x_server

LISTE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src", "Dynamisch", "Programm",
                     "Startfunktionen.txt")
WARTEZEIT_S = 300  # under callgrind a start takes some seconds


def aufzeichnen(programm, display, heim, ausgabe):
    """Runs the program under callgrind and has callgrind write what ran so far at the first paint."""
    laufzeit = os.path.join(heim, "laufzeit")
    os.mkdir(laufzeit, 0o700)
    umgebung = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", HOME=heim,
                    XDG_CONFIG_HOME=heim + "/.config", XDG_DATA_HOME=heim + "/.local/share",
                    XDG_CACHE_HOME=heim + "/.cache", XDG_STATE_HOME=heim + "/.local/state",
                    XDG_RUNTIME_DIR=laufzeit, WAEGEN_ERSTES_BILD_FD="3")
    # The program expects the pipe's end as descriptor 3: both ends moved above it first.
    rohr = os.pipe()
    lesen, schreiben = (fcntl.fcntl(fd, fcntl.F_DUPFD_CLOEXEC, 10) for fd in rohr)
    for fd in rohr:
        os.close(fd)
    os.dup2(schreiben, 3)
    os.close(schreiben)
    prozess = subprocess.Popen(["valgrind", "--tool=callgrind", "--demangle=no", "--dump-instr=no",
                                "--callgrind-out-file=" + ausgabe, programm],
                               env=umgebung, pass_fds=(3,), stdin=subprocess.DEVNULL,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(3)
    try:
        if not select.select([lesen], [], [], WARTEZEIT_S)[0] or os.read(lesen, 1) != b"1":
            sys.exit("startfunktionen: the program painted nothing")
        subprocess.run(["callgrind_control", "--dump", str(prozess.pid)], check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    finally:
        prozess.kill()
        prozess.wait()
        os.close(lesen)


def gelaufene_funktionen(profil, programm):
    """The names of the functions in the program's own file that callgrind saw run."""
    namen, objekte, gelaufen, objekt = {}, {}, set(), None

    def name(tabelle, text):
        treffer = re.match(r"\((\d+)\)(?: (.*))?$", text)
        if not treffer:
            return text
        if treffer.group(2) is not None:
            tabelle[treffer.group(1)] = treffer.group(2)
        return tabelle[treffer.group(1)]

    eigenes = os.path.realpath(programm)
    with open(profil, errors="replace") as datei:
        for zeile in datei:
            zeile = zeile.rstrip("\n")
            if zeile.startswith("ob="):
                objekt = name(objekte, zeile[3:])
            elif zeile.startswith("cob="):
                name(objekte, zeile[4:])
            elif zeile.startswith("fn="):
                funktion = name(namen, zeile[3:])
                if objekt and os.path.realpath(objekt) == eigenes:
                    gelaufen.add(funktion)
            elif zeile.startswith("cfn="):
                name(namen, zeile[4:])
    return gelaufen


def symbole(programm):
    """The addresses of each name, and the names of each address, from the program's symbol table.
    A name can have several addresses: a function local to a file (a clone such as NAME.isra.0) in
    each file that made one."""
    ausgabe = subprocess.run(["nm", "--defined-only", programm], check=True, capture_output=True,
                             text=True).stdout
    adressen_von, nach_adresse = {}, {}
    for zeile in ausgabe.splitlines():
        teile = zeile.split()
        if len(teile) == 3:
            adressen_von.setdefault(teile[2], []).append(int(teile[0], 16))
            if teile[1] in "tTwWi":
                nach_adresse.setdefault(int(teile[0], 16), []).append(teile[2])
    return adressen_von, nach_adresse


def gelaufen(programm, tabellen):
    """The names of the program's own functions that run from its start to its first paint, each
    under every name its address has (a constructor runs as C1, but its code is C2's). `tabellen`:
    the program's symbole()."""
    for werkzeug in ("valgrind", "callgrind_control", "Xvfb"):
        if shutil.which(werkzeug) is None:
            sys.exit(f"startfunktionen: {werkzeug} is needed")
    server, display = x_server()
    try:
        with tempfile.TemporaryDirectory(prefix="startfunktionen-") as heim:
            profil = os.path.join(heim, "callgrind.out")
            aufzeichnen(programm, display, heim, profil)
            dumps = sorted(f for f in os.listdir(heim) if f.startswith("callgrind.out."))
            if not dumps:
                sys.exit("startfunktionen: callgrind wrote nothing at the first paint")
            funktionen = gelaufene_funktionen(os.path.join(heim, dumps[0]), programm)
    finally:
        server.kill()
        server.wait()
    adressen_von, nach_adresse = tabellen
    return sorted({n for f in funktionen for a in adressen_von.get(f, []) for n in nach_adresse.get(a, [])})


def abschnitte(adressen_von, namen, bisher):
    """The code sections the compiler made for the functions named: `.text.NAME`, but under
    `.text.unlikely.` for a part the compiler split off as cold (NAME.cold, in its function's
    section) and for a function it took for rarely run (a static initialiser's helper), which this
    program's link has placed among the rarely run code. A function at the head already keeps the
    sections the list so far (`bisher`) named for it."""
    kopf_ende = adressen_von.get("waegen_startcode_ende", [0])[0]
    selten_ende = adressen_von.get("waegen_selten_ende", [0])[0]
    ergebnis = set()
    for name in namen:
        if name.endswith(".cold"):
            ergebnis.add(".text.unlikely." + name.removesuffix(".cold"))
            continue
        selten, gewoehnlich = ".text.unlikely." + name, ".text." + name
        for adresse in adressen_von[name]:
            if adresse < kopf_ende:  # at the head already: by the list so far, or by the script itself
                ergebnis.update(bisher & {selten, gewoehnlich})
            elif adresse < selten_ende:
                ergebnis.add(selten)
            else:
                ergebnis.add(gewoehnlich)
    return sorted(ergebnis)


def liste_lesen():
    with open(LISTE) as liste:
        return {z.strip() for z in liste if z.strip() and not z.startswith("#")}


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    bisher = liste_lesen() if os.path.exists(LISTE) else set()
    namen = set()
    for programm in sys.argv[1:]:
        tabellen = symbole(programm)
        namen.update(abschnitte(tabellen[0], gelaufen(programm, tabellen), bisher))
    namen = sorted(namen)
    with open(LISTE, "w") as liste:
        liste.write("# The code sections of the window program's functions that run from its start to its\n"
                    "# first paint, placed together at the head of its code. Made by scripts/startfunktionen.py.\n")
        liste.writelines(n + "\n" for n in namen)
    print(f"{len(namen)} sections written to {os.path.relpath(LISTE)}")


if __name__ == "__main__":
    main()
