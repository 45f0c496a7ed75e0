#!/usr/bin/env python3
"""The window program's own functions that run from its start to its first paint all lie at the head
of its code, where the link placed the sections of Startfunktionen.txt: a function of the start
elsewhere makes a start map one more block of the program. Recorded under callgrind on a private
Xvfb, as scripts/startfunktionen.py records the list.

    startcode_vorne.py PROGRAMM
"""

import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
import startfunktionen  # noqa: E402


def main():
    programm = sys.argv[1]
    tabellen = startfunktionen.symbole(programm)
    adressen_von = tabellen[0]
    if "waegen_startcode_ende" not in adressen_von:
        sys.exit(f"{programm} was linked without the start's code at the head")
    kopf_ende = adressen_von["waegen_startcode_ende"][0]
    gelaufen = startfunktionen.gelaufen(programm, tabellen)
    if len(gelaufen) < 100:
        sys.exit(f"only {len(gelaufen)} functions seen running: the recording failed")
    # A name with no copy at the head (a file-local function has one in each file that made it),
    # one name for each function, not one for each of its aliases.
    ausserhalb = sorted({min(adressen_von[n]): n for n in gelaufen
                         if min(adressen_von[n]) >= kopf_ende}.values())
    if ausserhalb:
        lesbar = subprocess.run(["c++filt"], input="\n".join(ausserhalb), capture_output=True,
                                text=True).stdout
        sys.exit(f"{len(ausserhalb)} functions of the start lie outside its code at the head:\n{lesbar}"
                 f"\nRecord the list anew: scripts/startfunktionen.py {programm}")
    print(f"{len(gelaufen)} functions of the start, all at the head of the code")


if __name__ == "__main__":
    main()
