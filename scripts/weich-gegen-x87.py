#!/usr/bin/env python3
"""The software extended type beside the x87 in one table: parse, format and the evaluation per line.

Runs each benchmark program and its _weich twin (built from the same sources with the software type
forced) one after the other and prints the CPU times and their ratio. Usage:
    weich-gegen-x87.py BENCH_ORDNER
Only where the x87 is at hand: without the _weich programs it says so and does nothing.
"""

import json
import os
import subprocess
import sys

# (what is measured, program, benchmark, lines per run: the time is shown per line)
MESSUNGEN = [
    ("Einlesen (Wertausschnitt)", "bench_zahltext", "ZahlAusText_Getrimmt", 1),
    ("Ausgeben (Breite 10, 2 Stellen)", "bench_zahltext", "ZahlAlsText_10_2", 1),
    ("Auswertung je Zeile (aus Zeilen)", "bench_messreihe", "BM_MessreiheAuswerten/10000", 10_000),
    ("Auswertung je Zeile (aus Werten)", "bench_messreihe", "BM_MessreiheAuswerten_Werte/10000", 10_000),
    ("  dieselbe bei 10^6 Werten", "bench_messreihe", "BM_MessreiheAuswerten_Werte/1000000", 1_000_000),
]


def cpu_ns(programm, name):
    filter_ = "^" + name + "$"
    ausgabe = subprocess.run(
        [programm, "--benchmark_filter=" + filter_, "--benchmark_format=json", "--benchmark_repetitions=3",
         "--benchmark_report_aggregates_only=true"],
        check=True, capture_output=True, text=True).stdout
    for b in json.loads(ausgabe)["benchmarks"]:
        if b.get("aggregate_name") == "median":
            faktor = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}[b["time_unit"]]
            return b["cpu_time"] * faktor
    raise RuntimeError(f"{programm}: {name} nicht gemessen")


def main():
    ordner = sys.argv[1]
    if not os.path.exists(os.path.join(ordner, "bench_zahltext_weich")):
        print("Kein Vergleich weich/x87: die _weich-Programme gibt es nur, wo der x87 rechnet.")
        return
    print(f"{'Messung':34} {'x87 ns':>10} {'weich ns':>10} {'weich/x87':>10}")
    for titel, programm, name, zeilen in MESSUNGEN:
        x87 = cpu_ns(os.path.join(ordner, programm), name) / zeilen
        weich = cpu_ns(os.path.join(ordner, programm + "_weich"), name) / zeilen
        print(f"{titel:34} {x87:10.1f} {weich:10.1f} {weich / x87:9.2f}x")


if __name__ == "__main__":
    main()
