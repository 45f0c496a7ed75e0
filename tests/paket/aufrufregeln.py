#!/usr/bin/env python3
"""The three programs keep the same conventions on their command line: --help and --version answer
on standard output with status 0; --hilfe, an unknown option or an argument too many is named on
standard error, then "Mehr mit: PROGRAMM … --help", status 1, nothing on standard output.

    aufrufregeln.py VERSION DYNAMISCH MESSREIHE-AUSWERTEN MESSREIHE-ARCHIV
"""
import os
import subprocess
import sys
import tempfile

from paket import befund

version, *programme = sys.argv[1:]
# A stray argument for each: a second file, a second input file, an argument a command takes none of.
ueberzaehlig = {
    "Dynamisch": (["a.messreihe", "b.messreihe"], "Dynamisch: mehr als eine Datei: „a.messreihe“ und „b.messreihe“"),
    "messreihe-auswerten": (["--last", "1", "--hoechstlast", "2", "a.txt", "b.txt"],
                            "messreihe-auswerten: mehr als eine Eingabedatei: „a.txt“ und „b.txt“"),
    "messreihe-archiv": (["liste", "extra"], "messreihe-archiv: liste: überzähliges Argument „extra“"),
}

fehler = []
with tempfile.TemporaryDirectory() as heim:
    umgebung = {"PATH": "/usr/bin:/bin", "HOME": heim, "LANG": "C.UTF-8", "QT_QPA_PLATFORM": "xcb"}
    for pfad in programme:
        name = os.path.basename(pfad)

        def lauf(*argumente):
            l = subprocess.run([pfad, *argumente], env=umgebung, capture_output=True, text=True, timeout=30)
            return l.returncode, l.stdout, l.stderr

        status, aus, _ = lauf("--help")
        if status != 0 or not aus.startswith(f"Aufruf: {name} "):
            fehler.append(f"{name} --help: Status {status}, {aus[:60]!r}")
        if lauf("--version")[:2] != (0, f"{name} {version}\n"):
            fehler.append(f"{name} --version: {lauf('--version')}")
        falsch = {
            "--hilfe": f"{name}: unbekannte Option „--hilfe“",
            "--gibt-es-nicht=1": f"{name}: unbekannte Option „--gibt-es-nicht“",
        }
        argumente, meldung = ueberzaehlig[name]
        for argument, erste_zeile in [*[([a], m) for a, m in falsch.items()], (argumente, meldung)]:
            status, aus, meldungen = lauf(*argument)
            zeilen = meldungen.splitlines()
            if (status, aus) != (1, "") or not zeilen or zeilen[0] != erste_zeile or not (
                    zeilen[-1].startswith(f"Mehr mit: {name} ") and zeilen[-1].endswith(" --help")):
                fehler.append(f"{name} {' '.join(argument)}: Status {status}, Ausgabe {aus!r}, Fehler {meldungen!r}")
befund(fehler)
