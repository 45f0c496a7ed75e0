#!/usr/bin/python3
"""The promise that a power loss loses at most the last second, watched from outside: the real program
on an X server of its own, driven over the AT-SPI bus (run inside `dbus-run-session --`), under
`strace -f -e trace=fsync,fdatasync,rename`. After each value taken over, a sync of the series' journal
follows within 1.2 s. The program is the first argument.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import warnings

FRIST = 1.2  # seconds from a change to the sync of its journal, at most
WARTEZEIT = 30.0


sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
from xserver import x_server  # noqa: E402


def strace_darf_verfolgen():
    """Whether this machine lets strace trace a child (a container may forbid ptrace)."""
    if shutil.which("strace") is None:
        return False
    return subprocess.run(["strace", "-f", "-qq", "-o", os.devnull, "true"],
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode == 0


if not strace_darf_verfolgen():
    print("strace cannot trace here: skipped")
    sys.exit(77)

X_SERVER, os.environ["DISPLAY"] = x_server()

import pyatspi  # noqa: E402  (after the display is known)
from gi.repository import GLib  # noqa: E402

PROGRAMM = sys.argv[1] if len(sys.argv) > 1 else "Dynamisch"


def pumpe(bis, frist=WARTEZEIT):
    """Runs the events of the bus until bis() holds; False when the time ran out."""
    kontext = GLib.MainContext.default()
    ende = time.monotonic() + frist
    while time.monotonic() < ende:
        while kontext.iteration(False):
            pass
        if bis():
            return True
        time.sleep(0.01)
    return False


def baum(objekt):
    yield objekt
    for kind in objekt:
        if kind is not None:
            yield from baum(kind)


def eines(fenster, rolle, name):
    gefunden = [o for o in baum(fenster) if o.getRoleName() == rolle and o.name == name]
    if len(gefunden) != 1:
        raise RuntimeError(f"{rolle} {name!r}: {len(gefunden)} found")
    return gefunden[0]


def syncs_des_journals(protokoll):
    """The wall-clock times of the completed syncs of a series' journal in the strace log."""
    zeiten = []
    muster = re.compile(r"^\d+\s+(\d+\.\d+)\s+f(?:data)?sync\(\d+<([^>]*)>\)\s+=\s+0")
    with open(protokoll) as datei:
        for zeile in datei:
            treffer = muster.match(zeile)
            if treffer and treffer.group(2).endswith(".journal"):
                zeiten.append(float(treffer.group(1)))
    return zeiten


def main():
    ordner = tempfile.TemporaryDirectory()
    o = ordner.name
    protokoll = os.path.join(o, "strace.txt")
    umgebung = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                    HOME=o, XDG_CONFIG_HOME=o + "/config", XDG_DATA_HOME=o + "/data", XDG_RUNTIME_DIR=o)
    if "ASAN_OPTIONS" in umgebung:
        umgebung["ASAN_OPTIONS"] += ":strict_string_checks=0"
    programm = subprocess.Popen(["strace", "-f", "-qq", "-ttt", "-y", "-o", protokoll,
                                 "-e", "trace=fsync,fdatasync,rename", PROGRAMM], env=umgebung)
    fenster = []

    def gefunden():
        for anwendung in pyatspi.Registry.getDesktop(0):
            if anwendung is not None and anwendung.name == os.path.basename(PROGRAMM).capitalize():
                for f in anwendung:
                    if f is not None and f.name == "Erfassung und Auswertung von Messwerten":
                        fenster.append(f)
        return bool(fenster)

    fehler = []
    try:
        if not pumpe(gefunden):
            raise RuntimeError("the program did not appear on the accessibility bus")
        f = fenster[0]
        eines(f, "text", "Höhstlast").queryEditableText().setTextContents("2000")
        liste = eines(f, "table", "dynamische Messreihe").queryTable()
        messwert = eines(f, "text", "Messwert").queryEditableText()
        knopf = eines(f, "push button", "übernehmen").queryAction()
        # Changes close together and apart: (value, pause after it in seconds).
        aenderungen = []
        for zahl, (wert, pause) in enumerate([("998", 0.1), ("999", 0.1), ("1001", 1.6), ("1002", 0.5),
                                               ("1003", 2.5)], start=1):
            messwert.setTextContents(wert)
            vorher = time.time()
            knopf.doAction(0)
            if not pumpe(lambda: liste.nRows == zahl):
                raise RuntimeError(f"{wert} not taken over")
            aenderungen.append((wert, vorher, time.time()))
            time.sleep(pause)
        time.sleep(FRIST)
    finally:
        # strace passes the signal on; the window ends as at a logout and strace with it.
        programm.terminate()
        try:
            programm.wait(timeout=WARTEZEIT)
        except subprocess.TimeoutExpired:
            programm.kill()
            programm.wait()

    syncs = syncs_des_journals(protokoll)
    for wert, vorher, gesehen in aenderungen:
        if not any(vorher < s <= gesehen + FRIST for s in syncs):
            fehler.append(f"{wert}: no sync of the journal within {FRIST} s")
    print(f"{len(aenderungen)} changes, {len(syncs)} syncs of the journal")
    for f in fehler:
        print("FEHLER:", f)
    ordner.cleanup()
    return 1 if fehler else 0


if __name__ == "__main__":
    warnings.simplefilter("ignore", DeprecationWarning)
    try:
        status = main()
    finally:
        X_SERVER.terminate()
        X_SERVER.wait()
    sys.exit(status)
