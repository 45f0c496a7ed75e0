#!/usr/bin/env python3
"""Finds circles of #include among the files of the given folders and their subfolders. A header and the source of the
same stem in the same folder are one unit (TForm.h and TForm.cpp); a unit that includes another
depends on it. Every group of units that depend on each other in a circle is printed with the
includes that close it (strongly connected components, Tarjan); the exit status is then 1.

    include-kreise.py [--quellen DIR] ORDNER...

Includes are read as the project writes them, "plattform/TForm.h": relative to the including file's
folder first, then to the source root (--quellen, by default the project's src/). Only includes
between units of the given folders count; one of a unit's own files is no circle.
"""
import argparse
import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)
ENDUNGEN = {".h", ".cpp"}


def einheit(datei):
    return datei.with_suffix("")


def includes(datei, quellen):
    """The files of the project that `datei` includes, as resolved paths."""
    gefunden = []
    for name in INCLUDE.findall(datei.read_text(encoding="utf-8", errors="replace")):
        for basis in (datei.parent, quellen):
            ziel = (basis / name).resolve()
            if ziel.is_file():
                gefunden.append(ziel)
                break
    return gefunden


def abhaengigkeiten(ordner, quellen):
    """unit -> {included unit: [(including file, included file)]}, units of the given folders only."""
    dateien = sorted(d.resolve() for o in ordner for d in Path(o).rglob("*") if d.suffix in ENDUNGEN)
    einheiten = {einheit(d) for d in dateien}
    kanten = {e: {} for e in einheiten}
    for datei in dateien:
        von = einheit(datei)
        for ziel in includes(datei, quellen):
            nach = einheit(ziel)
            if ziel.suffix in ENDUNGEN and nach in einheiten and nach != von:
                kanten[von].setdefault(nach, []).append((datei, ziel))
    return kanten


def starke_komponenten(kanten):
    """Tarjan's strongly connected components, without recursion."""
    index, tiefste, auf_stapel, stapel, komponenten = {}, {}, set(), [], []
    for start in sorted(kanten):
        if start in index:
            continue
        index[start] = tiefste[start] = len(index)
        stapel.append(start)
        auf_stapel.add(start)
        pfad = [(start, iter(sorted(kanten[start])))]
        while pfad:
            knoten, nachfolger = pfad[-1]
            weiter = next(nachfolger, None)
            if weiter is None:
                pfad.pop()
                if pfad:
                    tiefste[pfad[-1][0]] = min(tiefste[pfad[-1][0]], tiefste[knoten])
                if tiefste[knoten] == index[knoten]:
                    komponente = set()
                    while True:
                        k = stapel.pop()
                        auf_stapel.discard(k)
                        komponente.add(k)
                        if k == knoten:
                            break
                    komponenten.append(komponente)
            elif weiter not in index:
                index[weiter] = tiefste[weiter] = len(index)
                stapel.append(weiter)
                auf_stapel.add(weiter)
                pfad.append((weiter, iter(sorted(kanten[weiter]))))
            elif weiter in auf_stapel:
                tiefste[knoten] = min(tiefste[knoten], index[weiter])
    return komponenten


def main():
    argumente = argparse.ArgumentParser(description="Kreise von #include zwischen Einheiten (.h und .cpp)")
    argumente.add_argument("--quellen", type=Path, default=Path(__file__).resolve().parent.parent / "src")
    argumente.add_argument("ordner", nargs="+", type=Path)
    a = argumente.parse_args()
    quellen = a.quellen.resolve()

    def name(pfad):
        return str(pfad.relative_to(quellen)) if pfad.is_relative_to(quellen) else str(pfad)

    kanten = abhaengigkeiten(a.ordner, quellen)
    kreise = sorted((sorted(k) for k in starke_komponenten(kanten) if len(k) > 1), key=lambda k: name(k[0]))
    for kreis in kreise:
        print(f"Kreis aus {len(kreis)} Einheiten: {', '.join(name(e) for e in kreis)}")
        for von in kreis:
            for nach in sorted(n for n in kanten[von] if n in kreis):
                for datei, ziel in kanten[von][nach]:
                    print(f"  {name(datei)} -> {name(ziel)}")
    if not kreise:
        print(f"Keine Kreise in {', '.join(str(o) for o in a.ordner)}")
    return 1 if kreise else 0


if __name__ == "__main__":
    sys.exit(main())
