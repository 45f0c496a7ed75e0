#!/usr/bin/env python3
"""The programs of the package carry Debian's hardening, read from their ELF as hardening-check
does: relocations read-only after start (GNU_RELRO and BIND_NOW), stack canaries (__stack_chk_fail)
and libc calls checked against the buffer's size (__*_chk from _FORTIFY_SOURCE).

    gehaertet.py PAKET.deb
"""
import os
import re
import subprocess
import sys

from paket import ausgepackt, befund

deb = sys.argv[1]
PROGRAMME = ["usr/bin/Dynamisch", "usr/bin/messreihe-auswerten", "usr/bin/messreihe-archiv",
             "usr/libexec/messreihe-auswerten/messreihe-auswerten-protokoll"]
# The port modules call no libc function that has a checked form, so they have no __*_chk to show
# (hardening-check says the same of such files); the rest they carry.
MODULE = ["usr/lib/dynamisches-waegen/libwaegen-seriell.so", "usr/lib/dynamisches-waegen/libwaegen-netz.so"]


def readelf(*argumente):
    return subprocess.run(["readelf", "--wide", *argumente], capture_output=True, text=True, check=True).stdout


def maengel(programm, fortify=True):
    kopf, dynamisch, symbole = readelf("--program-headers", programm), readelf("--dynamic", programm), \
        readelf("--dyn-syms", programm)
    geprueft = set(re.findall(r"\b(__\w+_chk)\b", symbole))
    return [name for name, da in [
        ("GNU_RELRO", "GNU_RELRO" in kopf),
        ("BIND_NOW", re.search(r"\(FLAGS\)\s.*\bBIND_NOW\b|\(FLAGS_1\)\s.*\bNOW\b", dynamisch) is not None),
        ("-fstack-protector-strong (__stack_chk_fail)", "__stack_chk_fail" in symbole),
        ("_FORTIFY_SOURCE (__*_chk)", bool(geprueft) or not fortify),
    ] if not da]


with ausgepackt(deb) as wurzel:
    befund([f"{p}: ohne {m}" for p in PROGRAMME for m in maengel(os.path.join(wurzel, p))] +
           [f"{p}: ohne {m}" for p in MODULE for m in maengel(os.path.join(wurzel, p), fortify=False)])
